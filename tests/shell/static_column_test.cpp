// The whole program on a scripted host: the main screen's static column shows the suspension on
// display at no motion, whatever was open before it, whether "Dynamic" is ticked and whatever the
// motion boxes hold; a solid axle's static roll centre is the one the drawing's caption gives at no
// motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

const std::vector<std::string> kExamples = {
    "Double A-Arm Front",    "Four-Link Rear",    "Independent Rear",           "Strut Front",
    "Three-Link Watts Rear", "Trailing Arm Rear", "Triangulated Four-Link Rear"};

// Every row's static cells: column 2 (the right side, or the whole end) and column 6 (the left
// side), row by row.
using StaticColumn = std::vector<std::string>;

// The rows that differ, or nothing.
std::string Differences(const StaticColumn& shown, const StaticColumn& expected) {
    std::string out;
    for (std::size_t r = 0; r < std::max(shown.size(), expected.size()); ++r) {
        const std::string a = r < shown.size() ? shown[r] : "(none)";
        const std::string b = r < expected.size() ? expected[r] : "(none)";
        if (a != b) out += "\n  shown " + a + "\n  at no motion " + b;
    }
    return out;
}

class StaticColumnTest : public testing_program::ProgramTest {
  protected:
    // The program, with the link solver given room to converge at any motion used here.
    void Start() {
        ProgramTest::Start();
        UserPreferences& p = app_->TheModel().prefs;
        p.Preferences[22] = 2;  // "3 Link Convergence Limit, %": .05
        p.Preferences[23] = 9;  // "3 Link Max Calc. Attempts": 50
    }
    StaticColumn Shown() {
        FrmMain& f = app_->Main();
        StaticColumn cells;
        for (int r = 1; r < f.Grid1.Rows(); ++r) {
            cells.push_back(std::to_string(r) + ": " + f.Grid1.TextMatrix(r, 2) + " | " + f.Grid1.TextMatrix(r, 6));
        }
        return cells;
    }
    void TickDynamic(bool on) {
        FrmMain& f = app_->Main();
        if ((f.Check3D1.Value() == 1) != on) f.Check3D1.UserClick();
        ASSERT_EQ(f.Check3D1.Value() == 1, on);
    }
    // Types the three motions into their boxes, leaving each as the person does.
    void SetMotion(const std::string& dive, const std::string& roll, const std::string& steer) {
        FrmMain& f = app_->Main();
        const std::string texts[3] = {dive, roll, steer};
        for (int i = 0; i <= 2; ++i) {
            f.SpecData[i].UserFocus();
            f.SpecData[i].UserEdit(texts[i]);
        }
        f.SpecData[0].UserFocus();  // the steer box is left too
    }
    void Refresh() { app_->Main().Command1[10].UserClick(); }

    // The static column of each example at no motion: opened alone in a fresh program, "Dynamic"
    // not ticked, analysed twice.
    std::map<std::string, StaticColumn> AtNoMotion() {
        std::map<std::string, StaticColumn> columns;
        for (const std::string& name : kExamples) {
            Start();
            OpenThroughDialog("EXAMPLES", name);
            Refresh();
            columns[name] = Shown();
            app_.reset();
        }
        return columns;
    }
};

TEST_F(StaticColumnTest, EachExampleShowsItsOwnValuesAtNoMotionInAnyOrder) {
    const std::map<std::string, StaticColumn> expected = AtNoMotion();
    std::vector<std::string> reversed(kExamples.rbegin(), kExamples.rend());
    const std::vector<std::string> mixed = {"Strut Front",        "Double A-Arm Front", "Triangulated Four-Link Rear",
                                            "Double A-Arm Front", "Independent Rear",   "Four-Link Rear",
                                            "Strut Front",        "Trailing Arm Rear"};
    struct Case {
        const char* name;
        const std::vector<std::string>* order;
        bool dynamic;
    };
    for (const Case c : {Case{"forward, Dynamic", &kExamples, true}, Case{"reversed, Dynamic", &reversed, true},
                         Case{"mixed, Dynamic", &mixed, true}, Case{"mixed, not Dynamic", &mixed, false}}) {
        SCOPED_TRACE(c.name);
        Start();
        for (const std::string& name : *c.order) {
            SCOPED_TRACE(name);
            OpenThroughDialog("EXAMPLES", name);
            // The boxes keep their motion from one suspension to the next.
            TickDynamic(c.dynamic);
            SetMotion("2", "3", ".5");
            EXPECT_EQ(Differences(Shown(), expected.at(name)), "");
            Refresh();
            EXPECT_EQ(Differences(Shown(), expected.at(name)), "") << "at a second identical call";
        }
        ExpectNoProblems();
        app_.reset();
    }
}

