// Loading a suspension end: the entered point specs of the current end into the right and left
// input tables and the shared static points, the per-side tire values, the drive-line inputs, the
// vehicle specs and the CG position, with a few spec cells normalised in place.
//
// Each side table is in its side's own frame (Z positive outward); a point of the other side is
// stored with Z negated, and the rear end is loaded with X negated. Every cell is read with Val, so
// a blank or non-numeric cell reads as 0. Only the cells named below are written; every other cell
// of the tables keeps what it held.
#include <cmath>

#include "analysis/analysis_run.h"
#include "analysis/side_input_rows.h"
#include "analysis/type_rewrites.h"
#include "model/run_codes.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

namespace {

constexpr int kPrefToeAsLength = 21;

// Tire circumference to diameter.
constexpr double kCircumferencePerDiameter = 3.1416;
// Distance of the steering reference point from the left steering arm's end, in inches (times
// LengthFactor in the units in use).
constexpr double kSteeringReferenceReach = 200;
// Lateral offset of the right inner tie-rod point from the left with a Watts link, in inches (times
// LengthFactor): the stand-in lateral link between them is shown as the end's lateral link.
constexpr double kWattsOffset = 50;
// Nudge that keeps the centre-link arms out of one plane, in inches (times LengthFactor).
constexpr double kPlaneNudge = 0.001;

void SetPoint(PointTable& t, int p, double x, double y, double z) {
    t(p, kX) = x;
    t(p, kY) = y;
    t(p, kZ) = z;
}

void CopyPoint(PointTable& to, int toPoint, const PointTable& from, int fromPoint) {
    for (int c = kX; c <= kZ; ++c) to(toPoint, c) = from(fromPoint, c);
}

}  // namespace

