/*
 * Supplies Qt-layer tests with one shared QApplication, a folder for their pictures, a demo form
 * and a drawing for its picture box. App() reuses whatever QApplication already exists and
 * otherwise creates one that is never deleted. If QT_QPA_PLATFORM is unset, it uses the offscreen
 * platform first. DemoForm sets up every control's caption, twip geometry, contents and handler in
 * its constructor, and the handlers append to its public log. The refuseUnload flag decides
 * QueryUnload's answer, and the timer only counts ticks. DrawDemo switches PictureBox scales
 * between strokes and restores the pen style and width it changed.
 */
#pragma once
// For the Qt layer's tests: the application object (offscreen unless told otherwise), and a small
// form with every kind of control laid out in twips, its handlers logging what ran.

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/conv.h"

namespace kv::qt::test {

inline QApplication& App() {
    // Static because QApplication keeps referring to argc and argv after construction, so they
    // must outlive it.
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    // A second call returns the first call's object, so every test in the process shares one
    // application.
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
    // The last argument 0 keeps any value already set. Qt reads the platform when QApplication is
    // constructed, so this must come first.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Lives as long as the process: Qt objects of other tests may still refer to it at exit.
    return *new QApplication(argc, argv);
}

// Where pictures of the tests go: $KV_SHOT_DIR when set, else the test's temporary folder.
inline std::string ShotPath(const std::string& file) {
    // An empty $KV_SHOT_DIR counts as unset.
    const char* dir = std::getenv("KV_SHOT_DIR");
    std::string base = dir != nullptr && *dir != '\0' ? dir : ::testing::TempDir();
    // A slash is added only when missing, so "shots" and "a.png" give "shots/a.png". An empty base
    // leaves the bare file name.
    if (!base.empty() && base.back() != '/') base += '/';
    return base + file;
}

class DemoForm : public Form {
  public:
    explicit DemoForm(Host& host) : Form(host, "frmDemo") {
        Caption = "Demo";
        Move(0, 0, 9000, 5700);
        OnResize = [this] { log.push_back("Resize"); };
        // Logs the unload mode, for example "QueryUnload 0", and cancels exactly when a test has
        // set refuseUnload.
        OnQueryUnload = [this](int& cancel, int mode) {
            log.push_back("QueryUnload " + std::to_string(mode));
            cancel = refuseUnload ? 1 : 0;
        };

        mnuFile.Caption = "&File";
        mnuOpen.Caption = "&Open...";
        mnuOpen.Shortcut = "Ctrl+O";
        mnuOpen.OnClick = [this] { log.push_back("mnuOpen"); };
        mnuSep.Caption = "-";
        mnuUnits.Caption = "&Metric";
        mnuUnits.Checked = true;
        // Each click flips the tick, so two clicks leave it checked again.
        mnuUnits.OnClick = [this] { mnuUnits.Checked = !mnuUnits.Checked; };
        mnuHelp.Caption = "&Help";

        Frame1.Caption = "Suspension";
        Frame1.Move(120, 60, 3000, 1560);
        const char* sides[] = {"Front", "Rear"};
        for (int i = 0; i <= 1; ++i) {
            Option1[i].Caption = sides[i];
            Option1[i].Move(180, 300 + i * 300, 1200, 255);
        }
        // The handler captures the element itself, so clicking the second button logs "Option1 1".
        Option1.Wire([this](OptionButton& o) {
            o.OnClick = [this, &o] { log.push_back("Option1 " + std::to_string(o.Index())); };
        });
        Option1[0].Value = true;
        Combo1.Move(1500, 300, 1380, 315);
        for (const char* item : {"Double wishbone", "Strut", "Solid axle"}) Combo1.AddItem(item);
        Combo1.Style = kComboDropDownList;
        Combo1.ListIndex = 0;
        Combo1.OnClick = [this] { log.push_back("Combo1 " + std::to_string(Combo1.ListIndex)); };
        Label2.Caption = "Wheel base (in)";
        Label2.Move(180, 960, 1500, 255);
        Text2.Move(1680, 930, 1200, 285);
        Text2.Text = "108.5";

        Label1.Caption = "Camber gain";
        Label1.Move(3240, 120, 1800, 255);
        Label1.BorderStyle = 1;
        Label1.ForeColor = 0x0000FF;
        Label1.Alignment = kAlignCenter;
        Text1.Move(5160, 90, 1215, 285);
        Text1.Text = "12.5";
        Text1.OnChange = [this] { log.push_back("Text1 Change " + std::string(Text1.Text())); };
        Text1.OnKeyDown = [this](int& key, int) { log.push_back("Text1 KeyDown " + std::to_string(key)); };
        // Changes the key code through the reference. For example, 'a' (97) becomes 'A' (65), and
        // 0 drops the key.
        Text1.OnKeyPress = [](int& ascii) {
            if (ascii >= 'a' && ascii <= 'z') ascii -= 32;  // typed letters become capitals
            if (ascii == '#') ascii = 0;                    // and "#" is refused
        };
        Text1.OnGotFocus = [this] { log.push_back("Text1 GotFocus"); };
        Text1.OnLostFocus = [this] { log.push_back("Text1 LostFocus"); };
        Check1.Caption = "Dynamic";
        Check1.Move(3240, 480, 1500, 255);
        Check1.OnClick = [this] { log.push_back("Check1 " + std::to_string(Check1.Value)); };
        Command1.Caption = "&OK";
        Command1.Default = true;
        Command1.Move(6480, 60, 1215, 375);
        Command1.OnClick = [this] { log.push_back("Command1"); };
        Command2.Caption = "Cancel";
        Command2.Cancel = true;
        Command2.Move(7800, 60, 1080, 375);
        Command2.OnClick = [this] { log.push_back("Command2"); };
        List1.Move(5160, 480, 1500, 1140);
        for (const char* item : {"Roll centre", "Camber", "Toe", "Caster", "Scrub"}) List1.AddItem(item);
        List1.ListIndex = 1;
        List1.OnClick = [this] { log.push_back("List1 " + std::to_string(List1.ListIndex)); };
        File1.Move(6780, 480, 2100, 1140);

        Grid1.Move(120, 1740, 4335, 1500);
        Grid1.Rows = 8;
        Grid1.Cols = 4;
        Grid1.SetColWidth(0, 1500);
        Grid1.SetColWidth(1, 900);
        Grid1.SetColWidth(2, 900);
        Grid1.SetColWidth(3, 900);
        const char* heads[] = {"Spec", "Static", "Moved", "Change"};
        for (int c = 0; c < 4; ++c) Grid1.SetTextMatrix(0, c, heads[c]);
        for (int r = 1; r < 8; ++r) {
            Grid1.SetTextMatrix(r, 0, "Row " + std::to_string(r));
            // Each cell holds r * 1.25 + c: row 1, column 1 holds 2.25, and row 2, column 3 holds
            // 5.5.
            for (int c = 1; c < 4; ++c) Grid1.SetTextMatrix(r, c, NumText(r * 1.25 + c));
        }
        for (int c = 1; c < 4; ++c) Grid1.SetColAlignment(c, kAlignRight);
        Grid1.SetRowHeight(2, 5);  // hidden
        Grid1.OnClick = [this] {
            log.push_back("Grid1 Click " + std::to_string(Grid1.Row) + "," + std::to_string(Grid1.Col));
        };

        Picture1.Move(4560, 1740, 3000, 1500);
        Picture1.BackColor = kWhite;
        Picture1.OnMouseDown = [this](int button, int, double x, double y) {
            log.push_back("Picture1 " + std::to_string(button) + " " + NumText(x) + " " + NumText(y));
        };
        Label3.Caption = "Front view";
        Label3.Move(60, 1260, 1200, 200);
        Label3.BackStyle = 0;

        HScroll1.Move(120, 3360, 3000, 255);
        HScroll1.Max = 100;
        HScroll1.Value = 30;
        HScroll1.LargeChange = 10;
        HScroll1.OnChange = [this] { log.push_back("HScroll1 Change " + std::to_string(HScroll1.Value)); };
        Spin1.Move(3240, 3300, 255, 375);
        Spin1.OnSpinUp = [this] { log.push_back("Spin1 up"); };
        Drive1.Move(3600, 3360, 1500, 315);

        SSTab1.Move(120, 3780, 4335, 1560);
        SSTab1.SetTabCaption(0, "Front");
        SSTab1.SetTabCaption(1, "Rear");
        SSTab1.SetTabCaption(2, "Both");
        TabText0.Move(240, 600, 1215, 285);
        TabText0.Text = "on tab 0";
        TabLabel1.Move(240, 600, 1800, 255);
        TabLabel1.Caption = "on tab 1";
        // TabText0 and TabLabel1 share one position, and only the label is placed on a tab (tab 1)
        // explicitly.
        SSTab1.Place(TabLabel1, 1);
        SSTab1.OnClick = [this] { log.push_back("SSTab1 " + std::to_string(SSTab1.Tab)); };

        Line1.X1 = 7680;
        Line1.Y1 = 1740;
        Line1.X2 = 8880;
        Line1.Y2 = 3240;
        Line1.BorderColor = 0xFF0000;
        Line1.BorderWidth = 2;
        Shape1.ShapeKind = kShapeCircle;
        Shape1.Move(7680, 3360, 1200, 1200);
        Shape1.BorderColor = 0x008000;
        Shape1.FillStyle = 0;
        Shape1.FillColor = 0xFFFF80;
        Text3.MultiLine = true;
        Text3.ScrollBars = 2;
        Text3.Move(4560, 3780, 1800, 900);
        Text3.Text = "Roll\r\nCentre";
        // Only counts, so a test can see that the timer fired by reading ticks.
        Timer1.OnTimer = [this] { ++ticks; };
    }