// With "Dynamic" ticked and no motion typed, the step shown is the suspension at rest: every moved
// figure is the static figure beside it and every change reads 0, never the rounding of the moved
// figure left over as "-.0" or "-.00", for both ends of every example, in inches and in metric.
TEST_F(StaticColumnTest, AtRestEveryMovedFigureIsTheStaticOneAndEveryChangeIsZero) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        for (const std::string& name : kExamples) {
            SCOPED_TRACE(name);
            ProgramTest::Start(metric);
            if (metric) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
            OpenThroughDialog("EXAMPLES", name);
            FrmMain& f = app_->Main();
            TickDynamic(true);
            SetMotion("0", "0", "0");
            for (const int endButton : {8, 9}) {
                SCOPED_TRACE(endButton == 8 ? "front" : "rear");
                f.Command1[endButton].UserClick();
                Refresh();
                int changes = 0;
                for (int r = 1; r < f.Grid1.Rows(); ++r) {
                    // The rows whose three cells are the static figure, the moved one and the change
                    // (not the ratios' spring, shock and bar, nor the arms' effective and pivot lengths).
                    if (r < 28 || r == 32 || (r >= 55 && r <= 58)) continue;
                    if (Trim(f.Grid1.TextMatrix(r, 1)) != "Output") continue;
                    for (const int first : {2, 6}) {
                        const std::string staticCell = Trim(f.Grid1.TextMatrix(r, first));
                        const std::string moved = Trim(f.Grid1.TextMatrix(r, first + 1));
                        const std::string change = Trim(f.Grid1.TextMatrix(r, first + 2));
                        if (change.empty()) continue;
                        SCOPED_TRACE(f.Grid1.TextMatrix(r, 0));
                        ++changes;
                        EXPECT_EQ(Val(moved), Val(staticCell)) << "row " << r << ": " << moved << " / " << staticCell;
                        EXPECT_EQ(Val(change), 0.0) << "row " << r << ": " << change;
                        EXPECT_EQ(change.find('-'), std::string::npos) << "row " << r << ": " << change;
                    }
                }
                EXPECT_GT(changes, 10);
            }
            ExpectNoProblems();
            app_.reset();
        }
    }
}

// The drawing's captions give the moved roll centre; at no motion it is the static one.
TEST_F(StaticColumnTest, SolidAxlesStaticRollCentreIsTheCaptionsAtNoMotion) {
    for (const char* name :
         {"Double A-Arm Front", "Four-Link Rear", "Three-Link Watts Rear", "Triangulated Four-Link Rear"}) {
        SCOPED_TRACE(name);
        Start();
        OpenThroughDialog("EXAMPLES", name);
        FrmMain& f = app_->Main();
        if (app_->TheModel().session.CurrentEnd == 0) f.Command1[9].UserClick();  // the rear axle
        ASSERT_EQ(app_->TheModel().session.CurrentEnd, 1);
        ASSERT_GE(app_->TheModel().session.SuspensionType, 2);
        ASSERT_LE(app_->TheModel().session.SuspensionType, 7);
        for (const bool dynamic : {false, true}) {
            SCOPED_TRACE(dynamic ? "Dynamic, no motion" : "not Dynamic");
            TickDynamic(dynamic);
            SetMotion("0", "0", "0");
            Refresh();
            const std::string lateral = f.Grid1.TextMatrix(51, 0) + ": " + f.Grid1.TextMatrix(51, 2);
            EXPECT_EQ("Roll Center Ht: " + f.Grid1.TextMatrix(50, 2), f.Label10[4].Caption());
            EXPECT_EQ(lateral, f.Label10[5].Caption());
        }
        // With motion the static cells stay those of no motion.
        const std::string height = f.Grid1.TextMatrix(50, 2);
        const std::string lateral = f.Grid1.TextMatrix(51, 2);
        SetMotion("1.5", "2", "0");
        EXPECT_NE(f.Label10[4].Caption(), "Roll Center Ht: " + height);
        EXPECT_EQ(f.Grid1.TextMatrix(50, 2), height);
        EXPECT_EQ(f.Grid1.TextMatrix(51, 2), lateral);
        ExpectNoProblems();
        app_.reset();
    }
}

}  // namespace
}  // namespace kv
