/*
 * Lays out the graph window: its size and grey, the caption and visibility of each menu item, the
 * toolbar strip and its twenty buttons, the off-screen Esc button, the plot and legend boxes, and
 * the controls kept hidden. Menus and buttons are set from local tables, each walked by one loop,
 * so an item's settings sit on one row. Table rows hold references to the form's own members, so
 * each row changes that member directly.
 */
#include "forms/frm_graphx.h"

namespace kv {

namespace {
// The one grey used by both the form and the toolbar strip, so the strip does not stand out from
// the window.
constexpr Color kDesignGrey = 0xC0C0C0;
}

FrmGraphx::FrmGraphx(Host& host) : Form(host, "frmGraphx") {
    Width = kGraphFormWidth;
    Height = kGraphFormHeight;
    MaxButton = false;
    MinButton = false;
    KeyPreview = true;
    BackColor = kDesignGrey;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;

    // The reference member makes each row act on the real menu, so a row can only name a menu
    // declared on this form.
    struct MenuText {
        Menu& item;
        const char* caption;
        bool visible;
    };
    // In menu captions a single & marks an access key, so "Black && White" shows one ampersand.
    // The "-" rows become separators.
    const MenuText menus[] = {
        {mnuBack, "Back", true},
        {mnuFile, "File", true},
        {mnuPlotFileSave, "Save Current Test Results to Disk File", false},
        {mnuFileMove, "Move/Delete Saved Tests", false},
        {divider8, "-", false},
        {mnuAddTest, "Add Test to Graph", true},
        {mnuPickfromCList, "Pick Test(s) from Common List to Graph", false},
        {mnuPickCycleRPM, "Pick Cycle RPM", false},
        {divider3, "-", true},
        {mnuFilePrint, "Print Color (solid lines)", true},
        {mnuPrintBW, "Print Black && White (dashed lines)", true},
        {mnuPrintOptions, "Windows Print Options", true},
        {divider4, "-", true},
        {mnuPlotFileExit, "Exit", true},
        {mnuFormat, "Format", true},
        {mnuFormatDataToGraph, "Data To Graph (graph type)", true},
        {mnuFormatWhichCylinders, "Which Cylinders to Graph (graph type)", true},
        {mnuFormatTestPres, "Test Pressure to Use (graph type)", true},
        {mnuFormatHistory, "Which Tests to Graph (history log)", true},
        {divider7, "-", true},
        {mnuFormatPlotStyle, "Line Style", true},
        {mnuThinLines, "Thin Lines", true},
        {mnuThickLines, "Thick Lines", true},
        {mnuThick, "Thick", true},
        {mnuThicker, "Thicker", true},
        {mnuThickest, "Thickest", true},
        {mnuAreaGraph, "Area Graph", false},
        {mnuBarGraph, "Bar Graph", false},
        {mnuTapeGraph, "Tape Graph", false},
        {mnu3DArea, "3D Area", false},
        {mnuFormatEditTitles, "Edit Titles/Legend", true},
        {mnuPrintComments, "Edit Printed Comments and Data Output", true},
        {mnuGrid, "Grid Style", true},
        {mnuStdGrid, "Standard Grid", true},
        {mnuFineGrid, "Fine Grid", true},
        {mnuNoGrid, "No Grid", true},
        {mnuColor, "Back Color", true},
        {mnuColorBlack, "Black", true},
        {mnuColorGrey, "Grey", true},
        {mnuColorWhite, "White", true},
        {mnuAxes, "Axes", true},
        {mnuAddTDC, "Add TDC, BDC to X Axis Degrees", true},
        {mnuRemoveTDC, "Remove TDC,BDC from X Axis", true},
        {mnuView, "View", true},
        {mnuViewZoom, "Zoom", true},
        {mnuViewFull, "Full View", true},
        {mnuSpecifyAxes, "Specify Scales (axes)", true},
        {divider11, "-", true},
        {mnuShowAll, "Show All Graph Lines", true},
        {mnuHideGraphLines, "Hide Some Graph Lines", true},
        {divider2, "-", true},
        {mnuCursor, "Turn Cursor On", true},
        {divider20, "-", true},
        {mnuCoefficients, "2nd Order Coefficients", true},
        {mnuDataToGraph, "Graph Type", true},
        {mnuAddTestPro, "Add Test", true},
        {mnuQuickAddTest, "Add Suspension", true},
        {mnuAddLastTest, "Add Last Suspension", true},
        {mnuAddNewTest, "Add New Suspension", true},
        {mnuRemoveTest, "Remove Suspension", true},
        {mnuQuickCommonList, "History Log", true},
        {mnuSingle, "Single Test", true},
        {mnuMulti, "Mulitple Tests", true},
        {mnuHelp, "Help", true},
    };
    // A row with visible false keeps its item in the menu tree but unshown, as with Save,
    // Move/Delete, the common-list and cycle picks, and the four plot styles.
    for (const MenuText& m : menus) {
        m.item.Caption = m.caption;
        m.item.Visible = m.visible;
    }
    // Besides being hidden, the four plot-style items are disabled.
    for (Menu* m : {&mnuAreaGraph, &mnuBarGraph, &mnuTapeGraph, &mnu3DArea}) m->Enabled = false;

    // The toolbar strip across the top.
    Picture1.Move(0, 0, kGraphFormWidth, 375);
    // The strip is given no border, so its grey blends straight into the form.
    Picture1.BorderStyle = 0;
    Picture1.BackColor = kDesignGrey;
    Picture1.AutoRedraw = true;
    struct Button {
        int index;
        double left;
        double width;
        double height;
        const char* caption;
    };
    // The pictures of the buttons are drawn as short captions.
    const Button buttons[] = {
        {0, 1200, 340, 340, ""},           {1, 1560, 340, 340, ""},
        {2, 3000, 400, 340, "On"},         {3, 3420, 400, 340, "Off"},
        {4, 3840, 340, 340, "<"},          {5, 4200, 340, 340, ">"},
        {6, 4760, 340, 340, "x>"},         {7, 5120, 340, 340, "<x"},
        {8, 5480, 340, 340, "yv"},         {9, 5840, 340, 340, "y^"},
        {10, 6360, 340, 340, "<x>"},       {11, 6720, 340, 340, ">x<"},
        {12, 7080, 340, 340, "y+"},        {13, 7440, 340, 340, "y-"},
        {14, 7800, 780, 345, "Full View"}, {15, 8600, 855, 345, "Set Scales"},
        {16, 120, 340, 340, "Prt"},        {17, 660, 340, 340, "Log"},
        {18, 2120, 340, 340, ""},          {19, 2480, 340, 340, ""},
    };
    // Every button sits 15 twips below the strip's top, and none is a tab stop, so tabbing never
    // lands on the toolbar. Widths differ only for Full View and Set Scales.
    for (const Button& b : buttons) {
        CommandButton& c = Command3D1[b.index];
        c.Move(b.left, 15, b.width, b.height);
        c.Caption = b.caption;
        c.TabStop = false;
    }
    // These five are placed but hidden. Four of them (0, 1, 18, 19) also have empty captions.
    for (int i : {0, 1, 17, 18, 19}) Command3D1[i].Visible = false;

    Esc.Caption = "Esc";
    Esc.Cancel = true;
    // The negative left keeps it outside the window. As the Cancel button, it still answers the
    // Esc key.
    Esc.Move(-200, 0, 135, 195);

    // Graph1 begins 480 twips left of the window's edge. At 8775 wide it ends at 8295, so Graph2,
    // starting at 7680, overlaps its right 615 twips.
    Graph1.Move(kGraph1Left, 240, kGraph1Width, kGraph1Height);
    Graph1.BorderStyle = 0;
    Graph1.BackColor = kBlack;
    Graph2.Move(7680, 120, 1935, 6615);
    Graph2.BorderStyle = 0;
    Graph2.BackColor = kBlack;

    Picture2.Visible = false;
    // Picture2 is already hidden. Each of its labels 0 to 35 is hidden as well.
    for (int i = 0; i <= 35; ++i) Label1[i].Visible = false;
    List1.Visible = false;
    // Although never shown, List1 is sorted, so entries come back from it in sorted order.
    List1.Sorted = true;
}

}  // namespace kv
