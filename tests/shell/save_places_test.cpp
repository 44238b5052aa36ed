// Where the common save dialog puts the suspension, from every route that opens it, as a person
// takes it with the default answers: a Kestrova file there is replaced only after the question whose
// default keeps it; a save the person did not aim elsewhere lands in a category Open lists; the
// examples' rule looks at the library's and the installation's examples only; the dialog starts in the folder last
// used. In inches and in metric.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/file_names.h"
#include "platform/keys.h"
#include "save_routes_rig.h"
#include "shell/main_window.h"
#include "shell/start_up.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

const char* const kReplaceQuestion =
    "This Suspension file already exists.  Do you want to replace it with the current  specs";

class SavePlacesTest : public testing_program::SaveRoutesRig {
  protected:
    // Z.200 of the category "IMP" imported and edited, with a suspension "Z" already saved beside
    // it on another day.
    void EditedImportBesideAnEarlierSave() {
        Start(Metric());
        OpenExample("Double A-Arm Front");
        fs::create_directories(Library("IMP", ""));
        fs::copy_file(Library("EXAMPLES", "Strut Front"), Library("IMP", "Z"));
        ImportForeign("IMP", "Z.200");
        EditFirstCell();
    }
    // A fresh program on a data folder of its own for run `run`, in metric: an example saved as "car0"
    // in the category "MINE" and then edited.
    void EditedSaveInMine(int run) {
        app_.reset();
        UseDataFolder(temp_.path() / ("run " + std::to_string(run)));
        Start(Metric());
        OpenExample("Double A-Arm Front");
        SaveAsThroughDialog("MINE", "car0");
        EditFirstCell();
    }
    // The logger's vehicle (the example with sensors) in "Oval", its hand-off file, the settings
    // as they stand; the program is then stopped without a word.
    void LoggersVehicle() {
        KeepSettingsFiles();
        fs::create_directories(Library("Oval", ""));
        fs::copy_file(Library("EXAMPLES", "Track Car With Sensors"), Library("Oval", "car.dod"));
        WriteBytes(HandOffFilePath(data_), "D:\\Logs\\Oval\\car.dod\r\n1\r\n1,2,3,4,5,6,7,8,9\r\n");
    }
    // The data logger starts the program with "/TLW".
    void StartFromDataLogger() {
        app_ = std::make_unique<Application>(host_, install_, data_);
        ASSERT_TRUE(app_->Run({"/TLW"}));
        app_->Splash().Timer1.Tick();
    }
    // Return pressed in `box`, as the person presses it.
    static void PressReturn(Control& box) {
        box.UserFocus();
        if (box.UserKeyDown(key::Return, 0) != 0) box.UserKeyPress(key::Return);
    }
    // The save dialogs shown among the prompts from `first` on.
    std::vector<FileDialogRequest> SaveDialogs(std::size_t first = 0) const {
        std::vector<FileDialogRequest> shown;
        for (std::size_t i = first; i < host_.Prompts().size(); ++i) {
            const Prompt& p = host_.Prompts()[i];
            if (p.kind == PromptKind::FileDialog && p.file.kind == FileDialogKind::Save) shown.push_back(p.file);
        }
        return shown;
    }
};

