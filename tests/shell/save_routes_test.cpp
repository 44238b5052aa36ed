// Every route that saves the suspension, as a person reaches it: one plan decides whether the save
// goes in place, asks where or is refused (the examples' category), and one question comes before
// any write over a file that is not a Kestrova file, No by default. In inches and in metric.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/suspension_file_format.h"
#include "files/suspension_file_writer.h"
#include "platform/keys.h"
#include "save_routes_rig.h"
#include "shell/main_window.h"
#include "shell/start_up.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

class SaveRoutesTest : public testing_program::SaveRoutesRig {
  protected:
    static std::string OtherFileQuestion(const fs::path& file) {
        return "The file\r\r" + file.string() +
               "\r\ris not a Kestrova file: saving the Suspension there replaces it, and what it holds is lost.  "
               "Do you want to replace it?";
    }
    // The question was asked once among the prompts from `first` on, named as such, with No as its
    // default button, and no other question about replacing a file came with it.
    void ExpectOtherFileQuestion(const fs::path& file, std::size_t first) {
        int asked = 0;
        const std::vector<Prompt>& prompts = host_.Prompts();
        for (std::size_t i = first; i < prompts.size(); ++i) {
            const Prompt& p = prompts[i];
            EXPECT_EQ(p.text.find("already exists"), std::string::npos) << p.text;
            if (p.text != OtherFileQuestion(file)) continue;
            ++asked;
            EXPECT_EQ(p.title, std::optional<std::string>(kReplaceOtherFileTitle));
            EXPECT_EQ(p.buttons, MsgButtons::YesNo);
            EXPECT_EQ(p.defaultButton, 2);
        }
        EXPECT_EQ(asked, 1);
    }
};

// Each route, answered No, leaves the other program's file as it was; Yes replaces it with the
// suspension.
TEST_P(SaveRoutesTest, EveryRouteAsksBeforeItWritesOverAFileThatIsNotAKestrovaFile) {
    struct Route {
        const char* name;
        // Puts the other program's file where the route saves, and returns it.
        std::function<fs::path()> setUp;
        // Takes the route up to the question, which is answered `answer`.
        std::function<void(const fs::path& file, MsgAnswer answer)> take;
    };
    const std::string text = "notes of another program\r\n";
    const auto textInStreet = [&] {
        fs::create_directories(Library("Street", ""));
        WriteBytes(Library("Street", "notes.txt"), text);
        return Library("Street", "notes.txt");
    };
    // car0 saved in "Street", its file then taken over by another program's, and edited.
    const auto takenOverCar = [&] {
        SaveAsThroughDialog("Street", "car0");
        WriteBytes(Library("Street", "car0"), text);
        EditFirstCell();
        return Library("Street", "car0");
    };
    const std::vector<Route> routes = {
        {"the Save dialog of an import, onto the imported file",
         [&] {
             ImportWishbone();
             return Library("Imports", "wishbone.200");
         },
         [&](const fs::path& file, MsgAnswer answer) {
             host_.ExpectMessage(OtherFileQuestion(file), answer);
             Save();
             NameInSaveDialog("Imports", "wishbone.200");
         }},
        {"the Save dialog, onto a text file", textInStreet,
         [&](const fs::path& file, MsgAnswer answer) {
             host_.ExpectMessage(OtherFileQuestion(file), answer);
             SaveAs();
             NameInSaveDialog("Street", "notes.txt");
         }},
        {"the common save dialog", textInStreet,
         [&](const fs::path& file, MsgAnswer answer) {
             host_.ExpectFileDialog(FileDialogKind::Save, file.string());
             host_.ExpectMessage(OtherFileQuestion(file), answer);
             SaveAs();
             app_->Dialogs().SaveDialog().Command4.UserClick();
         }},
        {"Save in place", takenOverCar,
         [&](const fs::path& file, MsgAnswer answer) {
             host_.ExpectMessage(OtherFileQuestion(file), answer);
             Save();
         }},
        {"the save at Exit", takenOverCar,
         [&](const fs::path& file, MsgAnswer answer) {
             host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
             host_.ExpectMessage("Do you want to save your changes to car0", MsgAnswer::Yes);
             host_.ExpectMessage(OtherFileQuestion(file), answer);
             if (answer == MsgAnswer::No) host_.ExpectMessage(ExitNotSavedText(file.string()), MsgAnswer::Ok);
             app_->Main().mnuFilExit.UserClick();
         }},
        {"the save before New", takenOverCar,
         [&](const fs::path& file, MsgAnswer answer) {
             host_.ExpectMessage("before starting a New Suspension ?", MsgAnswer::Yes);
             host_.ExpectMessage(OtherFileQuestion(file), answer);
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuNew.UserClick();
         }},
        {"a new suspension's start", textInStreet,
         [&](const fs::path& file, MsgAnswer answer) {
             host_.ExpectMessage(OtherFileQuestion(file), answer);
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuNew.UserClick();
             FrmNewTest& f = app_->NewSuspension().Form();
             ASSERT_TRUE(f.Loaded());
             Choose(f.cmbSpecData[0], "Street");
             f.SpecData[0].Text = "notes.txt";
             f.mnuStartNewTest.UserClick();
         }},
        {"the copy on removable media",
         [&] {
             SaveAsThroughDialog("Street", "car0");
             fs::create_directories(data_ / "stick");
             WriteBytes(data_ / "stick" / "car0", text);
             return data_ / "stick" / "car0";
         },
         [&](const fs::path& file, MsgAnswer answer) {
             host_.ExpectFileDialog(FileDialogKind::Folder, file.parent_path().string());
             host_.ExpectMessage(OtherFileQuestion(file), answer);
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuSaveFloppy.UserClick();
         }},
    };
    int run = 0;
    for (const Route& route : routes) {
        for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            SCOPED_TRACE(std::string(route.name) + (answer == MsgAnswer::Yes ? ", Yes" : ", No"));
            app_.reset();
            UseDataFolder(temp_.path() / ("run " + std::to_string(++run)));
            Start(Metric());
            OpenExample("Double A-Arm Front");
            const fs::path file = route.setUp();
            const std::string before = ReadBytes(file);
            const std::size_t first = host_.Prompts().size();
            route.take(file, answer);
            ExpectNoProblems();
            ExpectOtherFileQuestion(file, first);
            if (answer == MsgAnswer::No) {
                EXPECT_EQ(ReadBytes(file), before);
            } else {
                EXPECT_TRUE(ParseSuspensionFile(ReadBytes(file)).ok);
            }
        }
    }
}

