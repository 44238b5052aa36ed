// The headless control model driven the way the GUI drives it: a small form with every kind of
// control, its handlers called through the User... entry points, and the resulting states checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/scripted_host.h"
#include "temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

int FaultOf(auto&& f) {
    try {
        f();
    } catch (const RunFault& e) {
        return e.number();
    }
    return 0;
}

// Every kind of control, its handlers logging what ran.
class TestForm : public Form {
  public:
    explicit TestForm(Host& host) : Form(host, "frmTest") {
        Caption = "Test";
        OnLoad = [this] { log.push_back("Load"); };
        OnResize = [this] { log.push_back("Resize"); };
        OnActivate = [this] { log.push_back("Activate"); };
        OnDeactivate = [this] { log.push_back("Deactivate"); };
        OnQueryUnload = [this](int& cancel, int mode) {
            log.push_back("QueryUnload " + std::to_string(mode));
            cancel = refuseUnload ? 1 : 0;
        };
        OnUnload = [this](int&) { log.push_back("Unload"); };
        OnKeyDown = [this](int& key, int) {
            log.push_back("Form KeyDown " + std::to_string(key));
            if (key == key::F1) key = 0;
        };

        mnuSep.Caption = "-";
        mnuUnits.Caption = "&Metric";
        mnuUnits.Shortcut = "Ctrl+M";
        mnuOpen.OnClick = [this] { log.push_back("mnuOpen"); };
        mnuUnits.OnClick = [this] { mnuUnits.Checked = !mnuUnits.Checked; };

        Option1.Wire([this](OptionButton& o) {
            o.OnClick = [this, &o] { log.push_back("Option1 " + std::to_string(o.Index())); };
        });
        Option2.OnClick = [this] { log.push_back("Option2"); };
        Combo1.Wire([this](ComboBox& c) {
            c.OnClick = [this, &c] {
                log.push_back("Combo1 " + std::to_string(c.Index()) + " " + std::to_string(c.ListIndex));
            };
        });
        List1.OnClick = [this] { log.push_back("List1 " + std::to_string(List1.ListIndex)); };
        Check1.OnClick = [this] { log.push_back("Check1 " + std::to_string(Check1.Value)); };
        Text1.OnChange = [this] { log.push_back("Text1 Change"); };
        Text1.OnLostFocus = [this] { log.push_back("Text1 LostFocus"); };
        Text1.OnGotFocus = [this] { log.push_back("Text1 GotFocus"); };
        Text1.OnKeyDown = [this](int& key, int) { log.push_back("Text1 KeyDown " + std::to_string(key)); };
        Text1.OnKeyPress = [](int& ascii) {
            if (ascii == key::Return) ascii = 0;  // Enter swallowed
        };
        Command1.Caption = "OK";
        Command1.Default = true;
        Command1.OnClick = [this] { log.push_back("Command1"); };
        Command2.Caption = "Cancel";
        Command2.Cancel = true;
        Command2.OnClick = [this] { log.push_back("Command2"); };
        Grid1.OnMouseDown = [this](int, int, double x, double y) {
            log.push_back("Grid1 MouseDown " + NumText(x) + " " + NumText(y) + " cell " + std::to_string(Grid1.Row) +
                          "," + std::to_string(Grid1.Col));
        };
        Grid1.OnClick = [this] { log.push_back("Grid1 Click"); };
        HScroll1.OnChange = [this] { log.push_back("HScroll1 Change " + std::to_string(HScroll1.Value)); };
        HScroll1.OnScroll = [this] { log.push_back("HScroll1 Scroll " + std::to_string(HScroll1.Value)); };
        Spin1.OnSpinUp = [this] { log.push_back("Spin1 up"); };
        Spin1.OnSpinDown = [this] { log.push_back("Spin1 down"); };
        SSTab1.OnClick = [this] {
            log.push_back("SSTab1 " + std::to_string(SSTab1.PreviousTab()) + ">" + std::to_string(SSTab1.Tab));
        };
        SSTab1.Place(TabLabel1, 1);
        Timer1.OnTimer = [this] { log.push_back("Timer1"); };
        Picture1.OnMouseDown = [this](int, int, double x, double y) {
            log.push_back("Picture1 " + NumText(x) + " " + NumText(y));
        };
    }

    Menu mnuFile{*this, "mnuFile"};
    Menu mnuOpen{mnuFile, "mnuOpen"};
    Menu mnuSep{mnuFile, "mnuSep"};
    Menu mnuUnits{mnuFile, "mnuUnits"};
    Frame Frame1{*this, "Frame1"};
    ControlArray<OptionButton> Option1{Frame1, "Option1", 0, 2};
    ControlArray<ComboBox> Combo1{Frame1, "Combo1", {1, 2, 11}};
    OptionButton Option2{*this, "Option2"};
    ControlArray<Label> Label10{*this, "Label10", {0, 3, 8}};
    TextBox Text1{*this, "Text1"};
    ListBox List1{*this, "List1"};
    CheckBox Check1{*this, "Check1"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command2{*this, "Command2"};
    Grid Grid1{*this, "Grid1"};
    PictureBox Picture1{*this, "Picture1"};
    HScrollBar HScroll1{*this, "HScroll1"};
    SpinButton Spin1{*this, "Spin1"};
    TabStrip SSTab1{*this, "SSTab1"};
    TextBox TabText0{SSTab1, "TabText0"};
    Label TabLabel1{SSTab1, "TabLabel1"};
    Timer Timer1{*this, "Timer1"};
    DriveListBox Drive1{*this, "Drive1"};
    DirListBox Dir1{*this, "Dir1"};
    FileListBox File1{*this, "File1"};
    LineControl Line1{*this, "Line1"};
    Shape Shape1{*this, "Shape1"};

    std::vector<std::string> log;
    bool refuseUnload = false;
};

class ControlsTest : public ::testing::Test {
  protected:
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(form.log);
        return out;
    }
    ScriptedHost host;
    TestForm form{host};
};

