// Four-Link Rear with a point typed straight above or below another, in inches and in metric.
//
// A spring mount on the lower link typed 3 below the link's axle end at the same X: in the side view
// the segment from the mount to the axle end stands upright, and the mount is carried with the link
// as it turns, a quarter turn down from the axle end, exactly as a mount .01 ahead or behind of it
// is carried but for that .01. The spring's moved length, its change and its motion ratio are those
// of the mounts either side of it.
//
// An upper link whose frame end is typed where its axle end is has no length: it locates nothing, so
// the side-view instant centre of its pair, and the anti-squat and swing arm worked from it, have no
// figure: their cells are blank, as for an input left empty, never a figure from the link's point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/conv.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kRearSpringsAttachField = 20 + 30;  // the rear's "Springs Attach To:"
constexpr int kOnTheLowerLink = 0;                // "Lower Link"
constexpr int kLowerLinkAxleEndRow = 6;
constexpr int kSpringMountOnLinkRow = 16;
constexpr int kSpringLengthRow = 28;
constexpr int kMotionRatioRow = 32;

class UprightLinkFiguresTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    double Scale() const { return Metric() ? 2.54 : 1; }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    int RightColumn() { return M().prefs.ViewFromFront == 1 ? 2 : 6; }
    int LeftColumn() { return M().prefs.ViewFromFront == 1 ? 6 : 2; }

    // Four-Link Rear, its rear springs on the lower link when `springsOnLink`, the rear shown with
    // "Dynamic" ticked at a dive of 1 in (2.54 cm), in the units of the parameter.
    void Build(bool springsOnLink, const char* example = "Four-Link Rear") {
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", example);
        ExpectNoProblems();
        if (springsOnLink) {
            FrmHead& head = app_->VehicleSpecsForm();
            app_->VehicleSpecs().Open();
            ASSERT_TRUE(head.Visible());
            ComboBox& list = head.cmbSpecData[kRearSpringsAttachField];
            Control* tab = &list;
            while (tab->Container() != &head.SSTab1) tab = tab->Container();
            head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*tab));
            list.UserFocus();
            list.UserSelect(kOnTheLowerLink);
            head.mnuBack.UserClick();
            ExpectNoProblems();
            ASSERT_FALSE(head.Loaded());
        }
        ASSERT_TRUE(F().Command1[9].Visible());
        F().Command1[9].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 1);
        ExpectNoProblems();
    }
    // "Dynamic" ticked at a dive of 1 in (2.54 cm).
    void Dive() {
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        TextBox& dive = F().SpecData[0];
        dive.UserFocus();
        dive.UserEdit(Metric() ? "2.54" : "1");
        dive.UserKeyPress(key::Return);
        ExpectNoProblems();
    }
    // Out, height and depth of a point row as the grid shows them, on the side whose first column
    // is `col`.
    double Typed(int row, int col, int c) { return Val(Cell(row, col + c)); }
    // Types a point row on both sides (or on the side whose first column is `only`): each side's
    // `from` row moved by `down` and `ahead` (inches).
    void TypeBelow(int row, int from, double down, double ahead, int only = 0) {
        for (int col : {RightColumn(), LeftColumn()}) {
            if (only != 0 && col != only) continue;
            const double out = Typed(from, col, 0), height = Typed(from, col, 1), depth = Typed(from, col, 2);
            TypeInGridCell(row, col, NumText(out));
            TypeInGridCell(row, col + 1, NumText(height - down * Scale()));
            TypeInGridCell(row, col + 2, NumText(depth + ahead * Scale()));
        }
        F().Text3.Visible = false;
        ExpectNoProblems();
    }
    struct Spring {
        std::string moved, change, ratio;
    };
    Spring SpringFigures(int col) {
        return {Cell(kSpringLengthRow, col + 1), Cell(kSpringLengthRow, col + 2), Cell(kMotionRatioRow, col)};
    }
};

