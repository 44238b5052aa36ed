#include "specs/preferences_window.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "files/settings_file.h"
#include "files/suspension_file_writer.h"
#include "files/unit_conversion.h"
#include "forms/how_left.h"
#include "forms/refused_entry.h"
#include "kernel/link_solver.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/keys.h"
#include "platform/run_fault.h"
#include "platform/typed_number.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// The lists filled with fixed items, in the order of the load.
constexpr int kFixedLists[] = {0, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26};
// The lists whose wording follows the units.
constexpr int kDimensionLists[] = {2, 4, 20, 21};
// The leftover lists that are filed but not offered.
constexpr int kHiddenLists[] = {3, 10, 13, 16, 17};
// The toe row of the point table and its cells (right, left).
constexpr int kToeRow = 39;
constexpr int kToeCells[] = {0, 3};
// The list of the gain set-up.
constexpr int kGainSpecsList = 4;

std::string UpperTrim(const std::string& s) {
    std::string t = Trim(s);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t;
}

std::string ErrText(const RunFault& fault, int step) {
    return "Err = " + std::to_string(fault.number()) + "    Erl = " + std::to_string(step);
}

}  // namespace

std::vector<std::string> PreferenceListItems(int list) {
    switch (list) {
        case 0:
        case 5:
        case 13:
        case 16:
        case 17:
        case 24: return {"Yes", "No"};
        case 1: return {"X=Left/Right, Y=Height, Z=Depth", "Y=Left/Right, Z=Height, X=Depth"};
        case 3: return {"10", "15", "20", "25", "28", "30", "35", "40", "45", "50", "60", "70", "80", "90", "100"};
        case 6: return {"Arial Font", "MSSansSerif Font", "Universal Font", "Times New Roman Font"};
        case 7:
        case 11:
        case 14:
        case 26: return {"No", "Yes"};
        case 8: {
            std::vector<std::string> items{"100%"};
            for (int w = 70; w <= 130; w += 5) items.push_back(std::to_string(w) + "%");
            return items;
        }
        case 9: return {"From Front", "From Rear"};
        case 10: return {"None (match VivuRiv)", "Do Correction"};
        case 12: return {"A", "B"};
        case 15: return {"Moves Frame Pivots In", "Moves Frame Pivots Out"};
        case 18: return {"Toe In is reported as positive number", "Toe Out is reported as positive number"};
        case 19: return {"0 reported with Ideal Ackerman", "0 reported when tires are parallel"};
        case 22: {
            // The tolerance the link solver uses for each position, in per cent.
            std::vector<std::string> items;
            for (int i = 0; i <= 52; ++i) items.push_back(Format(LinkSolver::ToleranceForIndex(i) * 100, "##0.00"));
            return items;
        }
        case 23: {
            std::vector<std::string> items;
            for (int k = 1; k <= 10; ++k) items.push_back(Format(5 * k, "##0"));
            return items;
        }
        case 25: return {"Show Front/Side Spring Angles", "Show Shock/Sensor Length"};
        default: return {};
    }
}

