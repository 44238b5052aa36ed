// The vehicle-spec calculators in the whole program: the vehicle-specs window's calculator buttons
// open the corner-weight and CG-height tools on what the window shows, their results show in the
// window as it becomes active again, and the main grid's tire rows open the tire tools.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calcmenu/calc_menu.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

using SpecCalculatorsTest = ProgramTest;

// `text` typed into `box` key by key, over the text the box selects as it gets the focus.
void TypeKeys(TextBox& box, const std::string& text) {
    box.UserFocus();
    for (std::size_t n = 1; n <= text.size(); ++n) {
        box.UserKeyPress(static_cast<unsigned char>(text[n - 1]));
        box.UserEdit(text.substr(0, n));
    }
}

TEST_F(SpecCalculatorsTest, TheCornerWeightButtonSplitsTheWindowsSharesBackIntoItsFields) {
    Start();
    Model& m = app_->TheModel();
    m.session.TipShown[kTipSuspensionToAnalyze] = 1;
    const char* corners[] = {"855", "795", "705", "645"};
    for (int i = 0; i < 4; ++i) m.specs.SpecText[58 + i] = corners[i];
    app_->Main().mnuVehicle.OnClick();
    FrmHead& head = app_->VehicleSpecsForm();
    ASSERT_TRUE(head.Loaded());
    EXPECT_EQ(head.Label4[1].Caption(), "45.0");
    head.ClcBttn[1].OnClick();
    FrmCalcData* w = app_->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(w->Caption(), "Corner Weights");
    EXPECT_EQ(w->CalcData[1].Text(), "3000");
    EXPECT_EQ(w->CalcData[2].Text(), "45.0");
    EXPECT_EQ(w->CalcData[3].Text(), "52.0");
    EXPECT_EQ(w->CalcData[4].Text(), "50.0");
    EXPECT_EQ(w->CalcOutData[0].Caption(), "855.");
    // A new rear share, then the action; the specs window shows the new corners on its return.
    w->CalcData[2].Text = "47";
    app_->CalcMenuBehaviour()->CheckCalcInput(2);
    EXPECT_EQ(w->CalcOutData[0].Caption(), "825.");
    w->Command3.OnClick();
    EXPECT_FALSE(w->Loaded());
    head.UserActivate();
    const char* stored[] = {"825.", "765.", "735.", "675."};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.specs.SpecText[58 + i], stored[i]) << i;
        EXPECT_EQ(head.SpecData[28 + i].Text(), stored[i]) << i;
    }
    EXPECT_EQ(head.Label4[1].Caption(), "47.0");
    ExpectNoProblems();
}

