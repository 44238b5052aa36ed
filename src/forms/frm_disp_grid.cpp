/*
 * Sets up the results window's menus, the button strip and the conditions labels. The grid gets
 * only one fixed row, one fixed column and a scroll setting here, with no size. The form opens
 * maximised with key preview on.
 */
#include "forms/frm_disp_grid.h"

namespace kv {

FrmDispGrid::FrmDispGrid(Host& host) : Form(host, "frmDispGrid") {
    SetFont(FontSpec{"MS Sans Serif", 8.25, true, false, false});
    KeyPreview = true;
    WindowState = kWindowMaximized;
    Move(0, 0, 12000, 9000);
    mnuClose.Caption = "Back";
    mnuPrint.Caption = "&Print";
    mnuPrintPrint.Caption = "Print Results";
    // Ctrl+P reaches Print Results without opening the menu.
    mnuPrintPrint.Shortcut = "Ctrl+P";
    mnuWorksheet.Caption = "Print Blank Worksheet";
    dividerPrint.Caption = "-";
    mnuPrintSetup.Caption = "Windows Printer Setup";
    mnuPrgrmPrinterSetup.Caption = "Program Printer Setup";
    mnuReportTypes.Caption = "Report Types";
    mnuSaveToFile.Caption = "&File";
    mnuFileItem.Caption = "file";
    mnuHelp.Caption = "Help(F1)";

    cmdPrint.Caption = "Print";
    cmdPrint.Move(120, 46, 605, 540);
    Command1.Caption = "Comments";
    Command1.Move(840, 45, 1215, 540);
    Panel3D1.Caption = "";
    Panel3D1.BorderStyle = 0;
    Panel3D1.Move(2160, 45, 7335, 645);
    const double lefts[] = {120, 1080, 1800, 2520, 3240, 4200, 5520};
    const double widths[] = {1215, 855, 735, 735, 720, 1200, 1695};
    // The seven labels run left to right inside Panel3D1, in its coordinates; the last ends at
    // 5520 + 1695 = 7215, inside the panel's width of 7335.
    for (int i = 0; i <= 6; ++i) {
        Label1[i].Move(lefts[i], 15, widths[i], 600);
        Label1[i].SetFont(FontSpec{"MS Sans Serif", 8.25, false, false, false});
    }
    GrdOut.FixedRows = 1;
    GrdOut.FixedCols = 1;
    GrdOut.ScrollBars = 3;
}

}  // namespace kv
