#pragma once
// The state of the running program that its windows share: what the main window shows, the specs
// grid's row tables, the library's files and conditions, the calculation menu's hand-over
// values, help and tip requests, printing choices and the dialogs' keyboard state.

#include <cstdint>
#include <string>
#include <variant>

#include "model/bounded_array.h"

namespace kv {

// A settings value that may be a number or a text, kept as it was read.
using SettingValue = std::variant<std::monostate, double, std::string>;

// The public fields of the DDE client of the live data-logger link: whether a live link was
// requested on the command line (-1) and from which server (1 "QUIBO", 2 "TLW"), whether the
// advise loop runs, which channels the logger serves, and the values per sample.
struct DdeClientFields {
    std::int16_t DDEML_Server = 0;
    std::int16_t DDEML_Server_Type = 0;
    std::int16_t DDEML_AdvReq_Active = 0;
    std::int16_t DDEML_Time_Valid = 0;
    std::int16_t DDEML_Dist_Valid = 0;
    std::int16_t DDEML_EngRPM_Valid = 0;
    std::int16_t DDEML_Steering_Valid = 0;
    std::int16_t DDEML_LF_Valid = 0;
    std::int16_t DDEML_RF_Valid = 0;
    std::int16_t DDEML_LR_Valid = 0;
    std::int16_t DDEML_RR_Valid = 0;
    std::int16_t SampleCount = 0;
    // Whether the client window was loaded (it is never shown).
    bool Loaded = false;

    // Clears the eleven public fields and the sample size.
    void InitVariables() {
        const bool loaded = Loaded;
        *this = DdeClientFields{};
        Loaded = loaded;
    }
};

// `CalcMenuMode` values: the tool the calculation menu shows.
inline constexpr std::int16_t kCalcGraph = 1;
inline constexpr std::int16_t kCalcReport = 2;
inline constexpr std::int16_t kCalcShims = 3;
inline constexpr std::int16_t kCalcMovePoints = 4;
inline constexpr std::int16_t kCalcRideHeight = 5;
inline constexpr std::int16_t kCalcOptimise = 6;
inline constexpr std::int16_t kCalcWheelOffsets = 7;
inline constexpr std::int16_t kCalcWheelOffsets2 = 8;
inline constexpr std::int16_t kCalcPitman = 9;
inline constexpr std::int16_t kCalcAntiRollBar = 10;
inline constexpr std::int16_t kCalcSpring = 11;
inline constexpr std::int16_t kCalcCgHeight = 12;
inline constexpr std::int16_t kCalcTireSize = 14;
inline constexpr std::int16_t kCalcTireSize2 = 16;
inline constexpr std::int16_t kCalcAnimate = 17;
inline constexpr std::int16_t kCalcUpperArm = 18;
inline constexpr std::int16_t kCalcStrut = 19;
inline constexpr std::int16_t kCalcCornerWeights = 20;
inline constexpr std::int16_t kCalcTrackMap = 32;

// `ViewMode` values.
inline constexpr std::int16_t kViewFront = 0;
inline constexpr std::int16_t kViewSide = 1;
inline constexpr std::int16_t kViewTop = 2;
inline constexpr std::int16_t kViewNone = 3;

inline constexpr const char* kVersionText = "1.1";

struct Session {
    // ---- The suspension on show
    std::int16_t CurrentEnd = 0;         // 0 front, 1 rear: shown, edited and analysed
    std::int16_t SuspensionType = 0;     // 0 double A-arm, 1 strut, 2 to 7 solid axle, 8, 9
    std::int16_t SuspensionSubType = 0;  // lateral link; above 1 a Watts link
    std::int16_t ViewMode = kViewFront;
    std::int16_t SuspensionLoaded = 0;  // 1 while a suspension is loaded; kept in the settings file
    // Counts the suspensions put on screen (every open, import and new): which one a graph was made
    // of. For the run only.
    std::uint32_t SuspensionsShown = 0;
    // Zoom of the drawing: 0 none, -1 after Zoom In, 1 after Zoom Out; the factor multiplies the
    // drawing's scale (below 1 shows the linkage larger).
    std::int16_t ZoomOn = 0;
    float ZoomFactor = 1.0f;
    // The main window's Dive, Roll and Steer boxes (0 to 2, kept in the settings file); element 3
    // belongs to a box that is never shown.
    BoundedArray<double, 0, 3> MotionInputs;
    std::int16_t DynamicMode = 0;  // 1: the motion boxes are active; kept in the settings file
    // The units of the lengths the settings file keeps (the motions, the graph and report set-ups,
    // the gain dive): 0 inches, 1 centimetres, -1 not known (a file written before it was kept).
    // Kept in the settings file; the start converts those lengths to the units in use and sets it
    // to them, and a switch of units sets it with the lengths it converts.
    std::int16_t KeptLengthUnits = -1;

