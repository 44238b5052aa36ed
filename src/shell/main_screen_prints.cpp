/*
 * Carries out the main window's print and Help documents. The screen is captured into a picture
 * kept out of sight and printed. The definitions list is written from the titled grid rows, paired
 * with the row-help file line by line. The readme is read into one string for the viewer.
 */
#include "shell/main_screen_prints.h"

#include "files/own_files.h"
#include "platform/clock_wait.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/printer.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"
#include "reports/screen_print.h"
#include "shell/spec_grid_events.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// How long the screen catches up before the picture of it is printed.
constexpr double kScreenPrintSeconds = 2;

}  // namespace

void PrintScreenLayout(Host& host, FrmMain& frm) {
    frm.Picture5.Visible = true;
    // Placing the picture past the window's right edge keeps it out of sight while it holds the
    // capture.
    frm.Picture5.Left = frm.Width + 500;
    frm.Picture5.Picture = CaptureDesktop(host, frm);
    // Two seconds with the events running; the picture was taken before the wait.
    WaitOnClock(host, kScreenPrintSeconds, WhileWaiting::RunEvents);
    Printer& printer = host.SystemPrinter();
    // restore lives until the function returns, so it outlasts EndDoc or KillDoc, whichever runs.
    const OrientationRestorer restore(printer);
    try {
        PrintPictureFitted(printer, frm.Picture5.Picture);
        printer.EndDoc();
    } catch (const RunFault& fault) {
        printer.KillDoc();
        host.MsgBox("Printing failed: " + std::string(fault.what()));
    }
}

std::vector<std::string> DefinitionPieces(std::string definition) {
    std::vector<std::string> pieces;
    while (definition.size() > kDefinitionPieceLength) {
        // The search starts at index 54, which is character 55. For example, in a 70-character
        // definition with a blank at index 57, the first piece is 58 characters long and ends in
        // that blank.
        const std::size_t blank = definition.find(' ', kDefinitionCutFrom - 1);
        const std::size_t cut = blank == std::string::npos ? kDefinitionPieceLength : blank + 1;
        pieces.push_back(definition.substr(0, cut));
        definition = Trim(definition.substr(cut));
    }
    pieces.push_back(definition);
    return pieces;
}

fs::path WriteDefinitionsList(const Model& model, FrmMain& frm, const fs::path& installFolder,
                              const fs::path& dataFolder) {
    const fs::path target = OwnFilePath(dataFolder, OwnFile::Definitions);
    TextFileWriter out(target);
    out.WriteLine("Main Screen Definitions");
    out.WriteLine(" ");
    TextFileReader help;
    bool haveHelp = false;
    try {
        help = TextFileReader::OpenInstallationText(
            installFolder, "text\\rowhelp" + model.session.RowFileSuffix + ".txt", kInstallationTextKind);
        haveHelp = true;
    } catch (const RunFault&) {
        haveHelp = false;
    }
    Grid& grid = frm.Grid1;
    for (int r = 1; r <= grid.Rows - 1; ++r) {
        grid.Row = r;
        std::string definition;
        // A help line is read for every row before the skip test, so line n of the help file stays
        // paired with row n. After the file runs out, the remaining definitions are empty.
        if (haveHelp && !help.LineInput(definition)) haveHelp = false;
        const std::string title = Trim(grid.TextMatrix(r, 0));
        // Rows 20 high or less count as hidden, and untitled rows are skipped too.
        if (grid.RowHeight(r) <= 20 || title.empty()) continue;
        out.WriteLine(grid.TextMatrix(r, 0));
        out.WriteLine(" ");
        for (const std::string& piece : DefinitionPieces(RowDefinitionForTitle(model, r, definition)))
            out.WriteLine(piece);
        out.WriteLine(" ");
        out.WriteLine(" ");
    }
    out.Commit();
    return target;
}

bool ReadmeText(const fs::path& installFolder, std::string& text) {
    TextFileReader file;
    try {
        file = TextFileReader::OpenInstallationText(installFolder, "\\readme.doc", kInstallationTextKind);
    } catch (const RunFault&) {
        return false;
    }
    text.clear();
    try {
        // Every line is preceded by "\r\n", so the text starts with a line break. A read fault
        // keeps the lines already read, and the function still returns true.
        std::string line;
        while (file.LineInput(line)) text += "\r\n" + line;
    } catch (const RunFault&) {
        // What was read so far is shown.
    }
    return true;
}

}  // namespace kv