// The Save dialog of an import offers a name of its own, never the other program's file.
TEST_P(SaveRoutesTest, TheSaveDialogOfAnImportDoesNotOfferTheImportedFile) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    ImportWishbone();
    Save();
    FrmSaveFile& d = app_->Dialogs().SaveDialog();
    ASSERT_TRUE(d.Loaded());
    EXPECT_EQ(d.SpecData[0].Text(), "wishbone");
    // OK as offered saves a Kestrova file beside it, and the other program's file stays.
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(ReadBytes(Library("Imports", "wishbone.200")), Foreign());
    EXPECT_TRUE(ParseSuspensionFile(ReadBytes(Library("Imports", "wishbone"))).ok);
    EXPECT_EQ(app_->TheModel().specs.FileRole, CurrentFileRole::Own);
}

// What is on screen, edited, when a route saves it: each takes its own way by the plan.
enum class OnScreen {
    Own,      // car0, saved from an example into "Street": saved in place
    Example,  // an example: refused
    Import,   // Z.200 of the category "IMP", imported: asked where, starting in "IMP" with the name "Z"
};

const char* const kOnScreenNames[] = {"car0", "an example", "an import"};

// One route that saves the changes, as the person takes it with the default answers; `take`
// scripts every box of the route and takes it. `wentOn`, for the routes that do more after the
// save (end, start a new suspension, open, hand over), says whether they did.
struct SaveRoute {
    const char* name;
    std::function<void(OnScreen)> take;
    std::function<bool()> wentOn;
};