    // ---- Start-up and the data logger
    std::string VersionText = kVersionText;
    std::int16_t LoggerLinkMode = 0;  // 1: started by the data logger
    std::string LoggerLinkFile;       // the hand-off file on a data-logger start, else empty
    // The per-user data folder of this run, given at start: the working copy lives there, and the
    // library too unless the preferences name another folder (`ProgramFolder`).
    std::string DataFolder;
    // The install folder of this run, given at start: what the program reads and never writes.
    std::string InstallFolder;
    std::string LoggerVehicleFile;    // the vehicle file named by the hand-off file
    std::int16_t LoggerFileWide = 0;  // 1: the hand-off file's records have fifteen fields
    // 0 while the splash window is up, 2 once it has closed, 1 after the data-logger hand-off check.
    std::int16_t SplashClosed = 0;
    std::int16_t& SplashCloseState() { return SplashClosed; }
    std::int16_t SplashCloseState() const { return SplashClosed; }
    std::int16_t BeginnerLevel = 0;  // kept in the settings file
    std::int16_t ConfigSpareA = 0;   // kept in the settings file, used nowhere else
    std::int16_t ConfigSpareB = 0;
    std::int16_t ConfigSpareC = 0;
    // Help texts of the vehicle-specs editor's five buttons (OK, Help, Get Example, Save Example,
    // Print) and the message shown at start at beginner level; set once at start-up.
    BoundedArray<std::string, 0, 4> EnterButtonHelpTexts;
    std::string BeginnerLevelText;
    // The public fields of the data-logger link's DDE client window.
    DdeClientFields LoggerClient;

    // ---- Help, tips and outside programs
    std::int16_t HelpTopic = 0;
    std::int16_t HelpPage = 0;
    std::int16_t TipNumber = 0;
    // Per tip: 0 not shown, 1 shown in this run, 2 switched off; 0 to 39 kept in the settings file.
    BoundedArray<std::int16_t, 0, 40> TipShown;
    std::string PdfReaderPath;  // kept in the settings file
    // The program file the drive search looks for; after it, the full path chosen, "" when the
    // person cancelled, or the bare name when nothing was chosen.
    std::string SeekFileName;
    std::int16_t CommentsSaved = 0;

    // ---- The spec grid
    // Row heights (225 shown, 5 hidden) and column widths given by the last refresh, and how many
    // rows fit in the grid window.
    BoundedArray<std::int16_t, 0, 70> GridRowHeights;
    BoundedArray<std::int16_t, 0, 40> GridColWidths;
    std::int16_t GridVisibleRows = 0;
    // Row titles of the current suspension type by grid row, whether each row shows outputs,
    // the last input row, the unit kind of each row (0 none, 1 lengths, 2 a "LENGTH/" row, 3 the
    // rate row) and the suffix of the row-title and row-help files.
    BoundedArray<std::string, 0, 70> RowTitles;
    BoundedArray<std::int16_t, 0, 70> RowIsOutput;
    std::int16_t LastInputRow = 0;
    BoundedArray<std::int16_t, 0, 100> RowTitleKind;
    std::string RowFileSuffix;
    // The same tables under the names the file and grid commands use for them.
    BoundedArray<std::string, 0, 70>& GridRowTitles() { return RowTitles; }
    BoundedArray<std::int16_t, 0, 70>& OutputRowFlags() { return RowIsOutput; }
    const BoundedArray<std::string, 0, 70>& GridRowTitles() const { return RowTitles; }
    const BoundedArray<std::int16_t, 0, 70>& OutputRowFlags() const { return RowIsOutput; }
    std::string GridNumberFormat;  // "#####.00" or "#####.0", set by the main-screen refresh

    // ---- Files and the library
    // 0 own format, 10 early own format, 1 sibling file, 4 ".200" file, -1 refused, -2 unknown.
    std::int16_t OpenFileKind = 0;
    // How an open or a save finds its file (the common dialog, removable media, one end copied,
    // the history window) is its request, given to the reader or the writer as a value
    // (files/file_requests.h), never kept here.
    // The result of checking a file's place (0 a file exists, 1 stop, 2 no file yet; the file itself
    // travels in its request), a typed name, and the category last chosen in a library dialog.
    std::int16_t TargetPathCheck = 0;
    std::string EnteredName;
    std::string DialogCategory;
    // The folder in which the common file dialogs of the file routines start; set to the folder
    // of the last file picked there.
    std::string FileDialogFolder;
    std::int16_t NewTestPending = 0;  // 1 while a new suspension is being set up
    // The library's five condition slots, kept in the settings file and passed through unchanged.
    BoundedArray<std::int16_t, 0, 2> FilterJoin;  // 0 And, 1 Or
    BoundedArray<std::int16_t, 0, 2> FilterInclude;
    BoundedArray<std::string, 0, 5> FilterText;
    BoundedArray<SettingValue, 0, 5> FilterValueLow;
    BoundedArray<SettingValue, 0, 5> FilterValueHigh;
    BoundedArray<std::int16_t, 0, 5> FilterKind;
    BoundedArray<std::int16_t, 0, 5> FilterSection;
    BoundedArray<std::int16_t, 0, 5> FilterOffset;
    BoundedArray<std::int16_t, 0, 5> FilterRelation;