using Log = std::vector<std::string>;

TEST_F(ControlsTest, FormListsEveryControlWithKindContainerAndIndex) {
    const auto& controls = form.Controls();
    ASSERT_EQ(controls.size(), 33u);
    EXPECT_EQ(controls[0]->Kind(), ControlKind::Menu);
    EXPECT_EQ(controls[0]->Container(), &form);
    EXPECT_EQ(controls[1]->Container(), &form.mnuFile);
    EXPECT_EQ(form.mnuFile.Items(), (std::vector<Menu*>{&form.mnuOpen, &form.mnuSep, &form.mnuUnits}));

    Control* combo = form.FindControl("Combo1", 11);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Kind(), ControlKind::ComboBox);
    EXPECT_EQ(combo->Container(), &form.Frame1);
    EXPECT_EQ(combo->FullName(), "Combo1(11)");
    EXPECT_EQ(&combo->ParentForm(), &form);
    EXPECT_EQ(form.FindControl("Combo1", 3), nullptr);

    // Properties can be listed and read without knowing the control's type.
    const PropertyBase* caption = form.Command2.FindProperty("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), "Cancel");
    EXPECT_NE(form.Grid1.DumpProperties().find("FixedRows=1\n"), std::string::npos);
    EXPECT_NE(form.Label10[8].DumpProperties().find("Visible=True\n"), std::string::npos);
}

TEST_F(ControlsTest, ChangesAreCountedForTheRenderer) {
    const auto before = form.Changes();
    const auto labelRevision = form.Label10[3].Revision();
    const auto textRevision = form.Text1.Revision();

    form.Label10[3].Caption = "Toe";
    EXPECT_GT(form.Label10[3].Revision(), labelRevision);
    EXPECT_GT(form.Changes(), before);
    EXPECT_EQ(form.Text1.Revision(), textRevision);

    // Assigning the value a property already has is no change.
    const auto after = form.Changes();
    form.Label10[3].Caption = "Toe";
    EXPECT_EQ(form.Changes(), after);

    // List content and drawings count too; adding a control changes the structure.
    form.List1.AddItem("a");
    EXPECT_GT(form.Changes(), after);
    const auto structure = form.StructureRevision();
    form.Label10.Load(9);
    EXPECT_GT(form.StructureRevision(), structure);
}

TEST_F(ControlsTest, FormLifeCycleEventsInOrder) {
    TestForm other(host);
    form.Show();
    EXPECT_EQ(TakeLog(), (Log{"Load", "Resize", "Activate"}));
    EXPECT_EQ(host.ActiveForm(), &form);

    other.Show();
    EXPECT_EQ(TakeLog(), (Log{"Deactivate"}));
    EXPECT_EQ(other.log, (Log{"Load", "Resize", "Activate"}));
    other.Hide();
    EXPECT_EQ(TakeLog(), (Log{"Activate"}));
    EXPECT_EQ(host.ActiveForm(), &form);

    form.Width = 6000;  // a change of size from code raises Resize
    form.UserSetWindowState(kWindowMinimized);
    EXPECT_EQ(TakeLog(), (Log{"Resize", "Resize"}));

    // A disabled form's close box does nothing.
    form.Enabled = false;
    EXPECT_FALSE(form.UserClose());
    EXPECT_TRUE(form.Loaded());
    form.Enabled = true;
    // Without a control box a close request is refused before QueryUnload.
    form.ControlBox = false;
    EXPECT_FALSE(form.UserClose());
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Visible);
    form.ControlBox = true;
    form.refuseUnload = true;
    EXPECT_FALSE(form.UserClose());
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Visible);
    form.refuseUnload = false;
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.Visible);
    // Unloading raises no Deactivate.
    EXPECT_EQ(TakeLog(), (Log{"QueryUnload 0", "QueryUnload 1", "Unload"}));
    EXPECT_EQ(host.ActiveForm(), nullptr);  // the other form is hidden
    EXPECT_EQ(host.LoadedForms(), (std::vector<Form*>{&other}));
}