    // Members are built in declaration order, and each child names a parent declared above it
    // (Frame1 before Option1, Picture1 before Label3, SSTab1 before its two controls). Reordering
    // would hand a child an unbuilt parent.
    Menu mnuFile{*this, "mnuFile"};
    Menu mnuOpen{mnuFile, "mnuOpen"};
    Menu mnuSep{mnuFile, "mnuSep"};
    Menu mnuUnits{mnuFile, "mnuUnits"};
    Menu mnuHelp{*this, "mnuHelp"};
    Frame Frame1{*this, "Frame1"};
    ControlArray<OptionButton> Option1{Frame1, "Option1", 0, 1};
    ComboBox Combo1{Frame1, "Combo1"};
    Label Label2{Frame1, "Label2"};
    TextBox Text2{Frame1, "Text2"};
    Label Label1{*this, "Label1"};
    TextBox Text1{*this, "Text1"};
    CheckBox Check1{*this, "Check1"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command2{*this, "Command2"};
    ListBox List1{*this, "List1"};
    FileListBox File1{*this, "File1"};
    Grid Grid1{*this, "Grid1"};
    PictureBox Picture1{*this, "Picture1"};
    Label Label3{Picture1, "Label3"};
    HScrollBar HScroll1{*this, "HScroll1"};
    SpinButton Spin1{*this, "Spin1"};
    DriveListBox Drive1{*this, "Drive1"};
    TabStrip SSTab1{*this, "SSTab1"};
    TextBox TabText0{SSTab1, "TabText0"};
    Label TabLabel1{SSTab1, "TabLabel1"};
    LineControl Line1{*this, "Line1"};
    Shape Shape1{*this, "Shape1"};
    TextBox Text3{*this, "Text3"};
    Timer Timer1{*this, "Timer1"};

    // Handler output in the order the handlers ran, which the tests compare against.
    std::vector<std::string> log;
    bool refuseUnload = false;
    int ticks = 0;
};

// The picture's drawing: lines, a circle, a mirrored scale, dotted and wide dotted lines, a filled
// box and text. The picture is 3000 by 1500 twips (200 by 100 pixels at 15 twips a pixel).
inline void DrawDemo(PictureBox& pic) {
    // Clears earlier output first, so drawing twice does not layer one copy over another.
    pic.Cls();
    // y up from 0 to 5, x from 0 to 20: 150 twips a unit across, 300 down.
    pic.Scale(0, 5, 20, 0);
    pic.Line({2, 2.5}, {18, 2.5}, 0xFF0000);  // red, 50 px from the top
    pic.Circle({14, 3.5}, 1.5, 0x0000FF);     // blue, round: 15 px radius both ways
    // At 10 px a unit across and 20 px a unit down, this magenta box spans 10 to 30 px across and
    // 80 to 90 px from the top.
    pic.Line({1, 0.5}, {3, 1}, 0xFF00FF, LineForm::FilledBox);
    // Mirrored: x = 20 at the left edge.
    pic.Scale(20, 0, 0, 5);
    pic.Line({15, 0.5}, {15, 4.5}, 0x00A000);  // green, 50 px from the left
    // Back to twips: a dotted line and a wide one that the platform draws solid.
    pic.Scale();
    pic.DrawStyle = kDrawDot;
    pic.Line({300, 1350}, {2700, 1350}, kBlack);  // 90 px down
    pic.DrawWidth = 3;
    pic.Line({300, 1200}, {2700, 1200}, kBlack);  // 80 px down
    // Width and style go back to 1 and solid, so later drawing on the same picture starts from the
    // defaults.
    pic.DrawWidth = 1;
    pic.DrawStyle = kDrawSolid;
    // In twips again: 2400 across and 150 down put the text's start 160 px from the left and 10 px
    // from the top.
    pic.CurrentX = 2400;
    pic.CurrentY = 150;
    pic.Print("Roll");
}

}  // namespace kv::qt::test
