// The whole program on a scripted host, in inches and in metric: File -> Print Main Screen Data
// Only, printed with the print options dialog's report button as the person does it. Every row title
// of the main screen is printed whole within its column, so that no two rows read alike; the
// dynamics line comes from the run the main screen shows; an end's section of the vehicle specs
// lists only the specs its type has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/prnt_optns.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

class DataOnlyPrintTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    FrmMain& Main() { return app_->Main(); }
    void OpenExample(const std::string& name) {
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", name);
        ExpectNoProblems();
    }
    // File -> Print Main Screen Data Only -> "Print Report Using These Specs": the texts printed, page
    // after page.
    std::vector<DrawOp> Print() { return PrintMainScreenDataOnly(); }
    static const DrawOp* Find(const std::vector<DrawOp>& texts, const std::string& text) {
        for (const DrawOp& op : texts) {
            if (op.text == text) return &op;
        }
        return nullptr;
    }
    static bool Printed(const std::vector<DrawOp>& texts, const std::string& text) {
        return Find(texts, text) != nullptr;
    }
    // The recording printer's fixed metrics: 10 twips a character for each point of size.
    static double Width(const DrawOp& op) { return 10 * op.font.size * static_cast<double>(op.text.size()); }
};

// Four-Link Rear's titles (the side-view instant centre's height and length, the roll rate of the
// end) and Double A-Arm Front's are longer than the title column: each is printed whole, over as
// many lines as it takes, every line clear of the Type column. Read back line by line under the
// title column, the printout gives every shown row's title of the grid in order.
TEST_P(DataOnlyPrintTest, EveryRowTitleIsPrintedWholeWithinItsColumn) {
    for (const char* example : {"Four-Link Rear", "Double A-Arm Front"}) {
        SCOPED_TRACE(example);
        OpenExample(example);
        const std::vector<DrawOp> texts = Print();
        const DrawOp* location = Find(texts, "Location");
        const DrawOp* type = Find(texts, "Type");
        ASSERT_TRUE(location != nullptr && type != nullptr);
        const double titleX = location->x1;
        // The body's texts under the title column, from the grid's heading to the vehicle specs.
        std::vector<std::string> printed;
        bool inTable = false;
        for (const DrawOp& op : texts) {
            if (&op == location) inTable = true;
            if (op.text.rfind("Vehicle Specs", 0) == 0) inTable = false;
            if (!inTable || op.x1 != titleX || op.font.size != location->font.size) continue;
            if (op.text == "Location" || op.text == "Spec./Calculation") continue;
            EXPECT_LT(op.x1 + Width(op), type->x1) << op.text;
            printed.push_back(Trim(op.text));
        }
        const Grid& g = Main().Grid1;
        std::size_t at = 0;
        int rows = 0;
        for (int r = 1; r < g.Rows; ++r) {
            const std::string title = Trim(g.TextMatrix(r, 0));
            if (!g.RowShown(r) || title.empty()) continue;
            ++rows;
            ASSERT_LT(at, printed.size()) << title;
            std::string joined = printed[at++];
            while (joined.size() < title.size() && at < printed.size()) joined += " " + printed[at++];
            EXPECT_EQ(joined, title);
        }
        EXPECT_EQ(at, printed.size());
        EXPECT_GT(rows, 40);
        for (const char* cut : {"..", "Side View Instant Center.."}) {
            for (const std::string& line : printed) EXPECT_EQ(line.find(cut), std::string::npos) << line;
        }
        app_.reset();
    }
}

// "Dynamic" ticked and a dive and a roll typed in their boxes: the printout begins with the motion
// the main screen shows, and its moved figures are the main screen's, not the static ones.
TEST_P(DataOnlyPrintTest, TheDynamicsLineAndTheMovedFiguresAreTheRunShown) {
    OpenExample("Double A-Arm Front");
    FrmMain& f = Main();
    f.Check3D1.UserClick();  // "Dynamic"
    ASSERT_EQ(f.Check3D1.Value(), 1);
    const std::string dive = Metric() ? "2.54" : "1";
    for (const auto& [box, text] : {std::pair{0, dive}, std::pair{1, std::string("2")}}) {
        f.SpecData[box].UserFocus();
        f.SpecData[box].UserEdit(text);
        f.SpecData[box].UserKeyDown(key::Return, 0);
        f.SpecData[box].UserKeyPress(key::Return);
    }
    ExpectNoProblems();
    const std::vector<DrawOp> texts = Print();
    EXPECT_TRUE(Printed(texts, "Dynamics: Yes     Dive: " + dive + "     Roll: 2     Steer: " + f.SpecData[2].Text()))
        << f.SpecData[2].Text();
    // The caster row: static, moved and change of the first side as the grid shows them, the moved
    // figure apart from the static one.
    const Grid& g = f.Grid1;
    int caster = -1;
    for (int r = 1; r < g.Rows; ++r) {
        if (g.RowShown(r) && Trim(g.TextMatrix(r, 0)).rfind("Caster", 0) == 0) caster = r;
    }
    ASSERT_GT(caster, 27);
    const std::string staticText = Trim(g.TextMatrix(caster, 2));
    const std::string moved = Trim(g.TextMatrix(caster, 3));
    ASSERT_FALSE(moved.empty());
    EXPECT_NE(moved, staticText);
    const DrawOp* title = nullptr;
    for (const DrawOp& op : texts) {
        if (op.text.rfind("Caster", 0) == 0) title = &op;
    }
    ASSERT_NE(title, nullptr);
    std::vector<std::string> row;
    for (const DrawOp& op : texts) {
        if (op.y1 == title->y1 && op.x1 > title->x1 && !Trim(op.text).empty()) row.push_back(op.text);
    }
    ASSERT_GE(row.size(), 4u);
    EXPECT_EQ(row[1], staticText);
    EXPECT_EQ(row[2], moved);
    EXPECT_EQ(row[3], Trim(g.TextMatrix(caster, 4)));
}

