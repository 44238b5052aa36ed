#pragma once
// The main window's print commands and the two documents of its Help menu: the screen print with
// the suspension layout, the list of main-screen definitions written to "HelpDef.txt", and the
// readme shown in the text viewer.

#include <filesystem>
#include <string>

#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

// A definition is written in pieces of about this many characters: a longer one is cut at the first
// blank at or after character kDefinitionCutFrom.
inline constexpr std::size_t kDefinitionPieceLength = 60;
inline constexpr std::size_t kDefinitionCutFrom = 55;

// "Print Main Screen with Suspension Layout": the main window's picture kept in `Picture5` (moved
// out of sight), two seconds of events, then the picture printed as large as the page allows. A
// fault of the printer is reported ("Printing failed: " and the fault) instead of ending the
// program; the document is then abandoned.
void PrintScreenLayout(Host& host, FrmMain& frm);

// The pieces a definition is written in: while it is longer than 60 characters, up to and
// including the first blank at or after character 55, the rest trimmed. A long definition with no
// such blank is cut at character 60, so the list always ends.
std::vector<std::string> DefinitionPieces(std::string definition);

// "List Definitions for Main Screen Input/Output": writes HelpDef.txt in the data folder (its path as
// the data folder's own files give it, own_files.h) from the
// shown, titled rows of the grid and the row-help file of the current suspension type (one line
// per grid row from row 1, shown or not), each explained as its title reads for the end's type and
// specs (`RowDefinitionForTitle`, as a click on the title shows it), and returns its path; leaves
// the grid's current row at the last row. A missing row-help file gives empty definitions. Faults
// of the write are thrown.
std::filesystem::path WriteDefinitionsList(const Model& model, FrmMain& frm, const std::filesystem::path& installFolder,
                                           const std::filesystem::path& dataFolder);

// The readme "readme.doc" of the install folder as the viewer shows it (a line break before every
// line); false when it cannot be opened.
bool ReadmeText(const std::filesystem::path& installFolder, std::string& text);

}  // namespace kv
