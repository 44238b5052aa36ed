/*
 * Tests the data model: its start-up values, how spec sections and kinds are laid out,
 * bounds-checked subscripts, sample and map arrays sized on demand, result cells that tell empty,
 * failed, no-crossing and real figures apart, history slots, and one value reached under several
 * names. Each ModelTest gets its own Model on the heap through model_, with m as a reference to
 * it, so no test sees another's writes. FaultOf turns a thrown RunFault into its number, which
 * lets a table of accesses name the fault each one should raise. The last test fixes the rule
 * LoggedFigure uses to read a logged text field as a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/no_crossing.h"

namespace kv {
namespace {

// The error number a call raises, 0 when it raises none.
int FaultOf(const std::function<void()>& f) {
    // Only RunFault is caught. Any other exception leaves FaultOf and fails the test instead of
    // counting as "no fault".
    try {
        f();
    } catch (const RunFault& e) {
        return e.number();
    }
    return 0;
}
// The fault number the model's containers raise when a subscript is outside their bounds. Every
// bounds case below expects it.
constexpr int kSubscript = 9;

class ModelTest : public ::testing::Test {
  protected:
    std::unique_ptr<Model> model_ = std::make_unique<Model>();
    Model& m = *model_;
};

TEST_F(ModelTest, FreshModelHoldsTheStartUpValues) {
    EXPECT_EQ(m.session.ZoomFactor, 1.0f);
    EXPECT_EQ(m.session.ZoomOn, 0);
    EXPECT_EQ(m.session.VersionText, "1.1");
    EXPECT_EQ(m.session.CurrentEnd, 0);
    EXPECT_EQ(m.session.ViewMode, 0);
    EXPECT_EQ(m.history.HistoryRows, 25);
    EXPECT_EQ(m.prefs.LengthFactor, 1.0);
    EXPECT_EQ(m.prefs.WeightFactor, 1.0);
    EXPECT_EQ(m.prefs.RollRateFactor, 1.0);
    EXPECT_EQ(m.prefs.LengthUnitText, ", in");
    EXPECT_EQ(m.prefs.WeightUnitText, "lb");
    EXPECT_EQ(m.prefs.ViewFromFront, 1);
    EXPECT_FALSE(m.prefs.IsMetric());

    // Filed end values: no roll centre, no wheel rate, ends unsolved.
    for (const std::optional<double>& rc : {m.points.FrontRollCenterHeight, m.points.FrontRollCenterLateral,
                                            m.points.RearRollCenterHeight, m.points.RearRollCenterLateral})
        EXPECT_FALSE(rc.has_value());
    for (const std::optional<float>& rate :
         {m.points.WheelRateLF, m.points.WheelRateRF, m.points.WheelRateLR, m.points.WheelRateRR})
        EXPECT_FALSE(rate.has_value());
    EXPECT_EQ(m.points.EndReferenceFront, 0.0);
    EXPECT_EQ(m.points.EndReferenceRear, 0.0);
    EXPECT_EQ(m.points.SolveStatus, 0);
    EXPECT_EQ(m.points.IterationErrorText, "");

    EXPECT_EQ(m.sweep.SweepResultCount, 0);
    EXPECT_EQ(m.sweep.HoldValues[0], -999.0);
    EXPECT_EQ(m.sweep.HoldValues[2], -999.0);
    EXPECT_TRUE(m.sweep.GraphResultTable(0, 0).IsEmpty());
    // (50, 101) is the last cell inside the table: the bounds test below shows that row 51 and
    // column 102 fault.
    EXPECT_TRUE(m.sweep.GraphResultTable(50, 101).IsEmpty());

    EXPECT_EQ(m.animation.AnimationStep, 0);
    EXPECT_FALSE(m.animation.AnimChannelData.IsAllocated());
    EXPECT_EQ(m.animation.ShockMarkX[0], -30.0);
    EXPECT_EQ(m.animation.ShockMarkX[1], -21.0);
    EXPECT_EQ(m.animation.ShockMarkX[2], 21.0);
    EXPECT_EQ(m.animation.ShockMarkX[3], 30.0);
    EXPECT_EQ(m.prefs.GraphColorTable(3, 50), 0);
}

TEST_F(ModelTest, SpecSectionsAndKinds) {
    // Start of each section 1 to 8 in spec numbering, indexed s - 1. A section's items run from
    // its start up to the next section's start.
    const int starts[] = {0, 30, 80, 90, 130, 200, 220, 250};
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(m.specs.SpecSectionStart[s], starts[s - 1]) << s;
    // Not sections: element 0 and 9 to 17.
    EXPECT_EQ(m.specs.SpecSectionStart[0], 0);
    for (int s = 9; s <= 17; ++s) EXPECT_EQ(m.specs.SpecSectionStart[s], 0) << s;

    // Section 2, item 24 of the front block is spec 54; item 3 of the rear block is spec 63.
    m.specs.SpecText[54] = "head";
    // Spec(section, item) is SpecSectionStart[section] + item. Section 2 starts at 30, so item 24
    // is spec 54 and item 33 (item 3 of the rear block) is 63.
    EXPECT_EQ(m.specs.Spec(2, 24), "head");
    EXPECT_EQ(m.specs.SpecNumber(2, 30 + 3), 63);

    int lists = 0, texts = 0;
    // Covers every spec from 0 to 250, which is all of SpecKind: the bounds test shows
    // SpecText(251) faulting.
    for (int n = 0; n <= 250; ++n) {
        lists += m.specs.SpecKind[n] == kSpecList;
        texts += m.specs.SpecKind[n] == kSpecText;
    }
    EXPECT_EQ(lists, 48);
    EXPECT_EQ(texts, 25);
    // Spec 80 (first of section 3, last used item of the rear block) is a list, 220 a text spec.
    EXPECT_EQ(m.specs.SpecKind[80], kSpecList);
    EXPECT_EQ(m.specs.SpecKind[220], kSpecText);
    EXPECT_EQ(m.specs.SpecKind[194], kSpecList);
    EXPECT_EQ(m.specs.SpecKind[250], kSpecNumber);
    EXPECT_EQ(m.specs.SpecKind[31], kSpecNumber);

    std::vector<int> lengths, weights, rates;
    // Stops at 200 because SpecUnitKind is shorter than the spec list; index 201 faults below.
    for (int n = 0; n <= 200; ++n) {
        if (m.specs.SpecUnitKind[n] == kUnitLength) lengths.push_back(n);
        if (m.specs.SpecUnitKind[n] == kUnitWeight) weights.push_back(n);
        if (m.specs.SpecUnitKind[n] == kUnitRate) rates.push_back(n);
    }
    EXPECT_EQ(lengths, (std::vector<int>{30, 32, 42, 43, 44, 45, 72, 73, 74, 75}));
    EXPECT_EQ(weights, (std::vector<int>{58, 59, 60, 61}));
    EXPECT_EQ(rates, (std::vector<int>{36, 66}));
}

TEST_F(ModelTest, SubscriptsOutsideTheBoundsFault) {
    struct Case {
        const char* what;
        std::function<void()> access;
        int fault;
    };
    // Each access either runs cleanly (0) or throws kSubscript. A bare index whose value is thrown
    // away still runs the bounds check, so the discarded expressions here are enough.
    const std::vector<Case> cases = {
        {"SpecText(250)", [&] { m.specs.SpecText[250]; }, 0},
        {"SpecText(251)", [&] { m.specs.SpecText[251]; }, kSubscript},
        {"SpecText(-1)", [&] { m.specs.SpecText[-1]; }, kSubscript},
        {"SpecSectionStart(18)", [&] { m.specs.SpecSectionStart[18]; }, kSubscript},
        {"SpecUnitKind(201)", [&] { m.specs.SpecUnitKind[201]; }, kSubscript},
        {"PointSpecText(1, 51, 6)", [&] { m.specs.PointSpecText(1, 51, 6); }, 0},
        {"PointSpecText(2, 0, 0)", [&] { m.specs.PointSpecText(2, 0, 0); }, kSubscript},
        {"PointSpecText(0, 52, 0)", [&] { m.specs.PointSpecText(0, 52, 0); }, kSubscript},
        {"PointSpecText(0, 0, 7)", [&] { m.specs.PointSpecText(0, 0, 7); }, kSubscript},
        {"HalfTrack(0)", [&] { m.points.HalfTrack[0]; }, kSubscript},
        {"HalfTrack(2)", [&] { m.points.HalfTrack[2]; }, 0},
        {"HalfTrack(3)", [&] { m.points.HalfTrack[3]; }, kSubscript},
        {"WheelCentres(2, 3)", [&] { m.points.WheelCentres(2, 3); }, 0},
        {"WheelCentres(1, 0)", [&] { m.points.WheelCentres(1, 0); }, kSubscript},
        {"LinkLengthsSq(90)", [&] { m.points.LinkLengthsSq[90]; }, 0},
        {"LinkLengthsSq(91)", [&] { m.points.LinkLengthsSq[91]; }, kSubscript},
        {"SolverResults(4, 21)", [&] { m.sweep.SolverResults(4, 21); }, 0},
        {"SolverResults(5, 0)", [&] { m.sweep.SolverResults(5, 0); }, kSubscript},
        {"SolverResults(0, 22)", [&] { m.sweep.SolverResults(0, 22); }, kSubscript},
        {"GraphResultTable(51, 0)", [&] { m.sweep.GraphResultTable(51, 0); }, kSubscript},
        {"GraphResultTable(0, 102)", [&] { m.sweep.GraphResultTable(0, 102); }, kSubscript},
        {"GraphSettings(12)", [&] { m.sweep.GraphSettings[12]; }, 0},
        {"GraphSettings(13)", [&] { m.sweep.GraphSettings[13]; }, kSubscript},
        {"ReportSettings(13)", [&] { m.sweep.ReportSettings[13]; }, 0},
        {"GraphOutputsSelected(24)", [&] { m.sweep.GraphOutputsSelected[24]; }, kSubscript},
        {"Preferences(40)", [&] { m.prefs.Preferences[40]; }, 0},
        {"Preferences(41)", [&] { m.prefs.Preferences[41]; }, kSubscript},
        {"GraphColorTable(0, 1)", [&] { m.prefs.GraphColorTable(0, 1); }, kSubscript},
        {"GraphColorTable(1, 51)", [&] { m.prefs.GraphColorTable(1, 51); }, kSubscript},
        {"HistoryFilePath(100)", [&] { m.history.HistoryFilePath[100]; }, 0},
        {"HistoryColumn12(101)", [&] { m.history.HistoryColumn12[101]; }, kSubscript},
        {"MotionScriptKinds(0)", [&] { m.animation.MotionScriptKinds[0]; }, kSubscript},
        {"MotionStepCounts(6)", [&] { m.animation.MotionStepCounts[6]; }, 0},
        {"MotionStepCounts(7)", [&] { m.animation.MotionStepCounts[7]; }, kSubscript},
        {"TipShown(41)", [&] { m.session.TipShown[41]; }, kSubscript},
        {"PrintOptions(16)", [&] { m.session.PrintOptions[16]; }, 0},
        {"TrackMapSettings(11)", [&] { m.animation.TrackMapSettings[11]; }, kSubscript},
        // Subscripts held in Doubles: halves go to the even neighbour; NaN is out of range.
        {"HalfTrack(2.5)", [&] { m.points.HalfTrack[2.5]; }, 0},
        {"HalfTrack(0.5)", [&] { m.points.HalfTrack[0.5]; }, kSubscript},
        {"HalfTrack(NaN)", [&] { m.points.HalfTrack[std::nan("")]; }, kSubscript},
        {"SpecText(1e12)", [&] { m.specs.SpecText[1e12]; }, kSubscript},
    };
    // FaultOf gives 0 when nothing is thrown, so in-bounds cases check that the edge index is
    // accepted.
    for (const Case& c : cases) EXPECT_EQ(FaultOf(c.access), c.fault) << c.what;

    m.points.HalfTrack[2] = 30.5;
    // A Double subscript is rounded half to even before the bounds check. 2.5 becomes 2, which is
    // in range. 0.5 becomes 0, below HalfTrack's lower bound of 1, so it faults. NaN and 1e12
    // cannot map to any element.
    EXPECT_EQ(m.points.HalfTrack[2.5], 30.5);  // 2.5 -> 2
    // 3.5 rounds to 4, so the write lands in the same cell that (1, 4) reads.
    m.sweep.SolverResults(1, 3.5) = 7.0f;      // 3.5 -> 4
    EXPECT_EQ(m.sweep.SolverResults(1, 4), ResultCell(7.0f));
}

TEST_F(ModelTest, SampleArraysAreSizedToTheSampleCount) {
    Animation& a = m.animation;
    // Before SizeSamples the sample arrays have no bounds at all, so even index 0 faults.
    EXPECT_EQ(FaultOf([&] { a.AnimPointData(0, 1, 0); }), kSubscript);  // not sized yet
    EXPECT_EQ(FaultOf([&] { a.AnimChannelData.Upper(2); }), kSubscript);

    // After SizeSamples(3) the sample subscript (the second one) runs from 1 to 3. The other
    // subscripts keep fixed bounds: channel and time rows go to 4, point rows to 3.
    a.SizeSamples(3);
    a.AnimChannelData(4, 3, 2) = " 1.5";
    a.AnimTimeData(4, 3) = "100";
    a.AnimPointData(3, 3, 2) = -1001;
    EXPECT_EQ(a.AnimChannelData.Lower(2), 1);
    EXPECT_EQ(a.AnimChannelData.Upper(2), 3);
    EXPECT_EQ(FaultOf([&] { a.AnimChannelData(0, 0, 0); }), kSubscript);
    EXPECT_EQ(FaultOf([&] { a.AnimChannelData(0, 4, 0); }), kSubscript);
    EXPECT_EQ(FaultOf([&] { a.AnimTimeData(5, 1); }), kSubscript);
    EXPECT_EQ(FaultOf([&] { a.AnimPointData(4, 1, 0); }), kSubscript);

    // No samples is not a size: the arrays keep what they held.
    EXPECT_EQ(FaultOf([&] { a.SizeSamples(0); }), kSubscript);
    EXPECT_EQ(a.AnimChannelData(4, 3, 2), " 1.5");

    // Sizing again starts from empty texts and zeros.
    a.SizeSamples(5);
    EXPECT_EQ(a.AnimChannelData(4, 3, 2), "");
    EXPECT_EQ(a.AnimPointData(3, 3, 2), 0.0);
    EXPECT_EQ(a.AnimPointData(0, 5, 0), 0.0);

    // MapCount takes the count, but the map arrays run from 0 to count + 1, so 5 is the last valid
    // row and 6 faults. LoggedChannels' second subscript stops at 8.
    a.SizeMaps(4);  // rows 0 to 5
    EXPECT_EQ(a.MapCount, 4);
    a.MapX[5] = 1;
    a.LoggedChannels(5, 8) = 2;
    EXPECT_EQ(FaultOf([&] { a.Map2Y[6]; }), kSubscript);
    EXPECT_EQ(FaultOf([&] { a.LoggedChannels(0, 9); }), kSubscript);
}

TEST_F(ModelTest, ResultCellsTellEmptyFiguresAndNoFigureApart) {
    SweepResults& s = m.sweep;
    // Failed() marks a cell that is not empty but has no figure, so a failed point differs from
    // both an unfilled one and a real value.
    s.GraphResultTable(3, 5) = ResultCell::Failed();  // a point at which the run failed
    s.GraphResultTable(3, 4) = 0.1f;                  // a Single x value
    s.GraphResultTable(3, 6) = 0.1;                   // a Double
    // -999 is an ordinary figure in a result cell, unlike its use as the start value of the hold
    // values.
    s.GraphResultTable(3, 8) = -999.0f;               // a far figure is a figure, whatever its size
    s.GraphResultNames[4] = "Lt";

    const ResultCell& failed = s.GraphResultTable(3, 5);
    EXPECT_FALSE(failed.IsEmpty());
    EXPECT_FALSE(failed.HasFigure());
    EXPECT_NE(failed, ResultCell());
    EXPECT_TRUE(s.GraphResultTable(3, 8).HasFigure());
    EXPECT_EQ(s.GraphResultTable(3, 8).Value(), -999.0);
    EXPECT_FALSE(s.GraphResultTable(3, 7).HasFigure());
    EXPECT_TRUE(s.GraphResultTable(3, 7).IsEmpty());
    // Value() of an empty cell is 0 even though HasFigure is false. Callers must check HasFigure
    // to tell the two apart.
    EXPECT_EQ(s.GraphResultTable(3, 7).Value(), 0.0);  // an empty cell counts as 0
    EXPECT_EQ(s.GraphResultTable(3, 4).kind(), ResultCell::Kind::Single);
    EXPECT_EQ(s.GraphResultTable(3, 4).Value(), static_cast<double>(0.1f));
    EXPECT_EQ(s.GraphResultTable(3, 6).kind(), ResultCell::Kind::Double);
    // 0.1f widened to double is not 0.1, and the cells' kinds differ too, so the two cells compare
    // unequal.
    EXPECT_NE(s.GraphResultTable(3, 4), s.GraphResultTable(3, 6));

    // A point whose lines do not cross has no figure either, and is not a failed run's point.
    s.GraphResultTable(3, 7) = NoCrossingCell();
    // NoCrossingCell is a third kind of "no figure". IsNoCrossing tells it apart from a failed
    // run's point and from a plain -999 figure.
    EXPECT_FALSE(s.GraphResultTable(3, 7).HasFigure());
    EXPECT_TRUE(IsNoCrossing(s.GraphResultTable(3, 7)));
    EXPECT_FALSE(IsNoCrossing(failed));
    EXPECT_FALSE(IsNoCrossing(ResultCell(-999.0f)));

    // ClearGraphResults empties both the value table and the column names.
    s.ClearGraphResults();
    EXPECT_TRUE(s.GraphResultTable(3, 5).IsEmpty());
    EXPECT_TRUE(s.GraphResultTable(3, 4).IsEmpty());
    EXPECT_EQ(s.GraphResultNames[4], "");
}

TEST_F(ModelTest, TwoModelsShareNoState) {
    auto other = std::make_unique<Model>();
    m.specs.SpecText[54] = "changed";
    m.specs.PointSpecText(1, 50, 5) = "1.25";
    m.points.PointXYZ(21, kY) = 9;
    m.prefs.Preferences[26] = 1;
    m.sweep.GraphResultTable(0, 0) = 1.0;
    m.history.HistoryFilePath[1] = "path";
    // Only this model's arrays are allocated; the other's must still report unallocated.
    m.animation.SizeSamples(2);
    m.session.CurrentEnd = 1;

    EXPECT_EQ(other->specs.SpecText[54], "");
    EXPECT_EQ(other->specs.PointSpecText(1, 50, 5), "");
    EXPECT_EQ(other->points.PointXYZ(21, kY), 0.0);
    EXPECT_EQ(other->prefs.Preferences[26], 0);
    EXPECT_TRUE(other->sweep.GraphResultTable(0, 0).IsEmpty());
    EXPECT_EQ(other->history.HistoryFilePath[1], "");
    EXPECT_FALSE(other->animation.AnimChannelData.IsAllocated());
    EXPECT_EQ(other->session.CurrentEnd, 0);

    // A copy is a separate model too.
    auto copy = std::make_unique<Model>(m);
    copy->specs.SpecText[54] = "copy";
    copy->animation.AnimPointData(0, 1, 0) = 5;
    EXPECT_EQ(m.specs.SpecText[54], "changed");
    EXPECT_EQ(m.animation.AnimPointData(0, 1, 0), 0.0);
}

TEST_F(ModelTest, HistoryRowsAndSlots) {
    // 25 + 25 x preference 2, never past the record's 101 slots.
    const std::pair<int, int> rows[] = {{0, 25}, {1, 50}, {2, 75}, {3, 100}, {4, 101}, {6, 101}, {-1, 0}};
    for (auto [pref, n] : rows) EXPECT_EQ(History::RowsForPreference(static_cast<std::int16_t>(pref)), n) << pref;

    History& h = m.history;
    h.HistoryColumn0[1] = "engine";
    h.HistoryColumn7[1] = " 4";
    h.HistoryFilePath[1] = "3D-Data\\My-Tests\\Car A";
    h.HistorySaveMark[1] = 1;
    h.HistoryGraphPick[1] = 1;
    h.HistoryColumn12[1] = "date";
    // CopySlot(from, to) carries every column of a slot, including path, save mark and graph pick,
    // not just the text columns.
    h.CopySlot(1, 2);
    EXPECT_EQ(h.HistoryColumn0[2], "engine");
    EXPECT_EQ(h.HistoryColumn7[2], " 4");
    EXPECT_EQ(h.HistoryFilePath[2], "3D-Data\\My-Tests\\Car A");
    EXPECT_EQ(h.HistorySaveMark[2], 1);
    EXPECT_EQ(h.HistoryGraphPick[2], 1);
    EXPECT_EQ(h.HistoryColumn12[2], "date");

    h.ClearSlot(1);
    EXPECT_EQ(h.HistoryFilePath[1], "");
    EXPECT_EQ(h.HistorySaveMark[1], 0);
    EXPECT_EQ(h.HistoryGraphPick[1], 0);
    EXPECT_EQ(h.HistoryColumn12[1], "");

    // A copy to a slot past the record changes nothing.
    EXPECT_EQ(FaultOf([&] { h.CopySlot(2, 101); }), kSubscript);
    EXPECT_EQ(h.HistoryColumn0[2], "engine");
}

TEST_F(ModelTest, OneValueUnderEachOfItsNames) {
    // MotionScriptSpeed() and MotionScriptLastSegment() are both accessors onto the
    // MotionClosingSegment field. A write through one is read through the others.
    m.animation.MotionScriptSpeed() = 3;
    EXPECT_EQ(m.animation.MotionClosingSegment, 3);
    EXPECT_EQ(m.animation.MotionScriptLastSegment(), 3);
    m.session.SplashCloseState() = 2;
    EXPECT_EQ(m.session.SplashClosed, 2);
    m.session.OutputRowFlags()[70] = 1;
    EXPECT_EQ(m.session.RowIsOutput[70], 1);

    m.points.FrontRollCenterHeight = 3;
    m.points.EndReferenceRear = 120;
    // ClearFiledEndValues puts the optional values back to "no value" and the end references back
    // to 0, matching a fresh model.
    m.points.ClearFiledEndValues();
    EXPECT_FALSE(m.points.FrontRollCenterHeight.has_value());
    EXPECT_EQ(m.points.EndReferenceRear, 0.0);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The one rule a logged figure field is read by: a number, or a number followed by a unit (blanks
// and text holding no digit), is that number; any other text holds no figure, never 0.
TEST(LoggedFigure, ANumberOrANumberWithItsUnitIsAFigureAndNothingElseIs) {
    // Each text is paired with the figure expected from it, where nullopt means no figure.
    // Trailing text counts as a unit only if it holds no digit: so "2e" reads as 2, while "1 2"
    // and "5 to 6" give nothing. The degree sign is accepted both as a single byte and as its
    // two-byte UTF-8 form.
    const struct {
        const char* text;
        std::optional<double> figure;
    } cases[] = {
        {"0.127", 0.127},
        {" -.5 ", -0.5},
        {"+3", 3.0},
        {"12.5 ft", 12.5},
        {"14.0m", 14.0},
        {"1.5E-3", 0.0015},
        {"2e", 2.0},
        {"0", 0.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"x", std::nullopt},
        {"N/A", std::nullopt},
        {"-", std::nullopt},
        {"1,5", std::nullopt},
        {"NaN", std::nullopt},
        {"1 2", std::nullopt},
        {"12 ft/s", 12.0},
        {"96 km/h", 96.0},
        {"45%", 45.0},
        {"12.5\xB0", 12.5},
        {"12.5\xC2\xB0", 12.5},
        {"-3 \260C", -3.0},
        {"1.2.3", std::nullopt},
        {"5 to 6", std::nullopt},
        {".", std::nullopt},
        {"&H1F", std::nullopt},
        {"1e999", std::nullopt},
    };
    // "1e999" overflows to infinity and, like "NaN", gives no figure. "&H1F" is not read as
    // hexadecimal, and "1,5" is not a decimal comma.
    for (const auto& c : cases) EXPECT_EQ(LoggedFigure(c.text), c.figure) << '"' << c.text << '"';
}

}  // namespace
}  // namespace kv