// "Dynamic" ticked, a dive over its limit (20 in, 50.8 cm) typed and the Roll box clicked: the dive
// is refused beside its box, which keeps what was typed, and the moved figures stay those of the
// motion in use. The printout names that motion, at rest and after an accepted dive of 5, never the
// refused entry.
TEST_P(DataOnlyPrintTest, TheDynamicsLineNamesTheMotionWorkedAtNotARefusedEntry) {
    OpenExample("Double A-Arm Front");
    FrmMain& f = Main();
    f.Check3D1.UserClick();  // "Dynamic"
    ASSERT_EQ(f.Check3D1.Value(), 1);
    const std::string over = Metric() ? "60" : "25";
    const auto typeDiveAndClickRoll = [&](const std::string& text) {
        f.SpecData[0].UserFocus();
        f.SpecData[0].UserEdit(text);
        f.SpecData[1].UserFocus();
    };
    // The moved camber of the first side (row 37, the Dyn. column).
    const auto movedCamber = [&] { return f.Grid1.TextMatrix(37, 3); };
    for (const std::string worked : {"0", "5"}) {
        SCOPED_TRACE("dive worked at " + worked);
        if (worked != "0") typeDiveAndClickRoll(worked);
        ASSERT_TRUE(f.SpecData[0].Refusal().empty());
        const std::string moved = movedCamber();
        EXPECT_EQ(Val(moved) == Val(f.Grid1.TextMatrix(37, 2)), worked == "0") << moved;
        typeDiveAndClickRoll(over);
        ASSERT_FALSE(f.SpecData[0].Refusal().empty());
        EXPECT_EQ(f.SpecData[0].Text(), over);
        EXPECT_EQ(movedCamber(), moved);
        const std::vector<DrawOp> texts = Print();
        EXPECT_TRUE(Printed(texts, "Dynamics: Yes     Dive: " + worked + "     Roll: 0     Steer: 0"));
        for (const DrawOp& op : texts) EXPECT_EQ(op.text.find("Dive: " + over), std::string::npos) << op.text;
    }
}

// The end's section of the vehicle specs: a double A-arm has no lateral link and no choice of
// where its springs attach; the triangulated four-link has the springs' attachment and no lateral
// link; the four-link with its Panhard bar has both. Every end's section still lists all its ride
// height measurements.
TEST_P(DataOnlyPrintTest, AnEndsSectionListsOnlyWhatItsTypeHas) {
    struct Case {
        const char* example;
        const char* section;
        bool lateralLink;
        bool springsAttach;
    };
    for (const Case& c :
         {Case{"Double A-Arm Front", "Front", false, false}, Case{"Triangulated Four-Link Rear", "Rear", false, true},
          Case{"Four-Link Rear", "Rear", true, true}}) {
        SCOPED_TRACE(c.example);
        OpenExample(c.example);
        // The texts of the end's section, from its title to the next section or the end.
        std::vector<DrawOp> texts;
        bool in = false;
        for (const DrawOp& op : Print()) {
            if (op.text.rfind("Vehicle Specs", 0) == 0)
                in = op.text == std::string("Vehicle Specs, ") + c.section + " Suspension";
            if (in) texts.push_back(op);
        }
        ASSERT_FALSE(texts.empty());
        EXPECT_TRUE(Printed(texts, "SuspType:"));
        EXPECT_EQ(Printed(texts, "Lateral Link:"), c.lateralLink);
        EXPECT_EQ(Printed(texts, "Springs Attach To:"), c.springsAttach);
        EXPECT_TRUE(Printed(texts, "Steering:"));
        EXPECT_TRUE(Printed(texts, "Symetric Chassis (Lt same as Rt):"));
        EXPECT_TRUE(Printed(texts, Metric() ? "Ride Height Meas. #4, cm" : "Ride Height Meas. #4, inches"));
        app_.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Units, DataOnlyPrintTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
