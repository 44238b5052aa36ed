// The gain step's captions, motion ratios, wheel and roll rates with the end's filed values, and
// the display step's captions.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "analysis/result_display.h"
#include "results_rig.h"

namespace kv::test {
namespace {

// A filed wheel rate: none, or the figure expected.
void ExpectRate(const std::optional<float>& filed, const std::optional<float>& expected, const std::string& what) {
    ASSERT_EQ(filed.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_FLOAT_EQ(*filed, *expected) << what;
    }
}

// An interactive run right after its gain step, both sides alike: 1 in of wheel travel, a spring
// of rate `springRate` that shortens by `shortening`, half tracks of 30.
struct GainRig : ResultsRig {
    explicit GainRig(double shortening = 0.62, double springRate = 200) : ResultsRig(0) {
        run->Interactive = 1;
        AnalysisValues& v = model->analysis;
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            v.WheelTravel[s] = 1;
            v.SpringLength[s] = 10;
            v.MovedSpringLength[s] = 10 - shortening;
            model->points.HalfTrack[s] = 30;
            model->points.ToeTireSize[s] = 24;
        }
        Cell(kFrontEnd, 30, 0) = NumText(springRate);
        Cell(kFrontEnd, 30, 3) = NumText(springRate);
        EnterMounts(kFrontEnd);
    }
    void Gains() { real.GainBlock(*run); }
    const std::string& Caption(int label) { return frmMain.Label10[label].Caption(); }
    // Every cell of the rows the gain block writes, marked so that an emptied cell shows.
    void MarkRows() {
        for (int row : {31, 32, 52}) {
            for (int col = 2; col <= 8; ++col) SetGridCell(row, col, "x");
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Captions

// Each side's captions go to the labels on its own half of the drawing: seen from the front the
// right side is on the left half (even labels), seen from the rear on the right half (odd ones).
// The right side's captions are light blue (QB colour 9), the left side's light red (12).
//
// Right side: camber 0.5 from 0, toe angle 0.1 deg from 0 with toe given on a 24 in tire: the arc
// 12 x 0.1 / 57.29583 = .0209 in of toe-out, a toe-in gain of -.02 in; caster 3.5 in the gain step
// against 3 static. Left side: camber -0.25, toe angle -0.2 (an arc of .0419 toe-in), caster 2.
TEST(GainCaptions, LabelsBySideAndViewingDirection) {
    struct Case {
        int viewFromFront, side, toe, camber, caster;
        std::uint32_t colour;
        const char* toeText;
        const char* camberText;
        const char* casterText;
    };
    const Case cases[] = {
        {1, 1, 0, 2, 6, 0x0000FF, "Toe-In Gain: -.02\"", "Camber Gain: .50", "Caster Gain: .50"},
        {1, 2, 1, 3, 7, 0xFF0000, "Toe-In Gain: .04\"", "Camber Gain: -.25", "Caster Gain: -1.00"},
        {0, 1, 1, 3, 7, 0x0000FF, "Toe-In Gain: -.02\"", "Camber Gain: .50", "Caster Gain: .50"},
        {0, 2, 0, 2, 6, 0xFF0000, "Toe-In Gain: .04\"", "Camber Gain: -.25", "Caster Gain: -1.00"},
    };
    for (const Case& c : cases) {
        GainRig rig;
        rig.model->prefs.ViewFromFront = static_cast<std::int16_t>(c.viewFromFront);
        AnalysisValues& v = rig.model->analysis;
        v.CamberAngles[1] = 0.5;
        v.CamberAngles[2] = -0.25;
        rig.model->points.SteerAngles[1] = 0.1;
        rig.model->points.SteerAngles[2] = -0.2;
        v.WheelAngles[1] = 3.5;
        v.WheelAngles[2] = 2;
        v.StaticCaster[1] = v.StaticCaster[2] = 3;
        rig.Gains();
        rig.run->Interactive = 0;
        rig.real.DisplayStepCaptions(*rig.run);

        const std::string where =
            "from " + std::string(c.viewFromFront == 1 ? "front" : "rear") + ", side " + std::to_string(c.side);
        FrmMain& f = rig.frmMain;
        EXPECT_EQ(rig.Caption(c.toe), c.toeText) << where;
        EXPECT_EQ(rig.Caption(c.camber), c.camberText) << where;
        EXPECT_EQ(rig.Caption(c.caster), c.casterText) << where;
        for (int label : {c.toe, c.camber, c.caster}) EXPECT_EQ(f.Label10[label].ForeColor(), c.colour) << where;
        EXPECT_TRUE(f.Label10[c.caster].Visible()) << where;
    }
}

// Toe shown as toe-out turns the word and the sign round. No captions are written for the other
// end solved as a reference, nor for an animation frame that is not shown.
TEST(GainCaptions, ToeOutAndWhenNoCaptionsAreWritten) {
    struct Case {
        const char* name;
        int toeSign, otherEndPending, animationStep, frameShown;
        const char* toeText;  // Label10(0), right side seen from the front
        std::int16_t metric = 0;
    };
    const Case cases[] = {
        {"toe-out", -1, 0, 0, 0, "Toe-Out Gain: .02\""},
        {"other end pending", 1, 1, 0, 0, "unchanged"},
        {"frame not shown", 1, 0, 3, 0, "unchanged"},
        {"frame shown", 1, 0, 3, 1, "Toe-In Gain: -.02\""},
        // With metric units the toe tire size, and so the gain, is in centimetres.
        {"metric", 1, 0, 0, 0, "Toe-In Gain: -.02 cm", 1},
    };
    for (const Case& c : cases) {
        GainRig rig;
        rig.run->ToeSign = static_cast<std::int16_t>(c.toeSign);
        rig.run->OtherEndPending = static_cast<std::int16_t>(c.otherEndPending);
        rig.run->AnimationFrameShown = static_cast<std::int16_t>(c.frameShown);
        rig.model->animation.AnimationStep = static_cast<std::int16_t>(c.animationStep);
        rig.model->points.SteerAngles[1] = 0.1;
        rig.model->prefs.Preferences[kPrefMetric] = c.metric;
        rig.frmMain.Label10[0].Caption = "unchanged";
        rig.Gains();
        EXPECT_EQ(rig.Caption(0), c.toeText) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Motion ratios and wheel rates

// With the default gain motion (1 in of dive) the wheel travels 1 in, so each ratio is the length
// change in inches: a spring shortening .62 shows .620, and with a 200 lb/in spring the wheel rate
// is .62^2 x 200 = 76.88, shown 76.9. A shock shortening .5 shows .500; a roll-bar link whose arm
// mount rises .3 less than the wheel moves .7 of the wheel: .700. With 2 in of travel the spring's
// ratio halves: .310, rate 19.22, and the bar's link, rising 1.7, moves .850 of it. A ratio is a
// figure of either sign: a spring that extends .1 as the wheel rises 1 in shows -.100 and gives a
// wheel rate of .1^2 x 200 = 2.0, and a shock mounted so that it extends .332 shows -.332; a spring
// that keeps its length shows .000 and a wheel rate of 0. Without wheel travel (a gain motion of no
// dive and no roll) there is no ratio: the cells are emptied and the run goes on.
TEST(MotionRatios, WheelRateAndRatioRowsOfEachSide) {
    struct Case {
        const char* name;
        double travel, shortening;
        int shockUsed, barUsed;
        double shockShortening;
        const char* rate;
        const char* spring;
        const char* shock;
        const char* bar;
        std::optional<float> filedRate;
    };
    const Case cases[] = {
        {"1 in of dive", 1, 0.62, 1, 1, 0.5, "76.9", ".620", ".500", ".700", 76.88f},
        {"no shock, no bar", 1, 0.62, 0, 0, 0.5, "76.9", ".620", "", "", 76.88f},
        {"2 in of travel", 2, 0.62, 1, 1, 0.5, "19.2", ".310", ".250", ".850", 19.22f},
        {"spring extends", 1, -0.1, 1, 1, 0.5, "2.0", "-.100", ".500", ".700", 2.0f},
        {"shock extends", 1, 0.62, 1, 1, -0.332, "76.9", ".620", "-.332", ".700", 76.88f},
        {"spring keeps its length", 1, 0, 1, 1, 0.5, ".0", ".000", ".500", ".700", 0.0f},
        {"no wheel travel", 0, 0.62, 1, 1, 0.5, "", "", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        GainRig rig(c.shortening);
        rig.run->ShockUsed = static_cast<std::int16_t>(c.shockUsed);
        rig.run->RollBarUsed = static_cast<std::int16_t>(c.barUsed);
        AnalysisValues& v = rig.model->analysis;
        for (int s = kRightSide; s <= kLeftSide; ++s) {
            v.WheelTravel[s] = c.travel;
            v.ShockLength[s] = 12;
            v.MovedShockLength[s] = 12 - c.shockShortening;
            v.RollBarLinkTravel[s] = c.travel - 0.3;
            v.ShockMotionRatio[s] = 5;  // what an earlier run left
        }
        rig.MarkRows();
        rig.Gains();

        EXPECT_EQ(rig.run->RunErrorFlag, 0) << c.name;
        for (int b : {2, 6}) {
            EXPECT_EQ(rig.GridCell(31, b + 1), c.rate) << c.name << ", column " << b;
            EXPECT_EQ(rig.GridCell(32, b), c.spring) << c.name << ", column " << b;
            EXPECT_EQ(rig.GridCell(32, b + 1), c.shock) << c.name << ", column " << b;
            EXPECT_EQ(rig.GridCell(32, b + 2), c.bar) << c.name << ", column " << b;
            EXPECT_EQ(rig.GridCell(31, b + 2), "x") << c.name << ", column " << b;  // solid axles only
        }
        ExpectRate(rig.model->points.WheelRateRF, c.filedRate, c.name);
        ExpectRate(rig.model->points.WheelRateLF, c.filedRate, c.name);
        if (c.shockUsed == 0) {
            EXPECT_EQ(v.ShockMotionRatio[1], 5) << c.name;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Roll rate

// Two wheels of rate k = 100 lb/in at +-15 in... in general at +-T/2: a roll of one radian moves
// each wheel T/2 and takes k T/2 x T/2 of moment from each, k T^2 / 2 in all. With T = 60 in that
// is 100 x 3600 / 2 = 180000 in-lb = 15000 ft-lb per radian, and the program shows it per 57.3
// degrees: 261.78 ft-lb/deg (261.80 with 57.29583). In metric units the same numbers are 100 kg/cm
// at +-30 cm: 100 x 60^2 / 2 = 180000 kg-cm = 1800 kg-m per radian, 31.41 kg-m/deg. A bar
// of 50 through a mean ratio of .7 adds 12 x 5^2 x 50 x .49 = 7350 per radian: 22350 / 57.3 =
// 390.05. The end files its rate, track in feet and corner rates. A spring that extends as the
// wheel rises (a ratio of -1) gives the same wheel rates as one that compresses, and so the same
// roll rate; a spring that keeps its length gives wheel rates of 0 and a roll rate of 0 (the rates
// in series add to nothing). Without wheel travel there are no wheel rates: the end has no roll
// rate (0 filed with no wheel rates, cell emptied) and no track.
TEST(RollRate, WheelRatesInSeriesAcrossTheTrackPerDegree) {
    struct Case {
        const char* name;
        int rear;
        double factor, shortening;
        float barRate;
        std::optional<double> rollRate;
        double trackFeet;
        const char* cell;
        std::optional<float> wheelRate;
    };
    const Case cases[] = {
        {"front", 0, 1, 1, 0, 15000 / 57.3, 5, "261.8", 100},
        {"metric", 0, kMetricRollRateFactor, 1, 0, 15000 / 57.3, 5, "31.4", 100},
        {"rear, with a bar", 1, 1, 1, 50, 22350 / 57.3, 5, "390.1", 100},
        {"spring extends", 0, 1, -1, 0, 15000 / 57.3, 5, "261.8", 100},
        {"spring keeps its length", 0, 1, 0, 0, 0.0, 5, ".0", 0},
        {"no wheel travel", 0, 1, 1, 0, std::nullopt, 0, "", std::nullopt},
    };
    for (const Case& c : cases) {
        GainRig rig(c.shortening, 100);
        if (!c.wheelRate) {
            for (int s = kRightSide; s <= kLeftSide; ++s) rig.model->analysis.WheelTravel[s] = 0;
        }
        rig.model->prefs.RollRateFactor = c.factor;
        rig.model->points.SolveRearFlag = static_cast<std::int16_t>(c.rear);
        if (c.barRate > 0) {
            rig.run->RollBarUsed = 1;
            rig.run->RollBarRate = c.barRate;
            for (int s = kRightSide; s <= kLeftSide; ++s) rig.model->analysis.RollBarLinkTravel[s] = 0.7;
        }
        rig.MarkRows();
        rig.Gains();

        const PointTables& t = rig.model->points;
        EXPECT_EQ(rig.GridCell(52, 2), c.cell) << c.name;
        const double rate = c.rear == 1 ? t.EndReferenceRear : t.EndReferenceFront;
        EXPECT_EQ(EndHasRollRate(t, c.rear), c.rollRate.has_value()) << c.name;
        EXPECT_NEAR(rate, c.rollRate.value_or(0), 1e-3) << c.name;
        EXPECT_EQ(c.rear == 1 ? t.EndTrackFeetRear : t.EndTrackFeetFront, c.trackFeet) << c.name;
        ExpectRate(c.rear == 1 ? t.WheelRateRR : t.WheelRateRF, c.wheelRate, c.name);
        ExpectRate(c.rear == 1 ? t.WheelRateLR : t.WheelRateLF, c.wheelRate, c.name);
    }
}

// The other end solved first as a reference files its rates without touching the screen.
TEST(RollRate, AReferenceEndFilesItsRatesWithoutTouchingTheScreen) {
    GainRig rig(1, 100);
    rig.run->OtherEndPending = 1;
    rig.model->points.SolveRearFlag = 1;
    rig.MarkRows();
    rig.frmMain.Label10[2].Caption = "unchanged";
    rig.Gains();
    EXPECT_NEAR(rig.model->points.EndReferenceRear, 15000 / 57.3, 1e-3);
    ExpectRate(rig.model->points.WheelRateRR, 100.0f, "rear");
    EXPECT_EQ(rig.model->points.EndReferenceFront, 1);  // as the rig filed it
    for (int row : {31, 32, 52}) {
        for (int col = 2; col <= 8; ++col) EXPECT_EQ(rig.GridCell(row, col), "x") << row << ", " << col;
    }
    EXPECT_EQ(rig.Caption(2), "unchanged");
}

// ---------------------------------------------------------------------------------------------
// Solid axles

// A solid axle's spring acts in roll at its own lateral place: with the (right side's) spring
// mount 8 at Z 20 and the wheel centres at 30 it moves 20/30 of the wheel in roll; a spring of 100
// with a ratio of 1 gives a wheel rate in roll of (2/3)^2 x 100 = 44.44, which the roll rate uses:
// 12 x 5^2 x 44.44 / 2 / 57.3 = 116.35. The display step shows the anti-squat in place of the camber
// gain (no moved figure where the step shown bound) and hides the caster gain. A wheel centre on
// the centre line gives no ratio in roll: its cell is emptied and the end has no roll rate, and the
// run goes on.
TEST(SolidAxleGains, WheelRateInRollAndTheAntiSquatCaptions) {
    struct Case {
        const char* name;
        double rightWheelZ;
        const char* rightRollRate;
        const char* rollRate;
        std::optional<float> filedRight;
    };
    const Case cases[] = {
        {"wheels at 30", 30, "44.4", "116.3", 400.0f / 9},
        {"right wheel centre on the centre line", 0, "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        GainRig rig(1, 100);
        rig.model->session.SuspensionType = 4;
        rig.model->points.PointXYZ(8, kZ) = 20;
        rig.model->points.WheelCentres(1, kZ) = c.rightWheelZ;
        rig.model->points.WheelCentres(2, kZ) = 30;
        rig.MarkRows();
        rig.Gains();
        EXPECT_EQ(rig.run->RunErrorFlag, 0) << c.name;
        EXPECT_EQ(rig.GridCell(31, 3), "100.0") << c.name;  // the wheel rate in bump
        EXPECT_EQ(rig.GridCell(31, 4), c.rightRollRate) << c.name;
        EXPECT_EQ(rig.GridCell(31, 8), "44.4") << c.name;
        EXPECT_EQ(rig.GridCell(52, 2), c.rollRate) << c.name;
        ExpectRate(rig.model->points.WheelRateRF, c.filedRight, c.name);
        ExpectRate(rig.model->points.WheelRateLF, 400.0f / 9, c.name);
    }

    GainRig rig;
    rig.model->session.SuspensionType = 2;
    rig.model->points.SolveRearFlag = 1;
    AnalysisValues& v = rig.model->analysis;
    v.CGHeight = 20;  // with the rig's wheelbase, the anti-squat's inputs
    v.StaticAntiSquat[1] = 12.5;
    v.AntiSquat[1] = 13;
    v.StaticAntiSquat[2] = -4;
    v.AntiSquat[2] = 0.25;
    rig.frmMain.Label10[6].Visible = true;
    rig.frmMain.Label10[7].Visible = true;
    rig.real.DisplayStepCaptions(*rig.run);
    EXPECT_EQ(rig.Caption(2), "Anti-Squat, Static 12.5%    Dyn 13.0%");
    EXPECT_EQ(rig.Caption(3), "Anti-Squat, Static -4.0%    Dyn .3%");
    EXPECT_EQ(rig.frmMain.Label10[3].ForeColor(), 0xFF0000u);
    EXPECT_FALSE(rig.frmMain.Label10[6].Visible());
    EXPECT_FALSE(rig.frmMain.Label10[7].Visible());

    // A step shown that bound has no moved anti-squat (its points are where the solve stopped); the
    // static one stays.
    rig.run->summary.bindings.push_back(RunBinding{0, 99, "Linkage", false});
    rig.real.DisplayStepCaptions(*rig.run);
    EXPECT_EQ(rig.Caption(2), "Anti-Squat, Static 12.5%    Dyn ");
    EXPECT_EQ(rig.Caption(3), "Anti-Squat, Static -4.0%    Dyn ");

    // A centre on the wheel's vertical has no anti-squat: "None", never a limit as a figure.
    rig.run->summary.bindings.clear();
    v.StaticAntiSquat[1].reset();
    v.AntiSquat[2].reset();
    rig.real.DisplayStepCaptions(*rig.run);
    EXPECT_EQ(rig.Caption(2), "Anti-Squat, Static None    Dyn 13.0%");
    EXPECT_EQ(rig.Caption(3), "Anti-Squat, Static -4.0%    Dyn None");

    // A front solid axle has no anti-squat: its camber captions keep the camber gain the gain step
    // gave them, and its caster captions stay hidden.
    rig.model->points.SolveRearFlag = 0;
    rig.frmMain.Label10[2].Caption = "Camber Gain: .10";
    rig.frmMain.Label10[3].Caption = "Camber Gain: -.10";
    rig.frmMain.Label10[6].Visible = true;
    rig.real.DisplayStepCaptions(*rig.run);
    EXPECT_EQ(rig.Caption(2), "Camber Gain: .10");
    EXPECT_EQ(rig.Caption(3), "Camber Gain: -.10");
    EXPECT_FALSE(rig.frmMain.Label10[6].Visible());
}

}  // namespace
}  // namespace kv::test
