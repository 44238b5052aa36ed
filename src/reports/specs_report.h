#pragma once
// The specs report (`PrintSpecsReport`): one print job from the print options dialog as it stands.
// The main screen's data with no suspension loaded is not printed: a message says there is nothing
// to print. Otherwise it asks before printing on a landscape page, sets up the job (font, margins, time), asks for the
// report or worksheet comment when its box is ticked (an empty answer abandons the job and nothing
// prints), prints the page header, the comments block, the first part by request mode, the
// specs part, the frame of the last page, and ends the document.
//
// The first part from the results window is the results table (`PrintResultsTable`): the
// conditions labels and the results grid as the window shows them, each block of rows kept on one
// page, heading cells wrapped over up to three lines.

#include <functional>
#include <string>
#include <vector>

#include "forms/frm_disp_grid.h"
#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/host.h"
#include "reports/print_options.h"
#include "reports/report_page.h"

namespace kv {

inline constexpr const char* kLandscapeQuestionTitle = "Stop Printing ?";
inline constexpr const char* kLandscapeQuestion =
    "This version provides best printed Suspension results when Page Orientation is in 'Portrait' mode.  Select "
    "'Windows Printer Setup' in the 'File' menu of the Main Screen to change to Portrait Orientation.\r\rStop "
    "printing now?";
// "Print Main Screen Data Only" with no suspension loaded: nothing is printed.
inline constexpr const char* kNothingToPrintTitle = "Nothing to Print";
inline constexpr const char* kNothingToPrint =
    "No Suspension is loaded, so there is nothing to print.\r\rOpen a Suspension (File, Open) or start a New one "
    "first.";
// The grid row from which the measurement table shows calculated values.
inline constexpr int kFirstResultRow = 27;
// A heading of the measurement table with its first "Height" and "Depth" (and the character after
// each) shortened to "Ht" and "Dpth".
std::string ShortMeasurementHeading(std::string text);
// The widest results grid the table prints (one heading remainder per column).
inline constexpr int kResultsTableColumns = 31;

// The line that opens "Print Main Screen Data Only": the motion the main screen's figures were
// worked at ("Dynamics: Yes     Dive: 1     Roll: 2     Steer: 0"; "Dynamics: No     Dive: 0     Roll:
// 0     Steer: 0" at rest), the figures in the units in use.
std::string DynamicsLine(const WorkedMotion& motion);

// The lines a heading cell of the results table prints on (one to three): its first carriage
// return removed, broken after its first blank (after the next one when the text is longer than
// 10 characters and that blank comes before position 5), the third line taking the rest whole.
std::vector<std::string> WrapHeadingCell(const std::string& cell);

// The lines a row title of the measurement table prints on, each within `width` in the printer's
// font: the title as it stands when it fits, else its words over as many lines as it takes, none
// left out, so that every printed title tells its row from the others. A title's unit (its short
// last part after ", ") stays on one line with the word before it; a word wider than `width` goes
// on over the next line.
std::vector<std::string> TitleLines(const Printer& printer, const std::string& title, double width);

class SpecsReport {
  public:
    SpecsReport(Model& model, Host& host, PrintOptionsDialog& options, FrmDispGrid& results, FrmMain& frmMain);

    void PrintSpecsReport();
    void PrintResultsTable(ReportPage& page);

    // The main window's spec grid as shown, both sides: coordinates, then from row 27 the static,
    // moved and change values; on the worksheet the names and types with lines to fill in. In mode 1
    // it begins with the dynamics line.
    void PrintMeasurementTable(ReportPage& page);

    // The vehicle-spec sections, given by the application (they need the install folder).
    std::function<void(ReportPage&)> PrintVehicleSpecSections;

  private:
    void PrintResultsLabels(ReportPage& page);
    void PrintResultsHeadingRow(ReportPage& page, int r);
    // Prints row r, or at a block's end the rule or a new page with the next heading row; returns
    // the row the loop goes on after.
    int PrintResultsRow(ReportPage& page, int r);
    double ColumnX(const ReportJob& job, int c) const;

    Model& m_;
    Host& host_;
    PrintOptionsDialog& options_;
    FrmDispGrid& results_;
    FrmMain& frmMain_;
    double columnStep_ = 0;
    double firstColumnWidth_ = 0;
};

}  // namespace kv