std::vector<std::string> DimensionListItems(int list, bool metric) {
    switch (list) {
        case 2:
            if (metric) {
                return {"Use Tire Circumference for that Suspension",
                        "Use 25 cm Radius (50 cm Dia, 157 cm Circumference)",
                        "Use 27.5 cm Radius (55 cm Dia, 173 cm Circumference)",
                        "Use 30 cm Radius (60 cm Dia, 188 cm Circumference)",
                        "Use 32.5 cm Radius (65 cm Dia, 204 cm Circumference)",
                        "Use 35 cm Radius (70 cm Dia, 220 cm Circumference)",
                        "Use 37.5 cm Radius (75 cm Dia, 236 cm Circumference)"};
            }
            return {"Use Tire Circumference for that Suspension",     "Use 11'' Radius (22'' Dia, 69'' Circumference)",
                    "Use 12'' Radius (24'' Dia, 75'' Circumference)", "Use 13'' Radius (26'' Dia, 82'' Circumference)",
                    "Use 14'' Radius (28'' Dia, 88'' Circumference)", "Use 15'' Radius (30'' Dia, 94'' Circumference)",
                    "Use 16'' Radius (32'' Dia, 101'' Circumference)"};
        case 4:
            if (metric) return {"Standard 2.5 cm Dive, 0 Roll", "Use Specs Below"};
            return {"Standard 1'' Dive, 0 Roll", "Use Specs Below"};
        case 20:
            if (metric) return {"Moves .20 cm", "Moves .40 cm", "Moves .60 cm", "Moves .80 cm", "Moves 1.0 cm"};
            return {"Moves .10 inches", "Moves .20 inches", "Moves .30 inches", "Moves .40 inches", "Moves .50 inches"};
        case 21:
            if (metric) return {"Degrees", "Centimeters"};
            return {"Degrees", "Inches"};
        default: return {};
    }
}

PreferencesWindow::PreferencesWindow(Model& model, Host& host, FrmPref& form, FileRoutineLinks& fileLinks,
                                     fs::path ownFolder, PreferencesLinks links)
    : m_(model),
      host_(host),
      f_(form),
      fileLinks_(fileLinks),
      ownFolder_(std::move(ownFolder)),
      links_(std::move(links)) {
    f_.OnLoad = [this] { LoadPreferencesForm(); };
    f_.OnActivate = [this] { Form_Activate(); };
    f_.OnDeactivate = [this] { Form_Deactivate(); };
    // Every way out but Cancel, which keeps nothing: the close box, Alt+F4, another window taken,
    // the program ended.
    f_.OnLeave = [this] {
        return EntriesLetWindowGo(host_, m_.session, f_, [this] {
            for (int index : {2, 5}) {
                const TextBox& field = f_.SpecData[index];
                if (EntryWaitsForCheck(field)) GainAccepted(index, EntryCheck::Left);
            }
        });
    };
    f_.Combo1.Wire([this](ComboBox& c) {
        c.OnClick = [this, &c] { UpdatePrefDependencies(c.Index()); };
        c.OnGotFocus = [this] { Combo1_GotFocus(); };
        c.OnKeyDown = [this, &c](int& keyCode, int shift) { Combo1_KeyDown(c, keyCode, shift); };
        c.OnKeyPress = [this](int& keyAscii) { MoveOnKeyPress(keyAscii); };
        c.OnLostFocus = [this, &c] { Combo1_LostFocus(c); };
    });
    f_.SpecData.Wire([this](TextBox& t) {
        t.OnGotFocus = [this, &t] { SpecData_GotFocus(t); };
        t.OnKeyDown = [this](int& keyCode, int shift) { SpecData_KeyDown(keyCode, shift); };
        t.OnKeyPress = [this](int& keyAscii) { MoveOnKeyPress(keyAscii); };
        // Return asks for the entry; otherwise it is as the field was left.
        t.OnLostFocus = [this, &t] { CheckGainRange(t.Index(), asking_.HowLeft(t)); };
    });
    f_.Command1.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { ApplyPreferences(b.Index()); }; });
}

void PreferencesWindow::Open() {
    f_.Unload();
    f_.Show(ShowMode::Modeless);
}

// ---------------------------------------------------------------------------------------------
// Loading

void PreferencesWindow::SetListIndex(int list, int position) {
    // A position the list does not have leaves it where it was.
    SkipOnFault([&] { f_.Combo1[list].ListIndex = position; });
}