// Every route that saves the changes (Save, Save As, Exit, New, Open, History, Open from Removable
// Media, the data logger's hand-off started from the command line), with each kind of suspension on
// screen, with the default answers: one plan. The suspension with a file of its own is saved in
// place, with no dialog and no question about its own file; an example is refused with the plan's
// one text, also when its category is chosen in a dialog, and the route stops with the changes
// kept; an import is saved where the person says, in a dialog that starts in its own category
// with its name, never in the examples.
TEST_P(SaveRoutesTest, EveryRouteFollowsOneSavePlan) {
    const std::string refusalOf =
        "You can not save changes to the Example Customer.\r\rTo save changes to the "
        "Suspension file ";
    const auto refusal = [&](const std::string& name) {
        return refusalOf + name +
               ", you must click on File, then Save As at the Main Screen, then choose a different Customer or Add a "
               "new Customer to save this Suspension file to.";
    };
    // Said in the library save dialog: what to do there, never Save As.
    const std::string inSaveDialog =
        "The program requires that you choose a different Customer Name than 'EXAMPLES'.  Mixing in your New Tests "
        "with the Examples provided with the program may cause confusion in the future.\r\rSelect 'Add New "
        "Customer' from the top of the list of Customers and enter a New Customer Name.  Customer Names can also be "
        "other categories, like Race Classes (Late Model, Modified, etc.).";
    // The file each open takes, in the data folder of the run.
    const auto strut = [&] { return Library("EXAMPLES", "Strut Front").string(); };
    const auto onMedia = [&] { return data_ / "media" / "Strut Front"; };
    std::string name;  // the suspension on screen
    // The boxes of the save a Yes to saving the changes starts, answered as they come.
    const auto saveFirst = [&](OnScreen on) {
        if (on == OnScreen::Example) host_.ExpectMessageEnter(refusal(name));
        if (on == OnScreen::Import) host_.ExpectFileDialogOffered(FileDialogKind::Save);
    };
    const auto inchesNotice = [&] {
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    };
    const auto replaceQuestion = [&] {
        return "Save your changes to " + name + " ?\r\rChanges you have made to " + name +
               " since you Opened it will be lost unless you save them now by clicking on Yes.";
    };
    const auto opened = [&](const std::string& path) { return app_->TheModel().specs.CurrentFilePath == path; };
    const std::vector<SaveRoute> routes = {
        {"Save",
         [&](OnScreen on) {
             if (on == OnScreen::Example) host_.ExpectMessageEnter(refusal(name));
             Save();
             if (on != OnScreen::Import) return;
             FrmSaveFile& d = app_->Dialogs().SaveDialog();
             ASSERT_TRUE(d.Loaded());
             EXPECT_EQ(d.Combo1.Text(), "IMP");
             EXPECT_EQ(d.SpecData[0].Text(), "Z");
             d.Command1.UserClick();
         },
         nullptr},
        {"Save As",
         [&](OnScreen on) {
             SaveAs();
             FrmSaveFile& d = app_->Dialogs().SaveDialog();
             ASSERT_TRUE(d.Loaded());
             switch (on) {
                 case OnScreen::Own:
                     // Its own file: the question before it is replaced is the overwrite rules'.
                     EXPECT_EQ(d.Combo1.Text(), "Street");
                     EXPECT_EQ(d.SpecData[0].Text(), "car0");
                     host_.ExpectMessageEnter("This Suspension file already exists.");
                     d.Command1.UserClick();
                     break;
                 case OnScreen::Example:
                     // Never started in the examples; chosen there, refused.
                     EXPECT_EQ(d.Combo1.ListIndex, -1);
                     EXPECT_EQ(d.SpecData[0].Text(), name);
                     host_.ExpectMessageEnter("You must choose a Customer first.");
                     d.Command1.UserClick();
                     Choose(d.Combo1, "EXAMPLES");
                     host_.ExpectMessageEnter(inSaveDialog);
                     d.Command1.UserClick();
                     EXPECT_TRUE(d.Loaded());
                     break;
                 case OnScreen::Import:
                     EXPECT_EQ(d.Combo1.Text(), "IMP");
                     EXPECT_EQ(d.SpecData[0].Text(), "Z");
                     d.Command1.UserClick();
                     break;
             }
             if (d.Loaded()) d.Command2.UserClick();
         },
         nullptr},
        {"Exit",
         [&](OnScreen on) {
             host_.ExpectMessageEnter("Quit Kestrova ?");
             host_.ExpectMessageEnter("Do you want to save your changes to " + name);
             saveFirst(on);
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuFilExit.UserClick();
         },
         [&] { return app_->Window().Ended(); }},
        {"New",
         [&](OnScreen on) {
             host_.ExpectMessageEnter("Do you want to save your changes to " + name +
                                      " before starting a New Suspension ?");
             saveFirst(on);
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuNew.UserClick();
         },
         [&] { return app_->NewSuspension().Form().Loaded(); }},
        {"Open",
         [&](OnScreen on) {
             host_.ExpectMessageEnter(replaceQuestion());
             saveFirst(on);
             if (on != OnScreen::Example) inchesNotice();
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuFilLoad.UserClick();
             Rtrvfile& d = app_->Dialogs().OpenDialog();
             ASSERT_TRUE(d.Loaded());
             Choose(d.List1, "EXAMPLES");
             Choose(d.List2, "Strut Front");
             d.Command1.UserClick();
             if (d.Loaded()) d.Command4.UserClick();
         },
         [&] { return opened(strut()); }},
        {"History",
         [&](OnScreen on) {
             History& h = app_->TheModel().history;
             h.HistoryFilePath[1] = strut();
             h.HistoryGraphTitle[1] = "strut front";
             h.HistoryColumn2[1] = "2";
             host_.ExpectMessageEnter(replaceQuestion());
             saveFirst(on);
             if (on != OnScreen::Example) inchesNotice();
             app_->HistoryLog().Open();
             FrmHistory& f = app_->HistoryLog().Form();
             f.Grid1.Row = 2;
             f.Grid1.UserDblClick();
             if (f.Loaded()) f.Unload();
         },
         [&] { return opened(strut()); }},
        {"Open from Removable Media",
         [&](OnScreen on) {
             fs::create_directories(onMedia().parent_path());
             fs::copy_file(Library("EXAMPLES", "Strut Front"), onMedia());
             host_.ExpectMessageEnter(replaceQuestion());
             saveFirst(on);
             if (on != OnScreen::Example) {
                 host_.ExpectFileDialog(FileDialogKind::Open, onMedia().string());
                 inchesNotice();
             }
             app_->Main().mnuFile.UserClick();
             app_->Main().mnuOpenFloppy.UserClick();
         },
         [&] { return opened(onMedia().string()); }},
        {"the data logger's hand-off",
         [&](OnScreen on) {
             // The logger's vehicle (the example with sensors) in "Oval" and its hand-off file;
             // the program stops without a word and the data logger starts it with "/TLW".
             KeepSettingsFiles();
             fs::create_directories(Library("Oval", ""));
             fs::copy_file(Library("EXAMPLES", "Track Car With Sensors"), Library("Oval", "car.dod"));
             WriteBytes(HandOffFilePath(data_), "D:\\Logs\\Oval\\car.dod\r\n1\r\n1,2,3,4,5,6,7,8,9\r\n");
             // The start works the suspension out again: the import's binding is said again.
             if (on == OnScreen::Import) host_.ExpectMessage("'Binding' conditions", MsgAnswer::Ok);
             host_.ExpectMessageEnter(replaceQuestion());
             saveFirst(on);
             if (on == OnScreen::Example) {
                 host_.ExpectMessage(HandOffNotTakenText("Oval\\car.dod", name, true), MsgAnswer::Ok);
             } else {
                 inchesNotice();
                 host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
                 // The animate tool that the hand-off starts: the person closes it at once.
                 host_.QueueDoEvents([this] { app_->TheModel().session.ProgramClosing = 1; });
             }
             app_ = std::make_unique<Application>(host_, install_, data_);
             ASSERT_TRUE(app_->Run({"/TLW"}));
             app_->Splash().Timer1.Tick();
             EXPECT_EQ(app_->TheModel().session.LoggerLinkMode, 1);
         },
         [&] { return opened(Library("Oval", "car.dod").string()); }},
    };

    int run = 0;
    for (const SaveRoute& route : routes) {
        for (const OnScreen on : {OnScreen::Own, OnScreen::Example, OnScreen::Import}) {
            SCOPED_TRACE(std::string(route.name) + ", " + kOnScreenNames[static_cast<int>(on)]);
            app_.reset();
            UseDataFolder(temp_.path() / ("run " + std::to_string(++run)));
            Start(Metric());
            OpenExample("Double A-Arm Front");
            if (on == OnScreen::Own) SaveAsThroughDialog("Street", "car0");
            if (on == OnScreen::Import) ImportForeign("IMP", "Z.200");
            EditFirstCell();
            name = app_->TheModel().specs.CurrentFileName;
            const std::string example = ReadBytes(Library("EXAMPLES", "Double A-Arm Front"));
            const std::size_t first = host_.Prompts().size();
            route.take(on);
            ExpectNoProblems();

            std::vector<Prompt> said(host_.Prompts().begin() + static_cast<std::ptrdiff_t>(first),
                                     host_.Prompts().end());
            int saveDialogs = 0;
            bool refused = false;
            for (const Prompt& p : said) {
                if (p.kind == PromptKind::FileDialog && p.file.kind == FileDialogKind::Save) {
                    ++saveDialogs;
                    EXPECT_EQ(p.text, "Save a File");
                    EXPECT_EQ(p.file.initialFolder, LibraryText("IMP"));
                    EXPECT_EQ(p.file.fileName, "Z");
                }
                const bool inDialog = std::string(route.name) == "Save As";
                if (p.text.rfind(refusalOf, 0) == 0 || (inDialog && p.text == inSaveDialog)) {
                    refused = true;
                    EXPECT_EQ(p.text, inDialog ? inSaveDialog : refusal(name));
                    EXPECT_EQ(p.title, std::optional<std::string>("Can't Save Changes to Customer Examples"));
                }
                EXPECT_EQ(p.text.find("You can NOT save"), std::string::npos) << p.text;
                if (!inDialog) {
                    EXPECT_EQ(p.text.find("than 'EXAMPLES'"), std::string::npos) << p.text;
                }
            }
            EXPECT_EQ(refused, on == OnScreen::Example);
            EXPECT_EQ(ReadBytes(Library("EXAMPLES", "Double A-Arm Front")), example);
            EXPECT_FALSE(fs::exists(Library("EXAMPLES", "Z")));
            EXPECT_FALSE(fs::exists(Library("EXAMPLES", "car0")));
            const bool commonDialog = route.wentOn != nullptr;
            switch (on) {
                case OnScreen::Own:
                    EXPECT_EQ(saveDialogs, 0);
                    if (std::string(route.name) != "Save As") {
                        for (const Prompt& p : said) EXPECT_EQ(p.text.find("already exists"), std::string::npos);
                        EXPECT_EQ(UpperBallJointOut(Library("Street", "car0")), Typed());
                    }
                    break;
                case OnScreen::Example: EXPECT_EQ(saveDialogs, 0); break;
                case OnScreen::Import:
                    EXPECT_EQ(saveDialogs, commonDialog ? 1 : 0);
                    EXPECT_EQ(UpperBallJointOut(Library("IMP", "Z")), Typed());
                    EXPECT_EQ(ReadBytes(Library("IMP", "Z.200")), Foreign());
                    break;
            }
            if (route.wentOn) {
                EXPECT_EQ(route.wentOn(), on != OnScreen::Example);
            }
            if (on == OnScreen::Example) {
                // The changes stay on screen, unsaved.
                EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 1);
                EXPECT_EQ(app_->TheModel().specs.CurrentFileName, name);
            }
        }
    }
}

