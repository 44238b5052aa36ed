#pragma once
// What the preferences dialog `frmPref` does: every opening fills its lists, reads the preferences
// file of the program's own folder afresh (a file that cannot be used is set aside, written afresh
// with the preferences in use, and the person is told) and shows what it holds; the enabling rules,
// the keyboard rules (Up and Down move between controls, Enter moves on) and the range check of the
// gain fields; and the button column, whose OK confirms the two changes that can damage data
// (units, location of the data files), stores the preferences, derives what other windows read,
// converts the current suspension and the main window's motions when the units changed, and then
// stores the preferences file, the settings file and the working copy together. The dive field, a length, shows the
// dive in the units list 26 shows and is converted as that list changes, like the wording of the lists of lengths.
// Each item OK writes is the one the dialog read: the dive box shows the dive of the settings, so the
// preferences file's own dive text is written back as read unless the person changed the dive, and a
// list showing nothing (its item held a position it does not have) keeps its item as read.
// Nothing outside the dialog changes before OK (the opening itself re-reads the file into the shared preferences);
// Cancel, or losing the activation while no dependent window is open, throws the edits away.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/file_links.h"
#include "files/unit_conversion.h"
#include "forms/frm_pref.h"
#include "forms/how_left.h"
#include "forms/refused_entry.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

// The help topic of the dialog.
inline constexpr std::int16_t kHelpTopicPreferences = 568;
// The lowest and highest dive (inches; in centimetres the same lengths) or roll (degrees) for the
// gain figures.
inline constexpr double kGainLowest = -3;
inline constexpr double kGainHighest = 3;

inline constexpr const char* kTipsRestartedText = "Info Tips will start being displayed again.";
inline constexpr const char* kGainFallbackText =
    "Since both the Dive and Roll for Calculating Gain Specs are set to 0, the standard condition of 1'' of Dive "
    "will be used";
inline constexpr const char* kLocationQuestionTitle = "Major Errors Are Possible if You Continue!";
// An alternate location without a path is refused: the files would land at the file system's root.
// Said after an OK that could not store or convert anything: the screen is as it was.
inline constexpr const char* kNothingChangedText =
    "Nothing was changed: the Preferences and the units in use, and the Suspension on screen, are as they were.  "
    "The Preferences window stays open: OK tries again, Cancel leaves everything as it is.";
inline constexpr const char* kEmptyPathText =
    "Please enter the 'Path to Files' of the alternate location, or set ' Use Alternate Location for Files' to "
    "'No'.";

// The fixed items of a list (every list but 2, 4, 20 and 21, whose wording follows the units).
std::vector<std::string> PreferenceListItems(int list);
// The items of lists 2, 4, 20 and 21 in English or metric wording.
std::vector<std::string> DimensionListItems(int list, bool metric);
// The captions whose wording follows the units as those lists do: the caption of list 2 and the
// note under the gain specs, which names the standard dive.
struct DimensionCaptions {
    std::string toeTireSize;
    std::string gainNote;
};
DimensionCaptions DimensionCaptionsFor(bool metric);

// What the dialog calls outside itself; an empty member is skipped (its button is disabled).
struct PreferencesLinks {
    // The point-column headings and the row titles (with the unit words and factors) after OK.
    std::function<void()> SetPointAxisLabels;
    std::function<void()> LoadRowTitles;
    // The help window at `HelpTopic`/`HelpPage`, and the graph-colours window, both modeless.
    std::function<void()> ShowHelpWindow;
    std::function<void()> ShowGraphColors;
};

class PreferencesWindow {
  public:
    // `ownFolder`: the program's own data folder, where the preferences file lives whatever the
    // alternate location says. `fileLinks` serve the unit conversion.
    PreferencesWindow(Model& model, Host& host, FrmPref& form, FileRoutineLinks& fileLinks,
                      std::filesystem::path ownFolder, PreferencesLinks links = {});
    PreferencesWindow(const PreferencesWindow&) = delete;
    PreferencesWindow& operator=(const PreferencesWindow&) = delete;

    PreferencesLinks& Links() { return links_; }

    // Unloads the dialog when loaded, then loads and shows it modeless (the menu command).
    void Open();

    // The load handler: lists, the file, the fields, the positions, the hidden leftovers.
    void LoadPreferencesForm();
    // Refills lists 2, 4, 20 and 21 in the wording of the units list 26 shows, keeping positions.
    void LoadDimensionCombos();
    // The Click of list `index`: the enabling rules of lists 4 and 14, the wording of list 26.
    void UpdatePrefDependencies(int index);
    // The LostFocus of text field `index`: fields 2 and 5 must lie from -3 to 3. A refused entry
    // stays as typed with its refusal beside it, which OK then says in a message box; Return in the
    // field says it in a message box at once and gives the field the focus back.
    void CheckGainRange(int index, EntryCheck how = EntryCheck::Left);
    // The Click of button `index` (kPrefOk ... kPrefGraphColors).
    void ApplyPreferences(int index);

    void Form_Activate();
    void Form_Deactivate();

    // What the dialog remembered at its load.
    std::int16_t LoadedAltLocation() const { return loadedAltLocation_; }
    std::int16_t LoadedMetric() const { return loadedMetric_; }
    const std::string& LoadedDataPath() const { return loadedDataPath_; }
    std::int16_t LoadedToeSign() const { return loadedToeSign_; }

  private:
    void Combo1_GotFocus();
    void Combo1_KeyDown(ComboBox& list, int& keyCode, int shift);
    void Combo1_LostFocus(ComboBox& list);
    void SpecData_GotFocus(TextBox& field);
    void SpecData_KeyDown(int& keyCode, int shift);
    void MoveOnKeyPress(int& keyAscii);
    void SetListIndex(int list, int position);
    // The two confirmations of OK; false when the person said No (or the path was refused).
    bool ConfirmUnits();
    bool ConfirmLocation();
    void FlipToeSign();
    // The check of gain field `index` (2 or 5; any other passes): a refusal is said as `how` says
    // (see SayRefusal); false then. Said in a message box, the field gets the focus back.
    bool GainAccepted(int index, EntryCheck how);
    void Ok();
    // Converts the dive field into the units list 26 now shows, when they differ from its own.
    void DiveFollowsUnits();

    Model& m_;
    Host& host_;
    FrmPref& f_;
    FileRoutineLinks& fileLinks_;
    std::filesystem::path ownFolder_;
    PreferencesLinks links_;
    std::int16_t loadedAltLocation_ = 0;
    std::int16_t loadedMetric_ = 0;
    std::string loadedDataPath_;
    std::int16_t loadedToeSign_ = 0;
    // The units of the dive field (1 metric), and what converting it did, until OK stores them.
    bool diveFieldSet_ = false;
    std::int16_t diveMetric_ = 0;
    // The dive field's text as the dialog put it there (from the settings, or converted): the stored
    // dive text of the preferences file, read as its own item, is written back as read unless the
    // person changed the field.
    std::string diveShown_;
    ConvertedCellText diveConversion_;
    // Return moves on from a field and asks for its entry.
    EntryAsking asking_;
};

}  // namespace kv