// Track Car With Sensors (corners 640, 630, 760 and 770 lb; 290.25, 285.71, 344.67 and 349.21 kg
// in metric, a total of 2800 lb or 1269.84 kg) opened through the open dialog, Vehicle Specs, the
// corner-weight tool, then what a person does in the tool's boxes and Use Calc Value. The boxes show
// the window's shares rounded (rear 1530 / 2800 = 54.643 % shown 54.6, cross 1390 / 2800 = 49.643 %
// shown 49.6); a box nobody edits is worked from its figure, one typed into as typed.
TEST_F(SpecCalculatorsTest, TheCornerWeightToolGivesBackTheCornersItOpenedOnAndWorksWhatIsTyped) {
    // What is done in the tool's box `box`: `typed` typed and the box left; nullptr: the box only
    // clicked and left; with `enter` Return pressed in it instead (a refusal is then said in a box,
    // the entry kept as typed, and the box's text before typed over it again).
    struct Step {
        int box;
        const char* typed;
        bool enter;
    };
    struct Units {
        std::vector<std::string> corners;  // typed into Vehicle Specs first; empty: the example's
        std::vector<std::string> shown;    // the tool's corners before Use Calc Value
        std::vector<std::string> stored;   // the corners after it
    };
    struct Case {
        const char* what;
        bool bySummary;  // the tool opened by a click on the shares instead of its button
        std::vector<Step> steps;
        Units inches, metric;
    };
    const std::vector<std::string> example[] = {{"640", "630", "760", "770"}, {"290.25", "285.71", "344.67", "349.21"}};
    const Case cases[] = {
        {"nothing typed",
         false,
         {},
         {{}, {"640.", "630.", "760.", "770."}, example[0]},
         {{}, {"290.25", "285.71", "344.67", "349.21"}, example[1]}},
        // 500 + 500 + 450 + 551 = 2001: rear 1001 / 2001 = 50.025 % shown 50.0, which the box writes
        // as 50 when it is left (in metric 200 + 200 + 180 + 220.5: rear 400.5 / 800.5 = 50.031 %).
        // Worked from 50: 1000.5 x .5 = 500.25 at the left front.
        {"every box clicked and left, after corners typed in the specs",
         true,
         {{1, nullptr, false}, {2, nullptr, false}, {3, nullptr, false}, {4, nullptr, false}},
         {{"500", "500", "450", "551"}, {"500.", "500.", "450.", "551."}, {"500", "500", "450", "551"}},
         {{"200", "200", "180", "220.5"}, {"200.", "200.", "180.", "220.5"}, {"200", "200", "180", "220.5"}}},
        // Rear "abc" refused on Return and kept; 54.6 typed over it as it was shown, the left front
        // 1400 x (1 - .49643 - .546 + .5) = 640.6 (in metric 634.92 x .45757 = 290.52).
        {"no number in the rear share, refused on Return, then typed as it was shown",
         false,
         {{2, "abc", true}},
         {{}, {"640.6", "630.6", "759.4", "769.4"}, {"640.6", "630.6", "759.4", "769.4"}},
         {{}, {"290.52", "285.98", "344.4", "348.94"}, {"290.52", "285.98", "344.4", "348.94"}}},
        // Rear 50 with left 1400 / 2800 = 50 % and cross 49.643 %: half the total is 1400, the left
        // front 1400 x (1 - .49643) = 705, the right front 1400 x .49643 = 695 (in metric half is
        // 634.92: 634.92 - 630.38 / 2 = 319.73 and 315.19).
        {"the rear share typed",
         false,
         {{2, "50", false}},
         {{}, {"705.", "695.", "695.", "705."}, {"705.", "695.", "695.", "705."}},
         {{}, {"319.73", "315.19", "315.19", "319.73"}, {"319.73", "315.19", "315.19", "319.73"}}},
        // Cross 49.6 as typed, rear 54.643 %: the left front 1400 x (1 - .496 - .54643 + .5) = 640.6,
        // the left rear 1400 x (.496 + .54643 + .5 - 1) = 759.4 (in metric 634.92 x 1.004 - 346.94 =
        // 290.52 and 346.94 - 634.92 x .004 = 344.40).
        {"the cross share typed as it was shown",
         false,
         {{4, "49.6", false}},
         {{}, {"640.6", "629.4", "759.4", "770.6"}, {"640.6", "629.4", "759.4", "770.6"}},
         {{}, {"290.52", "285.44", "344.4", "349.48"}, {"290.52", "285.44", "344.4", "349.48"}}},
    };
    for (const bool metric : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(metric ? "metric, " : "inches, ") + c.what);
            const Units& u = metric ? c.metric : c.inches;
            Start(metric);
            if (metric) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
            OpenThroughDialog("EXAMPLES", "Track Car With Sensors");
            Model& m = app_->TheModel();
            app_->Main().mnuVehicle.UserClick();
            FrmHead& head = app_->VehicleSpecsForm();
            ASSERT_TRUE(head.Loaded());
            for (std::size_t i = 0; i < u.corners.size(); ++i)
                TypeKeys(head.SpecData[28 + static_cast<int>(i)], u.corners[i]);
            if (c.bySummary) {
                head.Label4[1].UserClick();
            } else {
                head.ClcBttn[1].UserClick();
            }
            FrmCalcData* tool = app_->CalcMenuWindow();
            ASSERT_NE(tool, nullptr);
            FrmCalcData& w = *tool;
            ASSERT_TRUE(w.Loaded());
            for (const Step& step : c.steps) {
                TextBox& box = w.CalcData[step.box];
                const std::string before = box.Text();
                box.UserFocus();
                if (step.typed != nullptr) TypeKeys(box, step.typed);
                if (step.enter) {
                    host_.ExpectMessage("is not a number", MsgAnswer::Ok);
                    box.UserKeyPress(kCalcKeyEnter);
                    EXPECT_EQ(box.Text(), step.typed);
                    EXPECT_NE(box.Refusal(), "");
                    EXPECT_TRUE(box.HasFocus());
                    TypeKeys(box, before);
                }
            }
            w.Command3.UserFocus();
            std::vector<std::string> shown;
            for (int i = 0; i <= 3; ++i) shown.push_back(w.CalcOutData[i].Caption());
            EXPECT_EQ(shown, u.shown);
            const std::int16_t changedBefore = m.specs.SpecsChanged;
            w.Command3.UserClick();
            EXPECT_FALSE(w.Loaded());
            head.UserActivate();
            std::vector<std::string> stored, fields;
            for (int i = 0; i <= 3; ++i) {
                stored.push_back(m.specs.SpecText[58 + i]);
                fields.push_back(head.SpecData[28 + i].Text());
            }
            EXPECT_EQ(stored, u.stored);
            EXPECT_EQ(fields, u.stored);
            // A tool that gave back the corners it opened on has changed nothing to save.
            const std::vector<std::string>& opened = u.corners.empty() ? example[metric ? 1 : 0] : u.corners;
            EXPECT_EQ(m.specs.SpecsChanged, stored != opened ? 1 : changedBefore);
            ExpectNoProblems();
            app_.reset();
        }
    }
}

