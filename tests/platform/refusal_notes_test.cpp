// Where a window says the refusals of its boxes, in the control model's geometry, measured with the
// headless metrics (at 8.25 points a character is 82.5 twips wide and a line 198 twips high).
#include "platform/refusal_notes.h"

#include <gtest/gtest.h>

#include <string>

#include "notes_stand_clear.h"
#include "platform/controls.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

using testing_notes::ExpectNotesStandClear;

const FixedTextMetrics kMetrics;

// Four captioned boxes in a frame, the captions filling the frame's width, and two buttons under
// them: the dialog that asks for a graph's scales, with no room anywhere beside its boxes.
class TightForm : public Form {
  public:
    explicit TightForm(Host& host) : Form(host, "frmTight") {
        Width = 5790;
        Height = 2700;
        Frame1.Caption = "Calculated Results";
        Frame1.Move(60, 0, 5535, 1815);
        for (int i = 0; i < 4; ++i) {
            const double top = 300 + i * 375;
            Label& caption = Captions.Add(Frame1, i);
            caption.Caption = "Maximum Horizontal X Value (usually roll)";
            caption.Move(120, top + 30, 4455, 285);
            Boxes.Add(Frame1, i).Move(4680, top, 735, 315);
        }
        Ok.Caption = "OK";
        Ok.Move(60, 1860, 855, 615);
        Auto.Caption = "Turn AutoScaling ON (computer picks scales)";
        Auto.Move(1020, 1860, 4575, 615);
    }
    Frame Frame1{*this, "Frame1"};
    ControlArray<Label> Captions{"Captions"};
    ControlArray<TextBox> Boxes{"Boxes"};
    CommandButton Ok{*this, "Ok"};
    CommandButton Auto{*this, "Auto"};
};

// A box on a roomy window, a second box on its right, a caption under the first, and a third box
// on a tab not shown.
class RoomyForm : public Form {
  public:
    explicit RoomyForm(Host& host) : Form(host, "frmRoomy") {
        Width = 12000;
        Height = 6000;
        Box1.Move(600, 900, 1200, 315);
        Box2.Move(1900, 900, 1200, 315);
        Caption1.Caption = "Spacer Thickness";
        Caption1.Move(600, 1300, 2500, 285);
        Tabs.Move(6000, 3000, 5000, 2500);
        Box3.Move(300, 600, 1200, 315);
        Tabs.Place(Box3, 1);
    }
    TextBox Box1{*this, "Box1"};
    TextBox Box2{*this, "Box2"};
    Label Caption1{*this, "Caption1"};
    TabStrip Tabs{*this, "Tabs"};
    TextBox Box3{Tabs, "Box3"};
};

const std::string kLong =
    "Maximum Horizontal X Value (usually roll or dive): \"1,5\" is not a number: the decimal point is \".\".  Enter "
    "a number between -5000 and  5000 .";

TEST(RefusalNotes, ABoxWithRoomOnItsRightHasItsNoteThereOnOneLineOrAsWideAsTheRoomAllows) {
    ScriptedHost host;
    RoomyForm form(host);
    form.Box2.Refusal = "Dive = 99.";
    RefusalNotes placed = ExpectNotesStandClear(form, kMetrics);
    ASSERT_EQ(placed.notes.size(), 1u);
    // Right of its box, level with it; ten characters and the padding on one line, the line with
    // the pixel (15 twips) the screen may lay it out taller.
    EXPECT_EQ(placed.notes[0].box, &form.Box2);
    EXPECT_EQ(placed.notes[0].lines, std::vector<std::string>{"Dive = 99."});
    EXPECT_DOUBLE_EQ(placed.notes[0].area.left, 1900 + 1200 + 60);
    EXPECT_DOUBLE_EQ(placed.notes[0].area.top, 900);
    EXPECT_DOUBLE_EQ(placed.notes[0].area.width, 10 * 82.5 + 2 * kNotePadding + 30);
    EXPECT_DOUBLE_EQ(placed.notes[0].area.height, 198 + 15 + 2 * kNotePadding + 30);
    EXPECT_EQ(placed.addedHeight, 0);

    // The long refusal wraps at the widest width a note tries (3300 twips, 38 characters a line).
    form.Box2.Refusal = kLong;
    placed = ExpectNotesStandClear(form, kMetrics);
    ASSERT_EQ(placed.notes.size(), 1u);
    EXPECT_DOUBLE_EQ(placed.notes[0].area.width, 3300);
    EXPECT_EQ(placed.notes[0].lines.front(), "Maximum Horizontal X Value (usually");
    EXPECT_EQ(placed.notes[0].lines.size(), 4u);
}

// The box on the left has its neighbour on its right and a caption under it: its note goes above
// it; the note of the neighbour, on its right, clear of the first note.
TEST(RefusalNotes, ANoteStandsClearOfTheNextBoxTheCaptionsAndTheOtherNotes) {
    ScriptedHost host;
    RoomyForm form(host);
    form.Box1.Refusal = "Row = 9.  Value must be between  0 and  3 .";
    form.Box2.Refusal = "Dive = 99.  Value must be between  0 and  20 .";
    form.Box3.Refusal = "On a tab not shown: no note.";
    const RefusalNotes placed = ExpectNotesStandClear(form, kMetrics);
    ASSERT_EQ(placed.notes.size(), 2u);
    const NoteArea& first = placed.notes[0].area;
    EXPECT_EQ(placed.notes[0].box, &form.Box1);
    EXPECT_LE(first.Bottom(), 900 - 60);  // above its box
    EXPECT_EQ(placed.notes[1].box, &form.Box2);
    EXPECT_GE(placed.notes[1].area.left, 1900 + 1200);  // on its box's right

    form.Tabs.UserSelectTab(1);
    EXPECT_EQ(ExpectNotesStandClear(form, kMetrics).notes.size(), 3u);
}

