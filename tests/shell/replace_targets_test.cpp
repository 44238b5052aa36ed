// What a write on a name the person gives may replace, on every route as the person reaches it:
// the ASCII export of a report, the saves' questions before they replace a file, the common save
// dialog and the copy on removable media. The program's own files in the
// data folder are never a target, a Kestrova suspension file is replaced only by a save of a
// suspension, and a question that writes over a file the person did not open answers No to Enter.
// In inches and in metric.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/suspension_file_format.h"
#include "files/write_targets.h"
#include "program_rig.h"
#include "reports/ascii_export.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

class ReplaceTargetsTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    fs::path Library(const std::string& category, const std::string& name) const {
        return data_ / "3D-Data" / category / name;
    }
    // The program with an example open, and the preferences and settings files as a run leaves them.
    void StartWithExample(const std::string& example = "Double A-Arm Front") {
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", example);
        KeepSettingsFiles();
        ExpectNoProblems();
    }
    // Reports -> Make Report as the set-up window offers it: the results window with its table.
    void MakeReport() {
        app_->Main().UserActivate();
        app_->Main().mnuReports.UserClick();
        FrmCalcData* setUp = app_->CalcMenuWindow();
        ASSERT_NE(setUp, nullptr);
        setUp->Command3.UserClick();
        ASSERT_GT(app_->TheModel().sweep.SweepResultCount, 0);
        ExpectNoProblems();
    }
    // The report's lines as the export writes them, comma separated with the text.
    std::string ReportFile() {
        std::string bytes;
        for (const std::string& line :
             AsciiExportLines(app_->Results().Form().GrdOut, app_->Results().Form().GrdOutKinds, {true, true, false})) {
            bytes += line + "\r\n";
        }
        return bytes;
    }
    // The results window's File -> Save as ASCII File: the dialog, in which `act` types and clicks
    // as the person does, the boxes `said` coming up as it does; Cancel closes it when `act` leaves
    // it open.
    void ExportDialog(const std::function<void()>& said, const std::function<void(FileOptns&)>& act) {
        host_.ExpectModal("FileOptns", [act](Form& form) {
            auto& dialog = static_cast<FileOptns&>(form);
            for (const int box : {kAsciiComma, kAsciiIncludeText}) {
                if (dialog.Check3D1[box].Value() != 1) dialog.Check3D1[box].UserClick();
            }
            act(dialog);
            if (dialog.Loaded()) dialog.Command1[1].UserClick();
        });
        said();
        app_->Results().Form().mnuSaveToFile.UserClick();
    }
    static void TypeAndSave(FileOptns& dialog, const std::string& name) {
        dialog.Text1.UserEdit(name);
        dialog.Command1[0].UserClick();
    }
    // The files the program keeps for itself, as they are.
    std::vector<std::string> OwnFiles() const {
        return {ReadBytes(data_ / "pref"), ReadBytes(data_ / "3dconFig.DOD"), ReadBytes(data_ / "3dcURDAT.DOD")};
    }
    // What the refusals name each of the program's own files by.
    static constexpr const char* kPreferences = "its preferences, written by the Preferences window's OK";
    static constexpr const char* kWorkingCopy =
        "its working copy of the Suspension on screen, written by every change of the Suspension";
    static std::string Refusal(const fs::path& target, const std::string& what = kPreferences) {
        return target.string() + "\r\ris a file Kestrova keeps for itself (" + what +
               "): nothing was written over it.  Choose another name.";
    }
    static std::string SuspensionRefusal(const fs::path& target) {
        return target.string() +
               "\r\rholds a Kestrova Suspension, which only a save of a Suspension replaces: nothing was written "
               "over it.  Choose another name.";
    }
    // A name in the library's examples, or in the install folder's (`examples`), where nothing is
    // written.
    std::string ExamplesRefusal(const fs::path& target, fs::path examples = {}) const {
        if (examples.empty()) examples = data_ / "3D-Data" / "EXAMPLES";
        return target.string() + "\r\rlies in the folder of the Example Customer:\r\r      " + examples.string() +
               "\r\rwhich holds only the examples shipped with Kestrova (Open lists every file there "
               "among them): nothing was written.  Choose another folder.";
    }
    // The last prompt was `text` as a refusal: an OK box with its title.
    void ExpectRefusalShown(const std::string& text) {
        ASSERT_FALSE(host_.Prompts().empty());
        const Prompt& p = host_.Prompts().back();
        EXPECT_EQ(p.text, text);
        EXPECT_EQ(p.title, std::optional<std::string>(kRefusedTargetTitle));
        EXPECT_EQ(p.buttons, MsgButtons::OkOnly);
    }
};