// Strut Front, Vehicle Specs, an entry typed into one field and refused as it is left, then a
// calculator opened through its button: it opens with what the window holds, the refused entry
// left out and said; the figures typed in it, then Use Calc Value: every figure it worked shows in
// its field and spec (the refused entry gives way to it), or none is written, the calculator says
// why and stays open.
TEST_F(SpecCalculatorsTest, ACalculatorOpensOnWhatTheWindowHoldsAndGivesBackEveryFigureOrNone) {
    // What is done in the calculator: a list's item chosen (`item` 0 or more), else `text` typed.
    struct Step {
        int row;
        const char* text;
        int item;
    };
    // A field of the window or a box of the calculator, and the text it shows: kResult the
    // calculator's first result, kKept what the window showed before (the example's figure,
    // converted in metric), kRefused the entry refused.
    static constexpr const char* kResult = "(result)";
    static constexpr const char* kKept = "(kept)";
    static constexpr const char* kRefused = "(refused)";
    using Shows = std::pair<int, const char*>;
    struct Case {
        const char* what;
        int field;
        const char* refused;
        int button;                // -1: the weight results clicked
        const char* opening;       // said as the calculator opens; nullptr: nothing
        std::vector<Shows> boxes;  // the calculator's boxes as it opens; kKept: the window's wheelbase
        std::vector<Step> steps;
        std::vector<const char*> atUse;  // said at Use Calc Value, a question answered Yes
        bool written;
        std::vector<Shows> fields;
    };
    const std::vector<Shows> empty = {{1, ""}, {2, ""}, {3, ""}, {4, ""}};
    const std::vector<Step> weights = {{1, "2600", -1}, {2, "40", -1}, {3, "50", -1}, {4, "50", -1}};
    const std::vector<Shows> corners = {{28, "780."}, {29, "780."}, {30, "520."}, {31, "520."}};
    // A rear share of 30 % with a left of 5 % and a cross of 60 % leaves the left rear at -75.
    const std::vector<Step> negative = {{1, "3000", -1}, {2, "30", -1}, {3, "5", -1}, {4, "60", -1}};
    const std::vector<Step> weighed = {{2, "3000", -1}, {3, "1500", -1}, {5, "12", -1}, {6, "20", -1}, {7, "1560", -1}};
    std::vector<Step> withWheelbase = weighed;
    withWheelbase.insert(withWheelbase.begin(), Step{1, "102", -1});
    const std::vector<Step> bar = {{1, nullptr, 1}, {2, nullptr, 1}, {3, "1", -1}, {5, "40", -1}, {6, "12", -1}};
    const Case cases[] = {
        {"corner weights, the left front refused",
         28,
         "930q",
         1,
         "Left Front: \"930q\" is not a number",
         empty,
         weights,
         {},
         true,
         corners},
        {"corner weights by the weight results, the right rear refused",
         31,
         "abc",
         -1,
         "Right Rear: \"abc\" is not a number",
         empty,
         weights,
         {},
         true,
         corners},
        {"corner weights the window does not take",
         28,
         "930q",
         1,
         "Left Front: \"930q\" is not a number",
         empty,
         negative,
         {"Left Rear = -75.  Value must be between  0 and"},
         false,
         {{28, kRefused}, {29, kKept}, {30, kKept}, {31, kKept}}},
        {"CG height, the wheelbase refused",
         2,
         "abc",
         0,
         "Wheelbase, ",
         {{1, ""}},
         withWheelbase,
         {"does not match the current Wheelbase (abc)"},
         true,
         {{0, kResult}, {2, "102"}}},
        {"CG height, the height refused",
         0,
         "s",
         0,
         nullptr,
         {{1, kKept}},
         weighed,
         {},
         true,
         {{0, kResult}, {2, kKept}}},
        {"front anti-roll bar, its rate refused", 6, "x", 6, nullptr, {}, bar, {}, true, {{6, kResult}}},
    };
    for (const bool metric : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(metric ? "metric, " : "inches, ") + c.what);
            Start(metric);
            if (metric) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
            OpenThroughDialog("EXAMPLES", "Strut Front");
            Model& m = app_->TheModel();
            app_->Main().mnuVehicle.UserClick();
            FrmHead& head = app_->VehicleSpecsForm();
            ASSERT_TRUE(head.Loaded());
            std::vector<std::string> before;
            for (const Shows& field : c.fields) before.push_back(head.SpecData[field.first].Text());
            const std::string wheelbase = head.SpecData[2].Text();
            // The field on its tab; left for the calculator's button.
            const int tab = c.field >= 3 && c.field <= 27 ? kHeadTabFront : kHeadTabVehicle;
            head.SSTab1.UserSelectTab(tab);
            TypeKeys(head.SpecData[c.field], c.refused);
            head.ClcBttn[c.button < 0 ? 1 : c.button].UserFocus();
            ASSERT_FALSE(head.SpecData[c.field].Refusal().empty());
            if (c.opening != nullptr) host_.ExpectMessage(c.opening, MsgAnswer::Ok);
            if (c.button < 0) {
                head.Label4[0].UserClick();
            } else {
                head.ClcBttn[c.button].UserClick();
            }
            FrmCalcData* tool = app_->CalcMenuWindow();
            ASSERT_NE(tool, nullptr);
            FrmCalcData& w = *tool;
            ASSERT_TRUE(w.Loaded());
            ExpectNoProblems();
            // The message names the entry and says what is left out for it.
            if (c.opening != nullptr) {
                EXPECT_NE(host_.Prompts().back().text.find("leaves it out"), std::string::npos);
            }
            for (const auto& [row, text] : c.boxes) EXPECT_EQ(w.CalcData[row].Text(), text == kKept ? wheelbase : text);
            for (const Step& step : c.steps) {
                if (step.item >= 0) {
                    w.Combo1[step.row].UserSelect(step.item);
                } else {
                    TypeKeys(w.CalcData[step.row], step.text);
                }
            }
            w.Command3.UserFocus();
            const std::string result = w.CalcOutData[0].Caption();
            ASSERT_FALSE(result.empty());
            for (const char* said : c.atUse) host_.ExpectMessage(said, c.written ? MsgAnswer::Yes : MsgAnswer::Ok);
            w.Command3.UserClick();
            ExpectNoProblems();
            EXPECT_EQ(w.Loaded(), !c.written);
            if (!c.written) w.Command1.UserClick();
            ASSERT_FALSE(w.Loaded());
            head.UserActivate();
            for (std::size_t i = 0; i < c.fields.size(); ++i) {
                const auto& [field, text] = c.fields[i];
                SCOPED_TRACE(field);
                const TextBox& box = head.SpecData[field];
                const std::string expected = text == kResult    ? result
                                             : text == kKept    ? before[i]
                                             : text == kRefused ? std::string(c.refused)
                                                                : std::string(text);
                EXPECT_EQ(box.Text(), expected);
                EXPECT_EQ(box.Refusal().empty(), text != kRefused);
                if (text != kRefused) {
                    EXPECT_EQ(m.specs.SpecText[kHeadFirstCell + field], expected);
                }
            }
            if (c.written && c.field >= 28) {
                EXPECT_EQ(head.Label4[0].Caption(), "2600");
            }
            ExpectNoProblems();
            app_.reset();
        }
    }
}

