// The write-back of the solved points and per-side results into the current end's point specs.
#include <cmath>
#include <string>

#include "drawing/suspension_drawing.h"
#include "kernel/kernel.h"
#include "model/conventions.h"
#include "model/model.h"
#include "model/suspension_type.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {
namespace {

constexpr const char* kPointMask = "#####.0##";
constexpr const char* kResultMask = "#####.0#";
constexpr const char* kToeLengthMask = "###.00";
// Half the last digit the point and the result masks show.
constexpr double kPointHalfDigit = 0.0005;
constexpr double kResultHalfDigit = 0.005;
// Preference 21 above 0: toe is entered as a length.
constexpr int kPrefToeAsLength = 21;

// A spec row and the point written into it. The spring and shock mounts are left alone while the
// optimiser solves; `strut` 1 rows are written only for a strut, 0 rows only for the other types.
struct PointRow {
    int row;
    int point;
    bool keptWhileSolving;  // not written while the optimiser solves
    int strut;              // -1 any type
};

// In this order: a later write to the same row replaces an earlier one (a strut's row 1 first gets
// point 5, then point 43).
constexpr PointRow kPointRows[] = {
    {5, 1, false, -1},  {4, 2, false, -1}, {2, 4, false, -1},  {1, 5, false, -1},  {6, 3, false, -1},
    {14, 6, true, -1},  {16, 7, true, -1}, {15, 46, true, -1}, {17, 47, true, -1}, {7, 42, false, -1},
    {3, 41, false, -1}, {0, 4, false, 1},  {1, 43, false, 1},  {0, 43, false, 0},
};

}  // namespace

void SuspensionDrawing::StorePointsInSpecs(std::int16_t side, std::int16_t /*shockUsed*/, std::int16_t /*rollBarUsed*/,
                                           std::int16_t toeSign, const BoundedArray<double, 1, 2>& toeTireSize,
                                           bool oneSideChange) {
    const int end = model_.session.CurrentEnd;
    auto& cells = model_.specs.PointSpecText;
    const PointTable& p = model_.points.PointXYZ;
    // The run mirrors X when it loads a rear end; the specs hold it unmirrored.
    const double xSign = model_.points.SolveRearFlag == 1 ? -1 : 1;
    const bool solving = model_.session.CalcMenuSolving == 1;
    const bool strut = SuspensionType() == kTypeStrut;
    const int changedSide = model_.session.CalcSide == 0 ? kLeftSide : kRightSide;
    // A change of one side writes that side alone.
    const auto writes = [&](int s) { return !oneSideChange || s == changedSide; };

    // A change of one side rolls the chassis a little so that both tires stay on the ground; the
    // specs are in the chassis' own frame, so the side's points are turned back by that roll, which
    // leaves every point the change did not move where it was.
    const double roll = oneSideChange ? Checked((2 * side - 3) * model_.points.Roll / kDegreesPerRadian) : 0.0;
    const double cosR = Cos(roll);
    const double sinR = Sin(roll);
    const double h = model_.points.RollAxisHeight;

    // `value` into `cell` through `mask`; a change of one side keeps the text typed in a cell the
    // change did not move (by less than the mask's last digit shows).
    const auto put = [&](std::string& cell, double value, const char* mask, double halfDigit) {
        if (oneSideChange && std::fabs(value - Val(cell)) < halfDigit) return;
        cell = Format(value, mask);
    };

    // Point n into spec row `row` of the side whose first column is `first` (0 right, 3 left): Z to
    // the out column, Y to the height, X to the depth. `zSign` -1 writes a point of the other side.
    auto writePoint = [&](int row, int n, int first, bool onlyFilled, double zSign) {
        const double y = Checked(p(n, kY) - h);
        const double z = Checked(cosR * p(n, kZ) + sinR * y);
        const double coordinate[3] = {zSign * z, Checked(cosR * y - sinR * p(n, kZ) + h), xSign * p(n, kX)};
        for (int c = 0; c < 3; ++c) {
            std::string& cell = cells(end, row, first + c);
            if (onlyFilled && Trim(cell).empty()) continue;
            put(cell, coordinate[c], kPointMask, kPointHalfDigit);
        }
    };
    auto writeSidePoints = [&](int first) {
        for (const PointRow& r : kPointRows) {
            if (r.keptWhileSolving && solving) continue;
            if (r.strut == 1 && !strut) continue;
            if (r.strut == 0 && strut) continue;
            writePoint(r.row, r.point, first, true, 1);
        }
    };

    if (side == kLeftSide && writes(kLeftSide)) {
        const Specs& specs = model_.specs;
        if (Val(specs.SpecText[specs.SpecSectionStart[2] + kEndBlockSize * end + kSpecSteering]) == 1) {
            // Centre-link steering: the pitman arm's axis and the centre link's left end, and the
            // idler arm's axis and the right end, whatever the cells hold.
            const int left[3] = {11, 12, 17};
            const int right[3] = {13, 14, 18};
            for (int k = 0; k < 3; ++k) {
                writePoint(8 + k, left[k], 3, false, 1);
                writePoint(8 + k, right[k], 0, false, -1);
            }
        }
        writeSidePoints(3);
    } else if (side == kRightSide) {
        if (writes(kRightSide)) writeSidePoints(0);
        if (solving) return;
        const AnalysisValues& v = model_.analysis;
        const bool toeAsLength = model_.prefs.Preferences[kPrefToeAsLength] > 0;
        for (int i = kRightSide; i <= kLeftSide; ++i) {
            if (!writes(i)) continue;
            const int c = i == kRightSide ? 0 : 3;
            const double toe = Checked(-model_.points.SteerAngles[i] * toeSign);
            // A level axis has no caster: its cell is left without a figure.
            if (v.WheelAngles[i]) {
                put(cells(end, 37, c), *v.WheelAngles[i], kResultMask, kResultHalfDigit);
            } else {
                cells(end, 37, c) = std::string();
            }
            put(cells(end, 36, c), v.CamberAngles[i], kResultMask, kResultHalfDigit);
            put(cells(end, 39, c), toe, kResultMask, kResultHalfDigit);
            if (toeAsLength) {
                put(cells(end, 40, c), Checked(toe * toeTireSize[i] / 2 / kDegreesPerRadian), kToeLengthMask,
                    kResultHalfDigit);
            }
            put(cells(end, 33, c), kernel_.ScrubTerm[i], kResultMask, kResultHalfDigit);
        }
    }
}

}  // namespace kv
