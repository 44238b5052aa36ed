/*
 * Prepares the dialog for starting a new suspension file from the current one and carries it out.
 * Loading the window first saves a working copy, which Cancel reopens, and records the names when
 * no suspension was loaded. The category list is filled from the library folders under a
 * `filling_` guard, and a check-box change re-runs the summary. Start checks the name, category
 * and target path, then hands a replacement to `ReplaceSuspension`. That replacement saves the
 * current suspension under the new path, blanks the groups not kept and saves again. The window
 * unloads itself when it is deactivated while `ChildFormOpen` is 0, so every child window it opens
 * sets that flag first.
 */
#include "shell/new_suspension_window.h"

#include <cctype>
#include <utility>

#include "files/file_names.h"
#include "files/library_dialog_support.h"
#include "files/save_plan.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "files/suspension_replace.h"
#include "files/write_targets.h"
#include "forms/frm_main.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "shell/main_texts.h"
#include "shell/main_window.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// The steering rows of the point table; the "Steering System " box keeps them.
constexpr int kSteeringRows[] = {6, 8, 9, 10, 11, 12};
// Rows 0 to this one of the current end's point table are blanked unless their group (steering or
// other measurements) is kept.
constexpr int kLastBlankedRow = 40;
// The main grid's cells cleared for the new suspension: grid rows 41 to 60, columns 2 to 8.
constexpr int kGridFirstRow = 41;
constexpr int kGridLastRow = 60;

// Linear search of `kSteeringRows`; with six entries a table lookup gains nothing.
bool IsSteeringRow(int row) {
    for (int r : kSteeringRows) {
        if (r == row) return true;
    }
    return false;
}

// Only ASCII a to z are raised, so the result does not depend on the locale.
std::string UpperAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// Only the space character is dropped, so a name made of spaces counts as empty when Start checks
// it.
std::string WithoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c != ' ') out += c;
    }
    return out;
}

// Any character that is not a digit counts as 0.
int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// `CheckFileName` leaves the name empty or sets it to `kRefusedName` when it refuses it.
bool Refused(const std::string& name) { return name.empty() || name == kRefusedName; }

}  // namespace

// The last digit is raised by one, and a 9 carries into the character before it only, one place
// deep. "Shock07" gives "Shock08"; "Shock09" gives "Shock10"; "Shock99" gives "Shock00", because
// (9 + 1) % 10 is 0 and no further carry is made.
std::string NextFileNameSuggestion(const std::string& name) {
    if (name.empty()) return name;
    const std::size_t n = name.size();
    const int last = DigitValue(name[n - 1]);
    if (last != 9) return name.substr(0, n - 1) + std::to_string(last + 1);
    const int before = n > 1 ? DigitValue(name[n - 2]) : 0;
    const int carried = (before + 1) % 10;
    return (n > 1 ? name.substr(0, n - 2) : std::string()) + static_cast<char>('0' + carried) + '0';
}

