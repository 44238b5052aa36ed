/*
 * Builds the test-history window: its caption, the menu captions with Print's two sub-items, a
 * twelve-column bold grid, and a centred regular-weight label on white. Only designed values are
 * set here, and the window's place and size are assigned one property at a time.
 */
#include "forms/frm_history.h"

namespace kv {

FrmHistory::FrmHistory(Host& host) : Form(host, "frmHistory") {
    Caption = "Test History";
    MinButton = false;
    Left = 15;
    Top = 3840;
    Width = 9480;
    Height = 3015;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;

    mnuGraphTheseTests.Caption = "Graph Tests Marked 'Yes'   ";
    mnuCurrentOnly.Caption = "Graph Current Test Only   ";
    mnuClearHistory.Caption = "Clear (erase) History   ";
    mnuPrint.Caption = "Print   ";
    mnuPrintPrint.Caption = "Print History";
    mnuPrinterSetup.Caption = "Windows Printer Setup";
    mnuHelp.Caption = "Help";

    // Twelve columns (kHistoryGridCols), of which the header gives names to 0 to 3, 5 and 11.
    Grid1.Cols = kHistoryGridCols;
    Grid1.FontName = "MS Sans Serif";
    Grid1.FontSize = 8.25;
    Grid1.FontBold = true;

    Label1.Alignment = kAlignCenter;
    Label1.FontName = "MS Sans Serif";
    Label1.FontSize = 8.25;
    Label1.FontBold = false;
    Label1.BackColor = kWhite;
}

}  // namespace kv