// Every route that opens the common save dialog, over a Kestrova file there, with the default
// answers: the one question comes, No by default; Return brings the dialog back at the same place,
// and a cancel there ends the save with nothing written and the changes kept.
TEST_P(SavePlacesTest, TheCommonSaveDialogAsksBeforeItReplacesASuspensionOnEveryRoute) {
    struct Route {
        const char* name;
        // The route's boxes before the dialog, answered with Return.
        std::vector<std::string> before;
        // Takes the route.
        std::function<void()> take;
        // What the route says once the dialog is cancelled.
        std::vector<std::string> thenSaid;
    };
    const auto strut = [&] { return Library("EXAMPLES", "Strut Front").string(); };
    const std::string changes = "Save your changes to Z.200 ?";
    const std::vector<Route> routes = {
        {"Save As, Advanced",
         {},
         [&] {
             SaveAs();
             app_->Dialogs().SaveDialog().Command4.UserClick();
         },
         {}},
        {"Exit",
         {"Quit Kestrova ?", "Do you want to save your changes to Z.200"},
         [&] {
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuFilExit.UserClick();
         },
         {"could not be saved, so the program has not been closed"}},
        {"New",
         {"Do you want to save your changes to Z.200 before starting a New Suspension ?"},
         [&] {
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuNew.UserClick();
         },
         {}},
        {"Open",
         {changes},
         [&] {
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuFilLoad.UserClick();
             Rtrvfile& d = app_->Dialogs().OpenDialog();
             ASSERT_TRUE(d.Loaded());
             Choose(d.List1, "EXAMPLES");
             Choose(d.List2, "Strut Front");
             d.Command1.UserClick();
             if (d.Loaded()) d.Command4.UserClick();
         },
         {}},
        {"History",
         {changes},
         [&] {
             History& h = app_->TheModel().history;
             h.HistoryFilePath[1] = strut();
             h.HistoryGraphTitle[1] = "strut front";
             h.HistoryColumn2[1] = "2";
             app_->HistoryLog().Open();
             FrmHistory& f = app_->HistoryLog().Form();
             f.Grid1.Row = 2;
             f.Grid1.UserDblClick();
             if (f.Loaded()) f.Unload();
         },
         {}},
        {"Open from Removable Media",
         {changes},
         [&] {
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuOpenFloppy.UserClick();
         },
         {}},
        // The start works the import out again: its binding is said again.
        {"the data logger's hand-off",
         {"'Binding' conditions", changes},
         [&] { StartFromDataLogger(); },
         {HandOffNotTakenText("Oval\\car.dod", "Z.200", true)}},
    };
    int run = 0;
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        app_.reset();
        UseDataFolder(temp_.path() / ("run " + std::to_string(++run)));
        EditedImportBesideAnEarlierSave();
        const std::string earlier = ReadBytes(Library("IMP", "Z"));
        if (std::string(route.name) == "the data logger's hand-off") LoggersVehicle();
        const std::size_t first = host_.Prompts().size();
        for (const std::string& box : route.before) host_.ExpectMessageEnter(box);
        host_.ExpectFileDialogOffered(FileDialogKind::Save);
        host_.ExpectMessageEnter(kReplaceQuestion);
        host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
        for (const std::string& said : route.thenSaid) host_.ExpectMessage(said, MsgAnswer::Ok);
        route.take();
        ExpectNoProblems();

        int asked = 0;
        for (std::size_t i = first; i < host_.Prompts().size(); ++i) {
            const Prompt& p = host_.Prompts()[i];
            if (p.text != kReplaceQuestion) continue;
            ++asked;
            EXPECT_EQ(p.title, std::optional<std::string>("Suspension Name Already Exists"));
            EXPECT_EQ(p.buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(p.defaultButton, 2);
        }
        EXPECT_EQ(asked, 1);
        // The dialog came back where the person was, with the name given.
        const std::vector<FileDialogRequest> dialogs = SaveDialogs(first);
        ASSERT_EQ(dialogs.size(), 2u);
        for (const FileDialogRequest& d : dialogs) {
            EXPECT_EQ(d.initialFolder, LibraryText("IMP"));
            EXPECT_EQ(d.fileName, "Z");
        }
        EXPECT_EQ(ReadBytes(Library("IMP", "Z")), earlier);
        EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 1);
        EXPECT_EQ(app_->TheModel().specs.CurrentFileName, "Z.200");
    }
}

// Yes to the question replaces the file with the suspension, and it becomes the suspension's own.
TEST_P(SavePlacesTest, YesToTheQuestionReplacesTheFile) {
    EditedImportBesideAnEarlierSave();
    host_.ExpectFileDialogOffered(FileDialogKind::Save);
    host_.ExpectMessage(kReplaceQuestion, MsgAnswer::Yes);
    SaveAs();
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(UpperBallJointOut(Library("IMP", "Z")), Typed());
    EXPECT_EQ(app_->TheModel().specs.CurrentFilePath, LibraryText("IMP") + "/Z");
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 0);
}