// Strut Front's grid: an entry refused on the right tire circumference, then the tire calculator
// from that row's type cell, both sides at a known diameter: Use Calc Value writes both sides, and
// the figure written takes the place of the refused entry on the grid.
TEST_F(SpecCalculatorsTest, TheTireCalculatorsFiguresTakeThePlaceOfAnEntryRefusedOnTheGrid) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        Start(metric);
        if (metric) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Strut Front");
        Model& m = app_->TheModel();
        FrmMain& f = app_->Main();
        f.UserActivate();
        f.Grid1.UserClickCell(35, 2);
        ASSERT_TRUE(f.Text3.Visible());
        f.Text3.UserEdit("abc");
        f.Grid1.UserClickCell(35, 1);
        EXPECT_NE(f.Text3.Refusal().find("\"abc\" is not a number"), std::string::npos) << f.Text3.Refusal();
        FrmCalcData* tool = app_->CalcMenuWindow();
        ASSERT_NE(tool, nullptr);
        FrmCalcData& w = *tool;
        ASSERT_TRUE(w.Loaded());
        EXPECT_EQ(w.Caption(), "Tire Size Calculator");
        w.Combo1[1].UserSelect(2);  // both sides
        w.Combo1[2].UserSelect(3);  // a known diameter
        TypeKeys(w.CalcData[8], "25");
        w.Command3.UserFocus();
        const std::string circumference = w.CalcOutData[0].Caption();
        ASSERT_FALSE(circumference.empty());
        w.Command3.UserClick();
        EXPECT_FALSE(w.Loaded());
        f.UserActivate();
        EXPECT_FALSE(f.Text3.Visible());
        EXPECT_EQ(f.Text3.Refusal(), "");
        for (const auto& [column, gridCol] : {std::pair{0, 2}, std::pair{3, 6}}) {
            EXPECT_EQ(m.specs.PointSpecText(0, 34, column), circumference) << column;
            EXPECT_EQ(f.Grid1.TextMatrix(35, gridCol), circumference) << gridCol;
        }
        ExpectNoProblems();
        app_.reset();
    }
}