NewSuspensionWindow::NewSuspensionWindow(Model& model, Host& host, FrmNewTest& form, MainWindow& mainWindow,
                                         fs::path installFolder, NewSuspensionLinks links)
    : m_(model),
      host_(host),
      form_(form),
      main_(mainWindow),
      installFolder_(std::move(installFolder)),
      links_(std::move(links)) {
    // Each event of the form is routed to a member, so the handlers can reach the model and the
    // main window.
    form_.OnLoad = [this] { Form_Load(); };
    form_.OnActivate = [this] { Form_Activate(); };
    form_.OnDeactivate = [this] { Form_Deactivate(); };
    form_.OnUnload = [this](int& cancel) { Form_Unload(cancel); };
    // A click on the background, the frame or a summary label moves the focus away from any box by
    // focusing the hidden button.
    form_.OnClick = [this] { FocusAway(); };
    form_.Frame3D1.OnClick = [this] { FocusAway(); };
    form_.Label2.Wire([this](Label& label) { label.OnClick = [this] { FocusAway(); }; });
    form_.Check1.Wire([this](CheckBox& box) {
        const int i = box.Index();
        box.OnClick = [this, i] { Check1_Click(i); };
    });
    form_.Command1.Wire([this](CommandButton& b) { b.OnClick = [this] { Command1_Click(); }; });
    form_.Command2.Wire([this](CommandButton& b) { b.OnClick = [this] { Command2_Click(); }; });
    form_.Command3.Wire([this](CommandButton& b) {
        // Only the first Command3 button closes the window; the second exists as a focus target.
        if (b.Index() == 0) b.OnClick = [this] { form_.Unload(); };
    });
    form_.cmbSpecData.Wire([this](ComboBox& list) {
        list.OnClick = [this, &list] {
            // While the list is being refilled, its selection changes must not overwrite the
            // category that `FillNewCategoryList` is trying to keep.
            if (!filling_ && list.ListIndex >= 0) m_.session.DialogCategory = list.Text();
        };
    });
    form_.mnuStartNewTest.OnClick = [this] { StartNewSuspension(); };
    form_.mnuCancel.OnClick = [this] { mnuCancel_Click(); };
    form_.mnuHelp.OnClick = [this] { mnuHelp_Click(); };
}

void NewSuspensionWindow::Open() {
    // `Form_Load` may unload the form again when the working copy cannot be saved, so it is shown
    // only if it is still loaded.
    if (!form_.Loaded()) form_.Load();
    if (form_.Loaded()) form_.Show(ShowMode::Modeless);
}

void NewSuspensionWindow::Form_Load() {
    Session& s = m_.session;
    Specs& sp = m_.specs;
    // Both Command3 buttons are placed off the visible area, where they stay usable as focus
    // targets.
    form_.Command3[0].Left = -400;
    form_.Command3[1].Left = -400;
    form_.mnuHelp.Enabled = static_cast<bool>(links_.ShowHelpWindow);
    form_.Text1.Text = sp.TestComments;

    // What Cancel goes back to, with its change mark: the window does not open on a working copy
    // that could not be written (the save has said why), whose Cancel would bring back what it held
    // before.
    FileContext ctx = main_.Files();
    // The working copy is the state that Cancel restores through `OpenTestFile`.
    if (!SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy))) {
        form_.Unload();
        return;
    }
    // The names are kept only when no suspension is loaded, because reopening that working copy
    // yields "Untitled".
    openedWithout_.reset();
    if (s.SuspensionLoaded != 1)
        openedWithout_ = NoSuspension{sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory};

    form_.Label1[0].Caption = CategoryWord(m_) + " Name for New Suspension";
    std::string folder;
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
    form_.SpecData[0].Text = sp.CurrentFileName;

    // Setting a box runs its click handling.
    form_.Check1[kKeepMeasurements].Value = 0;
    // Steering and measurements start cleared and the other specs and comments start kept. The
    // comments box is clicked explicitly so its text and enabled state match the check.
    form_.Check1[kKeepSteering].Value = 0;
    form_.Check1[kKeepOtherSpecs].Value = 1;
    form_.Check1[kKeepComments].Value = 1;
    Check1_Click(kKeepComments);

    form_.Frame3D1.Caption = "Pick Specs to Keep, based on current [ " + sp.CurrentFileName + " ]";
    // The suggestion is derived from the current file name placed in the box above, for example
    // "Shock07" becomes "Shock08".
    form_.SpecData[0].Text = NextFileNameSuggestion(form_.SpecData[0].Text());
    // The category preselected is one a suspension may be saved in, never the examples'.
    const StartCategory start = NewSuspensionCategory(m_);
    // Remembered so that `Form_Unload` can hand this category to `RemoveUnusedStart`.
    madeForWindow_ = start.madeForDialog;
    s.DialogCategory = start.category;
    FillNewCategoryList();
}