// The library folder renamed while the program runs: Exit of an edited import, with Return at every
// box, offers to make its category again and saves there, where Open lists it; nothing is written
// beside the program's own files.
TEST_P(SavePlacesTest, ASaveWithTheLibraryGoneMakesItsCategoryAgain) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    ImportForeign("IMP", "Z.200");
    EditFirstCell();
    fs::rename(data_ / "3D-Data", data_ / "3D-Data-renamed");
    const std::size_t first = host_.Prompts().size();
    host_.ExpectMessageEnter("Quit Kestrova ?");
    host_.ExpectMessageEnter("Do you want to save your changes to Z.200");
    host_.ExpectMessageEnter("The Customer folder\r\r      " + LibraryText("IMP") + "\r\ris not there");
    host_.ExpectFileDialogOffered(FileDialogKind::Save);
    app_->Main().mnuFile.UserClick();
    app_->Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    const Prompt& offer = host_.Prompts()[first + 2];
    EXPECT_EQ(offer.title, std::optional<std::string>("Customer Folder Not Found"));
    EXPECT_EQ(offer.buttons, MsgButtons::YesNo);
    EXPECT_EQ(offer.defaultButton, 1);
    const std::vector<FileDialogRequest> dialogs = SaveDialogs(first);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].initialFolder, LibraryText("IMP"));
    EXPECT_EQ(UpperBallJointOut(Library("IMP", "Z")), Typed());
    EXPECT_FALSE(fs::exists(data_ / "Z"));
    EXPECT_TRUE(app_->Window().Ended());
}

// The suspension's category folder moved away while the program was stopped: the data logger's
// start, Yes to saving the changes, then Return, saves car0 into its category made again, never
// into the library's own folder.
TEST_P(SavePlacesTest, AHandOffSaveWithItsCategoryMovedMakesItAgain) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    SaveAsThroughDialog("MINE", "car0");
    EditFirstCell();
    LoggersVehicle();
    app_.reset();
    fs::rename(Library("MINE", ""), data_ / "3D-Data" / "MINE-moved");
    host_.ExpectMessageEnter("Save your changes to car0 ?");
    host_.ExpectMessageEnter("/MINE\r\ris not there");
    host_.ExpectFileDialogOffered(FileDialogKind::Save);
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
    host_.QueueDoEvents([this] { app_->TheModel().session.ProgramClosing = 1; });
    StartFromDataLogger();
    ExpectNoProblems();
    const std::vector<FileDialogRequest> dialogs = SaveDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].initialFolder, LibraryText("MINE"));
    EXPECT_EQ(UpperBallJointOut(Library("MINE", "car0")), Typed());
    EXPECT_FALSE(fs::exists(data_ / "3D-Data" / "car0"));
    EXPECT_EQ(app_->TheModel().specs.CurrentFilePath, Library("Oval", "car.dod").string());
}