// A window whose way out has a check: every way out the person takes (Leave, the close box) asks
// it before QueryUnload, and while it refuses the window stays loaded and shown; the program's own
// Unload does not ask it. A window without one leaves as before.
TEST_F(ControlsTest, EveryWayOutThePersonTakesPassesTheWindowsCheck) {
    form.Show();
    TakeLog();
    bool accepted = false;
    form.OnLeave = [&] {
        form.log.push_back("Leave");
        return accepted;
    };
    EXPECT_FALSE(form.Leave());
    EXPECT_FALSE(form.UserClose());
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Visible);
    EXPECT_EQ(TakeLog(), (Log{"Leave", "Leave"}));
    accepted = true;
    EXPECT_TRUE(form.UserClose());
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(TakeLog(), (Log{"Leave", "QueryUnload 0", "Unload"}));
    // Not loaded: nothing to leave, nothing asked.
    EXPECT_TRUE(form.Leave());
    EXPECT_EQ(TakeLog(), Log{});

    form.Show();
    accepted = false;
    TakeLog();
    EXPECT_TRUE(form.Unload());
    EXPECT_EQ(TakeLog(), (Log{"QueryUnload 1", "Unload"}));

    form.OnLeave = nullptr;
    form.Show();
    TakeLog();
    EXPECT_TRUE(form.Leave());
    EXPECT_EQ(TakeLog(), (Log{"QueryUnload 1", "Unload"}));
}

// Two windows, each with an entry it refuses and each left when the other is taken: the warning of
// the one left brings it back, which the window system says to the other as its being left. That
// other stays as it is, unasked, until the person goes to it: one warning at a time, never one
// answering the other without end.
TEST_F(ControlsTest, TwoWindowsThatRefuseTheirWayOutWarnOneAtATime) {
    TestForm other(host);
    form.Show();
    other.Show();
    for (TestForm* f : {&form, &other}) {
        f->OnLeave = [this, f] {
            host.MsgBox(f == &form ? "first refused" : "second refused");
            return false;
        };
        f->OnDeactivate = [f] { f->LeaveOrComeBack(); };
    }
    ASSERT_EQ(host.ActiveForm(), &other);
    EXPECT_EQ(host.LeavingForm(), nullptr);
    host.ExpectMessage("second refused", MsgAnswer::Ok);
    form.UserActivate();
    EXPECT_EQ(host.ActiveForm(), &other);
    EXPECT_EQ(host.LeavingForm(), nullptr);

    // The person goes to the other window a second time: its own warning, once.
    host.ExpectMessage("second refused", MsgAnswer::Ok);
    form.UserActivate();
    EXPECT_EQ(host.ActiveForm(), &other);
    EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
    ASSERT_EQ(host.Prompts().size(), 2u);
}

// The window system minimises a window with the program as the program closes it, and says so
// after the window went: the form, unloaded or hidden, takes no state from it, and opens again as
// a window on the screen. On the screen, the window system's word is the form's state; a window
// that cannot be minimised by itself comes back on the screen whenever it is shown.
TEST_F(ControlsTest, AWindowMinimisedAfterItWentOpensAgainOnTheScreen) {
    for (const bool unloaded : {true, false}) {
        SCOPED_TRACE(unloaded ? "unloaded" : "hidden");
        form.Show();
        if (unloaded) {
            ASSERT_TRUE(form.Unload());
        } else {
            form.Hide();
        }
        TakeLog();
        form.UserSetWindowState(kWindowMinimized);
        EXPECT_EQ(form.WindowState(), kWindowNormal);
        EXPECT_EQ(TakeLog(), Log{});
        form.Show();
        EXPECT_EQ(form.WindowState(), kWindowNormal);
    }
    form.UserSetWindowState(kWindowMinimized);
    EXPECT_EQ(form.WindowState(), kWindowMinimized);
    // Shown again: a window that can be minimised by itself stays so; one that cannot (no minimise
    // button, a fixed dialog), minimised with the window it belongs to, comes on the screen.
    form.Show();
    EXPECT_EQ(form.WindowState(), kWindowMinimized);
    for (const bool fixedDialog : {false, true}) {
        form.MinButton = fixedDialog;
        form.BorderStyle = fixedDialog ? 3 : 2;
        form.UserSetWindowState(kWindowMinimized);
        form.Show();
        EXPECT_EQ(form.WindowState(), kWindowNormal) << fixedDialog;
    }
}

TEST_F(ControlsTest, SettingListIndexRaisesClickEvenWhenUnchanged) {
    ComboBox& combo = form.Combo1[2];
    for (const char* item : {"Front", "Rear", "Both"}) combo.AddItem(item);
    combo.Style = kComboDropDownList;

    combo.ListIndex = 1;
    combo.ListIndex = 1;
    EXPECT_EQ(TakeLog(), (Log{"Combo1 2 1", "Combo1 2 1"}));
    EXPECT_EQ(combo.Text, "Rear");

    // A drop-down list chooses by text; a text that is no item is refused and changes nothing.
    combo.Text = "both";
    EXPECT_EQ(combo.ListIndex, 2);
    EXPECT_EQ(combo.Text, "Both");
    EXPECT_EQ(FaultOf([&] { combo.Text = "Left"; }), 5);
    EXPECT_EQ(FaultOf([&] { combo.ListIndex = 3; }), 5);
    EXPECT_EQ(combo.ListIndex, 2);
    TakeLog();

    // Removing items before the chosen one keeps the choice; removing it clears it.
    combo.RemoveItem(0);
    EXPECT_EQ(combo.ListIndex, 1);
    combo.RemoveItem(1);
    EXPECT_EQ(combo.ListIndex, -1);
    EXPECT_EQ(combo.Text, "");
    combo.ListIndex = -1;
    EXPECT_EQ(TakeLog(), (Log{"Combo1 2 -1"}));

    // The person's choice raises the same Click; item data travels with its item.
    combo.Clear();
    combo.AddItem("x");
    combo.SetItemData(0, 42);
    combo.AddItem("w", 0);
    EXPECT_EQ(combo.ItemData(1), 42);
    EXPECT_EQ(combo.NewIndex(), 0);
    combo.UserSelect(1);
    EXPECT_EQ(TakeLog(), (Log{"Combo1 2 1"}));
}

