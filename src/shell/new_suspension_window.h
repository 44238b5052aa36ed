#pragma once
// The behaviour of the new-suspension window `frmNewTest` (its controls are in
// forms/frm_new_test.h). The current suspension is the pattern of the new one: the person types the
// file name (the next name after the current one is offered), picks or adds a category, decides
// which groups of the current specs to keep and may edit the comments. "Start New Suspension"
// writes the pattern into the new file, makes it the current suspension, blanks the groups not
// kept and writes it again.
//
// The window writes the working copy as it loads; its "Cancel" reads it back, undoing edits made
// meanwhile through "See Specs" and restoring the change mark; opened with no suspension loaded, it
// leaves the file identity (none) as it was, so the title names no suspension. Esc and the close box leave
// without reading it. It closes itself when it loses the activation, unless it opened the tip,
// help or vehicle-specs window (`ChildFormOpen`). `NewTestPending` is cleared whenever it unloads.
//
// A save that fails stops the start: the writer has reported it, and the current suspension, its
// file identity and the window stay as they were.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "forms/frm_new_test.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

class MainWindow;

inline constexpr const char* kNewNameMissing =
    "A valid File Name (Suspension name) must be entered for this new Suspension.";
inline constexpr const char* kWorkingCopyLost =
    "Encountered error retrieving current Suspension data.  Should not happen.";
// The help topic of the window.
inline constexpr std::int16_t kHelpTopicNewSuspension = 572;
// Tips shown at the first activation: with a suspension loaded, and without.
inline constexpr std::int16_t kTipNewFromLoaded = 18;
inline constexpr std::int16_t kTipNewFromNothing = 21;

// The name offered for the next file after `name`: its last digit counted up (a last character
// that is not a digit counts as 0), a 9 carrying once into the character before it (Test7 ->
// Test8, Test19 -> Test20, Test99 -> Test00, Run9 -> Ru10, 9 -> 10, Untitled -> Untitle1).
std::string NextFileNameSuggestion(const std::string& name);

// What the window opens of windows it does not own; an empty member leaves its command doing
// nothing (the menu item disabled).
struct NewSuspensionLinks {
    // The vehicle-specs window `frmHead`, not modal.
    std::function<void()> ShowVehicleSpecs;
    // The tip window for `TipNumber`, beside the window.
    std::function<void()> ShowTip;
    // The help window for `HelpTopic` and `HelpPage`, modal.
    std::function<void()> ShowHelpWindow;
};

class NewSuspensionWindow {
  public:
    // Everything given outlives the window; the form's events are bound to this object.
    NewSuspensionWindow(Model& model, Host& host, FrmNewTest& form, MainWindow& mainWindow,
                        std::filesystem::path installFolder, NewSuspensionLinks links = {});
    NewSuspensionWindow(const NewSuspensionWindow&) = delete;
    NewSuspensionWindow& operator=(const NewSuspensionWindow&) = delete;

    // Loads the window (when it is not loaded) and shows it without waiting.
    void Open();

    FrmNewTest& Form() { return form_; }

    // "Start New Suspension    ".
    void StartNewSuspension();
    // Lists the library's categories and selects `DialogCategory` (the first when it is none of
    // them; never the examples' category).
    void FillNewCategoryList();

  private:
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload(int& cancel);
    void Check1_Click(int index);
    void Command2_Click();
    void Command1_Click();
    void mnuCancel_Click();
    void mnuHelp_Click();
    void FocusAway();
    void Summarize();
    // The "Add" loop: a new category.
    void AddCategory();

    Model& m_;
    Host& host_;
    FrmNewTest& form_;
    MainWindow& main_;
    std::filesystem::path installFolder_;
    NewSuspensionLinks links_;
    bool filling_ = false;
    // The file identity when the window opened with no suspension loaded; Cancel gives it back.
    struct NoSuspension {
        std::string path, name, category;
    };
    std::optional<NoSuspension> openedWithout_;
    // The category made for the window to start in (none when empty): removed again when the window
    // closes and leaves it empty.
    std::filesystem::path madeForWindow_;
};

}  // namespace kv