// The common save dialog of a suspension whose data folder was moved since its file was saved:
// its file is in no category of the library now, so the hand-off's Yes asks where, starting in the
// category of the same name in the library, and the default answer writes car0 there.
TEST_P(SaveRoutesTest, TheHandOffOnAMovedDataFolderAsksWhereInItsOwnCategory) {
    UseDataFolder(temp_.path() / "before");
    Start(Metric());
    OpenExample("Double A-Arm Front");
    SaveAsThroughDialog("Street", "car0");
    EditFirstCell();
    KeepSettingsFiles();
    fs::create_directories(Library("Oval", ""));
    fs::copy_file(Library("EXAMPLES", "Track Car With Sensors"), Library("Oval", "car.dod"));
    WriteBytes(HandOffFilePath(data_), "D:\\Logs\\Oval\\car.dod\r\n1\r\n1,2,3,4,5,6,7,8,9\r\n");
    // The program stops without a word; the data folder is moved, and the data logger starts it.
    app_.reset();
    const fs::path moved = temp_.path() / "moved";
    fs::rename(data_, moved);
    data_ = moved;
    host_.ExpectMessageEnter("Save your changes to car0 ?");
    host_.ExpectFileDialogOffered(FileDialogKind::Save);
    // car0 moved with the library is there: it is replaced only after the question, whose default
    // keeps it.
    host_.ExpectMessage("This Suspension file already exists.", MsgAnswer::Yes);
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
    host_.QueueDoEvents([this] { app_->TheModel().session.ProgramClosing = 1; });
    app_ = std::make_unique<Application>(host_, install_, data_);
    ASSERT_TRUE(app_->Run({"/TLW"}));
    app_->Splash().Timer1.Tick();
    ExpectNoProblems();
    int dialogs = 0;
    for (const Prompt& p : host_.Prompts()) {
        if (p.kind != PromptKind::FileDialog) continue;
        ++dialogs;
        EXPECT_EQ(p.file.initialFolder, LibraryText("Street"));
        EXPECT_EQ(p.file.fileName, "car0");
    }
    EXPECT_EQ(dialogs, 1);
    for (const Prompt& p : host_.Prompts()) {
        if (p.text.rfind("This Suspension file already exists.", 0) == 0) {
            EXPECT_EQ(p.defaultButton, 2);
        }
    }
    EXPECT_EQ(UpperBallJointOut(Library("Street", "car0")), Typed());
    EXPECT_FALSE(fs::exists(Library("EXAMPLES", "car0")));
    EXPECT_EQ(app_->TheModel().specs.CurrentFilePath, Library("Oval", "car.dod").string());
}

