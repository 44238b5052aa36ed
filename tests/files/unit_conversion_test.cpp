// Converting a suspension between inches and centimetres.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/unit_conversion.h"
#include "files_fixture.h"
#include "model/sweep_set_up.h"
#include "platform/stepped_range.h"

namespace kv {
namespace {

class UnitConversionTest : public suspension_test::FilesTest {
  protected:
    UnitConversionTest() {
        // Row kinds by suspension type, as each type's row titles give them: grid row r + 1 shows
        // point row r. Row 5 is a length row of a double A-arm (type 0) only.
        links_.onRowKinds = [](std::int16_t type, std::int16_t) {
            RowKindTable kinds;
            kinds[1] = 1;   // point row 0
            kinds[31] = 3;  // point row 30, the spring rate
            if (type == 0) kinds[6] = 1;
            return kinds;
        };
        m().specs.SpecText[30 + 16] = "0";  // a double A-arm front
        m().specs.SpecText[60 + 16] = "4";  // a four-link rear
    }
    void Convert(std::int16_t direction) {
        host_.ExpectMessage("", MsgAnswer::Ok);
        const EndRowKinds kinds = RowKindsOfEnds(links_, m().specs.SpecText);
        ASSERT_TRUE(kinds.problem.empty());
        ConvertFileUnits(ctx_, direction, "C:\\data\\3D-Data\\Street\\car", kinds);
    }
};

TEST_F(UnitConversionTest, ConvertsEachKindThroughTheDirectionsMask) {
    struct Case {
        std::string in, toMetric, back;
    };
    // Length, weight and rate specs, each through "####.##" to metric; converted back, each cell
    // still holding what the conversion wrote gets its own text again.
    const struct {
        int spec;
        Case c;
    } specs[] = {
        {30, {"10", "25.4", "10"}},
        {32, {"108.5", "275.59", "108.5"}},
        {58, {"2205", "1000", "2205"}},  // a whole number without the point the mask leaves
        {36, {"100", "17.85", "100"}},
        {31, {"55", "55", "55"}},  // no unit
        {33, {"", "", ""}},
        {42, {"  ", "  ", "  "}},  // blank stays as it is
        {45, {"0", "0", "0"}},
    };
    for (const auto& s : specs) m().specs.SpecText[s.spec] = s.c.in;
    m().specs.PointSpecText(0, 30, 0) = "100";
    m().specs.PointSpecText(0, 30, 3) = "100";
    m().specs.PointSpecText(0, 30, 1) = "100";  // not a rate column
    m().specs.PointSpecText(0, 0, 5) = "10";
    m().specs.PointSpecText(0, 0, 2) = "";
    m().specs.PointSpecText(0, 5, 0) = "10";
    m().specs.PointSpecText(1, 5, 0) = "10";  // not a length row at the rear
    m().specs.PointSpecText(1, 0, 1) = "-3";
    m().session.CurrentEnd = 1;

    Convert(1);
    EXPECT_EQ(host_.Prompts().back().text,
              "This file:\r\r    car\r\rWas saved with Inches dimensions but the program is set to Centimeters "
              "dimensions in the Preferences menu.  All the dimensions in this file will be converted to "
              "Centimeters.");
    EXPECT_EQ(m().specs.CurrentFileName, "car");
    EXPECT_EQ(m().specs.CurrentCategory, "Street");
    for (const auto& s : specs) EXPECT_EQ(m().specs.SpecText[s.spec], s.c.toMetric) << s.spec;
    EXPECT_EQ(m().specs.PointSpecText(0, 30, 0), "17.85");
    EXPECT_EQ(m().specs.PointSpecText(0, 30, 3), "17.85");
    EXPECT_EQ(m().specs.PointSpecText(0, 30, 1), "100");
    EXPECT_EQ(m().specs.PointSpecText(0, 0, 5), "25.4");
    EXPECT_EQ(m().specs.PointSpecText(0, 0, 2), "");
    EXPECT_EQ(m().specs.PointSpecText(0, 5, 0), "25.4");
    EXPECT_EQ(m().specs.PointSpecText(1, 5, 0), "10");
    EXPECT_EQ(m().specs.PointSpecText(1, 0, 1), "-7.62");
    EXPECT_EQ(m().session.CurrentEnd, 1);
    EXPECT_EQ(links_.Count("LoadRowTitles"), 0);

    Convert(0);
    EXPECT_NE(
        host_.Prompts().back().text.find("Was saved with Centimeters dimensions but the program is set to Inches"),
        std::string::npos);
    for (const auto& s : specs) EXPECT_EQ(m().specs.SpecText[s.spec], s.c.back) << s.spec;
    EXPECT_EQ(m().specs.PointSpecText(0, 30, 0), "100");
    EXPECT_EQ(m().specs.PointSpecText(0, 0, 5), "10");
    EXPECT_EQ(m().specs.PointSpecText(1, 0, 1), "-3");
    EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems());
}

TEST_F(UnitConversionTest, ConvertingBackGivesEachUntouchedCellItsOwnText) {
    // Spec 30 a length, 58 a weight, 36 a rate; point row 0 lengths, row 30 rates in 0 and 3.
    struct Cell {
        std::string* text;
        std::string in, converted, back;
    };
    Specs& sp = m().specs;
    const Cell cells[] = {
        {&sp.SpecText[30], "26.6", "67.56", "26.6"},          // 67.56 / 2.54 would be 26.598
        {&sp.SpecText[58], "550", "249.43", "550"},           // 249.43 x 2.205 would be 549.993
        {&sp.SpecText[36], "85.38", "15.24", "85.38"},        // 15.24 x 5.6007 would be 85.355
        {&sp.PointSpecText(0, 0, 1), "9.3", "23.62", "9.3"},  // 23.62 / 2.54 would be 9.299
        {&sp.PointSpecText(0, 30, 3), "250", "44.64", "250"}, {&sp.PointSpecText(1, 0, 4), "", "", ""},
    };
    for (const Cell& c : cells) *c.text = c.in;
    Convert(1);
    for (const Cell& c : cells) EXPECT_EQ(*c.text, c.converted) << c.in;
    Convert(0);
    for (const Cell& c : cells) EXPECT_EQ(*c.text, c.back) << c.in;
    // Metric to inches to metric likewise.
    Convert(1);
    for (const Cell& c : cells) EXPECT_EQ(*c.text, c.converted) << c.in;

    // A cell changed in between converts by its factor and mask; so does one that was typed in
    // the same units again, and a second conversion the same way converts again.
    sp.SpecText[30] = "67.5";
    sp.PointSpecText(0, 0, 1) = "9.3";
    Convert(1);
    EXPECT_EQ(sp.SpecText[30], "171.45");
    EXPECT_EQ(sp.PointSpecText(0, 0, 1), "23.62");
    EXPECT_EQ(sp.SpecText[58], "113.12");  // 249.43 / 2.205
    sp.PointSpecText(0, 30, 0) = "17.85";  // typed in metric: converts through "####.###"
    Convert(0);
    EXPECT_EQ(sp.SpecText[30], "67.5");
    EXPECT_EQ(sp.SpecText[58], "249.43");
    EXPECT_EQ(sp.PointSpecText(0, 0, 1), "9.3");
    EXPECT_EQ(sp.PointSpecText(0, 30, 0), "99.972");
}

// Each end converts by the rows of its own type and lateral-link variant, whatever end is on show
// and whatever row kinds are loaded for it: the session's tables are neither read nor changed.
TEST_F(UnitConversionTest, EachEndsRowTitlesAreThoseOfItsOwnType) {
    // Front a double A-arm (type 0), rear a four-link with a Watts link (type 5, variant 2).
    m().specs.SpecText[60 + 16] = "5";
    m().specs.SpecText[60 + 18] = "2";
    for (const std::int16_t shown : {0, 1}) {
        SCOPED_TRACE(shown == 0 ? "front on show" : "rear on show");
        links_.calls.clear();
        m().specs.ConvertedTexts.Clear();
        m().session.CurrentEnd = shown;
        m().session.SuspensionType = shown == 0 ? 0 : 5;
        // Loaded for the end on show: kinds that neither end's type has.
        m().session.RowTitleKind.Fill(0);
        m().session.RowTitleKind[11] = 1;
        for (int end = 0; end <= 1; ++end) {
            m().specs.PointSpecText(end, 5, 0) = "10";
            m().specs.PointSpecText(end, 10, 0) = "10";
        }
        Convert(1);
        EXPECT_EQ(links_.calls, (std::vector<std::string>{"RowKindsOf(0,0)", "RowKindsOf(5,2)"}));
        EXPECT_EQ(m().specs.PointSpecText(0, 5, 0), "25.4");  // a length row of the front's type
        EXPECT_EQ(m().specs.PointSpecText(1, 5, 0), "10");    // not one of the rear's
        EXPECT_EQ(m().specs.PointSpecText(0, 10, 0), "10");
        EXPECT_EQ(m().specs.PointSpecText(1, 10, 0), "10");
        EXPECT_EQ(m().session.CurrentEnd, shown);
        EXPECT_EQ(m().session.SuspensionType, shown == 0 ? 0 : 5);
        EXPECT_EQ(m().session.RowTitleKind[11], 1);
    }
}

TEST_F(UnitConversionTest, FactorsAreTheProgramsOwn) {
    EXPECT_EQ(kInchesToCm, 2.54);
    EXPECT_EQ(kPoundsPerKg, 2.205);
    EXPECT_EQ(kRateToInches, 5.6007);
    EXPECT_STREQ(kToMetricMask, "####.##");
    EXPECT_STREQ(kToInchesMask, "####.###");
    // Any direction other than 1 goes to inches.
    m().specs.SpecText[30] = "2.54";
    Convert(7);
    EXPECT_EQ(m().specs.SpecText[30], "1");
    // Through a cell changed in between (no record to go back by): a whole number, no point.
    m().specs.SpecText[30] = "48.26";
    Convert(0);
    EXPECT_EQ(m().specs.SpecText[30], "19");
}

// The main window's motions on a switch of the program's units: Dive and Steer are lengths and
// follow the cells' rule, coming back exactly; Roll is an angle and stays.
TEST(MotionConversionTest, DiveAndSteerConvertAndComeBackRollStays) {
    Session s;
    MotionConversions kept;
    s.MotionInputs[0] = 2;
    s.MotionInputs[1] = 0.1;
    s.MotionInputs[2] = -1.234;
    s.MotionInputs[3] = 7;  // the box never shown
    ConvertMotionInputs(s, kept, 1);
    EXPECT_DOUBLE_EQ(s.MotionInputs[0], 5.08);
    EXPECT_EQ(s.MotionInputs[1], 0.1);
    EXPECT_DOUBLE_EQ(s.MotionInputs[2], -3.13);  // -3.13436 through "####.##"
    EXPECT_EQ(s.MotionInputs[3], 7);
    ConvertMotionInputs(s, kept, 0);
    EXPECT_EQ(s.MotionInputs[0], 2);
    EXPECT_EQ(s.MotionInputs[1], 0.1);
    EXPECT_EQ(s.MotionInputs[2], -1.234);  // -3.13 / 2.54 would be -1.232

    // A value changed in between converts by the factor and the direction's mask.
    ConvertMotionInputs(s, kept, 1);
    s.MotionInputs[0] = 3.3;  // typed in centimetres
    ConvertMotionInputs(s, kept, 0);
    EXPECT_DOUBLE_EQ(s.MotionInputs[0], 1.299);  // 1.29921 through "####.###"
    EXPECT_EQ(s.MotionInputs[2], -1.234);
    s.MotionInputs[0] = 0;
    ConvertMotionInputs(s, kept, 1);
    EXPECT_EQ(s.MotionInputs[0], 0);
}

// The set-ups the calculation menu keeps, by the motions each row stands for: a range converts when
// its motion is Dive or Steer, a held value when the motion it holds is; Roll and the choices stay.
TEST(KeptLengthConversionTest, EachSetUpRowConvertsByItsMotion) {
    struct Case {
        const char* name;
        const char* primary;    // 0 roll, 1 dive, 2 steer
        const char* secondary;  // 0 none, 1 roll, 2 dive, 3 steer
        // Elements 3 to 5, 7 to 9, 10 and 11 after the switch to metric (each typed as "1").
        std::vector<std::string> metric;
    };
    const Case cases[] = {
        {"dive, roll and steer held", " 1", " 0", {"2.54", "2.54", "2.54", "1", "1", "1", "1", "2.54"}},
        {"roll, steer second, dive held", " 0", " 3", {"1", "1", "1", "2.54", "2.54", "2.54", "2.54", "1"}},
        {"steer, roll second, dive held", " 2", " 1", {"2.54", "2.54", "2.54", "1", "1", "1", "2.54", "1"}},
        {"dive, steer second, roll held", " 1", " 3", {"2.54", "2.54", "2.54", "2.54", "2.54", "2.54", "1", "1"}},
    };
    const int elements[] = {3, 4, 5, 7, 8, 9, 10, 11};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        const auto fill = [&](auto& setUp) {
            for (int e : elements) setUp[e] = "1";
            setUp[2] = c.primary;
            setUp[6] = c.secondary;
        };
        fill(m.sweep.GraphSettings);
        fill(m.sweep.ReportSettings);
        m.sweep.ReportSettings[4] = "";  // a blank stays blank
        ConvertKeptLengths(m, 1);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(m.sweep.GraphSettings[elements[i]], c.metric[static_cast<std::size_t>(i)]) << elements[i];
            if (elements[i] != 4) {
                EXPECT_EQ(m.sweep.ReportSettings[elements[i]], c.metric[static_cast<std::size_t>(i)]) << elements[i];
            }
        }
        EXPECT_EQ(m.sweep.ReportSettings[4], "");
        EXPECT_EQ(m.sweep.GraphSettings[2], c.primary);
        EXPECT_EQ(m.sweep.GraphSettings[6], c.secondary);
        // Back: every text as typed.
        ConvertKeptLengths(m, 0);
        for (int e : elements) EXPECT_EQ(m.sweep.GraphSettings[e], "1") << e;
    }
}