void NewSuspensionWindow::FillNewCategoryList() {
    Session& s = m_.session;
    // The examples category is never preselected, even when it is the current one.
    if (IsExamplesCategory(s.DialogCategory)) s.DialogCategory = std::string(kDefaultSaveCategory);
    filling_ = true;
    ComboBox& list = form_.cmbSpecData[0];
    fs::path library;
    bool listed = false;
    // If the library cannot be resolved or `Dir1` refuses the path, the list stays empty.
    if (ResolveLibraryName(m_, ".", library)) listed = SkipOnFault([&] { form_.Dir1.Path = library.string(); });
    list.Clear();
    int chosen = -1;
    if (listed) {
        for (const std::string& item : form_.Dir1.Items()) {
            const std::string name = fs::path(item).filename().string();
            list.AddItem(name);
            if (chosen < 0 && name == s.DialogCategory) chosen = list.NewIndex();
        }
    }
    // None named: the first a suspension may be saved in, the first of all when there is none.
    for (int i = 0; chosen < 0 && i < list.ListCount(); ++i) {
        if (!IsExamplesCategory(list.List(i))) chosen = i;
    }
    // An empty list leaves `DialogCategory` as it was and `ListIndex` at -1, which Start reports
    // as an empty library.
    if (list.ListCount() > 0) {
        list.ListIndex = chosen < 0 ? 0 : chosen;
        s.DialogCategory = list.Text();
    }
    filling_ = false;
    // Lets pending events run after the refill, while `filling_` is already false again.
    host_.DoEvents();
}

void NewSuspensionWindow::Summarize() { SummarizeNewSuspension(m_, host_, installFolder_, form_.Label2, form_.Check1); }

void NewSuspensionWindow::Form_Activate() {
    Session& s = m_.session;
    // Reset on every activation: only a child opened from here may keep the window alive through a
    // deactivation.
    s.ChildFormOpen = 0;
    // Each tip is shown only while its `TipShown` entry is 0, and the tip window counts as a child
    // so this window survives it.
    const std::int16_t tip = s.SuspensionLoaded == 1 ? kTipNewFromLoaded : kTipNewFromNothing;
    if (s.TipShown[tip] == 0 && links_.ShowTip) {
        s.ChildFormOpen = 1;
        host_.DoEvents();
        s.TipNumber = tip;
        links_.ShowTip();
        host_.DoEvents();
    }
    if (form_.Loaded()) Summarize();
}

void NewSuspensionWindow::Form_Deactivate() {
    // Losing activation to anything other than a child closes the window, and its unload handling
    // then runs.
    if (m_.session.ChildFormOpen == 0) form_.Unload();
}

void NewSuspensionWindow::Form_Unload(int& /*cancel*/) {
    // Clears the pending new-suspension request whichever way the window closes.
    m_.session.NewTestPending = 0;
    RemoveUnusedStart(madeForWindow_);
    madeForWindow_.clear();
}

void NewSuspensionWindow::FocusAway() {
    // `SkipOnFault` absorbs a failed `SetFocus`, such as when the form cannot take the focus at
    // that moment.
    SkipOnFault([&] { form_.Command3[1].SetFocus(); });
}

void NewSuspensionWindow::Check1_Click(int index) {
    if (index == kKeepComments) {
        // The comments box shows and allows editing of the suspension's comments only while they
        // are kept; otherwise it is empty and disabled.
        const bool keep = form_.Check1[kKeepComments].Value() == 1;
        form_.Text1.Text = keep ? m_.specs.TestComments : std::string();
        form_.Text1.Enabled = keep;
        return;
    }
    // Any other check changes what is kept, so the summary beside it is rebuilt.
    Summarize();
}

void NewSuspensionWindow::Command1_Click() {
    // Set before the specs editor opens, so the deactivation it causes does not unload this
    // window.
    m_.session.ChildFormOpen = 1;
    if (links_.ShowVehicleSpecs) links_.ShowVehicleSpecs();
}

void NewSuspensionWindow::Command2_Click() { AddCategory(); }