// A place in the examples chosen in the common save dialog is refused with the plan's words for
// that dialog, and the dialog comes back where the plan starts it; through Save As's "Advanced" too.
TEST_P(SaveRoutesTest, APlaceInTheExamplesIsRefusedInTheCommonSaveDialog) {
    UseInstallCopy();
    Start(Metric());
    OpenExample("Double A-Arm Front");
    ImportForeign("IMP", "Z.200");
    EditFirstCell();
    // Said in the dialog: another folder there.
    const std::string refusal = "You can not save a Suspension file in the Example Customer:\r\r      " +
                                LibraryText("EXAMPLES") +
                                "\r\rChoose another folder in this dialog: a Customer folder of the library, or a "
                                "folder of your own.";
    const std::string intoExamples = Library("EXAMPLES", "Z").string();
    // Exit: the examples refused, then cancelled: the program stays with the changes.
    host_.ExpectMessageEnter("Quit Kestrova ?");
    host_.ExpectMessageEnter("Do you want to save your changes to Z.200");
    host_.ExpectFileDialog(FileDialogKind::Save, intoExamples);
    host_.ExpectMessageEnter(refusal);
    host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
    host_.ExpectMessage("could not be saved, so the program has not been closed", MsgAnswer::Ok);
    app_->Main().mnuFile.UserClick();
    app_->Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    const Prompt& again = host_.Prompts()[host_.Prompts().size() - 2];
    EXPECT_EQ(again.file.initialFolder, LibraryText("IMP"));
    EXPECT_EQ(again.file.fileName, "Z");
    EXPECT_FALSE(app_->Window().Ended());
    EXPECT_FALSE(fs::exists(intoExamples));
    // Save As, Advanced: the same.
    SaveAs();
    host_.ExpectFileDialog(FileDialogKind::Save, intoExamples);
    host_.ExpectMessageEnter(refusal);
    host_.ExpectFileDialogOffered(FileDialogKind::Save);
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(fs::exists(intoExamples));
    EXPECT_EQ(UpperBallJointOut(Library("IMP", "Z")), Typed());
    // The install folder's examples, which every new data folder is seeded from: the same, naming
    // that folder.
    const fs::path installed = install_ / "3D-Data" / "EXAMPLES";
    SaveAs();
    host_.ExpectFileDialog(FileDialogKind::Save, (installed / "Z").string());
    host_.ExpectMessageEnter("You can not save a Suspension file in the Example Customer:\r\r      " +
                             installed.string() + "\r\rChoose another folder");
    host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
    app_->Dialogs().SaveDialog().Command4.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(fs::exists(installed / "Z"));
}

INSTANTIATE_TEST_SUITE_P(Units, SaveRoutesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