INSTANTIATE_TEST_SUITE_P(Units, ReplaceTargetsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

// Reports -> a table -> File -> Save as ASCII File, a name typed and Save File: the program's own
// files, by any name that reaches them, a suspension of the library and a name in its examples are
// refused with a message and the dialog stays for another name, which is then written; the next
// start reads its preferences as they were. The install folder's examples, which every new data
// folder is seeded from, are refused as the library's are.
TEST_P(ReplaceTargetsTest, TheExportNeverWritesOverTheProgramsFilesOrASuspension) {
    UseInstallCopy();
    const fs::path installed = install_ / "3D-Data" / "EXAMPLES";
    StartWithExample();
    MakeReport();
    fs::create_directories(data_ / "elsewhere");
    fs::create_symlink(data_ / "pref", data_ / "elsewhere" / "my report");
    const fs::path strut = Library("EXAMPLES", "Strut Front");
    struct Case {
        const char* typed;
        std::string refusal;
    };
    const Case cases[] = {
        {"pref", Refusal(data_ / "pref")},
        {"PREF", Refusal(data_ / "PREF")},
        {"3dcURDAT.DOD", Refusal(data_ / "3dcURDAT.DOD", kWorkingCopy)},
        {"3dconfig.dod",
         Refusal(data_ / "3dconfig.dod", "its settings, written by every exit and the Preferences window's OK")},
        {"pref.pending", Refusal(data_ / "pref.pending",
                                 "a change of its preferences under way, written by the Preferences window's OK")},
        {"QtProject.conf",
         Refusal(data_ / "QtProject.conf", "what its file dialogs remember, written by the file dialogs")},
        {nullptr, Refusal(data_ / "3D-Data" / ".." / "pref")},
        {nullptr, Refusal(data_ / "elsewhere" / "my report")},
        {nullptr, SuspensionRefusal(strut)},
        {nullptr, ExamplesRefusal(Library("EXAMPLES", "report.txt"))},
        {nullptr, ExamplesRefusal(installed / "report.txt", installed)},
    };
    const std::vector<std::string> own = OwnFiles();
    const std::string example = ReadBytes(strut);
    for (const Case& c : cases) {
        const std::string typed = c.typed != nullptr ? c.typed : c.refusal.substr(0, c.refusal.find('\r'));
        SCOPED_TRACE(typed);
        bool stayed = false;
        ExportDialog([&] { host_.ExpectMessage(c.refusal, MsgAnswer::Ok); },
                     [&](FileOptns& dialog) {
                         TypeAndSave(dialog, typed);
                         stayed = dialog.Loaded() && dialog.Text1.Text() == typed;
                     });
        ExpectNoProblems();
        ExpectRefusalShown(c.refusal);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(OwnFiles(), own);
        EXPECT_EQ(ReadBytes(strut), example);
        EXPECT_FALSE(fs::exists(data_ / "PREF"));
        EXPECT_FALSE(fs::exists(data_ / "pref.pending"));
        EXPECT_FALSE(fs::exists(Library("EXAMPLES", "report.txt")));
        EXPECT_FALSE(fs::exists(installed / "report.txt"));
    }
    // Refused, then another name in the same dialog: the report is written there.
    ExportDialog(
        [&] {
            host_.ExpectMessage(Refusal(data_ / "pref"), MsgAnswer::Ok);
            host_.ExpectMessage("ASCII Data File:", MsgAnswer::Ok);
        },
        [&](FileOptns& dialog) {
            TypeAndSave(dialog, "pref");
            TypeAndSave(dialog, "report.txt");
        });
    ExpectNoProblems();
    EXPECT_EQ(ReadBytes(data_ / "report.txt"), ReportFile());
    EXPECT_EQ(OwnFiles(), own);

    // The next start reads the preferences the run kept, in the units in use.
    Model& m = app_->TheModel();
    UserPreferences prefs;
    std::vector<std::string> faults;
    ReadPreferencesFile(prefs, data_, [&](const RunFault& fault) { faults.push_back(fault.what()); });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_EQ(prefs.Preferences[kPrefMetric], m.prefs.Preferences[kPrefMetric]);
}

// Reports -> a table -> File -> Save as ASCII File onto each file the program writes by a name of
// its own in the data folder, and onto a copy of one set aside: refused before any question, named
// for what it is, the dialog stays for another name, and the file is as the program left it.
TEST_P(ReplaceTargetsTest, TheExportRefusesEveryFileTheProgramWritesByNameBeforeAnyQuestion) {
    StartWithExample();
    MakeReport();
    struct Case {
        const char* typed;
        const char* what;
    };
    const Case cases[] = {
        {"CurveFit.txt",
         "the coefficients of the graph's curve fits, written by the graph window's 2nd Order Coefficients"},
        {"HelpDef.txt",
         "the list of the main screen's definitions, written by List Definitions for Main Screen Input/Output"},
        {"chassis.dod", "the chassis numbers used before, written by the Vehicle Specs window"},
        {"customer.dod", "the customers used before, written by the Vehicle Specs window"},
        {"TLW-KVF.dod", "the vehicle the data logger hands over, written by the data logger"},
        {"TLW-KVF-VEH.dod", "the vehicle handed back to the data logger, written by the exit of a data-logger start"},
        {"pref.bad", "a copy of its preferences, written by the Preferences window's OK, set aside as unusable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string kept = std::string("as the program left it: ") + c.typed + "\r\n";
        WriteBytes(data_ / c.typed, kept);
        bool stayed = false;
        ExportDialog([&] { host_.ExpectMessage(Refusal(data_ / c.typed, c.what), MsgAnswer::Ok); },
                     [&](FileOptns& dialog) {
                         TypeAndSave(dialog, c.typed);
                         stayed = dialog.Loaded() && dialog.Text1.Text() == c.typed;
                     });
        ExpectNoProblems();
        ExpectRefusalShown(Refusal(data_ / c.typed, c.what));
        EXPECT_TRUE(stayed);
        EXPECT_EQ(ReadBytes(data_ / c.typed), kept);
    }
}

// The export over another file asks "Data File Already Exists" with No as its default: Enter and No
// leave the file and the dialog, Yes replaces it with the report, Cancel closes the dialog.
TEST_P(ReplaceTargetsTest, TheExportsQuestionBeforeItReplacesAFileAnswersNoToEnter) {
    StartWithExample();
    MakeReport();
    const fs::path notes = data_ / "notes.txt";
    const std::string before = "notes of the person\r\n";
    struct Case {
        const char* answer;
        std::function<void()> script;
        bool replaced, stays;
    };
    const Case cases[] = {
        {"Enter", [&] { host_.ExpectMessageEnter(kAsciiReplaceQuestion); }, false, true},
        {"No", [&] { host_.ExpectMessage(kAsciiReplaceQuestion, MsgAnswer::No); }, false, true},
        {"Cancel", [&] { host_.ExpectMessage(kAsciiReplaceQuestion, MsgAnswer::Cancel); }, false, false},
        {"Yes",
         [&] {
             host_.ExpectMessage(kAsciiReplaceQuestion, MsgAnswer::Yes);
             host_.ExpectMessage("ASCII Data File:", MsgAnswer::Ok);
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        WriteBytes(notes, before);
        const std::size_t first = host_.Prompts().size();
        bool stays = false;
        ExportDialog(c.script, [&](FileOptns& dialog) {
            TypeAndSave(dialog, "notes.txt");
            stays = dialog.Loaded();
        });
        ExpectNoProblems();
        const Prompt& question = host_.Prompts()[first + 1];
        EXPECT_EQ(question.title, std::optional<std::string>(kAsciiReplaceTitle));
        EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(question.defaultButton, 2);
        EXPECT_EQ(stays, c.stays);
        EXPECT_EQ(ReadBytes(notes), c.replaced ? ReportFile() : before);
    }
}

// The saves' questions before they replace a Kestrova file, route by route, answered by Enter and
// by Yes: Enter keeps another suspension, and on the file the suspension came from it saves.
TEST_P(ReplaceTargetsTest, ASavesQuestionOverAnotherSuspensionAnswersNoToEnter) {
    struct Route {
        const char* name;
        const char* question;
        int defaultButton;
        // The file the route writes over, and the route taken up to the question.
        std::function<fs::path()> target;
        std::function<void()> take;
    };
    const auto saveAs = [&](const std::string& name) {
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuSaveAs.UserClick();
        FrmSaveFile& d = app_->Dialogs().SaveDialog();
        EXPECT_TRUE(d.Loaded());
        Choose(d.Combo1, "Street");
        d.SpecData[0].UserFocus();
        d.SpecData[0].UserEdit(name);
        d.Command1.UserClick();
        return Library("Street", name);
    };
    const std::vector<Route> routes = {
        {"Save As onto another suspension of the category", "Suspension Name Already Exists", 2,
         [&] { return Library("Street", "car1"); }, [&] { saveAs("car1"); }},
        {"Save As onto the suspension on screen", "Suspension Name Already Exists", 1,
         [&] { return Library("Street", "car0"); }, [&] { saveAs("car0"); }},
        {"the copy on removable media onto a suspension there", "Suspension Name Already Exists", 2,
         [&] {
             fs::create_directories(data_ / "stick");
             fs::copy_file(Library("Street", "car1"), data_ / "stick" / "car0");
             return data_ / "stick" / "car0";
         },
         [&] {
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuSaveFloppy.UserClick();
         }},
    };
    int run = 0;
    for (const Route& route : routes) {
        for (const bool enter : {true, false}) {
            SCOPED_TRACE(std::string(route.name) + (enter ? ", Enter" : ", Yes"));
            app_.reset();
            UseDataFolder(temp_.path() / ("run " + std::to_string(++run)));
            StartWithExample();
            // car1, then car0 on screen, edited.
            SaveAsThroughDialog("Street", "car1");
            saveAs("car0");
            ASSERT_FALSE(app_->Dialogs().SaveDialog().Loaded());
            TypeInGridCell(1, 2, Metric() ? "68.58" : "27");
            app_->Main().Text3.Visible = false;
            const fs::path file = route.target();
            const std::string before = ReadBytes(file);
            if (file.parent_path().filename() == "stick") {
                host_.ExpectFileDialog(FileDialogKind::Folder, file.parent_path().string());
            }
            const std::string question = "already exists.  Do you want to replace it";
            if (enter) {
                host_.ExpectMessageEnter(question);
            } else {
                host_.ExpectMessage(question, MsgAnswer::Yes);
            }
            const std::size_t first = host_.Prompts().size();
            route.take();
            ExpectNoProblems();
            const auto asked = std::find_if(
                host_.Prompts().begin() + static_cast<std::ptrdiff_t>(first), host_.Prompts().end(),
                [&](const Prompt& p) { return p.kind == PromptKind::Message && p.title == route.question; });
            ASSERT_NE(asked, host_.Prompts().end());
            EXPECT_EQ(asked->defaultButton, route.defaultButton);
            const bool replaced = !enter || route.defaultButton == 1;
            EXPECT_EQ(ReadBytes(file) != before, replaced);
            EXPECT_TRUE(ParseSuspensionFile(ReadBytes(file)).ok);
        }
    }
}

// The common save dialog and the copy on removable media never write over the program's own files:
// the refusal is said, the common dialog comes back for another name, and nothing is written.
TEST_P(ReplaceTargetsTest, ASaveNeverWritesOverTheProgramsFiles) {
    StartWithExample();
    SaveAsThroughDialog("Street", "pref");
    KeepSettingsFiles();
    const std::vector<std::string> own = OwnFiles();
    // File, Save As, "Advanced": the common save dialog, the preferences then the working copy
    // picked, then cancelled.
    host_.ExpectFileDialog(FileDialogKind::Save, (data_ / "pref").string());
    host_.ExpectMessage(Refusal(data_ / "pref"), MsgAnswer::Ok);
    host_.ExpectFileDialog(FileDialogKind::Save, (data_ / "3dcURDAT.DOD").string());
    host_.ExpectMessage(Refusal(data_ / "3dcURDAT.DOD", kWorkingCopy), MsgAnswer::Ok);
    host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
    app_->Main().mnuFile.UserClick();
    app_->Main().mnuSaveAs.UserClick();
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(OwnFiles(), own);
    EXPECT_EQ(app_->TheModel().specs.CurrentFilePath, Library("Street", "pref").string());

    // File, Save to Removable Media with the data folder as the media: the suspension "pref" would
    // go over the preferences.
    host_.ExpectFileDialog(FileDialogKind::Folder, data_.string());
    host_.ExpectMessage(Refusal(data_ / "pref"), MsgAnswer::Ok);
    app_->Main().mnuFile.UserClick();
    app_->Main().mnuSaveFloppy.UserClick();
    ExpectNoProblems();
    ExpectRefusalShown(Refusal(data_ / "pref"));
    EXPECT_EQ(OwnFiles(), own);
}

}  // namespace
}  // namespace kv