void AnalysisRun::LoadSuspensionEnd() {
    PointTable& right = points.RightPointXYZ;
    PointTable& left = points.LeftPointXYZ;
    PointTable& stat = points.StaticPointXYZ;
    const int type = session.SuspensionType;
    auto cell = [&](int row, int col) { return PointSpecValue(session.CurrentEnd, row, col); };

    // Centre-link steering: the two steering arms' pivot axes and ends, in the left frame.
    if (EndSpecValue(kSpecSteering) == 1) {
        SetPoint(left, 11, cell(8, 5), cell(8, 4), cell(8, 3));
        SetPoint(left, 12, cell(9, 5), cell(9, 4), cell(9, 3));
        SetPoint(left, 13, cell(8, 2), cell(8, 1), -cell(8, 0));
        SetPoint(left, 14, cell(9, 2), cell(9, 1), -cell(9, 0));
        SetPoint(stat, 17, cell(10, 5), cell(10, 4), cell(10, 3));
        SetPoint(stat, 18, cell(10, 2), cell(10, 1), -cell(10, 0));
        // Both arms and the centre link in one lateral plane would make the solve degenerate.
        if (left(11, kZ) == left(12, kZ) && stat(17, kZ) == left(11, kZ) && left(13, kZ) == left(14, kZ) &&
            stat(18, kZ) == left(13, kZ) && stat(18, kX) == stat(17, kX) && stat(18, kY) == stat(17, kY)) {
            left(11, kZ) += kPlaneNudge * prefs.LengthFactor;
            left(13, kZ) -= kPlaneNudge * prefs.LengthFactor;
        }
        for (int c = kX; c <= kZ; ++c) {
            stat(37, c) = (left(11, c) + left(12, c)) / 2;
            stat(38, c) = (left(13, c) + left(14, c)) / 2;
        }
    }

    // Steering sensor: both ends in the right frame.
    if (SteeringSensorUsed == 1) {
        SetPoint(stat, 103, cell(11, 5), cell(11, 4), -cell(11, 3));
        SetPoint(stat, 104, cell(11, 2), cell(11, 1), cell(11, 0));
    }

    // The side inputs of every type, sensor and bell-crank rows included.
    for (const auto& [row, point] : kSideInputMap) {
        SetPoint(right, point, cell(row, 2), cell(row, 1), cell(row, 0));
        SetPoint(left, point, cell(row, 5), cell(row, 4), cell(row, 3));
    }
    CopyPoint(right, 26, right, 25);
    CopyPoint(left, 26, left, 25);

    // Watts link: its centre pivot from row 8 (a left value that reads 0 is taken from the right
    // columns, not negated), the side's point 3 kept in point 12, and the right inner point placed
    // beside the left one.
    if (session.SuspensionSubType > 1) {
        const double x = cell(8, 5);
        const double y = cell(8, 4);
        const double z = cell(8, 3);
        left(11, kX) = x != 0 ? x : cell(8, 2);
        left(11, kY) = y != 0 ? y : cell(8, 1);
        left(11, kZ) = z != 0 ? z : cell(8, 0);
        for (int c = kX; c <= kZ; ++c) {
            left(12, c) = left(3, c);
            right(12, c) = right(3, c);
            right(3, c) = left(3, c);
        }
        right(3, kZ) += kWattsOffset * prefs.LengthFactor;
    }

    // Strut: row 0 is the strut top and row 1 the strut bottom.
    if (type == kTypeStrut) {
        for (PointTable* t : {&right, &left}) {
            for (int c = kX; c <= kZ; ++c) {
                (*t)(4, c) = (*t)(23, c);
                (*t)(23, c) = (*t)(5, c);
                (*t)(7, c) = (*t)(4, c);
                (*t)(9, c) = (*t)(23, c);
            }
        }
    }

    // Centre-link steering: the right inner tie-rod point in the left frame, and the steering
    // reference point far out to the side of the left steering arm's end, so that a change of their
    // distance moves the arm's end almost purely sideways.
    if (CenterLinkSteering == 1) {
        SetPoint(left, 15, right(3, kX), right(3, kY), -right(3, kZ));
        SetPoint(left, 16, stat(17, kX), stat(17, kY), stat(17, kZ) + kSteeringReferenceReach * prefs.LengthFactor);
    }

    // Rear end: the side points mirrored fore and aft, the bell crank with them.
    if (points.SolveRearFlag == 1) {
        for (PointTable* t : {&right, &left}) {
            for (int p = 1; p <= 26; ++p) (*t)(p, kX) = -(*t)(p, kX);
            for (int p : {53, 54, 56, 57, 58, 59}) (*t)(p, kX) = -(*t)(p, kX);
        }
    }

    // Rows 42 to 45 hold one value per end, in the column under the grid's first point column:
    // column 0 seen from the front, 3 from the rear. A value entered under the other view stays in
    // the other column: it is read from there and kept.
    {
        const int shown = prefs.ViewFromFront == 1 ? 0 : 3;
        const int other = 3 - shown;
        auto endValue = [&](int row) {
            if (!Trim(PointSpec(row, shown)).empty()) {
                PointSpec(row, other).clear();
                return cell(row, shown);
            }
            return cell(row, other);
        };
        points.SideInputA = -endValue(42);
        points.AxleAngle = endValue(43);
        points.SideInputB = endValue(44);
        points.SideInputC = endValue(45);
    }

    // The three-link types keep no second upper link on one side.
    ClearThreeLinkPivots(type, [&](int row, int c) -> std::string& { return PointSpec(row, c); });

    // The axle-lead reference is always 0.
    PointSpec(38, 0) = "0";
    PointSpec(38, 3) = "0";
    points.SolverAxleA[kRightSide] = cell(38, 0);
    points.SolverAxleA[kLeftSide] = cell(38, 3);

    // The rack's direction, from the right inner tie-rod point to the left one in the left frame.
    {
        double d = 0;
        const double dx = left(3, kX) - right(3, kX);
        const double dy = left(3, kY) - right(3, kY);
        const double dz = left(3, kZ) + right(3, kZ);
        Guard([&] { d = Sqr(Checked(dx * dx + dy * dy + dz * dz)); });
        if (d > 0) {
            Guard([&] { values.SteeringRackDirection[1] = CSng(Div(dx, d)); });
            Guard([&] { values.SteeringRackDirection[2] = CSng(Div(dy, d)); });
            Guard([&] { values.SteeringRackDirection[3] = CSng(Div(dz, d)); });
        }
    }

    // Tire values, side 1 from column 0 and side 2 from column 3.
    for (int s = kRightSide; s <= kLeftSide; ++s) {
        const int col = s == kRightSide ? 0 : 3;
        points.TireDiameter[s] = cell(34, col) / kCircumferencePerDiameter;
        points.HalfTrack[s] = cell(33, col);
        points.Camber[s] = cell(36, col);
    }

    // The diameter at which toe is given as a length: each side's tire, or one of six sizes.
    {
        const int p = prefs.Preferences[kPrefToeTireSize];
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            if (p <= 0 || p >= 7) {
                points.ToeTireSize[s] = points.TireDiameter[s];
            } else {
                points.ToeTireSize[s] = prefs.Preferences[kPrefMetric] == 1 ? (p + 9) * 5 : (p + 10) * 2;
            }
        }
    }

    // Toe entered as a length (row 40) becomes the toe angle of row 39: the angle whose arc on
    // the reference radius has that length. Without a reference size it cannot be worked out: the
    // angle entered before stays, and an interactive run says so once.
    if (prefs.Preferences[kPrefToeAsLength] > 0) {
        bool noSize = false;
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            const int col = s == kRightSide ? 0 : 3;
            if (points.ToeTireSize[s] == 0) {
                noSize = true;
                continue;
            }
            Guard([&] {
                PointSpec(39, col) =
                    Format(Div(cell(40, col), Div(points.ToeTireSize[s] / 2, kRunDegreesPerRadian)), "###.00");
            });
        }
        if (!noSize) {
            values.ToeSizeWarned = 0;
        } else if (runMode == kRunInteractive && values.ToeSizeWarned == 0) {
            values.ToeSizeWarned = 1;
            host.MsgBox(
                "Toe is entered as a length, but the tire size that turns it into an angle is 0 (a blank "
                "tire circumference).  The toe angle entered before is used.");
        }
        if (runMode == kRunInteractive) {
            Grid& grid = frmMain.Grid1;
            grid.Row = 40;
            grid.Col = RightGridColumn;
            grid.SetText(PointSpec(39, 0));
            grid.Col = LeftGridColumn;
            grid.SetText(PointSpec(39, 3));
        }
    }

    // Static toe, positive toe out.
    for (int s = kRightSide; s <= kLeftSide; ++s) {
        const int col = s == kRightSide ? 0 : 3;
        points.StaticToe[s] = -cell(39, col) * ToeSign;
        values.WheelAngleResultC[s] = 0;
        values.WheelAngleResultA[s] = -points.StaticToe[s];
    }

    // Vehicle specs (front block, whatever the end).
    // An empty wheelbase box (or 0) is no wheelbase: the figures worked from it have none.
    const double wheelbase = FrontSpecValue(kSpecWheelbase);
    values.Wheelbase.reset();
    if (wheelbase != 0) values.Wheelbase = wheelbase;
    values.CGHeight = FrontSpecValue(kSpecCGHeight);
    values.FrontWeightPercent = FrontSpecValue(kSpecFrontWeightPercent);

    // Corner weights and the CG position.
    CornerWeight.Clear();
    TotalWeight = 0;
    FrontWeight = 0;
    LeftWeight = 0;
    for (int i = 0; i <= 3; ++i) {
        const double w = FrontSpecValue(kSpecFirstCornerWeight + i);
        CornerWeight[i] = w;
        Guard([&] { TotalWeight = Checked(TotalWeight + w); });
        if (i < 2) Guard([&] { FrontWeight = Checked(FrontWeight + w); });
        if (i == 0 || i == 2) Guard([&] { LeftWeight = Checked(LeftWeight + w); });
    }
    {
        auto track = [&](int end) { return Checked(PointSpecValue(end, 33, 0) + PointSpecValue(end, 33, 3)); };
        Guard([&] { MeanTrack = Checked((track(kFrontEnd) + track(kRearEnd)) * 0.5); });
    }
    CGFromRearAxle.reset();
    if (TotalWeight <= 0) {
        CGLateralOffset = 0;
    } else {
        if (values.Wheelbase) Guard([&] { CGFromRearAxle = Checked(FrontWeight / TotalWeight * *values.Wheelbase); });
        Guard([&] {
            CGLateralOffset = Checked(LeftWeight / TotalWeight * MeanTrack - PointSpecValue(kFrontEnd, 33, 0));
        });
    }

    // The tire reference at the ground and the ground point under the lower ball joint.
    SetPoint(right, 20, 0, 0, points.HalfTrack[kRightSide]);
    SetPoint(left, 20, 0, 0, points.HalfTrack[kLeftSide]);
    SetPoint(right, 10, 0, 0, right(21, kZ));
    SetPoint(left, 10, 0, 0, left(21, kZ));
}

}  // namespace kv
