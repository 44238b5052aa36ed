// Where a window beside the person's work (a tip) goes: never over a control the person may click
// or type into.
#include "platform/clear_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

// A window with one control of every kind, a frame that can be hidden, and a tab strip whose second
// tab holds a box.
class EveryKindForm : public Form {
  public:
    explicit EveryKindForm(Host& host) : Form(host, "frmEveryKind") { Tabs.Place(OnSecondTab, 1); }
    TextBox Text1{*this, "Text1"};
    ComboBox Combo1{*this, "Combo1"};
    ListBox List1{*this, "List1"};
    Grid Grid1{*this, "Grid1"};
    FileListBox File1{*this, "File1"};
    Label Label1{*this, "Label1"};
    CommandButton Command1{*this, "Command1"};
    CheckBox Check1{*this, "Check1"};
    PictureBox Picture1{*this, "Picture1"};
    Frame Frame1{*this, "Frame1"};
    TextBox InFrame{Frame1, "InFrame"};
    TabStrip Tabs{*this, "Tabs"};
    TextBox OnSecondTab{Tabs, "OnSecondTab"};
    OptionButton Option1{*this, "Option1"};
    HScrollBar HScroll1{*this, "HScroll1"};
    SpinButton Spin1{*this, "Spin1"};
    Label Tab1{*this, "Tab1"};  // a tab drawn as a label: it answers a click
};

TEST(ClearPlace, ABoxAListOrAGridShownAndEnabledTakesEntriesAndNothingElseDoes) {
    ScriptedHost host;
    EveryKindForm form(host);
    struct Case {
        const Control* control;
        bool takes;
    };
    const Case shown[] = {
        {&form.Text1, true},   {&form.Combo1, true},    {&form.List1, true},   {&form.Grid1, true},
        {&form.File1, true},   {&form.InFrame, true},   {&form.Label1, false}, {&form.Command1, false},
        {&form.Check1, false}, {&form.Picture1, false}, {&form.Frame1, false}, {&form.OnSecondTab, false},
    };
    for (const Case& c : shown) EXPECT_EQ(TakesEntries(*c.control), c.takes) << c.control->FullName();
    // Hidden, disabled, in a hidden frame, on a tab not shown: none takes entries.
    form.Text1.Visible = false;
    form.Grid1.Enabled = false;
    form.Frame1.Visible = false;
    EXPECT_FALSE(TakesEntries(form.Text1));
    EXPECT_FALSE(TakesEntries(form.Grid1));
    EXPECT_FALSE(TakesEntries(form.InFrame));
    form.Tabs.UserSelectTab(1);
    EXPECT_TRUE(TakesEntries(form.OnSecondTab));
    // A window that takes no input (under a modal one) has none to take.
    form.Enabled = false;
    EXPECT_FALSE(TakesEntries(form.Combo1));
}

// A tip stands clear of every control the person clicks, enabled or not; a picture, a frame and a
// label that only shows its text are no such control, nor is one hidden.
TEST(ClearPlace, EveryControlThePersonClicksIsStoodClearOf) {
    ScriptedHost host;
    EveryKindForm form(host);
    form.Tab1.OnClick = [] {};
    form.Command1.Enabled = false;
    struct Case {
        const Control* control;
        bool clicked;
    };
    const Case shown[] = {
        {&form.Text1, true},        {&form.Combo1, true},  {&form.List1, true},     {&form.Grid1, true},
        {&form.File1, true},        {&form.InFrame, true}, {&form.Command1, true},  {&form.Check1, true},
        {&form.Option1, true},      {&form.Tabs, true},    {&form.HScroll1, true},  {&form.Spin1, true},
        {&form.Tab1, true},         {&form.Label1, false}, {&form.Picture1, false}, {&form.Frame1, false},
        {&form.OnSecondTab, false},
    };
    for (const Case& c : shown) EXPECT_EQ(TakesClicks(*c.control), c.clicked) << c.control->FullName();
    form.Check1.Visible = false;
    form.Frame1.Visible = false;
    EXPECT_FALSE(TakesClicks(form.Check1));
    EXPECT_FALSE(TakesClicks(form.InFrame));
}

// A 1600 x 1000 screen; a tip 440 x 180 standing at 130, 390, over the rows of a grid that fills the
// left of the main window (20..680 x 360..960), the cell editor in its first row, the motion
// boxes along the top.
TEST(ClearPlace, ATipGoesToTheNearestPlaceOnTheScreenOverNoAreaOrStaysWhereNoneIsUnder) {
    const ScreenArea screen{0, 0, 1600, 1000};
    const ScreenArea grid{20, 360, 660, 600};
    const ScreenArea editor{240, 375, 86, 16};
    const ScreenArea motion{440, 45, 330, 20};
    const ScreenArea tip{130, 390, 440, 180};
    constexpr int kGap = 6;
    struct Case {
        const char* what;
        ScreenArea window;
        std::vector<ScreenArea> clearOf;
        std::optional<ScreenArea> place;
    };
    const Case cases[] = {
        {"over none: where it stands", tip, {motion}, tip},
        // Above the grid (180 + 6 above its top edge: 174 up) is nearer than right of it (556 across).
        {"over the grid's rows: above the grid", tip, {grid, editor, motion}, ScreenArea{130, 174, 440, 180}},
        // A box in the way along the whole top of the screen above the tip: above the grid, past
        // the box's right edge (476 across, 216 up), is nearer than right of the grid (556 across).
        {"a box in the way above: above the grid past the box",
         tip,
         {grid, editor, ScreenArea{100, 0, 500, 200}},
         ScreenArea{606, 174, 440, 180}},
        // With the room above the grid taken as well: right of the grid, level with where it stood.
        {"no room above the grid: beside it",
         tip,
         {grid, editor, ScreenArea{0, 0, 1600, 200}},
         ScreenArea{686, 390, 440, 180}},
        // Half off the screen's bottom and over nothing: kept where it stands, the screen's business
        // being the window's opening place, not this.
        {"over nothing, partly off the screen",
         ScreenArea{1300, 900, 440, 180},
         {grid},
         ScreenArea{1300, 900, 440, 180}},
        // Its nearest clear place would leave the screen: the nearest that does not.
        {"clear place only inside the screen",
         ScreenArea{1000, 820, 440, 180},
         {ScreenArea{900, 800, 700, 200}},
         ScreenArea{1000, 614, 440, 180}},
        {"no room anywhere", tip, {ScreenArea{0, 0, 1600, 900}, ScreenArea{0, 850, 1600, 150}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ScreenArea> place = PlaceClearOf(c.window, screen, c.clearOf, kGap);
        ASSERT_EQ(place.has_value(), c.place.has_value());
        if (!place) continue;
        EXPECT_EQ(*place, *c.place) << place->left << ", " << place->top;
        for (const ScreenArea& a : c.clearOf) EXPECT_FALSE(place->Overlaps(a));
    }
}

}  // namespace
}  // namespace kv