TEST_F(ControlsTest, ListBoxSortingAndMultipleSelection) {
    ListBox& list = form.List1;
    list.Sorted = true;
    for (const char* item : {"delta", "Bravo", "alpha", "Charlie"}) list.AddItem(item);
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"alpha", "Bravo", "Charlie", "delta"}));
    EXPECT_EQ(list.NewIndex(), 2);
    EXPECT_EQ(list.List(7), "");

    list.ListIndex = 3;
    EXPECT_EQ(list.Text(), "delta");
    EXPECT_TRUE(list.Selected(3));
    list.SetSelected(3, false);
    EXPECT_EQ(list.ListIndex, -1);
    EXPECT_EQ(TakeLog(), (Log{"List1 3", "List1 -1"}));

    list.MultiSelect = 1;
    list.UserToggle(0);
    list.UserToggle(2);
    list.UserToggle(0);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_TRUE(list.Selected(2));
    EXPECT_EQ(TakeLog(), (Log{"List1 0", "List1 2", "List1 0"}));
    list.RemoveItem(1);
    EXPECT_TRUE(list.Selected(1));  // "Charlie" moved up with its mark
    EXPECT_FALSE(list.Selected(2));
}

TEST_F(ControlsTest, CheckAndOptionButtons) {
    form.Show();
    TakeLog();
    form.Check1.Value = 1;
    form.Check1.Value = 1;  // no change, no Click
    form.Check1.UserClick();
    EXPECT_EQ(FaultOf([&] { form.Check1.Value = 3; }), 5);
    EXPECT_EQ(form.Check1.Value, 0);

    // Options are exclusive within their container only; setting one raises its Click.
    form.Option2.Value = true;
    form.Option1[1].Value = true;
    form.Option1[2].UserClick();
    form.Option1[2].Value = true;  // already set: Click again
    EXPECT_EQ(TakeLog(), (Log{"Check1 1", "Check1 0", "Option2", "Option1 1", "Option1 2", "Option1 2"}));
    EXPECT_FALSE(form.Option1[0].Value);
    EXPECT_FALSE(form.Option1[1].Value);
    EXPECT_TRUE(form.Option1[2].Value);
    EXPECT_TRUE(form.Option2.Value);

    // A disabled control does not react to the person.
    form.Frame1.Enabled = false;
    form.Option1[0].UserClick();
    EXPECT_FALSE(form.Option1[0].Value);
    form.Enabled = false;  // nor on a disabled form
    form.Check1.UserClick();
    EXPECT_EQ(form.Check1.Value, 0);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ControlsTest, TextBoxSelectionAndEditing) {
    TextBox& t = form.Text1;
    t.Text = "12.5";
    t.SelStart = 0;
    t.SelLength = 50;  // kept within the text
    EXPECT_EQ(t.SelLength, 4);
    EXPECT_EQ(t.SelText(), "12.5");
    t.SelStart = 9;
    EXPECT_EQ(t.SelStart, 4);
    EXPECT_EQ(t.SelLength, 0);
    t.SelStart = 2;
    t.SelLength = 2;
    t.SetSelText("75");
    EXPECT_EQ(t.Text, "1275");
    EXPECT_EQ(t.SelStart, 4);

    t.MaxLength = 3;
    t.UserEdit("98765");
    EXPECT_EQ(t.Text, "987");
    t.UserEdit("987");  // no change, no Change
    EXPECT_EQ(TakeLog(), (Log{"Text1 Change", "Text1 Change", "Text1 Change"}));
}

// What is said beside a box of its refused entry goes with any change of its text, by the person or
// by code, and stays while the text stays.
TEST_F(ControlsTest, ATextBoxsRefusalGoesWithAChangeOfItsText) {
    TextBox& t = form.Text1;
    t.Text = "9";
    t.Refusal = "Row = 9.  Value must be between  0 and  3 .";
    t.UserEdit("9");
    t.Text = "9";
    EXPECT_EQ(t.Refusal(), "Row = 9.  Value must be between  0 and  3 .");
    t.UserEdit("2");
    EXPECT_EQ(t.Refusal(), "");
    t.Refusal = "refused";
    t.Text = "1";
    EXPECT_EQ(t.Refusal(), "");
    t.Refusal = "refused";
    t.SetSelText("5");
    EXPECT_EQ(t.Refusal(), "");
}

