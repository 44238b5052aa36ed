#pragma once
// A run object on which the result steps (a side's geometry results, its link rows, the gains and
// the job outputs) are called directly, with the point table of a side set up from a point
// fixture: the static knuckle's wheel points are placed as the side's set-up places them, and the
// moved points are given by the fixture or copied from the static ones (no motion).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis_rig.h"
#include "point_fixture.h"

namespace kv::test {

struct ResultsRig : AnalysisRig {
    AnalysisSteps real;  // the run's own steps
    std::unique_ptr<AnalysisRun> run;

    explicit ResultsRig(int runMode = 1) {
        run = MakeRun(runMode);
        run->Pass = 2;
        run->RightGridColumn = 2;
        run->LeftGridColumn = 6;
        run->ToeSign = 1;
        model->analysis.Wheelbase = 100;
    }

    // Puts a side's points in the working table and, unless the fixture gives its own, in the
    // static table; per-side values named in the fixture (HalfTrack, TireDiameter, Camber,
    // StaticToe, ToeTireSize) go to both sides. Places the static wheel points 28 and 29 on the
    // knuckle 21-22-23; `unmoved` puts the moved knuckle 41, 42, 43 on 21, 22, 23.
    void LoadSide(const PointFixture& f, int side, bool unmoved = true) {
        PointTables& t = model->points;
        t.PointXYZ = f.PointXYZ;
        t.StaticPointXYZ = f.StaticPointXYZ == PointTable{} ? f.PointXYZ : f.StaticPointXYZ;
        for (const char* name : {"HalfTrack", "TireDiameter", "Camber", "StaticToe", "ToeTireSize"}) {
            if (!f.Has(name)) continue;
            BoundedArray<double, 1, 2>& a = std::string(name) == "HalfTrack"      ? t.HalfTrack
                                            : std::string(name) == "TireDiameter" ? t.TireDiameter
                                            : std::string(name) == "Camber"       ? t.Camber
                                            : std::string(name) == "StaticToe"    ? t.StaticToe
                                                                                  : t.ToeTireSize;
            a[1] = a[2] = f.Value(name);
        }
        kernel.PlaceWheelPoints(21, 22, 23, 28, 29, side);
        if (!unmoved) return;
        for (int p = 21; p <= 23; ++p) {
            for (int c = kX; c <= kZ; ++c) t.PointXYZ(p + 20, c) = t.PointXYZ(p, c);
        }
    }

    // The side's geometry results, as the run calls them after the side's moved wheel.
    void SideResults(int side) {
        run->Side = static_cast<std::int16_t>(side);
        real.SideResults(*run);
    }
    // Both sides from the same fixture (a symmetric end), the left side first as in the run.
    void BothSides(const PointFixture& f, bool unmoved = true) {
        for (int side : {kLeftSide, kRightSide}) {
            LoadSide(f, side, unmoved);
            SideResults(side);
        }
    }

    std::string GridCell(int row, int col) const { return frmMain.Grid1.TextMatrix(row, col); }
    void SetGridCell(int row, int col, const std::string& text) { frmMain.Grid1.SetTextMatrix(row, col, text); }
};

}  // namespace kv::test