// A name given in the data folder itself or in the library's own folder, outside every category,
// is refused with the plan's words and the dialog comes back where the plan starts it; a folder of
// the person's own is taken.
TEST_P(SavePlacesTest, ANameOutsideEveryCategoryIsRefusedInTheCommonSaveDialog) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    ImportForeign("IMP", "Z.200");
    EditFirstCell();
    const auto refusal = [&](const fs::path& folder) {
        return "A Suspension file saved in this folder:\r\r      " + folder.string() +
               "\r\rwould lie outside every Customer of the library, where Open does not list it.  Choose another "
               "folder in this dialog: a Customer folder in\r\r      " +
               (data_ / "3D-Data").string() + "\r\ror a folder of your own.";
    };
    fs::create_directories(temp_.path() / "mine");
    const std::size_t first = host_.Prompts().size();
    host_.ExpectFileDialog(FileDialogKind::Save, (data_ / "Z").string());
    host_.ExpectMessageEnter(refusal(data_));
    host_.ExpectFileDialog(FileDialogKind::Save, (data_ / "3D-Data" / "Z").string());
    host_.ExpectMessageEnter(refusal(data_ / "3D-Data"));
    host_.ExpectFileDialog(FileDialogKind::Save, (temp_.path() / "mine" / "Z").string());
    SaveAs();
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    for (const FileDialogRequest& d : SaveDialogs(first)) {
        EXPECT_EQ(d.initialFolder, LibraryText("IMP"));
        EXPECT_EQ(d.fileName, "Z");
    }
    EXPECT_FALSE(fs::exists(data_ / "Z"));
    EXPECT_FALSE(fs::exists(data_ / "3D-Data" / "Z"));
    EXPECT_EQ(UpperBallJointOut(temp_.path() / "mine" / "Z"), Typed());
}

// Only the library's examples' category is refused: a folder of the person's own named "examples"
// takes the save, and File, Save of the suspension then says nothing of the examples.
TEST_P(SavePlacesTest, AFolderNamedExamplesOutsideTheLibraryTakesTheSave) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    SaveAsThroughDialog("Street", "car0");
    EditFirstCell();
    const fs::path own = temp_.path() / "mine" / "examples";
    fs::create_directories(own);
    host_.ExpectFileDialog(FileDialogKind::Save, (own / "car1").string());
    SaveAs();
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(UpperBallJointOut(own / "car1"), Typed());
    EXPECT_EQ(app_->TheModel().specs.CurrentFilePath, (own / "car1").string());
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 0);
    // Save of a file outside the library asks where, in the library save dialog.
    TypeInGridCell(1, 2, Metric() ? "76.2" : "30");
    Save();
    ExpectNoProblems();
    EXPECT_TRUE(app_->Dialogs().SaveDialog().Loaded());
    for (const Prompt& p : host_.Prompts()) EXPECT_EQ(p.text.find("Example"), std::string::npos) << p.text;
}

// The common save dialog starts in the folder last used in a common dialog, a folder of the person's
// own or a category; never in the examples, even when the last pick was an example opened through
// the open dialog's "Advanced".
TEST_P(SavePlacesTest, TheCommonSaveDialogStartsInTheFolderLastUsed) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    ImportForeign("IMP", "Z.200");
    EditFirstCell();
    const fs::path own = temp_.path() / "mine";
    fs::create_directories(own);
    host_.ExpectFileDialog(FileDialogKind::Save, (own / "car1").string());
    SaveAs();
    app_->Dialogs().SaveDialog().Command4.UserClick();
    TypeInGridCell(1, 2, Metric() ? "76.2" : "30");
    host_.ExpectFileDialogOffered(FileDialogKind::Save);
    // Its own file, offered again: the question's default is Yes; cancelled here.
    host_.ExpectMessage(kReplaceQuestion, MsgAnswer::Cancel);
    SaveAs();
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().defaultButton, 1);
    std::vector<FileDialogRequest> dialogs = SaveDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].initialFolder, own.string());
    EXPECT_EQ(dialogs[1].fileName, "car1");
    // An example opened through "Advanced": the save's dialog does not start in the examples.
    host_.ExpectMessage("Save your changes to car1 ?", MsgAnswer::No);
    host_.ExpectFileDialog(FileDialogKind::Open, Library("EXAMPLES", "Strut Front").string());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    app_->Main().mnuFile.UserClick();
    app_->Main().mnuFilLoad.UserClick();
    app_->Dialogs().OpenDialog().Command5.UserClick();
    ASSERT_EQ(app_->TheModel().specs.CurrentFilePath, Library("EXAMPLES", "Strut Front").string());
    host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
    SaveAs();
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    dialogs = SaveDialogs();
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[2].initialFolder, LibraryText("my-tests"));
}