INSTANTIATE_TEST_SUITE_P(Units, UprightLinkFiguresTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// By hand, in inches: the frame's spring mount is 20.5 out, 23.39 up, 0 deep; the lower link's axle
// end 21.5 out, 8.96 up, 1 ahead; the mount typed 3 below it, 5.96 up, lies 17.49 from the frame's
// (1 out, 17.43 up and 1 across: the root of 305.8). At a dive of 1 the axle end comes 1 nearer the
// frame and the link turns by a fraction of a degree: the mount below it, carried with it, is 16.49
// from the frame's (16.43 up: the root of 271.9), a change of -1.00 and a ratio of 1.00. (Carried to
// 3 above the axle end, it was 10.46, -7.00 and 7.000.) A mount .01 ahead or behind gives the same
// figures but for that .01.
TEST_P(UprightLinkFiguresTest, AMountStraightBelowTheAxleEndIsCarriedBelowIt) {
    Build(true);
    const double hand[] = {std::sqrt(1 + 17.43 * 17.43 + 1), std::sqrt(1 + 16.43 * 16.43 + 1)};
    Spring upright[2];
    for (const double ahead : {0.0, 0.01, -0.01}) {
        if (F().Check3D1.Value() == 1) F().Check3D1.UserClick();
        TypeBelow(kSpringMountOnLinkRow, kLowerLinkAxleEndRow, 3, ahead);
        Dive();
        for (int i = 0; i < 2; ++i) {
            const int col = i == 0 ? RightColumn() : LeftColumn();
            SCOPED_TRACE(::testing::Message() << "ahead " << ahead << ", column " << col);
            const Spring s = SpringFigures(col);
            EXPECT_NEAR(Val(Cell(kSpringLengthRow, col)), hand[0] * Scale(), 0.011 * Scale());
            EXPECT_NEAR(Val(s.moved), hand[1] * Scale(), 0.03 * Scale());
            EXPECT_NEAR(Val(s.change), -Scale(), 0.03 * Scale());
            EXPECT_NEAR(Val(s.ratio), 1, 0.005);
            if (ahead == 0) {
                upright[i] = s;
                continue;
            }
            // Either side of upright: the same figures but for the .01 it stands off.
            EXPECT_NEAR(Val(s.moved), Val(upright[i].moved), 0.011 * Scale());
            EXPECT_NEAR(Val(s.ratio), Val(upright[i].ratio), 0.0015);
        }
    }
}

// Each upper link's frame end typed where its axle end is, on both sides or on the right only: a
// link of no length locates nothing. Its side's side-view instant centre (height and place), the
// anti-squat and the side-view swing arm are blank, in the grid and in the side's anti-squat caption
// (they read 5006.3 % from the link's own point), never "None"; the other side keeps its figures.
// A frame end a thousandth ahead is a link of no length all the same: its ends are nearer than the
// solve can take a link's direction from.
TEST_P(UprightLinkFiguresTest, AnUpperLinkOfNoLengthLocatesNothing) {
    constexpr int kUpperFrameEndRow = 2, kUpperAxleEndRow = 3;
    constexpr int kCentreRows[] = {48, 49, 54, 60};
    struct Case {
        const char* name;
        bool rightOnly;
        double ahead;
    } const cases[] = {{"both sides", false, 0.0}, {"right side only", true, 0.0}, {"a thousandth off", false, 0.001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(false);
        const bool fromFront = M().prefs.ViewFromFront == 1;
        const std::string shipped = Cell(54, LeftColumn());
        // A thousandth of the unit in use.
        TypeBelow(kUpperFrameEndRow, kUpperAxleEndRow, 0, c.ahead / Scale(), c.rightOnly ? RightColumn() : 0);
        for (const int s : {kRightSide, kLeftSide}) {
            const int col = s == kRightSide ? RightColumn() : LeftColumn();
            const bool noLength = s == kRightSide || !c.rightOnly;
            // The side's anti-squat caption (the camber caption of a solid rear).
            const std::string caption = F().Label10[fromFront ? s + 1 : 4 - s].Caption();
            SCOPED_TRACE(::testing::Message() << "side " << s << ": " << caption);
            for (const int row : kCentreRows) {
                SCOPED_TRACE(::testing::Message() << "row " << row);
                EXPECT_EQ(Cell(row, col).empty(), noLength) << Cell(row, col);
                EXPECT_NE(Cell(row, col), "None");
            }
            if (noLength) {
                EXPECT_EQ(caption, "Anti-Squat, Static     Dyn ");
            } else {
                // The links as shipped on the side not typed.
                const std::string figure = Cell(54, col);
                EXPECT_EQ(figure, shipped);
                EXPECT_EQ(caption.rfind("Anti-Squat, Static " + figure + "%", 0), 0u);
            }
        }
        app_.reset();
    }
}

// The roll centre of a four-link without a lateral bar lies on the roll axis through the crossings
// of the lower links and of the upper links in the top view: an upper link of no length, on either
// side, gives that axis no point and the end no roll centre ("None"), where the right link a thousandth
// long gives one again. With a Panhard bar the roll centre is the bar's, whatever the upper links.
TEST_P(UprightLinkFiguresTest, AnUpperLinkOfNoLengthLeavesARollAxisNoPoint) {
    constexpr int kUpperFrameEndRow = 2, kUpperAxleEndRow = 3, kRollCentreRow = 50;
    const struct {
        const char* example;
        bool rollAxis;
    } examples[] = {{"Triangulated Four-Link Rear", true}, {"Four-Link Rear", false}};
    for (const auto& e : examples) {
        for (const auto& [rightOnly, ahead] : {std::pair{false, 0.0}, std::pair{true, 0.0}, std::pair{true, 0.001}}) {
            SCOPED_TRACE(::testing::Message() << e.example << (rightOnly ? ", right only" : ", both") << ", " << ahead);
            Build(false, e.example);
            const std::string shipped = Cell(kRollCentreRow, 2);
            ASSERT_NE(Val(shipped), 0) << shipped;
            TypeBelow(kUpperFrameEndRow, kUpperAxleEndRow, 0, ahead / Scale(), rightOnly ? RightColumn() : 0);
            const std::string figure = Cell(kRollCentreRow, 2);
            if (e.rollAxis && ahead == 0) {
                EXPECT_EQ(figure, "None");
            } else if (e.rollAxis) {
                EXPECT_NE(figure.find_first_of("0123456789"), std::string::npos) << figure;
            } else {
                EXPECT_EQ(figure, shipped);
            }
            app_.reset();
        }
    }
}

}  // namespace
}  // namespace kv::testing_program