void PreferencesWindow::LoadPreferencesForm() {
    UserPreferences& p = m_.prefs;
    // The dive field follows the units list only once it holds the dive.
    diveFieldSet_ = false;
    // Every opening starts from empty lists and the designed tab.
    for (ComboBox& c : f_.Combo1) {
        c.ListIndex = -1;
        c.Clear();
    }
    for (int list : kFixedLists) {
        for (const std::string& item : PreferenceListItems(list)) f_.Combo1[list].AddItem(item);
    }
    LoadDimensionCombos();

    // The file of the program's own folder, never the alternate one. The units the suspension in
    // memory is in are those of the preferences before the file is read. A file that cannot be
    // used is set aside and written afresh with the preferences in use, and the person is told
    // where it went; a missing one is written afresh without a word, as nothing is lost.
    const std::int16_t metricBefore = p.Preferences[kPrefMetric];
    ReadPreferencesFile(
        p, ownFolder_,
        [this](const RunFault& fault) {
            const auto* unusable = dynamic_cast<const UnusableSettingsFile*>(&fault);
            if (unusable != nullptr && unusable->kept().empty() && unusable->rewritten()) return;
            host_.MsgBox("Error # " + std::to_string(fault.number()) + " was generated by " + host_.AppTitle() + "\r" +
                             fault.what(),
                         MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Error"));
        },
        FallBack::InUse);
    loadedAltLocation_ = p.Preferences[kPrefAlternateFolder];
    loadedMetric_ = metricBefore;
    // What the file holds now: read from it, or, when it could not be taken, the folder in use
    // that the new file was written with.
    const std::string path = p.AlternateDataFolder;

    f_.SpecData[0].Text = p.PrintHeaderLines[0];
    f_.SpecData[1].Text = p.PrintHeaderLines[1];
    // The dive is in the units of the suspension in memory until list 26 says otherwise.
    f_.SpecData[2].Text = p.GainDive;
    diveShown_ = f_.SpecData[2].Text();
    diveMetric_ = metricBefore == 1 ? 1 : 0;
    diveConversion_ = p.GainDiveConversion;
    diveFieldSet_ = true;
    f_.SpecData[3].Text = p.SuspensionFolderName;
    f_.SpecData[4].Text = path;
    f_.SpecData[5].Text = p.GainRoll;
    loadedDataPath_ = path;
    loadedToeSign_ = p.Preferences[kPrefToeSign];
    for (int i = 0; i <= kPrefLastList; ++i) SetListIndex(i, p.Preferences[i]);

    for (int list : kHiddenLists) {
        f_.Combo1[list].Visible = false;
        f_.SpecName[list].Visible = false;
    }
    f_.Combo1[kPrefToeTireSize].Visible = true;
    f_.SpecName[kPrefToeTireSize].Visible = true;
    f_.SSTab1.Tab = kPrefTabMainScreen;
    f_.Command1[kPrefHelp].Enabled = static_cast<bool>(links_.ShowHelpWindow);
    f_.Command1[kPrefGraphColors].Enabled = static_cast<bool>(links_.ShowGraphColors);
}

DimensionCaptions DimensionCaptionsFor(bool metric) {
    return {std::string("Tire Size Used for Toe In, ") + (metric ? "cm" : "inches"),
            std::string("Standard ") + StandardGainDiveText(metric) +
                " Dive produces the most accurate spring and shock motion ratios."};
}

void PreferencesWindow::LoadDimensionCombos() {
    const bool metric = f_.Combo1[kPrefMetric].ListIndex() == 1;
    for (int list : kDimensionLists) {
        ComboBox& c = f_.Combo1[list];
        const int position = c.ListIndex();
        c.Clear();
        for (const std::string& item : DimensionListItems(list, metric)) c.AddItem(item);
        SetListIndex(list, position);
    }
    const DimensionCaptions captions = DimensionCaptionsFor(metric);
    f_.SpecName[kPrefToeTireSize].Caption = captions.toeTireSize;
    f_.Label3.Caption = captions.gainNote;
}

void PreferencesWindow::UpdatePrefDependencies(int index) {
    if (index == 4) {
        const bool on = f_.Combo1[kGainSpecsList].ListIndex() != 0;
        for (int k : {2, 5}) {
            f_.DataName[k].Enabled = on;
            f_.SpecData[k].Enabled = on;
        }
    } else if (index == kPrefAlternateFolder) {
        const bool on = f_.Combo1[kPrefAlternateFolder].ListIndex() != 0;
        f_.DataName[4].Enabled = on;
        f_.SpecData[4].Enabled = on;
    } else if (index == kPrefMetric) {
        LoadDimensionCombos();
        DiveFollowsUnits();
    }
}

void PreferencesWindow::DiveFollowsUnits() {
    if (!diveFieldSet_) return;
    const std::int16_t shown = f_.Combo1[kPrefMetric].ListIndex() == 1 ? 1 : 0;
    if (shown == diveMetric_) return;
    std::string text = f_.SpecData[2].Text();
    const bool typed = f_.SpecData[2].Text() != diveShown_;
    ConvertLengthText(text, diveConversion_, shown);
    f_.SpecData[2].Text = text;
    if (!typed) diveShown_ = f_.SpecData[2].Text();
    diveMetric_ = shown;
}

// ---------------------------------------------------------------------------------------------
// Keyboard and the gain check

void PreferencesWindow::Combo1_GotFocus() { m_.session.RevertListFlag = 0; }

void PreferencesWindow::Combo1_KeyDown(ComboBox& list, int& keyCode, int shift) {
    Session& s = m_.session;
    if (keyCode == key::Shift) return;
    s.RevertListFlag = 0;
    if (keyCode != key::Up && keyCode != key::Down) return;
    s.RevertListFlag = 1;
    s.PrevListIndex = static_cast<std::int16_t>(list.ListIndex());
    const bool back = keyCode == key::Up;
    // The key only moves the focus; the list keeps its position.
    keyCode = 0;
    (void)shift;
    f_.FocusNext(back);
}

void PreferencesWindow::Combo1_LostFocus(ComboBox& list) {
    Session& s = m_.session;
    if (s.RevertListFlag != 1) return;
    s.RevertListFlag = 0;
    try {
        list.ListIndex = s.PrevListIndex;
    } catch (const RunFault&) {}
}

void PreferencesWindow::SpecData_GotFocus(TextBox& field) {
    Session& s = m_.session;
    s.SuppressRangeCheck = 0;
    s.PrevFieldText = field.Text();
    field.SelStart = 0;
    field.SelLength = 30;
}

void PreferencesWindow::SpecData_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode != key::Up && keyCode != key::Down) return;
    const bool back = keyCode == key::Up;
    keyCode = 0;
    f_.FocusNext(back);
}