// A label takes no focus: as the window system does, its press gives the focus to the nearest
// container that takes it (the box left is checked before the label's Click), and changes nothing
// when no container takes it.
TEST_F(ControlsTest, ALabelsPressGivesTheFocusToThePanelItStandsOn) {
    form.Show();
    form.TabLabel1.OnClick = [this] { form.log.push_back("TabLabel1"); };
    form.Label10[0].OnClick = [this] { form.log.push_back("Label10"); };
    form.SSTab1.UserSelectTab(1);
    form.Text1.SetFocus();
    TakeLog();

    form.Label10[0].UserClick();
    EXPECT_EQ(TakeLog(), (Log{"Label10"}));
    EXPECT_EQ(form.ActiveControl(), &form.Text1);

    form.TabLabel1.UserClick();
    EXPECT_EQ(TakeLog(), (Log{"Text1 LostFocus", "TabLabel1"}));
    EXPECT_EQ(form.ActiveControl(), &form.SSTab1);
}

TEST_F(ControlsTest, FocusKeysDefaultAndCancelButtons) {
    form.Show();
    form.KeyPreview = true;
    form.Text1.SetFocus();
    TakeLog();

    // Clicking a button takes the focus first, so the text box's LostFocus runs before Click.
    form.Command2.UserClick();
    EXPECT_EQ(TakeLog(), (Log{"Text1 LostFocus", "Command2"}));
    EXPECT_EQ(form.ActiveControl(), &form.Command2);

    form.Text1.UserFocus();
    TakeLog();
    // The form previews keys; a key it swallows does not reach the control.
    EXPECT_EQ(form.Text1.UserKeyDown(key::Down, 0), key::Down);
    EXPECT_EQ(form.Text1.UserKeyDown(key::F1, 0), 0);
    EXPECT_EQ(form.Text1.UserKeyPress(key::Return), 0);
    EXPECT_EQ(TakeLog(), (Log{"Form KeyDown 40", "Text1 KeyDown 40", "Form KeyDown 112"}));

    // Enter presses the default button, Esc the cancel button.
    EXPECT_EQ(form.Text1.UserKeyDown(key::Return, 0), 0);
    form.Text1.UserFocus();
    EXPECT_EQ(form.Text1.UserKeyDown(key::Escape, 0), 0);
    EXPECT_EQ(TakeLog(), (Log{"Text1 LostFocus", "Command1", "Text1 GotFocus", "Text1 LostFocus", "Command2"}));

    // Only one default button.
    form.Command2.Default = true;
    EXPECT_FALSE(form.Command1.Default);
    EXPECT_EQ(form.DefaultButton(), &form.Command2);
}

TEST_F(ControlsTest, TabOrderFollowsTabIndexAndSkipsWhatCannotTakeTheFocus) {
    form.Show();
    // Setting TabIndex moves the control to that place and renumbers the others.
    form.Command2.TabIndex = 0;
    form.Check1.TabIndex = 1;
    EXPECT_EQ(form.TabOrder()[0], &form.Command2);
    EXPECT_EQ(form.TabOrder()[1], &form.Check1);
    for (std::size_t i = 0; i < form.TabOrder().size(); ++i)
        EXPECT_EQ(form.TabOrder()[i]->TabIndex, static_cast<int>(i));
    form.Text1.TabIndex = 1000;
    EXPECT_EQ(form.TabOrder().back(), &form.Text1);

    form.Command2.SetFocus();
    // Labels and frames take no focus; the next control that can is the check box.
    EXPECT_EQ(form.Command2.UserKeyDown(key::Tab, 0), 0);
    EXPECT_EQ(form.ActiveControl(), &form.Check1);
    form.Check1.UserKeyDown(key::Tab, shift::Shift);
    EXPECT_EQ(form.ActiveControl(), &form.Command2);
    form.Check1.TabStop = false;
    form.Command2.UserKeyDown(key::Tab, 0);
    EXPECT_NE(form.ActiveControl(), &form.Check1);

    // A hidden control, or one on a tab that is not selected, cannot take the focus.
    form.Text1.Visible = false;
    EXPECT_EQ(FaultOf([&] { form.Text1.SetFocus(); }), 5);
    EXPECT_TRUE(form.TabText0.CanFocusNow());
    form.SSTab1.Tab = 1;
    EXPECT_FALSE(form.TabText0.CanFocusNow());
    EXPECT_FALSE(form.TabText0.VisibleOnForm());
    EXPECT_TRUE(form.TabLabel1.VisibleOnForm());
}