    // ---- The calculation menu
    std::int16_t CalcMenuMode = 0;  // a CalcMenuTool
    // 1 while a window shows a dependent window, so that it does not close or refresh itself on
    // losing the focus.
    std::int16_t ChildFormOpen = 0;
    // Keeps the calculation menu open without the focus: 0 it closes, 1 a dependent window of its
    // own is open, 22 the next loss of focus is ignored.
    std::int16_t ChildDialogOpen = 0;
    std::int16_t AutoRunCalcMenu = 0;     // 1: the animate tool runs its action right after loading
    std::int16_t CalcSide = 0;            // side a changing tool works on: 0 left, 1 right
    std::int16_t ShimDirection = 0;       // 0 in/out, 1 up/down
    std::int16_t ChangingMode = 0;        // 1 while the upper-arm change drives the analysis jobs
    std::int16_t CalculatorRearSide = 0;  // 1: the anti-roll bar tool works on the rear end
    std::int16_t CalcMenuSolving = 0;     // 1 while the optimiser drives the analysis
    double CalcOutDiffA = 0.0;            // lateral shifts of the upper arm's front and rear inner pivots
    double CalcOutDiffB = 0.0;
    double PrimaryMotion = 0.0;    // heave handed to the analysis, positive up
    double SecondaryMotion = 0.0;  // roll handed to the analysis, radians
    // The value texts of the last action's output display, trimmed.
    BoundedArray<std::string, 0, 16> CalcSettingsText;

    // ---- Printing and the specs dialogs
    // How the print options dialog was opened: 0 results window, 1 main screen data, 2 worksheet.
    std::int16_t PrintRequestMode = 0;
    // The print options dialog's boxes, 1 ticked; 0 to 15 kept in the settings file.
    BoundedArray<std::int16_t, 0, 16> PrintOptions;
    // The ASCII export dialog's file name and its three boxes (1 ticked), kept for the run only.
    std::string AsciiExportFileName;
    BoundedArray<std::int16_t, 0, 2> AsciiExportOptions;
    std::int16_t CurrentSpecGroup = 0;  // the specs section of the specs window now open
    // Keyboard and range-check state shared by the dialogs.
    std::int16_t RevertListFlag = 0;
    std::int16_t PrevListIndex = 0;
    std::string PrevListText;
    std::int16_t SharedIndex = 0;
    std::int16_t SuppressRangeCheck = 0;  // -1 while the focus goes back to a refused box (forms/refused_entry.h)
    std::string PrevFieldText;

    // ---- Shared texts of the main window, set once at its load
    std::string MsgBeginnerNoSave;  // the vehicle-specs editor's refusal to save at beginner level
    std::string MsgPrintComment;    // prompt of the comment box before a printed menu or specs page
    std::string MsgNewSuspension;   // advice on starting a new suspension (with its leading blank)

    // ---- Spec grid headings, point-column limits, list texts and the cell editor's state
    // Headings of the grid's columns: 0 "Location", 1 "Type", 2 to 4 and 6 to 8 the point columns.
    BoundedArray<std::string, 0, 10> GridHeadings;
    // Default range of a point cell by grid column, before the length factor is applied.
    BoundedArray<double, 0, 10> PointColumnUpperLimit;
    BoundedArray<double, 0, 10> PointColumnLowerLimit;
    BoundedArray<double, 0, 10>& PointColUpper() { return PointColumnUpperLimit; }
    BoundedArray<double, 0, 10>& PointColLower() { return PointColumnLowerLimit; }
    const BoundedArray<double, 0, 10>& PointColUpper() const { return PointColumnUpperLimit; }
    const BoundedArray<double, 0, 10>& PointColLower() const { return PointColumnLowerLimit; }
    // The items of the list file read last for a spec list (entries 0 to 20).
    BoundedArray<std::string, 0, 20> SpecListTexts;
    // Zone of the last mouse press on the grid: 0 data cells, 2 title column, 3 type column,
    // 4 heading row.
    std::int16_t GridClickMode = 0;
    // How the cell commit moves after storing: "U" up, "D" down, "R" on (Enter), "X" stay.
    std::string EditMoveKey = "X";
    std::int16_t HelpLineSet = 0;  // 1 once a cell's help line was written
    // The grid's current cell and its first shown row and column when the editor was last placed,
    // and the cell's text then; the commit stores into (LastGridRow, LastGridCol).
    std::int16_t LastGridCol = 0;
    std::int16_t LastGridRow = 0;
    std::int16_t LastGridLeftCol = 0;
    std::int16_t LastGridTopRow = 0;
    std::string EditOldText;
    std::int16_t& EditRow() { return LastGridRow; }
    std::int16_t& EditCol() { return LastGridCol; }
    std::int16_t& SeenTopRow() { return LastGridTopRow; }
    std::int16_t& SeenLeftCol() { return LastGridLeftCol; }

    // ---- Shutdown
    // 1 once the program is closing (set by the shutdown before the windows go): an analysis run
    // that is waiting inside an animation ends at its next yield instead of going on.
    std::int16_t ProgramClosing = 0;
};

}  // namespace kv