// A new text is written in its number's shortest form, and comes back as typed; the held values
// of the last sweep convert by their motions' names, and a value not held stays.
TEST(KeptLengthConversionTest, NewTextsAreShortAndHeldValuesFollowTheirMotions) {
    Model m;
    m.sweep.GraphSettings[2] = " 1";
    m.sweep.GraphSettings[3] = "-2.54";
    m.sweep.GraphSettings[5] = "1.27";
    m.sweep.HoldLabels[0] = "Roll";
    m.sweep.HoldValues[0] = 2;
    m.sweep.HoldLabels[1] = "Steer";
    m.sweep.HoldValues[1] = 2.54;
    ConvertKeptLengths(m, 0);
    EXPECT_EQ(m.sweep.GraphSettings[3], "-1");  // not "-1."
    EXPECT_EQ(m.sweep.GraphSettings[5], ".5");
    EXPECT_EQ(m.sweep.HoldValues[0], 2);
    EXPECT_DOUBLE_EQ(m.sweep.HoldValues[1], 1);
    ConvertKeptLengths(m, 1);
    EXPECT_EQ(m.sweep.GraphSettings[3], "-2.54");
    EXPECT_EQ(m.sweep.GraphSettings[5], "1.27");
    EXPECT_EQ(m.sweep.HoldValues[1], 2.54);
    m.sweep.HoldLabels[1] = "Dive";
    m.sweep.HoldValues[1] = -999;
    ConvertKeptLengths(m, 0);
    EXPECT_EQ(m.sweep.HoldValues[1], -999);
}

