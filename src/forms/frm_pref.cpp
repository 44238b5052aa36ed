/*
 * Builds the preferences dialog's controls. A tab strip is widened to `kTabWidth`, and local
 * helpers create numbered controls: a captioned drop-down list (`SpecName` and `Combo1` share
 * index n), a captioned text field (`DataName` and `SpecData` share index k), a wrapped note, and
 * a frame placed on a tab. Each tab's block stacks rows downward from a running `top` by a fixed
 * step. Controls made directly on `SSTab1` are then assigned to their tab with `onTab`, while
 * controls inside a frame move with that frame. Lists not offered go into a hidden frame outside
 * the window. The button column is built last, and the dialog opens on the Main Screen tab.
 */
#include "forms/frm_pref.h"

namespace kv {

namespace {

// One row of a tab: the caption above the list (full width) or to its left.
struct ListRow {
    // The shared index of the caption in `SpecName` and the list in `Combo1`.
    int list;
    const char* caption;
};

// The tab control is wider than designed so that its four tabs fit on one row.
constexpr double kTabWidth = 7200;
// 7200 - 240 = 6960. With left 120, every full row ends at 7080, which leaves 120 of margin inside
// the tab.
constexpr double kInner = kTabWidth - 240;  // the width of a tab's rows
// The extra 1440 holds the button column: left 7200 + 165 = 7365, width 1095, right edge 8460,
// inside the 8640 width.
constexpr double kDialogWidth = kTabWidth + 1440;

void UseDialogFont(Appearance& a) {
    a.FontName = "MS Sans Serif";
    a.FontSize = 8.25;
    a.FontBold = true;
}

}  // namespace

FrmPref::FrmPref(Host& host) : Form(host, "frmPref") {
    Caption = "Preferences";
    BorderStyle = 3;
    MinButton = false;
    MaxButton = false;
    UseDialogFont(*this);
    Move(510, 360, kDialogWidth, 5925);

    SSTab1.Move(60, 60, kTabWidth, 5655);
    SSTab1.Tabs = 4;
    SSTab1.SetTabCaption(kPrefTabDefinitions, "Definitions");
    SSTab1.SetTabCaption(kPrefTabFileOptions, "File Options");
    SSTab1.SetTabCaption(kPrefTabMainScreen, "Main Screen / Calcs.");
    SSTab1.SetTabCaption(kPrefTabPrinting, "Printing && Graphing");  // "&&": a plain "&"
    UseDialogFont(SSTab1);

    // Returns the label so that `onTab` can take its address. A bordered, centred label 300 tall.
    const auto caption = [this](Control& container, int list, const char* text, double left, double top,
                                double width) -> Label& {
        Label& l = SpecName.Add(container, list);
        l.Caption = text;
        l.BorderStyle = 1;
        l.Alignment = kAlignCenter;
        UseDialogFont(l);
        l.Move(left, top, width, 300);
        return l;
    };
    // Drop-down list style, so only listed values can be picked. Height 315.
    const auto list = [this](Control& container, int n, double left, double top, double width) -> ComboBox& {
        ComboBox& c = Combo1.Add(container, n);
        c.Style = kComboDropDownList;
        UseDialogFont(c);
        c.Move(left, top, width, 315);
        return c;
    };
    // `longest` becomes the text box's `MaxLength`. Nothing is returned, so callers on `SSTab1`
    // place `DataName`(k) and `SpecData`(k) themselves.
    const auto field = [this](Control& container, int k, const char* text, double captionLeft, double top,
                              double captionWidth, double left, double width, int longest) {
        Label& l = DataName.Add(container, k);
        l.Caption = text;
        l.BorderStyle = 1;
        l.Alignment = kAlignCenter;
        UseDialogFont(l);
        l.Move(captionLeft, top, captionWidth, 300);
        TextBox& t = SpecData.Add(container, k);
        UseDialogFont(t);
        t.MaxLength = longest;
        // Equal lefts put the box under its caption (top + 300); otherwise the box sits on the
        // caption's row. For example, the path field (both at 120, top 720) puts its box at 1020,
        // while the gain field (box at 2880) stays at 720.
        t.Move(left, left == captionLeft ? top + 300 : top, width, 300);
    };
    // Sets the name and size but not the weight. The note spans 6720, which is the frame width
    // less 240.
    const auto note = [](Label& l, const char* text, double top, double height) {
        l.Caption = text;
        l.WordWrap = true;
        l.FontName = "MS Sans Serif";
        l.FontSize = 8.25;
        l.Move(120, top, kInner - 240, height);
    };
    // Frames take the full row width at left 120 and are placed on the tab, so their contents need
    // no `onTab` call.
    const auto frame = [this](Frame& f, const char* text, int tab, double top, double height) {
        f.Caption = text;
        UseDialogFont(f);
        f.Move(120, top, kInner, height);
        SSTab1.Place(f, tab);
    };
    const auto onTab = [this](int tab, std::initializer_list<const Control*> controls) {
        for (const Control* c : controls) SSTab1.Place(*c, tab);
    };

    // ---- "Definitions": two lists with their captions above, three with captions beside, the gain frame.
    {
        const int tab = kPrefTabDefinitions;
        double top = 480;
        // Each row is 690 tall: a 300 caption, a 315 list below it, and a 75 gap. The rows sit at
        // 480 and 1170, and `top` ends at 1860.
        for (const ListRow& r :
             {ListRow{1, "X Y Z Axis to Use for Measurements"}, ListRow{2, "Tire Size Used for Toe In, inches"}}) {
            onTab(tab, {&caption(SSTab1, r.list, r.caption, 120, top, kInner),
                        &list(SSTab1, r.list, 120, top + 300, kInner)});
            top += 690;
        }
        // Side-by-side rows 420 apart, at 1860, 2280 and 2700. The list starts at 1680 and is 5400
        // wide, ending at 7080.
        for (const ListRow& r : {ListRow{15, "Adding Shims"}, ListRow{18, "Toe"}, ListRow{19, "Turn Toe"}}) {
            onTab(tab, {&caption(SSTab1, r.list, r.caption, 120, top, 1455),
                        &list(SSTab1, r.list, 1680, top, kInner - 1560)});
            top += 420;
        }
        // `top` is 3120 here, so the frame spans 3180 to 5520, inside the tab's 5655 height.
        frame(Frame3D3, "Specs for Calculating Camber Gain", tab, top + 60, 2340);
        caption(Frame3D3, 4, "Specs to Use", 120, 300, 1455);
        list(Frame3D3, 4, 1680, 300, kInner - 1800);
        // `MaxLength` 40 for both gain fields. Their boxes start at 2880 beside the 2655-wide
        // captions.
        field(Frame3D3, 2, "Dive for Gain Calcs.", 120, 720, 2655, 2880, 1515, 40);
        field(Frame3D3, 5, "Roll for Gain Calcs., deg", 120, 1110, 2655, 2880, 1515, 40);
        // `Label3` is declared inside `Frame3D3`, so 1530 is measured within that frame.
        note(Label3, "Standard 1\" Dive produces the most accurate spring and shock motion ratios.", 1530, 660);
    }

    // ---- "File Options"
    {
        const int tab = kPrefTabFileOptions;
        onTab(tab,
              {&caption(SSTab1, 12, "Default Floppy Disk Drive", 120, 540, 3015), &list(SSTab1, 12, 3240, 540, 1635)});
        // Made on `SSTab1` without a tab, so the next line places both the caption and the box.
        // Names are limited to 9 characters.
        field(SSTab1, 3, "Suspension Folder Name", 120, 960, 3015, 3240, 1635, 9);
        onTab(tab, {&DataName[3], &SpecData[3]});
        frame(Frame3D4, "Location of Test Library Files", tab, 1440, 2280);
        caption(Frame3D4, 14, " Use Alternate Location for Files", 120, 300, 3015);
        list(Frame3D4, 14, 3240, 300, 1515);
        // Both lefts are 120, so the box lies under its caption, at 1020. The path is limited to
        // 60 characters.
        field(Frame3D4, 4, "Path to Files", 120, 720, kInner - 240, 120, kInner - 240, 60);
        note(Label2, "Tip:  This is typically used only for Network systems.", 1500, 600);
    }

    // ---- "Main Screen / Calcs.": captions beside their lists.
    {
        const int tab = kPrefTabMainScreen;
        double top = 540;
        // Nine rows 480 apart, from 540 to 4380. The list order here is screen order, not index
        // order.
        for (const ListRow& r :
             {ListRow{7, "Draw Front View Extension Lines"}, ListRow{9, "Main Screen View"},
              ListRow{20, "Dynamic Arrow Buttons"}, ListRow{21, "Enter Toe In As"},
              ListRow{24, "Refresh Calcs after each change"}, ListRow{22, "3 Link Convergence Limit, %"},
              ListRow{23, "3 Link Max Calc. Attempts"}, ListRow{25, "Main Screen"}, ListRow{26, "Metric Inputs"}}) {
            onTab(tab, {&caption(SSTab1, r.list, r.caption, 120, top, 3015),
                        &list(SSTab1, r.list, 3240, top, kInner - 3120)});
            top += 480;
        }
    }

    // ---- "Printing & Graphing"
    {
        const int tab = kPrefTabPrinting;
        // The frame ends at 2340, so the list rows below start at 2520.
        frame(Frame3D1, "Program Title Comments", tab, 480, 1860);
        field(Frame3D1, 0, "First", 120, 300, 855, 1020, 3555, 28);
        field(Frame3D1, 1, "Second", 120, 690, 855, 1020, 3555, 28);
        note(Label1, "Tip:  Enter text (company name, phone #, etc) which will appear at top of printouts.", 1140, 600);
        double top = 2520;
        // Four rows from 2520 to 3960. List 0 (autoscale) comes last on screen.
        for (const ListRow& r :
             {ListRow{11, "Dot Matrix Graph Printer"}, ListRow{6, "Printer Fonts"},
              ListRow{8, "Printed Graph Width, % of Page"}, ListRow{0, "Always Autoscale New Graph"}}) {
            onTab(tab, {&caption(SSTab1, r.list, r.caption, 120, top, 3015),
                        &list(SSTab1, r.list, 3240, top, kInner - 3120)});
            top += 480;
        }
    }

    // ---- The hidden frame of the preferences that are carried but not offered.
    Frame3D2.Caption = "Miscellaneous";
    Frame3D2.Visible = false;
    // Left -9000 is outside the window, but the lists are still created, so `Combo1` indices 3, 5,
    // 10, 13, 16 and 17 exist like every other index.
    Frame3D2.Move(-9000, 600, 4215, 2700);
    {
        double top = 240;
        for (const ListRow& r :
             {ListRow{3, "# Tests Kept in History Log"}, ListRow{5, ""}, ListRow{10, "SF Cal. Test Pres. Corr"},
              ListRow{13, "Use Seat Angle to Calc Vlv Area"}, ListRow{16, "Display SF VivuRiv's Barometer"},
              ListRow{17, "Recalculate Valve Spring Specs"}}) {
            // Inside `Frame3D2` on the form, not on the tab strip, so `onTab` is not used here.
            caption(Frame3D2, r.list, r.caption, 120, top, 2175);
            list(Frame3D2, r.list, 2340, top, 1755);
            top += 405;
        }
    }

    // ---- The button column, made top to bottom: OK, Cancel, Set Graph Colors, Restart Showing Help
    // Tips, Help.
    const char* buttons[] = {"OK", "Cancel", "Help", "Restart Showing Help Tips", "Set Graph Colors"};
    // `buttons` and `tops` are indexed by the kPref button constants, which must stay 0 to 4. The
    // tops give, from top to bottom, OK 180, Cancel 720, Graph Colors 1380, Restart Tips 2280,
    // Help 3180.
    const double tops[] = {180, 720, 3180, 2280, 1380};
    // The loop visits the buttons in that on-screen order (0, 1, 4, 3, 2), so they are created top
    // to bottom.
    for (int i : {kPrefOk, kPrefCancel, kPrefGraphColors, kPrefRestartTips, kPrefHelp}) {
        CommandButton& b = Command1.Add(*this, i);
        b.Caption = buttons[i];
        UseDialogFont(b);
        // These two buttons are 675 tall for their longer captions; the rest are 435.
        b.Move(kTabWidth + 165, tops[i], 1095, i == kPrefRestartTips || i == kPrefGraphColors ? 675 : 435);
    }
    // The dialog opens on the Main Screen tab, whatever the tab order.
    SSTab1.Tab = kPrefTabMainScreen;
}

}  // namespace kv