void PreferencesWindow::MoveOnKeyPress(int& keyAscii) {
    if (keyAscii != key::Return) return;
    keyAscii = 0;
    // Return asks for the entry of the box it was pressed in.
    asking_.MoveOn(f_);
}

void PreferencesWindow::CheckGainRange(int index, EntryCheck how) {
    if (m_.session.SuppressRangeCheck == -1) return;
    GainAccepted(index, how);
}

bool PreferencesWindow::GainAccepted(int index, EntryCheck how) {
    if (index != 2 && index != 5) return true;
    TextBox& field = f_.SpecData[index];
    // An empty box reads as 0, which passes; it stays empty.
    if (IsBlankText(field.Text())) return true;
    // The dive's limits are lengths, in the units the field shows; the roll's are degrees.
    const double factor = index == 2 && diveMetric_ == 1 ? kInchesToCm : 1.0;
    NumberBox gain{f_.DataName[index].Caption(), kGainLowest * factor, kGainHighest * factor};
    gain.lowerText = NumText(kGainLowest * factor);
    gain.upperText = NumText(kGainHighest * factor);
    const TypedNumber typed = CheckTypedNumber(gain, field.Text());
    if (!typed.text.empty()) field.Text = typed.text;
    if (typed.accepted) return true;
    if (SayRefusal(host_, field, typed.refusal, how)) ReturnFocusToRefusedBox(m_.session, field);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Activation

void PreferencesWindow::Form_Activate() {
    UpdatePrefDependencies(4);
    UpdatePrefDependencies(kPrefAlternateFolder);
    m_.session.ChildFormOpen = 0;
}

void PreferencesWindow::Form_Deactivate() {
    if (m_.session.ChildFormOpen != 0) return;
    // Another window taken is a way out the person takes: an entry refused keeps the window.
    f_.LeaveOrComeBack();
}

// ---------------------------------------------------------------------------------------------
// The buttons

void PreferencesWindow::ApplyPreferences(int index) {
    Session& s = m_.session;
    switch (index) {
        case kPrefOk: Ok(); break;
        case kPrefCancel: f_.Unload(); break;
        case kPrefHelp:
            if (!links_.ShowHelpWindow) break;
            s.ChildFormOpen = 1;
            s.HelpTopic = kHelpTopicPreferences;
            s.HelpPage = 0;
            links_.ShowHelpWindow();
            break;
        case kPrefRestartTips:
            for (int i = 0; i <= 39; ++i) s.TipShown[i] = 0;
            host_.MsgBox(kTipsRestartedText);
            break;
        case kPrefGraphColors:
            if (!links_.ShowGraphColors) break;
            s.ChildFormOpen = 1;
            links_.ShowGraphColors();
            break;
        default: break;
    }
}

bool PreferencesWindow::ConfirmUnits() {
    ComboBox& units = f_.Combo1[kPrefMetric];
    if (units.ListIndex() == loadedMetric_) return true;
    const bool toMetric = units.ListIndex() == 1;
    const std::string a = toMetric ? "English Inputs" : "Metric Inputs";
    const std::string b = toMetric ? "Metric Inputs" : "English Inputs";
    // With no suspension loaded only the files opened later are converted.
    const std::string converted = m_.session.SuspensionLoaded == 1
                                      ? "all the dimensions for the current Suspension " + m_.specs.CurrentFileName +
                                            ", and all files you 'Open' from the Library that were saved in " + a +
                                            " units,"
                                      : "all the dimensions of the files you 'Open' from the Library that were saved "
                                        "in " +
                                            a + " units";
    const std::string text = "Are you sure you want to switch from " + a + " to " + b + "?\r\rThis will cause " +
                             converted + " to be converted to " + b +
                             " units.\r\rIf you are not sure, click on 'No' now.";
    if (host_.MsgBox(text, MsgButtons::YesNo, MsgIcon::None, "Switch from " + a + " to " + b + " ?", 2) ==
        MsgAnswer::Yes) {
        return true;
    }
    SetListIndex(kPrefMetric, loadedMetric_);
    return false;
}

bool PreferencesWindow::ConfirmLocation() {
    ComboBox& location = f_.Combo1[kPrefAlternateFolder];
    const std::string path = f_.SpecData[4].Text();
    const auto question = [&](const std::string& x, const std::string& y, int defaultButton) {
        const std::string text = "You have selected to now use the " + x +
                                 " Location for your data files:\r\r    Suspension Library (the '3D-Data' folder and "
                                 "all subfolders)\r\rUnless you " +
                                 y +
                                 "  (or will do so immediately after quitting the program soon), you will produce "
                                 "MAJOR ERRORS when saving or opening files.\r\rDo you still want to keep this change?";
        return host_.MsgBox(text, MsgButtons::YesNo, MsgIcon::None, std::string(kLocationQuestionTitle),
                            defaultButton) == MsgAnswer::Yes;
    };
    if (location.ListIndex() == 1 && Trim(path).empty()) {
        host_.MsgBox(kEmptyPathText, MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Warning"));
        return false;
    }
    if (location.ListIndex() != loadedAltLocation_) {
        const bool on = location.ListIndex() == 1;
        const bool keep =
            on ? question("Alternate", "have copied these folders to the new path of   " + path, 2)
               : question("original default",
                          "are correcting a mistake, or have copied these folders to the original default path of   " +
                              ownFolder_.string(),
                          2);
        if (!keep) {
            SetListIndex(kPrefAlternateFolder, loadedAltLocation_);
            return false;
        }
    } else if (location.ListIndex() == 1 && UpperTrim(path) != UpperTrim(loadedDataPath_)) {
        if (!question("Alternate Location " + path + " instead of the " + loadedDataPath_,
                      "are correcting a mistake, or have copied these folders to the new path   " + path, 1)) {
            return false;
        }
    }
    if (location.ListIndex() == 1 && !FolderExists(fs::path(Trim(path)))) {
        host_.MsgBox("The folder  " + path +
                         "  does not exist.  Until it does, the Suspension Library stays in the program's own "
                         "folder:   " +
                         ownFolder_.string(),
                     MsgButtons::OkOnly, MsgIcon::Exclamation, std::string("Warning"));
    }
    return true;
}

void PreferencesWindow::FlipToeSign() {
    for (int end = kFrontEnd; end <= kRearEnd; ++end) {
        for (int col : kToeCells) {
            std::string& cell = m_.specs.PointSpecText(end, kToeRow, col);
            // An empty cell has no toe to turn round.
            if (Trim(cell).empty()) continue;
            cell = Format(-Val(cell), "######.00#");
        }
    }
}

void PreferencesWindow::Ok() {
    // A gain refused as its box was left is said now, in a box.
    if (!GainAccepted(2, EntryCheck::Asked) || !GainAccepted(5, EntryCheck::Asked)) return;
    if (!ConfirmUnits()) return;
    if (!ConfirmLocation()) return;

    FileContext ctx{m_, host_, fileLinks_};
    const std::int16_t metric = static_cast<std::int16_t>(f_.Combo1[kPrefMetric].ListIndex());
    const bool switching = metric != loadedMetric_;
    // A switch of units that cannot know which rows hold lengths changes nothing: the dialog stays,
    // with what was chosen, for another try or Cancel.
    EndRowKinds kinds;
    if (switching) {
        kinds = RowKindsOfEnds(fileLinks_, m_.specs.SpecText);
        if (!kinds.problem.empty()) {
            host_.MsgBox(UnknownRowsText(metric, kinds.problem) + "\r\r" + kNothingChangedText, MsgButtons::OkOnly,
                         MsgIcon::Critical);
            return;
        }
    }
    // What the OK changes before it stores, kept so that a change no file could take is undone on
    // screen too.
    struct Before {
        UserPreferences prefs;
        Specs specs;
        BoundedArray<double, 0, 3> motions;
        std::int16_t historyRows;
        std::int16_t historyLogSize;
        SweepResults sweep;
        std::int16_t keptLengthUnits;
    };
    const auto before =
        std::make_unique<Before>(Before{m_.prefs, m_.specs, m_.session.MotionInputs, m_.history.HistoryRows,
                                        m_.history.HistoryLogSize, m_.sweep, m_.session.KeptLengthUnits});

    UserPreferences& p = m_.prefs;
    const std::string path = f_.SpecData[4].Text();
    p.PrintHeaderLines[0] = f_.SpecData[0].Text();
    p.PrintHeaderLines[1] = f_.SpecData[1].Text();
    // The file's own dive text stays as read unless the person changed the dive.
    if (f_.SpecData[2].Text() != diveShown_) p.GainDiveText = f_.SpecData[2].Text();
    p.SuspensionFolderName = f_.SpecData[3].Text();
    // A list showing nothing (the file held a position it does not have) keeps the item as read.
    for (int i = 0; i <= kPrefLastList; ++i) {
        const int shown = f_.Combo1[i].ListIndex();
        if (shown >= 0) p.Preferences[i] = static_cast<std::int16_t>(shown);
    }
    p.AlternateDataFolder = path;

    // A folder that does not exist (yet) leaves the library in the own folder, as at start-up.
    const std::string folder = Trim(path);
    const bool alternate = p.Preferences[kPrefAlternateFolder] == 1 && FolderExists(fs::path(folder));
    p.ProgramFolder = alternate ? folder : ownFolder_.string();
    p.ViewFromFront = p.Preferences[kPrefMainScreenView] != 1 ? 1 : 0;
    if (p.Preferences[kPrefToeSign] != loadedToeSign_) FlipToeSign();

    p.AxisConvention = p.Preferences[kPrefAxisConvention];
    p.GainSpecsMode = p.Preferences[kGainSpecsList];
    // In the units list 26 shows: the field followed them.
    p.GainDive = f_.SpecData[2].Text();
    p.GainDiveConversion = diveConversion_;
    p.GainRoll = f_.SpecData[5].Text();
    if (p.GainSpecsMode == 1 && Val(p.GainDive) == 0 && Val(p.GainRoll) == 0) {
        host_.MsgBox(kGainFallbackText);
        p.GainSpecsMode = 0;
        p.Preferences[kGainSpecsList] = 0;
    }
    m_.history.HistoryRows = History::RowsForPreference(p.Preferences[kPrefToeTireSize]);
    m_.history.HistoryLogSize = History::LogSizeForPreference(p.Preferences[kPrefHistorySize]);

    if (switching) {
        // Said once the change is stored: a change that no file takes is undone, and not said.
        ConvertFileUnitsUntold(ctx, metric, m_.specs.CurrentFilePath, kinds);
        // What the switch does to Dive and Steer is kept with the suspension's cells, and stored
        // with them in the working copy; the set-ups the windows keep convert beside them.
        ConvertMotionInputs(m_.session, m_.specs.ConvertedTexts.motions, metric);
        ConvertKeptLengths(m_, metric);
    }
    // The settings file keeps those lengths with their units.
    m_.session.KeptLengthUnits = metric == 1 ? 1 : 0;

    // Stored once everything the change converts is converted, as one unit: the preferences, the
    // settings (the gain set-up, the history sizes, the main window's motions) and the working
    // copy of a loaded suspension, so that a restart after a stop at any moment brings back what
    // is on screen, in the units in use.
    std::optional<std::string> workingCopy;
    if (m_.session.SuspensionLoaded == 1) workingCopy = WorkingCopyContent(ctx, m_.specs.CurrentFilePath);
    const PreferencesStoreResult stored = StorePreferences(ownFolder_, PreferencesChangeOf(m_, path, workingCopy));
    if (stored.state == PreferencesStoreResult::State::NotStored) {
        // No file took the change: neither does the screen.
        m_.prefs = before->prefs;
        m_.specs = before->specs;
        m_.session.MotionInputs = before->motions;
        m_.history.HistoryRows = before->historyRows;
        m_.history.HistoryLogSize = before->historyLogSize;
        m_.sweep = before->sweep;
        m_.session.KeptLengthUnits = before->keptLengthUnits;
        host_.MsgBox((stored.fault ? ErrText(*stored.fault, 11) + "\r" : std::string()) + stored.message + "\r\r" +
                     kNothingChangedText);
        return;
    }
    // Only a loaded suspension is a file whose dimensions are converted.
    if (switching && m_.session.SuspensionLoaded == 1)
        host_.MsgBox(FileConversionText(m_.specs.CurrentFileName, metric));
    if (stored.state != PreferencesStoreResult::State::Stored) {
        host_.MsgBox(stored.fault ? ErrText(*stored.fault, 11) + "\r" + stored.message : stored.message);
    }
    if (switching) m_.points.ClearFiledEndValues();
    if (links_.SetPointAxisLabels) links_.SetPointAxisLabels();
    if (links_.LoadRowTitles) links_.LoadRowTitles();
    f_.Unload();
}

}  // namespace kv