void NewSuspensionWindow::AddCategory() {
    Session& s = m_.session;
    const std::string word = CategoryWord(m_);
    FileContext ctx = main_.Files();
    std::string answer;
    while (true) {
        // The last answer is offered again after a refusal; an empty answer, such as Cancel, ends
        // the loop.
        answer = host_.InputBox("Enter a new " + word + " name", std::nullopt, answer);
        if (answer.empty()) return;
        s.EnteredName = Trim(answer);
        CheckFileName(ctx, word);
        if (s.EnteredName.empty()) return;
        // A refused name asks again; a name cleared by the check gives up.
        if (s.EnteredName == kRefusedName) continue;

        fs::path folder;
        std::string error;
        if (!ResolveLibraryName(m_, s.EnteredName, folder, &error)) {
            host_.MsgBox(CategoryNotCreatedText(m_, s.EnteredName, error));
            continue;
        }
        std::error_code ec;
        // `symlink_status` is used so that a link already at that path also counts as existing;
        // `ec` keeps a failed check from throwing.
        if (fs::exists(fs::symlink_status(folder, ec))) {
            host_.MsgBox("This " + word + " Name already exists.  Try another.");
            continue;
        }
        const CategoryFolderResult made = CreateCategoryFolder(m_, s.EnteredName);
        // A failed creation ends the loop rather than asking again.
        if (!made.ok) {
            host_.MsgBox(CategoryNotCreatedText(m_, s.EnteredName, made.reason));
            return;
        }
        s.DialogCategory = s.EnteredName;
        host_.DoEvents();
        FillNewCategoryList();
        return;
    }
}

void NewSuspensionWindow::mnuHelp_Click() {
    Session& s = m_.session;
    s.ChildFormOpen = 1;
    s.HelpTopic = kHelpTopicNewSuspension;
    s.HelpPage = 0;
    if (links_.ShowHelpWindow) links_.ShowHelpWindow();
}

void NewSuspensionWindow::mnuCancel_Click() {
    std::int16_t mode = kOpenWorkingCopy;
    FileContext ctx = main_.Files();
    // Restores the suspension saved in `Form_Load`, and says so if the working copy could not be
    // read back.
    if (OpenTestFile(ctx, mode) != OpenOutcome::Opened) host_.MsgBox(kWorkingCopyLost);
    if (openedWithout_ && m_.session.SuspensionLoaded != 1) {
        // The working copy of no suspension reads back as one named "Untitled": there is none.
        Specs& sp = m_.specs;
        sp.CurrentFilePath = openedWithout_->path;
        sp.CurrentFileName = openedWithout_->name;
        sp.CurrentCategory = openedWithout_->category;
        main_.SetMainCaption();
    }
    form_.Unload();
}