// A converted range walks the points of the range typed: as many, its end the last of them, 0 where
// it was 0; through the mask alone -5 to 5 by 1 cm would be -1.969 to 1.969 by .394, 10 points
// ending at 1.577 with .001 in the middle. The step takes the converted span over as many steps,
// and where that cannot keep 0 in its place the three take the exact conversion to seven digits.
// Both ranges of a set-up follow the rule, and a switch back gives the texts typed.
TEST(KeptLengthConversionTest, AConvertedRangeKeepsItsCountItsEndAndItsZero) {
    struct Case {
        const char* name;
        std::int16_t to;                     // the direction: 1 to metric, 0 to inches
        std::vector<std::string> typed;      // start, end and step
        std::vector<std::string> converted;  // as the other units show them
    };
    const Case cases[] = {
        {"-5 to 5 by 1 cm", 0, {"-5", "5", "1"}, {"-1.969", "1.969", ".3938"}},
        {"0 to 1.5 by .3 in", 1, {"0", "1.5", ".3"}, {"0", "3.81", ".762"}},
        {"1 to 2 by .1 in", 1, {"1", "2", ".1"}, {"2.54", "5.08", ".254"}},
        // 1.969 + 5 x .3937333 is not 0: the exact conversion keeps it.
        {"-5 to 10 by 1 cm", 0, {"-5", "10", "1"}, {"-1.968504", "3.937008", ".3937008"}},
        // Through the mask the points are kept already: 4 of them, the end not reached, 0 first.
        {"0 to 10 by 3 cm", 0, {"0", "10", "3"}, {"0", "3.937", "1.181"}},
        // Downwards, the step typed with the sign of the end.
        {"2 to -1 by -.3 in", 1, {"2", "-1", "-.3"}, {"5.08", "-2.54", "-.762"}},
    };
    const auto points = [](const std::vector<std::string>& t) {
        const SteppedRange r = StepRange(Val(t[0]), Val(t[1]), Val(t[2]));
        std::vector<double> p;
        for (std::int64_t i = 0; i < r.count; ++i) p.push_back(r.At(i));
        return p;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double factor = c.to == 1 ? 2.54 : 1 / 2.54;
        const std::vector<double> before = points(c.typed);
        for (const SetUpRangeItems& range : {kSetUpPrimaryRange, kSetUpSecondaryRange}) {
            Model m;
            auto& setUp = m.sweep.GraphSettings;
            setUp[kSetUpPrimaryMotion] = " 1";    // Dive
            setUp[kSetUpSecondaryMotion] = " 3";  // Steer
            setUp[range.start] = c.typed[0];
            setUp[range.end] = c.typed[1];
            setUp[range.step] = c.typed[2];
            ConvertKeptLengths(m, c.to);
            const std::vector<std::string> shown{setUp[range.start], setUp[range.end], setUp[range.step]};
            EXPECT_EQ(shown, c.converted);
            const std::vector<double> after = points(shown);
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < after.size(); ++i) {
                if (before[i] == 0) {
                    EXPECT_EQ(after[i], 0) << i;
                } else {
                    EXPECT_NEAR(after[i], before[i] * factor, 0.001) << i;
                }
            }
            if (before.back() == Val(c.typed[1])) {
                EXPECT_EQ(after.back(), Val(shown[1]));
            }
            ConvertKeptLengths(m, c.to == 1 ? 0 : 1);
            EXPECT_EQ((std::vector<std::string>{setUp[range.start], setUp[range.end], setUp[range.step]}), c.typed);
        }
    }
}

}  // namespace
}  // namespace kv
