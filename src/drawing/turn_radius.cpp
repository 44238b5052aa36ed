// The turn radius and turn toe: the computation, and its display on the main window.
#include "drawing/turn_radius.h"
#include "model/conventions.h"

#include <cmath>

#include "drawing/suspension_drawing.h"
#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {
namespace {

// A mean steer angle below this (degrees) is no turn.
constexpr double kLeastSteer = 0.0001;
// A radius above this many feet is shown as none.
constexpr double kLongestRadiusFeet = 9999;
constexpr int kPrefTurnToeReference = 19;
// The grid row of the Ackermann results.
constexpr int kTurnGridRow = 42;

}  // namespace

TurnRadius ComputeTurnRadius(const Model& model, bool captions) {
    const PointTables& t = model.points;
    const double s1 = t.SteerAngles[kRightSide];
    const double s2 = t.SteerAngles[kLeftSide];
    TurnRadius r;
    r.MeanSteer = Checked(s1 - s2) / 2;

    // No turn: the static errors, no ideal angles, and the fixed captions.
    auto noTurn = [&](TurnKind kind) {
        r.Kind = kind;
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            r.AckermannError[s] = model.analysis.WheelAngleResultA[s];
            r.WheelAngleResultB[s] = 0;
        }
        r.RadiusCaption = "Turn Radius: None";
        r.ToeCaption.clear();
        return r;
    };
    const UserPreferences& prefs = model.prefs;
    const bool steered = std::fabs(r.MeanSteer) >= kLeastSteer;
    // The toe tire sizes in inches, whatever the units.
    const auto toeSize = [&] {
        return Div(Checked(t.ToeTireSize[kRightSide] + t.ToeTireSize[kLeftSide]), prefs.LengthFactor);
    };
    const auto toeCaption = [&](const std::string& figure) {
        return std::string(prefs.Preferences[kPrefToeSign] == 1 ? "Turn Toe Out: " : "Turn Toe In: ") + figure;
    };
    // The turn toe as the caption shows it: worked in inches, shown in the units in use.
    const auto shownToe = [&] {
        const double toe = prefs.IsMetric() ? Checked(r.TurnToe * prefs.LengthFactor) : r.TurnToe;
        return Format(toe, "####.00") + prefs.LengthMark();
    };

    // No wheelbase: nothing of the turn is worked from one. The turn toe taken from the steer
    // angles alone needs none.
    if (!HasWheelbase(model.analysis)) {
        r.Kind = TurnKind::NoWheelbase;
        const bool toeFromSteer = steered && prefs.Preferences[kPrefTurnToeReference] == 1;
        if (toeFromSteer) r.TurnToe = Checked(-(s1 + s2) * toeSize() / 4 / kDegreesPerRadian);
        if (!captions) return r;
        r.RadiusCaption = "Turn Radius: ";
        if (steered) r.ToeCaption = toeCaption(toeFromSteer ? shownToe() : std::string());
        return r;
    }
    if (!steered) return noTurn(TurnKind::None);

    const double wheelbase = *model.analysis.Wheelbase;
    r.Radius = Div(wheelbase, Tan(r.MeanSteer / kDegreesPerRadian));
    const double h = Checked(t.HalfTrack[kRightSide] + t.HalfTrack[kLeftSide]) / 2;
    const double inner = std::fabs(r.Radius) - h;
    const double outer = std::fabs(r.Radius) + h;
    if (inner == 0 || outer == 0) {
        // The inner wheel would stand on the turn centre: no ideal angle exists, and the turn is
        // shown as none rather than leaving the last turn's figures on screen.
        const double radius = r.Radius;
        noTurn(TurnKind::Degenerate);
        r.Radius = radius;
        return r;
    }
    r.InnerAngle = CSng(Atn(Div(wheelbase, inner)) * kDegreesPerRadian);
    r.OuterAngle = CSng(Atn(Div(wheelbase, outer)) * kDegreesPerRadian);

    // A positive radius turns right on the front end; the rear end steers the other way round.
    const bool right = t.SolveRearFlag == 0 ? r.Radius >= 0 : r.Radius <= 0;
    r.Kind = right ? TurnKind::Right : TurnKind::Left;
    const double ain = r.InnerAngle;
    const double aout = r.OuterAngle;
    if (right) {
        r.WheelAngleResultB[kRightSide] = -ain;
        r.WheelAngleResultB[kLeftSide] = aout;
        r.AckermannError[kRightSide] = ain - s1;
        r.AckermannError[kLeftSide] = -(aout + s2);
    } else {
        r.WheelAngleResultB[kRightSide] = aout;
        r.WheelAngleResultB[kLeftSide] = -ain;
        r.AckermannError[kRightSide] = -(s1 + aout);
        r.AckermannError[kLeftSide] = ain - s2;
    }

    r.RadiusFeet = Div(Div(r.Radius, prefs.LengthFactor), 12);
    const double size = toeSize();
    if (prefs.Preferences[kPrefTurnToeReference] == 1) {
        r.TurnToe = Checked(-(s1 + s2) * size / 4 / kDegreesPerRadian);
    } else {
        const double idealToe = r.InnerAngle - r.OuterAngle;  // a Single difference
        r.TurnToe = Checked((idealToe - (s1 + s2)) * size / 4 / kDegreesPerRadian);
    }

    if (!captions) return r;
    if (std::fabs(r.RadiusFeet) > kLongestRadiusFeet) {
        r.RadiusCaption = "Turn Radius: None";
    } else {
        r.RadiusCaption = "Turn Radius: " + Format(std::fabs(r.RadiusFeet), "####0") + " ft " + (right ? "Rt" : "Lt");
    }
    r.ToeCaption = toeCaption(shownToe());
    return r;
}