// The suspension's category folder renamed away while the program runs: File, Save and File, Save
// As say so at once and offer to make it again; Enter (Yes) makes it, the save dialog offers it with
// the suspension's name, and Return in the name box saves there. After No the category stays
// unmade, and the dialog's Advanced asks nothing more: the common dialog starts in the library.
TEST_P(SavePlacesTest, SaveAndSaveAsSayAGoneCategoryAtOnceAndReturnSavesThere) {
    struct Route {
        const char* name;
        std::function<void()> take;
        bool yes;
    };
    const std::vector<Route> routes = {
        {"File, Save, Enter", [&] { Save(); }, true},
        {"File, Save As, Enter", [&] { SaveAs(); }, true},
        {"File, Save As, No, Advanced", [&] { SaveAs(); }, false},
    };
    int run = 0;
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        EditedSaveInMine(++run);
        fs::rename(Library("MINE", ""), data_ / "3D-Data" / "MINE-moved");
        const std::size_t first = host_.Prompts().size();
        const std::string question = "The Customer folder\r\r      " + LibraryText("MINE") + "\r\ris not there";
        if (route.yes) {
            host_.ExpectMessageEnter(question);
        } else {
            host_.ExpectMessage(question, MsgAnswer::No);
        }
        route.take();
        ExpectNoProblems();
        ASSERT_EQ(host_.Prompts().size(), first + 1);
        const Prompt& offer = host_.Prompts()[first];
        EXPECT_EQ(offer.title, std::optional<std::string>("Customer Folder Not Found"));
        EXPECT_EQ(offer.buttons, MsgButtons::YesNo);
        EXPECT_EQ(offer.defaultButton, 1);
        FrmSaveFile& d = app_->Dialogs().SaveDialog();
        ASSERT_TRUE(d.Loaded());
        EXPECT_EQ(d.SpecData[0].Text(), "car0");
        if (!route.yes) {
            EXPECT_EQ(d.Combo1.ListIndex(), -1);
            host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
            d.Command4.UserClick();
            ExpectNoProblems();
            const std::vector<FileDialogRequest> dialogs = SaveDialogs(first);
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0].initialFolder, (data_ / "3D-Data").string());
            EXPECT_FALSE(fs::exists(Library("MINE", "")));
            EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 1);
            continue;
        }
        EXPECT_EQ(d.Combo1.Text(), "MINE");
        PressReturn(d.SpecData[0]);
        ExpectNoProblems();
        EXPECT_FALSE(d.Loaded());
        EXPECT_EQ(UpperBallJointOut(Library("MINE", "car0")), Typed());
        EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 0);
    }
}

// The suspension's category folder made unreachable while the program runs (its name taken by links
// that go round in a loop, or by a link that leads out of the library): File, Save and File, Save
// As say so at once, as for a category gone; Yes cannot make it and says why; either way the save
// dialog then offers the suspension's name.
TEST_P(SavePlacesTest, AnUnreachableCategoryIsSaidAsAGoneOne) {
    struct Route {
        const char* name;
        std::function<void()> take;
        bool yes;
        bool loop;  // else a link out of the library
    };
    const std::vector<Route> routes = {
        {"loop, File, Save, No", [&] { Save(); }, false, true},
        {"loop, File, Save As, Yes", [&] { SaveAs(); }, true, true},
        {"link out, File, Save, Yes", [&] { Save(); }, true, false},
    };
    int run = 0;
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        EditedSaveInMine(++run);
        const fs::path mine = data_ / "3D-Data" / "MINE";
        fs::rename(mine, data_ / "MINE-moved");
        fs::create_symlink(route.loop ? mine : data_ / "MINE-moved", mine);
        const std::size_t first = host_.Prompts().size();
        host_.ExpectMessage("The Customer folder\r\r      " + LibraryText("MINE") + "\r\ris not there",
                            route.yes ? MsgAnswer::Yes : MsgAnswer::No);
        if (route.yes) {
            host_.ExpectMessage("The Customer folder could not be created:\r\r      " + LibraryText("MINE"),
                                MsgAnswer::Ok);
        }
        route.take();
        ExpectNoProblems();
        ASSERT_EQ(host_.Prompts().size(), first + (route.yes ? 2 : 1));
        EXPECT_EQ(host_.Prompts()[first].title, std::optional<std::string>("Customer Folder Not Found"));
        if (route.yes) {
            EXPECT_NE(host_.Prompts()[first + 1].text.find(route.loop ? "loop" : "link"), std::string::npos)
                << host_.Prompts()[first + 1].text;
        }
        FrmSaveFile& d = app_->Dialogs().SaveDialog();
        ASSERT_TRUE(d.Loaded());
        EXPECT_EQ(d.SpecData[0].Text(), "car0");
        // Links that go round are listed nowhere; a link out is listed as the folder it reaches.
        if (route.loop) {
            EXPECT_EQ(d.Combo1.ListIndex(), -1);
        }
        EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 1);
        d.Command2.UserClick();
    }
}

