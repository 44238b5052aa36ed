// A suspension type changed in the Vehicle Specs window whose new type works out rows from others:
// where those rows hold other figures than the person typed, Back asks first, naming them, with No
// the default. No keeps the window, the type and every row; Yes takes the type and the rows are
// worked out at once. In inches and in centimetres.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/suspension_type.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

constexpr int kTypeField = 16;
constexpr int kSpringsField = 4;
constexpr int kRearOffset = 30;

// The point rows the cases touch, both sides: grid rows 1 to 16.
constexpr int kLastRow = 16;
using GridRows = std::array<std::array<std::string, 8>, kLastRow + 1>;

class TypeChangeRowsTest : public testing_program::ProgramTest {
  protected:
    FrmMain& F() { return app_->Main(); }
    FrmHead& Head() { return app_->VehicleSpecsForm(); }
    GridRows Grid() {
        GridRows rows;
        for (int row = 1; row <= kLastRow; ++row) {
            for (int col = 2; col <= 8; ++col) rows[row][col - 1] = Trim(F().Grid1.TextMatrix(row, col));
        }
        return rows;
    }
    // Out, height and depth of the right side of grid row `row`.
    std::vector<std::string> Right(int row) {
        const int first = app_->TheModel().prefs.ViewFromFront == 1 ? 2 : 6;
        return {Trim(F().Grid1.TextMatrix(row, first)), Trim(F().Grid1.TextMatrix(row, first + 1)),
                Trim(F().Grid1.TextMatrix(row, first + 2))};
    }
    std::vector<std::string> Left(int row) {
        const int first = app_->TheModel().prefs.ViewFromFront == 1 ? 6 : 2;
        return {Trim(F().Grid1.TextMatrix(row, first)), Trim(F().Grid1.TextMatrix(row, first + 1)),
                Trim(F().Grid1.TextMatrix(row, first + 2))};
    }
    // Vehicle Specs from the menu, item `item` of list `field` chosen on its tab.
    void Choose(int field, int item) {
        FrmHead& head = Head();
        if (!head.Loaded()) {
            F().UserActivate();
            F().mnuVehicle.UserClick();
        }
        ASSERT_TRUE(head.Visible());
        ChooseInSpecList(head, field, item);
    }
    // Back; the window closes and the main window shows the suspension again.
    void BackAndClosed() {
        Head().mnuBack.UserClick();
        ExpectNoProblems();
        ASSERT_FALSE(Head().Loaded());
        F().UserActivate();
    }
    int EndType(int end) {
        return CInt(Val(app_->TheModel().specs.SpecText[kHeadFirstCell + kTypeField + kRearOffset * end]));
    }
};

struct TypeCase {
    const char* example;
    int end;
    int type;
    int springs;  // -1: as it stands
    // What the question names (or, for the "3 Link" one, says).
    const char* named;
    std::vector<int> gridRows;  // rows worked out anew
    bool binds;                 // the new type binds at these points
};

// Every type that works rows out from others, from a suspension whose rows hold other figures.
const TypeCase kCases[] = {
    {"Triangulated Four-Link Rear",
     1,
     kTypeLadderBarsPanhard,
     -1,
     "\rRear: Upper Link, Frame End; Upper Link, Axle End\r",
     {2, 3},
     true},
    {"Triangulated Four-Link Rear",
     1,
     kTypeLeafSpringsPanhard,
     -1,
     "\rRear: Upper Link, Frame End; Upper Link, Axle End\r",
     {2, 3},
     true},
    // The four-link's rows taken as a trailing arm's or an independent rear's: its toe links bind
    // once the arm moves.
    {"Triangulated Four-Link Rear", 1, kTypeTrailingArm, -1, "\rRear: Lower Link, Frame End", {5}, true},
    {"Triangulated Four-Link Rear", 1, kTypeIndependentRear, -1, "\rRear: Upper Link, Axle End", {3}, true},
    {"Triangulated Four-Link Rear", 1, kTypeThreeLinkUpperLeft, -1, "'3 Link'", {2, 3}, true},
    {"Independent Rear",
     1,
     kTypeTrailingArm,
     -1,
     "\rRear: Lower Arm Pivot, Forward; Toe Link, Outer End\r",
     {5, 8},
     false},
    {"Independent Rear", 1, kTypeLadderBarsPanhard, -1, "\rRear: Upper Arm Pivot\r", {2}, false},
    {"Double A-Arm Front",
     0,
     kTypeStrut,
     1,
     "\rFront: Spring Mount, Frame; Spring Mount, Lower Arm\r",
     {15, 16},
     false},
};

