// A change of units and back through the preferences dialog, on every shipped example: each cell
// the person left alone gets its own text back, in both orders; a cell changed in between converts
// by its factor and mask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/conv.h"
#include "preferences_rig.h"

namespace kv {
namespace {

using testing_specs::PrefRig;

const char* const kExamples[] = {
    "Double A-Arm Front",    "Four-Link Rear",    "Independent Rear",           "Strut Front",
    "Three-Link Watts Rear", "Trailing Arm Rear", "Triangulated Four-Link Rear"};

// Every text the conversion can touch: specs 0 to 200 and both ends' point cells.
std::vector<std::string> Cells(const Model& m) {
    std::vector<std::string> cells;
    for (int n = 0; n <= 200; ++n) cells.push_back(m.specs.SpecText[n]);
    for (int end = 0; end <= 1; ++end) {
        for (int row = 0; row <= 51; ++row) {
            for (int col = 0; col <= 5; ++col) cells.push_back(m.specs.PointSpecText(end, row, col));
        }
    }
    return cells;
}

// Preferences -> "Metric Inputs" Yes (1) or No (0) -> OK, confirmed.
void SwitchUnits(PrefRig& r, int metric) {
    r.win.Open();
    r.Choose(26, metric);
    r.host.ExpectMessage(metric == 1 ? "to Metric Inputs?" : "to English Inputs?", MsgAnswer::Yes)
        .ExpectMessage("Was saved with", MsgAnswer::Ok);
    r.form.Command1[kPrefOk].UserClick();
    ASSERT_TRUE(r.host.Problems().empty()) << ::testing::PrintToString(r.host.Problems());
    ASSERT_EQ(r.m.prefs.Preferences[kPrefMetric], metric);
}

TEST(UnitsRoundTripTest, EveryExampleComesBackCellForCellInBothOrders) {
    for (const int first : {1, 0}) {
        for (const char* name : kExamples) {
            SCOPED_TRACE(std::string(name) + (first == 1 ? ", to metric and back" : ", to inches and back"));
            PrefRig r;
            // Metric first: the file (in inches) is converted as it opens, and that text is the one
            // to come back to.
            r.m.prefs.Preferences[kPrefMetric] = static_cast<std::int16_t>(1 - first);
            r.WritePrefs();
            if (first == 0) r.host.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
            r.LoadExample(name);
            const std::vector<std::string> before = Cells(r.m);
            SwitchUnits(r, first);
            const std::vector<std::string> converted = Cells(r.m);
            EXPECT_NE(converted, before);
            SwitchUnits(r, 1 - first);
            EXPECT_EQ(Cells(r.m), before);
            // And once more the same way: the converted texts again.
            SwitchUnits(r, first);
            EXPECT_EQ(Cells(r.m), converted);
        }
    }
}

TEST(UnitsRoundTripTest, ACellChangedInBetweenConvertsByItsFactorAndMask) {
    PrefRig r;
    r.WritePrefs();
    r.LoadExample("Double A-Arm Front");
    const std::string wheelbase = r.m.specs.SpecText[32];
    const std::string point = r.m.specs.PointSpecText(0, 0, 0);
    const std::string leftRate = r.m.specs.PointSpecText(0, 30, 3);
    ASSERT_EQ(r.m.session.RowTitleKind[31], 3);  // point row 30: the spring rates
    ASSERT_FALSE(Trim(leftRate).empty());
    SwitchUnits(r, 1);
    // Edited in centimetres: the wheelbase and a point to new values, the right spring rate to
    // another text of the same value.
    r.m.specs.SpecText[32] = "300";
    r.m.specs.PointSpecText(0, 0, 0) = "50.5";
    const std::string rateText = r.m.specs.PointSpecText(0, 30, 0) + "0";
    r.m.specs.PointSpecText(0, 30, 0) = rateText;
    SwitchUnits(r, 0);
    EXPECT_EQ(r.m.specs.SpecText[32], "118.11");  // 300 / 2.54 through "####.###"
    EXPECT_EQ(r.m.specs.PointSpecText(0, 0, 0), "19.882");
    EXPECT_EQ(r.m.specs.PointSpecText(0, 30, 0), Format(Val(rateText) * 5.6007, "####.###"));
    EXPECT_NE(r.m.specs.SpecText[32], wheelbase);
    EXPECT_NE(r.m.specs.PointSpecText(0, 0, 0), point);
    // The untouched left rate of the same row is its own text again.
    EXPECT_EQ(r.m.specs.PointSpecText(0, 30, 3), leftRate);
}

}  // namespace
}  // namespace kv