// An example through Save As, Advanced, with no folder used before: the common dialog starts in the
// category offered in place of the examples, made for it, where the save lands; cancelled, it
// leaves no empty category behind.
TEST_P(SavePlacesTest, AnExamplesCommonSaveDialogStartsInACategoryASaveMayGoTo) {
    Start(Metric());
    OpenExample("Strut Front");
    EditFirstCell();
    host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
    SaveAs();
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(fs::exists(Library("my-tests", "")));
    host_.ExpectFileDialogOffered(FileDialogKind::Save);
    SaveAs();
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    const std::vector<FileDialogRequest> dialogs = SaveDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    for (const FileDialogRequest& d : dialogs) {
        EXPECT_EQ(d.initialFolder, LibraryText("my-tests"));
        EXPECT_EQ(d.fileName, "Strut Front");
    }
    EXPECT_EQ(UpperBallJointOut(Library("my-tests", "Strut Front")), Typed());
    EXPECT_EQ(app_->TheModel().specs.CurrentFilePath, LibraryText("my-tests") + "/Strut Front");
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 0);
}

// File, Save to Removable Media of the imported Z.200 into the folder it came from, beside an
// earlier save "Z": the copy takes the name every save offers (Z) and asks the one question before
// it replaces a suspension, No by default: Enter keeps Z, Yes replaces it. The other program's file
// stays as it was, and so does the suspension's own file and change mark.
TEST_P(SavePlacesTest, ACopyOfAnImportOnRemovableMediaTakesTheOfferedName) {
    EditedImportBesideAnEarlierSave();
    const std::string foreign = ReadBytes(Library("IMP", "Z.200"));
    const std::string earlier = ReadBytes(Library("IMP", "Z"));
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "Yes");
        const std::size_t first = host_.Prompts().size();
        host_.ExpectFileDialog(FileDialogKind::Folder, LibraryText("IMP"));
        if (enter) {
            host_.ExpectMessageEnter(kReplaceQuestion);
        } else {
            host_.ExpectMessage(kReplaceQuestion, MsgAnswer::Yes);
        }
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuSaveFloppy.UserClick();
        ExpectNoProblems();
        ASSERT_EQ(host_.Prompts().size(), first + 2);
        const Prompt& question = host_.Prompts()[first + 1];
        EXPECT_EQ(question.title, std::optional<std::string>("Suspension Name Already Exists"));
        EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(question.defaultButton, 2);
        EXPECT_EQ(ReadBytes(Library("IMP", "Z.200")), foreign);
        if (enter) {
            EXPECT_EQ(ReadBytes(Library("IMP", "Z")), earlier);
        } else {
            EXPECT_EQ(UpperBallJointOut(Library("IMP", "Z")), Typed());
        }
    }
    EXPECT_EQ(app_->TheModel().specs.CurrentFileName, "Z.200");
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 1);
}

INSTANTIATE_TEST_SUITE_P(Units, SavePlacesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