// Each case: the question, answered by Enter (its default, No): the window stays with the type
// and springs as they were, and Back again closes it without a word, every row as it was. Then
// Yes: the rows named are worked out anew on the screen.
TEST_F(TypeChangeRowsTest, ATypeThatReplacesTypedRowsAsksFirstAndNoKeepsThem) {
    for (const bool metric : {false, true}) {
        for (const TypeCase& c : kCases) {
            SCOPED_TRACE(std::string(metric ? "cm, " : "in, ") + c.example + " to type " + std::to_string(c.type));
            UseDataFolder(temp_.path() / (std::string(metric ? "m" : "i") + std::to_string(&c - kCases)));
            ShowExample(c.example, c.end, metric);
            const int typeField = kTypeField + kRearOffset * c.end;
            const int springsField = kSpringsField + kRearOffset * c.end;
            const int typeBefore = EndType(c.end);
            const GridRows before = Grid();

            Choose(typeField, c.type);
            int springsShown = -1;
            if (c.springs >= 0) {
                springsShown = Head().cmbSpecData[springsField].ListIndex();
                Choose(springsField, c.springs);
            }
            host_.ExpectMessageEnter(c.named);
            Head().mnuBack.UserClick();
            ExpectNoProblems();
            ASSERT_FALSE(host_.Prompts().empty());
            const Prompt& asked = host_.Prompts().back();
            EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
            EXPECT_EQ(asked.defaultButton, 2);
            EXPECT_EQ(asked.title, IsThreeLink(c.type) ? "Erase Some Measurements?" : "Replace Some Measurements?");
            ASSERT_TRUE(Head().Loaded());
            EXPECT_EQ(Head().cmbSpecData[typeField].ListIndex(), typeBefore);
            if (c.springs >= 0) {
                EXPECT_EQ(Head().cmbSpecData[springsField].ListIndex(), springsShown);
            }
            const std::size_t asks = host_.Prompts().size();
            BackAndClosed();
            EXPECT_EQ(host_.Prompts().size(), asks);
            EXPECT_EQ(EndType(c.end), typeBefore);
            EXPECT_EQ(Grid(), before);

            Choose(typeField, c.type);
            if (c.springs >= 0) Choose(springsField, c.springs);
            host_.ExpectMessage(c.named, MsgAnswer::Yes);
            if (c.binds) host_.ExpectMessage("'Binding' conditions", MsgAnswer::Ok);
            BackAndClosed();
            EXPECT_EQ(EndType(c.end), c.type);
            const GridRows after = Grid();
            for (int row : c.gridRows) EXPECT_NE(after[row], before[row]) << "grid row " << row;
            app_.reset();
        }
    }
}

// The case as a person meets it: the upper links typed 17, 17.5, 16 and 7.5, 18, .5 on the rear of
// the triangulated four-link. Ladder bars, Yes: they are worked out from the lower links (their
// height 4 in, 10.16 cm, above them). Leaf springs then work the same rows out alike and ask
// nothing; the four-link again asks nothing and the rows stay as the person took them.
TEST_F(TypeChangeRowsTest, TheUpperLinksAreReplacedOnlyWhenThePersonSaysYes) {
    using Texts = std::vector<std::string>;
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "cm" : "in");
        UseDataFolder(temp_.path() / (metric ? "m" : "i"));
        ShowExample("Triangulated Four-Link Rear", 1, metric);
        const int typeField = kTypeField + kRearOffset;
        const Texts frame = metric ? Texts{"43.18", "44.45", "40.64"} : Texts{"17", "17.5", "16"};
        const Texts axle = metric ? Texts{"19.05", "45.72", "1.27"} : Texts{"7.5", "18", ".5"};
        const Texts frameThen = metric ? Texts{"55.88", "26.67", "55.88"} : Texts{"22", "10.5", "22"};
        const Texts axleThen = metric ? Texts{"55.88", "33.02", "-1.27"} : Texts{"22", "13", "-.5"};
        ASSERT_EQ(Right(2), frame);
        ASSERT_EQ(Right(3), axle);

        Choose(typeField, kTypeLadderBarsPanhard);
        host_.ExpectMessage("worked out from other points", MsgAnswer::No);
        Head().mnuBack.UserClick();
        ExpectNoProblems();
        ASSERT_TRUE(Head().Loaded());
        BackAndClosed();
        EXPECT_EQ(Right(2), frame);
        EXPECT_EQ(Right(3), axle);
        EXPECT_EQ(Left(2), frame);
        EXPECT_EQ(Left(3), axle);

        Choose(typeField, kTypeLadderBarsPanhard);
        host_.ExpectMessage("worked out from other points", MsgAnswer::Yes)
            .ExpectMessage("'Binding' conditions", MsgAnswer::Ok);
        BackAndClosed();
        for (const int type : {static_cast<int>(kTypeLeafSpringsPanhard), static_cast<int>(kTypeFourLink)}) {
            Choose(typeField, type);
            BackAndClosed();
            EXPECT_EQ(EndType(1), type);
            EXPECT_EQ(Right(2), frameThen);
            EXPECT_EQ(Right(3), axleThen);
            EXPECT_EQ(Left(2), frameThen);
            EXPECT_EQ(Left(3), axleThen);
        }
        app_.reset();
    }
}

