#pragma once
// The printer's faces and word-wrapped printing, shared by every printout.
//
// `SelectFixedPitchFont` gives the printer a fixed-pitch face for column-aligned text and
// `SelectPrinterFont` the proportional face of the printer-font preference (6), each searching the
// printer's face list from its first face on. The faces the program was laid out for are rarely
// installed on this system, so each family also accepts the faces that stand in for it here (the
// table in printer_fonts.cpp, kept in that one place). Neither touches the font size, and neither
// changes the face when no family is installed.
//
// `PrintWrappedText` prints a free text word-wrapped at 92 % of the width (one column, or two when
// every line is short), or only counts the rows it would take. It works on the text in place, so a
// caller that needs the text afterwards passes a copy.

#include <string>

#include "model/preferences.h"
#include "platform/host.h"
#include "platform/printer.h"

namespace kv {

// Preference numbers of the printer font and of the printed graph width.
inline constexpr int kPrefPrinterFont = 6;
inline constexpr int kPrefGraphPrintWidth = 8;
// The last slot of the line table of a wrapped text: lines beyond it are dropped.
inline constexpr int kWrapLastSlot = 52;
// At most this many breaking passes over an over-long text; what is left after them is dropped.
inline constexpr int kWrapPasses = 50;

// Families of the printer-font preference, in its list order.
enum class PrinterFamily { Arial = 0, MsSansSerif = 1, Univers = 2, TimesNewRoman = 3 };

// Whether `face` belongs to the family (its own names, or a face that stands in for it here).
bool FaceInFamily(const std::string& face, PrinterFamily family);

// Chooses a fixed-pitch face: a face starting "Courier" (or a stand-in), else one holding
// "Fixedsys", else "Terminal", else "System" (or a fixed-pitch stand-in). The face becomes the
// printer's and is returned in `faceName`; with none, both stay as they were. A fault of the
// printer shows "Courier error ERR " and its number.
void SelectFixedPitchFont(Printer& printer, Host& host, std::string& faceName);

// Sets the printer's face to the first installed family in the order of preference 6 (0 Arial,
// 2 Univers, 3 Times New Roman, any other value MS Sans Serif first).
void SelectPrinterFont(Printer& printer, const UserPreferences& prefs);

// Characters of one wrapped line for `width` in the printer's current font: N average characters
// (half "Xx") filling 92 % of the width, scaled by the graph-width preference (8) when it is set;
// halves round to even.
int WrapLineLength(const Printer& printer, const UserPreferences& prefs, double width);

// The lines of `text` broken for `lineLength` characters into slots lineCounter, lineCounter + 1,
// ... (at most slot 52); returns the stored lines and advances `lineCounter` past them. `text` is
// left holding what was not consumed.
std::vector<std::string> BreakIntoLines(std::string& text, int lineLength, int& lineCounter);

// Prints (measureFlag other than 1) or counts (measureFlag 1: the flag becomes the row count) the
// text wrapped to `width`, from the printer's current y; the caller passes lineCounter 1 and gets
// back the number of lines. A blank text leaves both counters as they were.
void PrintWrappedText(Printer& printer, Host& host, const UserPreferences& prefs, std::string& text, double width,
                      int& lineCounter, int& measureFlag);

}  // namespace kv