void SuspensionDrawing::ShowTurnRadius(std::int16_t bothEnds, std::int16_t shownEnd, std::int16_t displayStep,
                                       std::int16_t nearColumn, std::int16_t farColumn) {
    Grid& grid = frmMain_.Grid1;
    grid.SetTextMatrix(kTurnGridRow, 2, "0");
    grid.SetTextMatrix(kTurnGridRow, 6, "0");

    AnalysisValues& values = model_.analysis;
    const TurnRadius r = ComputeTurnRadius(model_);
    values.AckermannError = r.AckermannError;
    values.WheelAngleResultB = r.WheelAngleResultB;
    if (r.Kind == TurnKind::None || r.Kind == TurnKind::Degenerate) {
        frmMain_.Label10[8].Caption = r.RadiusCaption;
        frmMain_.Label10[9].Caption = r.ToeCaption;
        grid.SetTextMatrix(kTurnGridRow, nearColumn + 1, "0");
        grid.SetTextMatrix(kTurnGridRow, farColumn + 1, "0");
        return;
    }
    // Without a wheelbase the turn has no figure: its row is left blank (the main screen's rows
    // follow the same rule).
    if (r.Kind == TurnKind::NoWheelbase) {
        for (int col : {2, 6, nearColumn + 1, farColumn + 1}) grid.SetTextMatrix(kTurnGridRow, col, "");
    } else if (r.Kind == TurnKind::Right) {
        grid.SetTextMatrix(kTurnGridRow, farColumn + 1, Format(0, "###.00"));
    }

    // While both ends are animated, only the shown end's shown frames write the captions.
    const std::int16_t step = model_.animation.AnimationStep;
    const bool otherEnd = bothEnds != 0 && step != 0 && model_.session.CurrentEnd != shownEnd;
    if (!otherEnd && (displayStep == 1 || step == 0)) {
        frmMain_.Label10[8].Caption = r.RadiusCaption;
        frmMain_.Label10[9].Caption = r.ToeCaption;
    }
}

}  // namespace kv