// The type changed and the help window opened from the Vehicle Specs window, then the main window
// taken while it is up: the suspension keeps its type and its upper links until the person answers
// the question, which Back asks when the window is taken again, the new type still shown in it.
TEST_F(TypeChangeRowsTest, AWindowOpenedFromTheSpecsTakesNoTypeUnasked) {
    using Texts = std::vector<std::string>;
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "cm" : "in");
        UseDataFolder(temp_.path() / (metric ? "m" : "i"));
        ShowExample("Triangulated Four-Link Rear", 1, metric);
        const int typeField = kTypeField + kRearOffset;
        const Texts frame = metric ? Texts{"43.18", "44.45", "40.64"} : Texts{"17", "17.5", "16"};
        Choose(typeField, kTypeLadderBarsPanhard);
        Head().mnuHelp.UserClick();
        F().UserActivate();
        ExpectNoProblems();
        EXPECT_EQ(EndType(1), kTypeFourLink);
        EXPECT_EQ(Right(2), frame);
        F().mnuVehicle.UserClick();
        ASSERT_TRUE(Head().Visible());
        EXPECT_EQ(Head().cmbSpecData[typeField].ListIndex(), kTypeLadderBarsPanhard);
        host_.ExpectMessageEnter("worked out from other points");
        Head().mnuBack.UserClick();
        ExpectNoProblems();
        ASSERT_TRUE(Head().Loaded());
        BackAndClosed();
        EXPECT_EQ(EndType(1), kTypeFourLink);
        EXPECT_EQ(Right(2), frame);
        app_.reset();
    }
}

// A change of type answered No, whether Back or a click on the main window asked: the window stays,
// active, with the type as it was, and the suspension is marked changed only if it was before the
// pick (a wheelbase typed first); Back then closes it and the mark stays so.
TEST_F(TypeChangeRowsTest, ATypeChangeAnsweredNoKeepsTheWindowAndTheChangeMarkOfBeforeThePick) {
    enum class Way { Back, MainWindowClicked };
    for (const bool typedFirst : {false, true}) {
        for (const Way way : {Way::Back, Way::MainWindowClicked}) {
            SCOPED_TRACE(std::string(typedFirst ? "wheelbase typed first, " : "") +
                         (way == Way::Back ? "Back" : "main window clicked"));
            UseDataFolder(temp_.path() / ("mark" + std::to_string(typedFirst) + std::to_string(static_cast<int>(way))));
            ShowExample("Independent Rear", 1, false);
            const Specs& specs = app_->TheModel().specs;
            F().mnuVehicle.UserClick();
            ASSERT_TRUE(Head().Visible());
            ASSERT_EQ(specs.SpecsChanged, 0);
            if (typedFirst) {
                TextBox& wheelbase = Head().SpecData[2];
                Control* tab = &wheelbase;
                while (tab->Container() != &Head().SSTab1) tab = tab->Container();
                Head().SSTab1.UserSelectTab(Head().SSTab1.PageOf(*tab));
                wheelbase.UserFocus();
                wheelbase.UserEdit("112");
                wheelbase.UserKeyDown(key::Tab, 0);
                ASSERT_EQ(specs.SpecsChanged, 1);
            }
            const std::int16_t marked = specs.SpecsChanged;
            Choose(kTypeField + kRearOffset, kTypeTrailingArm);
            ASSERT_EQ(specs.SpecsChanged, 1);
            host_.ExpectMessage("\rRear: Lower Arm Pivot, Forward", MsgAnswer::No);
            if (way == Way::Back) {
                Head().mnuBack.UserClick();
            } else {
                F().UserActivate();
            }
            ExpectNoProblems();
            ASSERT_TRUE(Head().Loaded());
            EXPECT_TRUE(Head().Visible());
            EXPECT_EQ(host_.ActiveForm(), &Head());
            EXPECT_EQ(Head().cmbSpecData[kTypeField + kRearOffset].ListIndex(), kTypeIndependentRear);
            EXPECT_EQ(specs.SpecsChanged, marked);
            BackAndClosed();
            EXPECT_EQ(EndType(1), kTypeIndependentRear);
            EXPECT_EQ(specs.SpecsChanged, marked);
            app_.reset();
        }
    }
}

}  // namespace
}  // namespace kv