TEST_F(ControlsTest, AControlThatTakesTabGetsTabAndShiftTabInItsKeyDown) {
    form.Show();
    form.Text1.TabIndex = 0;
    form.Check1.TabIndex = 1;
    std::vector<std::pair<int, int>> seen;
    form.Text1.OnKeyDown = [&](int& keyCode, int shiftState) {
        seen.emplace_back(keyCode, shiftState);
        keyCode = 0;
    };
    form.Text1.SetTakesTab(true);
    form.Text1.SetFocus();
    EXPECT_EQ(form.Text1.UserKeyDown(key::Tab, 0), 0);
    EXPECT_EQ(form.Text1.UserKeyDown(key::Tab, shift::Shift), 0);
    EXPECT_EQ(form.ActiveControl(), &form.Text1);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{key::Tab, 0}, {key::Tab, shift::Shift}}));
    // The flag is the control's own: another box moves the focus on Tab as before.
    form.Check1.SetFocus();
    EXPECT_FALSE(form.Check1.TakesTab());
    form.Check1.UserKeyDown(key::Tab, shift::Shift);
    EXPECT_EQ(form.ActiveControl(), &form.Text1);
    // Without the flag, Tab moves the focus on and the box's KeyDown never sees it.
    form.Text1.SetTakesTab(false);
    form.Text1.UserKeyDown(key::Tab, 0);
    EXPECT_NE(form.ActiveControl(), &form.Text1);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ControlsTest, GridAlignsNumbersRightAndTextLeftUnlessTheColumnSaysOtherwise) {
    Grid& g = form.Grid1;
    g.Rows = 2;
    g.Cols = 3;
    const struct {
        const char* text;
        int general;
    } cases[] = {
        {"12.5", kAlignRight}, {"-.250", kAlignRight}, {" 3 ", kAlignRight},  {"1E-3", kAlignRight},
        {"0", kAlignRight},    {"", kAlignLeft},       {"Input", kAlignLeft}, {"12.5 in", kAlignLeft},
        {"1,5", kAlignLeft},   {"-", kAlignLeft},      {".", kAlignLeft},     {"Rt Height (Y)", kAlignLeft},
    };
    EXPECT_EQ(g.ColAlignment(1), kGridAlignGeneral);
    g.SetColAlignment(2, kAlignCenter);
    for (const auto& c : cases) {
        for (int row : {0, 1}) {  // fixed rows follow the same rule
            g.SetTextMatrix(row, 1, c.text);
            g.SetTextMatrix(row, 2, c.text);
            EXPECT_EQ(g.CellAlignment(row, 1), c.general) << "'" << c.text << "'";
            EXPECT_EQ(g.CellAlignment(row, 2), kAlignCenter) << "'" << c.text << "'";
        }
    }
    // Columns added later start general too; a value outside the four is refused.
    g.Cols = 5;
    EXPECT_EQ(g.ColAlignment(4), kGridAlignGeneral);
    EXPECT_EQ(FaultOf([&] { g.SetColAlignment(1, 3); }), 5);
}

TEST_F(ControlsTest, GridCellsRowHeightsAndClicks) {
    Grid& g = form.Grid1;
    g.Rows = 6;
    g.Cols = 4;
    g.SetTextMatrix(2, 3, "1.25");
    g.Rows = 4;  // cells that remain keep their text
    EXPECT_EQ(g.TextMatrix(2, 3), "1.25");
    EXPECT_EQ(FaultOf([&] { (void)g.TextMatrix(4, 0); }), 9);
    EXPECT_EQ(FaultOf([&] { g.Row = 4; }), 5);

    // Rows squeezed to 20 twips or less are hidden.
    const struct {
        double height;
        bool shown;
    } heights[] = {{5, false}, {20, false}, {21, true}, {225, true}, {0, false}};
    for (const auto& h : heights) {
        g.SetRowHeight(1, h.height);
        EXPECT_EQ(g.RowShown(1), h.shown) << h.height;
    }

    // A click on a cell makes it current; a click in the fixed column selects that row.
    g.SetRowHeight(0, 300);
    g.SetRowHeight(1, 5);
    g.SetRowHeight(2, 225);
    g.SetRowHeight(3, 225);
    g.SetColWidth(0, 1000);
    g.SetColWidth(1, 800);
    g.UserClickCell(2, 1);
    EXPECT_EQ(g.Row, 2);
    EXPECT_EQ(g.Col, 1);
    EXPECT_EQ(g.MouseRow(), 2);
    g.UserMouseDown(mouse::Left, 0, 500, 300 + 5 + 225 + 100);  // title column, row 3
    EXPECT_EQ(g.Row, 3);
    EXPECT_EQ(g.Col, 1);
    EXPECT_EQ(g.ColSel, 3);
    EXPECT_EQ(TakeLog(),
              (Log{"Grid1 MouseDown 1400 417.5 cell 2,1", "Grid1 Click", "Grid1 MouseDown 500 630 cell 3,1"}));

    // Scrolling: the grid will not scroll past where the last columns fill it.
    g.Width = 1000 + 800 + 960;
    g.SetColWidth(2, 960);
    g.SetColWidth(3, 960);
    g.LeftCol = 2;
    EXPECT_EQ(g.LeftCol, 2);
    g.LeftCol = 3;  // columns 2 and 3 do not fit beside the fixed one: column 3 alone does
    EXPECT_EQ(g.LeftCol, 3);
    g.Width = 5000;
    g.LeftCol = 3;  // everything fits: the grid refuses to scroll
    EXPECT_EQ(g.LeftCol, 1);
    EXPECT_EQ(FaultOf([&] { g.LeftCol = 4; }), 5);
}