void NewSuspensionWindow::StartNewSuspension() {
    Session& s = m_.session;
    Specs& sp = m_.specs;
    const std::string word = CategoryWord(m_);
    FileContext ctx = main_.Files();

    // A name made only of spaces is refused here, before the category is checked.
    if (WithoutBlanks(form_.SpecData[0].Text()).empty()) {
        host_.MsgBox(kNewNameMissing, MsgButtons::OkOnly, MsgIcon::Critical);
        return;
    }
    ComboBox& list = form_.cmbSpecData[0];
    // -1 happens only when `FillNewCategoryList` found no folder.
    if (list.ListIndex < 0) {
        // An empty library: there is no category to start the suspension in yet.
        host_.MsgBox("Click on the Add button and enter a New " + word + " Name.", MsgButtons::OkOnly,
                     MsgIcon::Critical);
        return;
    }
    s.DialogCategory = list.Text();
    if (IsExamplesCategory(s.DialogCategory)) {
        // The last argument tells the refusal whether the examples category is the only one
        // listed.
        const SaveRefusal refusal = ExamplesSaveRefusal(m_, RefusedIn::NewSuspensionDialog, list.ListCount() == 1);
        host_.MsgBox(refusal.text, MsgButtons::OkOnly, refusal.icon);
        return;
    }
    s.EnteredName = Trim(form_.SpecData[0].Text());
    CheckFileName(ctx, "Suspension File");
    if (Refused(s.EnteredName)) return;

    // The new file's place: a name inside the category folder, never outside the library.
    fs::path file;
    std::string error;
    std::string shown;
    // `file` is the resolved path used for the target check; `shown` is the form saved and
    // displayed.
    if (!ResolveLibraryName(m_, s.DialogCategory + "\\" + s.EnteredName, file, &error, &shown)) {
        host_.MsgBox(error);
        return;
    }
    CheckPathExists(ctx, shown);
    // A `TargetPathCheck` of 1 means `CheckPathExists` already ended the start.
    if (s.TargetPathCheck == 1) return;
    // A file of another program there has the writer's question instead, and one the save may
    // never replace the writer's refusal.
    if (s.TargetPathCheck == 0 && CheckSaveTarget(m_, file).state == WriteTarget::State::Kestrova) {
        const std::string question = "This file:\r\r      " + UpperAscii(s.DialogCategory) + "\\" + s.EnteredName +
                                     "\r\rAlready exists.  Do you want to use this file name anyway?\r\r"
                                     "It is recommended you answer No because any data in the existing file will "
                                     "be erased.";
        // The default button is the second one, so pressing Enter answers No.
        if (host_.MsgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation, std::string("File Name Already Exists"),
                         2) != MsgAnswer::Yes) {
            host_.MsgBox("Change either the New Suspension Name or New " + word +
                         " Name or both, then click on 'Start New Suspension' again.");
            return;
        }
    }

    // The pattern goes into the new file, which becomes the current one: the suspension on screen
    // is replaced (the question was asked when New was chosen).
    SuspensionReplacement how;
    how.question = ReplaceQuestion::Answered;
    how.replace = [&] {
        const std::int16_t end = s.CurrentEnd;
        SaveRequest save(kSaveToTarget);
        save.path = shown;
        // The suspension on screen is first saved under the new path; if that fails, nothing is
        // blanked and the replacement reports failure.
        if (!SaveTestFile(ctx, save)) return false;
        sp.ConvertedTexts.Clear();  // a suspension of its own from here on
        sp.CurrentFilePath = shown;
        sp.CurrentCategory = s.DialogCategory;
        std::string folder;
        SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);

        // The groups not kept are blanked.
        sp.TestComments = form_.Text1.Text();
        ctx.links.SetMainCommentsText(sp.TestComments);
        if (form_.Check1[kKeepOtherSpecs].Value() != 1) {
            const int first = sp.SpecSectionStart[2];
            for (int k = first; k < sp.SpecSectionStart[3]; ++k) {
                // Within the other-specs section, list specs are blanked to "-1" and everything
                // else to empty text. The ninth and tenth entries are free text and get empty text
                // even when their kind is a list.
                const bool freeText = k == first + 8 || k == first + 9;
                sp.SpecText[k] = sp.SpecKind[k] == kSpecList && !freeText ? "-1" : "";
            }
        }
        const bool keepMeasurements = form_.Check1[kKeepMeasurements].Value() == 1;
        const bool keepSteering = form_.Check1[kKeepSteering].Value() == 1;
        for (int row = 0; row <= kLastBlankedRow; ++row) {
            if (IsSteeringRow(row) ? keepSteering : keepMeasurements) continue;
            // Only the current end's table is blanked, in columns 0 to 6.
            for (int col = 0; col <= 6; ++col) sp.PointSpecText(end, row, col).clear();
        }
        Grid& grid = main_.Window().Grid1;
        for (int row = kGridFirstRow; row <= kGridLastRow; ++row) {
            for (int col = 2; col <= 8; ++col) SkipOnFault([&] { grid.SetTextMatrix(row, col, ""); });
        }
        // The second save writes the blanked groups into the new file; its result is not checked.
        SaveTestFile(ctx, save);
        return true;
    };
    // The window stays open when the replacement is declined or fails.
    if (ReplaceSuspension(ctx, how) != ReplaceOutcome::Replaced) return;
    form_.Unload();
}

}  // namespace kv
