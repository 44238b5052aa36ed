// The tire-size calculators (modes 14 and 16): sizes from each rating type in both unit systems,
// the rows each type opens, and the two actions with their questions, their refusal and the
// cells they may write.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc_menu_rig.h"
#include "calcmenu/spec_calculators.h"
#include "platform/conv.h"

namespace kv::testing_calc {
namespace {

// Calls TireSizeFromRating directly, with no window, for each rating type in both unit systems.
// Results are compared after formatting to one decimal, so the expected strings absorb the
// rounding. An ASSERT failure leaves the whole test, so later cases go unchecked.
TEST(TireSizeTest, EachRatingGivesItsCircumferenceAndTread) {
    struct Case {
        const char* what;
        TireRating rating;
        double lengthFactor;
        std::string circumference;
        // An empty tread string means the size must carry no tread width at all, not a zero.
        std::string tread;  // empty: none
    };
    // The positional order is type, section width in mm, letter code, aspect ratio, rim, then the
    // known radius and the known diameter, as the cases below use them. 225 mm / 25.4 = 8.8583 in.
    TireRating metric{kTireRatingMetric, 225, 0, 50, 16, 0, 0};
    TireRating letter{kTireRatingLetter, 0, 7, 70, 15, 0, 0};
    // The centimetre variants give the rim in centimetres (16 × 2.54 = 40.64) and pass 2.54 as the
    // length factor. Every result then comes out in centimetres: 78.1 × 2.54 ≈ 198.4.
    TireRating metricCm = metric;
    metricCm.rim = 40.64;
    TireRating letterCm = letter;
    letterCm.rim = 15 * 2.54;
    TireRating wide = metric;
    // With aspect 30 the share works out above 1, so the tread equals the section width: 8.8583
    // shows as 8.9.
    wide.aspectRatio = 30;  // a tread share above 1 is held at 1
    const Case cases[] = {
        // Radius (8.8583 + 16) / 2 = 12.4291; tread 8.8583 × 0.869.
        {"225/50R16", metric, 1, "78.1", "7.7"},
        // Radius 13.6154; section (2 × 13.6154 - 15) / 2 / 0.7 = 8.7363; tread × 0.7126.
        {"G70-15", letter, 1, "85.5", "6.2"},
        {"radius 13", {kTireRatingRadius, 0, 0, 0, 0, 13, 0}, 1, "81.7", ""},
        {"diameter 26", {kTireRatingDiameter, 0, 0, 0, 0, 0, 26}, 1, "81.7", ""},
        // Metric: the rim in centimetres, the results too (radius 31.57).
        {"225/50R16 in cm", metricCm, 2.54, "198.4", "19.6"},
        {"G70-15 in cm", letterCm, 2.54, "217.3", "15.8"},
        // Radius (30 × 8.8583 / 50 + 16) / 2 = 10.6575; the tread is the whole section width.
        {"225/30R16", wide, 1, "67.0", "8.9"},
    };
    for (const Case& c : cases) {
        const std::optional<TireSize> size = TireSizeFromRating(c.rating, c.lengthFactor);
        ASSERT_TRUE(size.has_value()) << c.what;
        EXPECT_EQ(Format(size->circumference, "###.0"), c.circumference) << c.what;
        if (c.tread.empty()) {
            EXPECT_FALSE(size->treadWidth.has_value()) << c.what;
        } else {
            ASSERT_TRUE(size->treadWidth.has_value()) << c.what;
            EXPECT_EQ(Format(*size->treadWidth, "###.0"), c.tread) << c.what;
        }
    }
    // π is the five-decimal value.
    EXPECT_DOUBLE_EQ(TireSizeFromRating({kTireRatingRadius, 0, 0, 0, 0, 1, 0}, 1)->circumference, 6.28318);
    // A figure that the type needs reads 0, or no type: no size.
    TireRating noCode = letter;
    // Each variant zeroes exactly one figure that its type needs, so each absent size traces to
    // that one figure.
    noCode.letterCode = 0;
    TireRating noWidth = metric;
    noWidth.sectionWidthMm = 0;
    TireRating noAspect = letter;
    noAspect.aspectRatio = 0;
    TireRating noRim = metric;
    noRim.rim = 0;
    // The radius and diameter entries fill every other figure but leave their own at 0. This shows
    // the type's own figure decides, not the others. The default TireRating has no type.
    for (const TireRating& r : {noCode, noWidth, noAspect, noRim, TireRating{kTireRatingRadius, 225, 7, 50, 16, 0, 26},
                                TireRating{kTireRatingDiameter, 225, 7, 50, 16, 13, 0}, TireRating{}}) {
        EXPECT_FALSE(TireSizeFromRating(r, 1).has_value()) << r.type;
    }
}

// The metric preference and LengthFactor are set before Open, so the window opens in that unit
// system. The metric test relies on this for its "cm" caption.
struct TireRig {
    explicit TireRig(std::int16_t mode, bool metric = false) : rig(KV_DATA_DIR) {
        rig.m.prefs.Preferences[kPrefMetric] = metric ? 1 : 0;
        rig.m.prefs.LengthFactor = metric ? 2.54 : 1;
        rig.Open(mode);
    }
    // Valid only after Open, which creates the form.
    FrmCalcData& f() { return *rig.form; }
    // The metric size 225/50R16 on `side`.
    void Metric(int side) {
        f().Combo1[1].ListIndex = side;
        f().Combo1[2].ListIndex = kTireRatingMetric;
        f().CalcData[3].Text = "225";
        f().CalcData[5].Text = "50";
        f().CalcData[6].Text = "16";
        rig.menu->RefreshCalcResults();
    }
    // Rows 2 and 4 are lists and the others are text cells. Each call also expects the row's label
    // to share the input's enabled state, so one call checks both.
    bool RowOn(int row) {
        const bool list = row == 2 || row == 4;
        const bool on = list ? f().Combo1[row].Enabled() : f().CalcData[row].Enabled();
        EXPECT_EQ(f().CalcSpec[row].Enabled(), on) << row;
        return on;
    }
    CalcRig rig;
};

TEST(TireSizeToolTest, TheRatingTypeOpensItsRowsAndTheResultsFollow) {
    TireRig t(kCalcTireSize);
    FrmCalcData& f = t.f();
    EXPECT_EQ(f.Caption(), "Tire Size Calculator");
    // The two lists reach 600 and 300 further left.
    EXPECT_EQ(f.Combo1[1].Left(), 1890 - 600);
    EXPECT_EQ(f.Combo1[1].Width(), 1815 + 600);
    EXPECT_EQ(f.CalcSpec[1].Width(), 1575 - 600);
    EXPECT_EQ(f.Combo1[2].Left(), 1890 - 300);
    EXPECT_EQ(f.Combo1[2].Width(), 1815 + 300);
    EXPECT_EQ(f.CalcSpec[2].Width(), 1575 - 300);
    // No side: nothing else can be entered, and the results stay as they are.
    EXPECT_EQ(f.Combo1[1].ListIndex(), -1);
    EXPECT_EQ(f.Combo1[2].ListIndex(), -1);
    // Row 9 is checked separately because RowOn expects a label for each row.
    for (int row = 2; row <= 8; ++row) EXPECT_FALSE(t.RowOn(row)) << row;
    EXPECT_FALSE(f.CalcData[9].Enabled());
    // This marker caption shows that a refresh with no side leaves the results untouched.
    f.CalcOutData[0].Caption = "kept";
    t.rig.menu->RefreshCalcResults();
    EXPECT_EQ(f.CalcOutData[0].Caption(), "kept");
    // A side but no rating type: the type list opens, both results are emptied.
    f.Combo1[1].ListIndex = 2;
    EXPECT_TRUE(t.RowOn(2));
    for (int row = 3; row <= 8; ++row) EXPECT_FALSE(t.RowOn(row)) << row;
    EXPECT_EQ(f.CalcOutData[0].Caption(), "");
    EXPECT_FALSE(f.CalcOutData[0].Enabled());
    EXPECT_FALSE(f.CalcOutName[1].Enabled());

    struct Case {
        int type;
        std::vector<int> rows;
    };
    // Type 0 opens width, aspect and rim, and type 1 opens the code list, aspect and rim. Types 2
    // and 3 each open one row: the known radius or the known diameter.
    for (const Case& c : {Case{0, {3, 5, 6}}, Case{1, {4, 5, 6}}, Case{2, {7}}, Case{3, {8}}}) {
        f.Combo1[2].ListIndex = c.type;
        for (int row = 3; row <= 8; ++row) {
            const bool on = std::find(c.rows.begin(), c.rows.end(), row) != c.rows.end();
            EXPECT_EQ(t.RowOn(row), on) << c.type << " " << row;
        }
    }
    // The worked sizes.
    t.Metric(2);
    EXPECT_EQ(f.CalcOutData[0].Caption(), "78.1");
    EXPECT_EQ(f.CalcOutData[1].Caption(), "7.7");
    EXPECT_TRUE(f.CalcOutData[1].Enabled());
    EXPECT_TRUE(f.CalcOutName[1].Enabled());
    // List indices start at 0, so index 6 is the code that the direct test writes as 7. The letter
    // figures are entered before the type switch, which recomputes with them.
    f.Combo1[4].ListIndex = 6;  // G, the seventh code
    f.CalcData[5].Text = "70";
    f.CalcData[6].Text = "15";
    f.Combo1[2].ListIndex = kTireRatingLetter;
    EXPECT_EQ(f.Combo1[4].Text(), "G");
    EXPECT_EQ(f.CalcOutData[0].Caption(), "85.5");
    EXPECT_EQ(f.CalcOutData[1].Caption(), "6.2");
    // A known radius: a circumference and no tread.
    f.CalcData[7].Text = "13";
    f.Combo1[2].ListIndex = kTireRatingRadius;
    EXPECT_EQ(f.CalcOutData[0].Caption(), "81.7");
    EXPECT_EQ(f.CalcOutData[1].Caption(), "");
    EXPECT_FALSE(f.CalcOutData[1].Enabled());
    EXPECT_FALSE(f.CalcOutName[1].Enabled());
    EXPECT_TRUE(f.CalcOutName[0].Enabled());
    // A figure of the type at 0 empties both.
    f.CalcData[7].Text = "0";
    t.rig.menu->RefreshCalcResults();
    EXPECT_EQ(f.CalcOutData[0].Caption(), "");
    EXPECT_FALSE(f.CalcOutName[0].Enabled());
    t.rig.ExpectNoProblems();
}

// Each offered value appears formatted as its result cell shows it.
constexpr const char* kWidthQuestion = "Do you want to also use the calculated:\r\r   Tire Width = 7.7 inches ?";
constexpr const char* kCircumferenceQuestion =
    "Do you want to also use the calculated:\r\r   Tire Circumference = 78.1 inches ?";
constexpr const char* kNoTread = "You have not selected a Rating Type which can estimate Tread Width.";

// Every cell of both ends' point tables.
std::vector<std::string> PointCells(const Model& m) {
    std::vector<std::string> cells;
    for (int end = 0; end <= 1; ++end)
        for (int row = 0; row <= 51; ++row)
            for (int col = 0; col <= 6; ++col) cells.push_back(m.specs.PointSpecText(end, row, col));
    return cells;
}

// Side 0 writes column 3, side 1 writes column 0, and side 2 writes both. The circumference goes
// to row 34, and the tread goes to row 35 only on Yes.
TEST(TireSizeToolTest, TheCircumferenceToolStoresAndOffersTheTread) {
    struct Case {
        int side;
        MsgAnswer answer;
        std::vector<int> columns;
    };
    for (const Case& c : {Case{0, MsgAnswer::Yes, {3}}, Case{1, MsgAnswer::No, {0}}, Case{2, MsgAnswer::Yes, {0, 3}}}) {
        SCOPED_TRACE(c.side);
        TireRig t(kCalcTireSize);
        Model& m = t.rig.m;
        // With CurrentEnd at 1, every write lands on end 1. The rig at the end of this test leaves
        // it as set and writes end 0.
        m.session.CurrentEnd = 1;
        // Both of row 34's columns hold 80.0, so a column the side does not pick must keep it in
        // the snapshot.
        m.specs.PointSpecText(1, 34, 0) = "80.0";
        m.specs.PointSpecText(1, 34, 3) = "80.0";
        std::vector<std::string> expected = PointCells(m);
        t.Metric(c.side);
        t.rig.host.ExpectMessage(kWidthQuestion, c.answer);
        t.f().Command3.UserClick();
        // A completed action closes the window.
        EXPECT_FALSE(t.f().Loaded());
        const Prompt& p = t.rig.host.Prompts().back();
        EXPECT_EQ(p.title, std::string("Use Tire Width Also?"));
        EXPECT_EQ(p.buttons, MsgButtons::YesNo);
        EXPECT_EQ(p.icon, MsgIcon::None);
        EXPECT_EQ(p.defaultButton, 1);
        for (int col : c.columns) {
            expected[(1 * 52 + 34) * 7 + col] = "78.1";
            if (c.answer == MsgAnswer::Yes) expected[(1 * 52 + 35) * 7 + col] = "7.7";
        }
        EXPECT_EQ(PointCells(m), expected);
        // Only point cells change; the spec list gets nothing.
        EXPECT_TRUE(m.specs.SpecText[30].empty());
        t.rig.ExpectNoProblems();
    }
    // Without a tread width it stores the circumference and asks nothing.
    TireRig t(kCalcTireSize);
    t.f().Combo1[1].ListIndex = 1;
    t.f().Combo1[2].ListIndex = kTireRatingDiameter;
    t.f().CalcData[8].Text = "26";
    t.rig.menu->RefreshCalcResults();
    t.f().Command3.UserClick();
    EXPECT_FALSE(t.f().Loaded());
    EXPECT_EQ(t.rig.m.specs.PointSpecText(0, 34, 0), "81.7");
    EXPECT_EQ(t.rig.m.specs.PointSpecText(0, 35, 0), "");
    EXPECT_TRUE(t.rig.host.Prompts().empty());
    t.rig.ExpectNoProblems();
}

// Mode kCalcTireSize2 stores the tread first. Without a tread it refuses with an untitled OK
// message, keeps the window open and leaves every cell as before.
TEST(TireSizeToolTest, TheTreadToolRefusesWithoutATreadAndAlwaysOffersTheCircumference) {
    TireRig t(kCalcTireSize2);
    Model& m = t.rig.m;
    const std::vector<std::string> before = PointCells(m);
    t.f().Combo1[1].ListIndex = 0;
    t.f().Combo1[2].ListIndex = kTireRatingRadius;
    t.f().CalcData[7].Text = "13";
    t.rig.menu->RefreshCalcResults();
    t.rig.host.ExpectMessage(kNoTread, MsgAnswer::Ok);
    t.f().Command3.UserClick();
    EXPECT_TRUE(t.f().Loaded());
    const Prompt& refusal = t.rig.host.Prompts().back();
    EXPECT_EQ(refusal.text, kNoTread);
    EXPECT_EQ(refusal.buttons, MsgButtons::OkOnly);
    EXPECT_EQ(refusal.icon, MsgIcon::None);
    EXPECT_FALSE(refusal.title.has_value());
    EXPECT_EQ(PointCells(m), before);
    // Another type and act again: the tread first, then the circumference on request.
    t.Metric(0);
    t.rig.host.ExpectMessage(kCircumferenceQuestion, MsgAnswer::No);
    t.f().Command3.UserClick();
    EXPECT_FALSE(t.f().Loaded());
    EXPECT_EQ(t.rig.host.Prompts().back().title, std::string("Use Tire Circemference Also?"));
    EXPECT_EQ(t.rig.host.Prompts().back().defaultButton, 1);
    EXPECT_EQ(m.specs.PointSpecText(0, 35, 3), "7.7");
    EXPECT_EQ(m.specs.PointSpecText(0, 34, 3), "");
    EXPECT_EQ(m.specs.PointSpecText(0, 35, 0), "");
    t.rig.ExpectNoProblems();

    // Yes with side 2 writes both rows in columns 0 and 3.
    TireRig yes(kCalcTireSize2);
    yes.Metric(2);
    yes.rig.host.ExpectMessage(kCircumferenceQuestion, MsgAnswer::Yes);
    yes.f().Command3.UserClick();
    for (int col : {0, 3}) {
        EXPECT_EQ(yes.rig.m.specs.PointSpecText(0, 35, col), "7.7");
        EXPECT_EQ(yes.rig.m.specs.PointSpecText(0, 34, col), "78.1");
    }
    yes.rig.ExpectNoProblems();
}

TEST(TireSizeToolTest, MetricCellsTakeCentimetresAndAnUnknownSideWritesNothing) {
    TireRig t(kCalcTireSize, true);
    FrmCalcData& f = t.f();
    // The metric preference turns the rim label into centimetres.
    EXPECT_EQ(f.CalcSpec[6].Caption(), "Rim Diameter, cm");
    f.Combo1[1].ListIndex = 1;
    f.Combo1[2].ListIndex = kTireRatingMetric;
    f.CalcData[3].Text = "225";
    f.CalcData[5].Text = "50";
    f.CalcData[6].Text = "40.64";
    t.rig.menu->RefreshCalcResults();
    // The question names the unit of the value it offers.
    t.rig.host.ExpectMessage("Tire Width = 19.6 centimeters ?", MsgAnswer::Yes);
    f.Command3.UserClick();
    EXPECT_EQ(t.rig.m.specs.PointSpecText(0, 34, 0), "198.4");
    EXPECT_EQ(t.rig.m.specs.PointSpecText(0, 35, 0), "19.6");
    t.rig.ExpectNoProblems();

    // A side list with a fourth item: the action writes nothing and the window stays open.
    TireRig odd(kCalcTireSize);
    const std::vector<std::string> before = PointCells(odd.rig.m);
    odd.f().Combo1[1].AddItem("Spare");
    odd.Metric(3);
    EXPECT_EQ(odd.f().CalcOutData[0].Caption(), "78.1");
    odd.f().Command3.UserClick();
    EXPECT_TRUE(odd.f().Loaded());
    EXPECT_EQ(PointCells(odd.rig.m), before);
    EXPECT_TRUE(odd.rig.host.Prompts().empty());
    odd.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