// A press on another cell takes the focus first: the box it leaves finishes with the cell that was
// current (a cell editor stores its entry there), and only then does the press pick its cell.
TEST_F(ControlsTest, APressOnAGridCellMovesTheFocusBeforeItPicksTheCell) {
    Grid& g = form.Grid1;
    g.Rows = 4;
    g.Cols = 3;
    g.SetRowHeight(0, 300);
    for (int r = 1; r < 4; ++r) g.SetRowHeight(r, 225);
    g.SetColWidth(0, 1000);
    g.SetColWidth(1, 800);
    g.SetColWidth(2, 800);
    form.Show();
    g.UserClickCell(1, 1);
    form.Text1.SetFocus();
    std::string seen;
    form.Text1.OnLostFocus = [&] { seen = std::to_string(g.Row()) + "," + std::to_string(g.Col()); };
    g.UserMouseDown(mouse::Left, 0, 1000 + 800 + 100, 300 + 225 + 225 + 100);  // row 3, column 2
    EXPECT_EQ(seen, "1,1");
    EXPECT_EQ(g.Row, 3);
    EXPECT_EQ(g.Col, 2);
    EXPECT_TRUE(g.HasFocus());
}

// A number cell reads as the text its mask gives, whenever and however it is read, and a cell
// written again before anyone reads it shows only the last value.
TEST_F(ControlsTest, GridNumberCellsReadAsTheirFormattedText) {
    Grid& g = form.Grid1;
    g.Rows = 6;
    g.Cols = 4;
    const struct {
        double value;
        const char* mask;
    } cases[] = {{0.62, "####.000"}, {1234.5678, "#####.00"}, {-0.001, "#.00"}, {0, "#####.00"}, {57.3, "#####.0"}};
    for (const auto& c : cases) {
        g.SetNumberMatrix(2, 3, c.value, c.mask);
        EXPECT_EQ(g.TextMatrix(2, 3), Format(c.value, c.mask)) << c.mask;
    }
    // Overwritten unread: the last number, then a text, then a number through Row and Col.
    g.SetNumberMatrix(1, 1, 1.5, "#.00");
    g.SetNumberMatrix(1, 1, 2.25, "#.0");
    EXPECT_EQ(g.TextMatrix(1, 1), "2.3");
    g.SetNumberMatrix(1, 2, 3, "#.00");
    g.SetTextMatrix(1, 2, "x");
    EXPECT_EQ(g.TextMatrix(1, 2), "x");
    g.Row = 3;
    g.Col = 2;
    g.SetNumber(7.125, "##.00");
    EXPECT_EQ(g.Text(), "7.13");
    // A pending cell survives a change of shape, and counts as a change for the renderer.
    g.SetNumberMatrix(2, 1, 9.5, "#.0");
    const auto before = form.Changes();
    g.SetNumberMatrix(2, 2, 4, "#.0");
    EXPECT_GT(form.Changes(), before);
    g.Cols = 3;
    EXPECT_EQ(g.TextMatrix(2, 1), "9.5");
    EXPECT_EQ(g.TextMatrix(2, 2), "4.0");
    EXPECT_EQ(FaultOf([&] { g.SetNumberMatrix(6, 0, 1, "#"); }), 9);

    // Many cells pending at once, read and written again in any order.
    auto value = [](int r, int c, int round) { return r * 10 + c + round * 0.25; };
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 3; ++c) g.SetNumberMatrix(r, c, value(r, c, 0), "##.00");
    }
    EXPECT_EQ(g.TextMatrix(2, 1), Format(value(2, 1, 0), "##.00"));
    EXPECT_EQ(g.TextMatrix(0, 0), Format(value(0, 0, 0), "##.00"));
    for (int r = 0; r < 6; r += 2) {
        for (int c = 0; c < 3; ++c) g.SetNumberMatrix(r, c, value(r, c, 1), "##.00");
    }
    g.SetTextMatrix(5, 2, "text");
    for (int r = 5; r >= 0; --r) {
        for (int c = 2; c >= 0; --c) {
            const std::string expected = r == 5 && c == 2 ? "text" : Format(value(r, c, r % 2 == 0 ? 1 : 0), "##.00");
            EXPECT_EQ(g.TextMatrix(r, c), expected) << r << ' ' << c;
        }
    }
}