// Graph Scales with three refusals: no place beside the boxes is clear, so the window adds room
// under its buttons, where the three notes stand one under another, each whole.
TEST(RefusalNotes, WhereNoPlaceBesideTheBoxesIsClearTheWindowAddsRoomUnderItsControls) {
    ScriptedHost host;
    TightForm form(host);
    form.Boxes[0].Refusal = kLong;
    form.Boxes[1].Refusal = "Minimum Horizontal X Value (usually roll or dive): \"abc\" is not a number.";
    form.Boxes[2].Refusal = "Maximum Calculated Vertical Y Value: \"3/0\" is not a number.";
    const RefusalNotes placed = ExpectNotesStandClear(form, kMetrics);
    ASSERT_EQ(placed.notes.size(), 3u);
    double below = 1860 + 615;  // under the buttons
    for (const RefusalNote& n : placed.notes) {
        EXPECT_GE(n.area.top, below + 60);
        EXPECT_GE(n.area.left, 60);
        EXPECT_LE(n.area.Right(), form.Width - 60);
        below = n.area.Bottom();
    }
    EXPECT_DOUBLE_EQ(placed.addedHeight, below + 60 - form.Height);
    EXPECT_EQ(placed.addedWidth, 0);

    // The refusals mended, the window gives the room back.
    for (int i = 0; i < 3; ++i) form.Boxes[i].Refusal = "";
    const RefusalNotes none = PlaceRefusalNotes(form, kMetrics);
    EXPECT_TRUE(none.notes.empty());
    EXPECT_EQ(none.addedHeight, 0);
}

// A box with a box on every side (as a grid's cell editor stands among the cells), on a window with
// room a little way above them: the note goes there, nearer than the room under the controls.
class BoxedInForm : public Form {
  public:
    explicit BoxedInForm(Host& host) : Form(host, "frmBoxedIn") {
        Width = 9000;
        Height = 6000;
        Grid1.Move(0, 2500, 9000, 3500);
        Cell.Move(3000, 2800, 1200, 315);
    }
    Grid Grid1{*this, "Grid1"};
    TextBox Cell{*this, "Cell"};
};

TEST(RefusalNotes, ABoxWithNoRoomBesideItHasItsNoteAtTheNearestClearPlace) {
    ScriptedHost host;
    BoxedInForm form(host);
    form.Cell.Refusal = "Rt Height (Y) for : \"abc\" is not a number.";
    const RefusalNotes placed = ExpectNotesStandClear(form, kMetrics);
    ASSERT_EQ(placed.notes.size(), 1u);
    const NoteArea& a = placed.notes[0].area;
    // Above the grid, over the cell's column, within the window: nothing added.
    EXPECT_LE(a.Bottom(), 2500 - 30);
    EXPECT_GE(a.Bottom(), 2500 - 30 - 120);
    EXPECT_LT(a.left, 4200);
    EXPECT_GT(a.Right(), 3000);
    EXPECT_EQ(placed.addedHeight, 0);
}

// A word wider than the window: the note is as wide as the word and the window widens for it.
TEST(RefusalNotes, ANoteWiderThanTheWindowWidensIt) {
    ScriptedHost host;
    TightForm form(host);
    form.Boxes[3].Refusal = "File: \"" + std::string(80, 'x') + "\" is not a number.";
    const RefusalNotes placed = ExpectNotesStandClear(form, kMetrics);
    ASSERT_EQ(placed.notes.size(), 1u);
    EXPECT_GT(placed.addedWidth, 0);
    EXPECT_EQ(placed.notes[0].lines.size(), 3u);
}

TEST(RefusalNotes, TheShownAreaOfAControlIsOnItsFormWithinItsContainers) {
    ScriptedHost host;
    TightForm form(host);
    const NoteArea a = ShownArea(form.Boxes[1]);
    EXPECT_DOUBLE_EQ(a.left, 60 + 4680);
    EXPECT_DOUBLE_EQ(a.top, 0 + 675);
    EXPECT_DOUBLE_EQ(a.width, 735);
    // Beyond its frame's right edge it is cut off; a hidden frame hides it.
    form.Boxes[1].Left = 5200;
    EXPECT_DOUBLE_EQ(ShownArea(form.Boxes[1]).width, 5535 - 5200);
    form.Frame1.Visible = false;
    EXPECT_EQ(ShownArea(form.Boxes[1]).width, 0);
}

TEST(RefusalNotes, WrappedLinesBreakAtBlanksAndKeepTheTextsOwnBreaks) {
    const FontSpec font;  // 82.5 twips a character
    EXPECT_EQ(WrappedLines(kMetrics, font, "one two three\r\nfour", 8 * 82.5),
              (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_EQ(WrappedLineCount(kMetrics, font, "one two three\r\nfour", 8 * 82.5), 3);
    EXPECT_EQ(WrappedLines(kMetrics, font, "", 100), std::vector<std::string>{""});
}

}  // namespace
}  // namespace kv