TEST_F(SpecCalculatorsTest, TheCgHeightButtonStartsFromTheWheelbaseOnScreen) {
    Start();
    Model& m = app_->TheModel();
    m.session.TipShown[kTipSuspensionToAnalyze] = 1;
    m.specs.SpecText[32] = "100";
    app_->Main().mnuVehicle.OnClick();
    FrmHead& head = app_->VehicleSpecsForm();
    ASSERT_TRUE(head.Loaded());
    head.SpecData[2].Text = "102";
    head.ClcBttn[0].OnClick();
    FrmCalcData* w = app_->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "CG Height Calculator");
    EXPECT_EQ(w->CalcData[1].Text(), "102");
    const char* typed[] = {"102", "3000", "1500", "", "12", "20", "1560"};
    for (int row = 1; row <= 7; ++row) {
        if (row != 4) w->CalcData[row].Text = typed[row - 1];
    }
    app_->CalcMenuBehaviour()->RefreshCalcResults();
    const std::string height = w->CalcOutData[0].Caption();
    EXPECT_FALSE(height.empty());
    w->Command3.OnClick();  // the wheelbase on screen was stored first: no question
    EXPECT_FALSE(w->Loaded());
    head.UserActivate();
    EXPECT_EQ(m.specs.SpecText[30], height);
    EXPECT_EQ(head.SpecData[0].Text(), height);
    EXPECT_EQ(head.SpecData[2].Text(), "102");
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_program