TEST_F(ControlsTest, MenusTimersScrollBarsSpinsAndTabs) {
    form.Show();
    TakeLog();
    form.mnuOpen.UserClick();
    form.mnuUnits.UserClick();
    EXPECT_TRUE(form.mnuUnits.Checked);
    form.mnuOpen.Enabled = false;
    form.mnuOpen.UserClick();
    form.mnuOpen.Enabled = true;
    form.mnuFile.Visible = false;  // hiding a menu hides its items
    form.mnuOpen.UserClick();
    EXPECT_TRUE(form.mnuSep.IsSeparator());
    EXPECT_EQ(form.mnuUnits.Shortcut, "Ctrl+M");

    form.Timer1.Interval = 1000;
    form.Timer1.Tick();
    form.Timer1.Enabled = false;
    form.Timer1.Tick();
    EXPECT_EQ(FaultOf([&] { form.Timer1.Interval = -1; }), 5);

    form.HScroll1.Min = 0;
    form.HScroll1.Max = 100;
    form.HScroll1.Value = 50;
    form.HScroll1.UserScroll(60);
    form.HScroll1.UserChange(200);  // kept within the range
    form.HScroll1.UserStep(-1, true);
    EXPECT_EQ(FaultOf([&] { form.HScroll1.Value = 101; }), 5);
    EXPECT_EQ(form.HScroll1.Value, 99);

    form.Spin1.UserSpinUp();
    form.Spin1.UserSpinDown();
    form.SSTab1.UserSelectTab(2);
    form.SSTab1.Tab = 2;  // no change, no Click
    EXPECT_EQ(FaultOf([&] { form.SSTab1.Tab = 3; }), 5);
    EXPECT_EQ(TakeLog(), (Log{"mnuOpen", "Timer1", "HScroll1 Change 50", "HScroll1 Scroll 60", "HScroll1 Change 100",
                              "HScroll1 Change 99", "Spin1 up", "Spin1 down", "SSTab1 0>2"}));
}

TEST_F(ControlsTest, ControlArraysAreSparseAndLoadCopies) {
    EXPECT_EQ(form.Combo1.Count(), 3);
    EXPECT_EQ(form.Combo1.LBound(), 1);
    EXPECT_EQ(form.Combo1.UBound(), 11);
    EXPECT_FALSE(form.Combo1.Exists(5));
    EXPECT_EQ(FaultOf([&] { (void)form.Combo1[5]; }), 9);

    std::vector<int> indexes;
    for (Label& l : form.Label10) indexes.push_back(l.Index());
    EXPECT_EQ(indexes, (std::vector<int>{0, 3, 8}));

    form.Label10[0].Caption = "Camber";
    form.Label10[0].Left = 240;
    Label& loaded = form.Label10.Load(12);
    EXPECT_EQ(loaded.Caption, "Camber");
    EXPECT_EQ(loaded.Left, 240);
    EXPECT_FALSE(loaded.Visible);
    EXPECT_EQ(FaultOf([&] { form.Label10.Load(12); }), 5);
    EXPECT_EQ(FaultOf([&] { form.Label10.Unload(8); }), 5);  // designed elements stay
    form.Label10.Unload(12);
    EXPECT_FALSE(form.Label10.Exists(12));
    EXPECT_EQ(form.FindControl("Label10", 12), nullptr);

    // Elements loaded later get the array's handlers.
    ComboBox& c = form.Combo1.Load(4);
    c.AddItem("a");
    c.ListIndex = 0;
    EXPECT_EQ(TakeLog(), (Log{"Combo1 4 0"}));
}

TEST_F(ControlsTest, PictureBoxMouseInUserScale) {
    form.Picture1.Width = 9135;
    form.Picture1.Height = 4095;
    form.Picture1.Scale(-40, 34, 40, -2);
    form.Picture1.UserMouseDown(mouse::Left, 0, 9135.0 / 2, 4095.0);
    EXPECT_EQ(TakeLog(), (Log{"Picture1 0 -2"}));
}

// A fresh folder per test, removed afterwards.
class FileListsTest : public ControlsTest {
  protected:
    void SetUp() override {
        scratch_.emplace("kv-controls");
        dir_ = scratch_->path();
        fs::create_directories(dir_ / "Sedan");
        fs::create_directories(dir_ / "coupe");
        fs::create_directories(dir_ / ".hidden");
        for (const char* f : {"b.DOD", "a.dod", "notes.txt", ".secret.dod", "README"}) std::ofstream(dir_ / f) << "x";
    }
    void TearDown() override { scratch_.reset(); }
    fs::path dir_;
    std::optional<test_support::TempFolder> scratch_;
};

TEST_F(FileListsTest, FolderAndFileListsFollowTheFileSystem) {
    form.Dir1.Path = dir_.string();
    EXPECT_EQ(form.Dir1.Items(),
              (std::vector<std::string>{(dir_ / "coupe").generic_string(), (dir_ / "Sedan").generic_string()}));

    form.File1.Path = dir_.string();
    EXPECT_EQ(form.File1.Items(), (std::vector<std::string>{"a.dod", "b.DOD", "notes.txt", "README"}));
    form.File1.Pattern = "*.DOD;*.txt";
    EXPECT_EQ(form.File1.Items(), (std::vector<std::string>{"a.dod", "b.DOD", "notes.txt"}));
    form.File1.ListIndex = 1;
    EXPECT_EQ(form.File1.FileName(), "b.DOD");

    EXPECT_EQ(FaultOf([&] { form.File1.Path = (dir_ / "missing").string(); }), 76);
    EXPECT_EQ(form.File1.Path, dir_.string());

    EXPECT_EQ(form.Drive1.Drive, "/");
    EXPECT_EQ(FaultOf([&] { form.Drive1.Drive = "Q:"; }), 5);

    EXPECT_TRUE(MatchesPattern("TLW-KVF.dod", "tlw-?vf.*"));
    EXPECT_FALSE(MatchesPattern("file.dod", "*.txt"));
    EXPECT_TRUE(MatchesPattern("README", "*.*"));
}

}  // namespace
}  // namespace kv
