// Every route that saves the suspension, as a person reaches it: one plan decides whether the save
// goes in place, asks where or is refused (the examples' category), and one question comes before
// any write over a file that is not a Kestrova file, No by default. In inches and in metric.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/suspension_file_format.h"
#include "files/suspension_file_writer.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

class SaveRoutesTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    fs::path Library(const std::string& category, const std::string& name) const {
        return data_ / "3D-Data" / category / name;
    }
    std::string Foreign() const { return ReadBytes(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200"); }
    void OpenExample(const std::string& name) {
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", name);
    }
    // The foreign file "wishbone.200" put in the category "Imports", then File, Import of it;
    // `changesQuestion`: the question about unsaved changes, answered No.
    void ImportWishbone(const std::string& changesQuestion = "") {
        fs::create_directories(Library("Imports", ""));
        WriteBytes(Library("Imports", "wishbone.200"), Foreign());
        std::vector<std::string> thenSaid;
        if (Metric()) thenSaid.push_back("Was saved with Inches dimensions");
        thenSaid.push_back("'Binding' conditions");
        ImportThroughDialog("Imports", "wishbone.200", thenSaid, changesQuestion);
        ASSERT_EQ(app_->TheModel().specs.FileRole, CurrentFileRole::Imported);
    }
    // The upper ball joint's first cell typed in the grid, as the person edits it.
    void EditFirstCell() {
        FrmMain& f = app_->Main();
        TypeInGridCell(1, 2, Metric() ? "68.58" : "27");
        f.Text3.Visible = false;
        ASSERT_EQ(app_->TheModel().specs.SpecsChanged, 1);
    }
    // The library save dialog of File, Save (Ctrl+S) or Save As, the name typed into an existing
    // category, and OK.
    void NameInSaveDialog(const std::string& category, const std::string& name) {
        FrmSaveFile& d = app_->Dialogs().SaveDialog();
        ASSERT_TRUE(d.Loaded());
        Choose(d.Combo1, category);
        d.SpecData[0].UserFocus();
        d.SpecData[0].UserEdit(name);
        d.Command1.UserClick();
    }
    void SaveAs() {
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuSaveAs.UserClick();
    }
    void Save() {
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuFilSave.UserClick();
    }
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

// One plan on every route that saves the changes: an edited example is refused with one message
// in whole words and the program goes on with the changes; an edited import asks where.
TEST_P(SaveRoutesTest, EveryRouteFollowsOneSavePlan) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    EditFirstCell();
    const fs::path example = Library("EXAMPLES", "Double A-Arm Front");
    const std::string exampleBytes = ReadBytes(example);

    // Save: the examples' refusal of the Save command.
    host_.ExpectMessage(
        "You can NOT save a Suspension file to the 'Examples' Customer.  Use the 'Save As' command and save this "
        "Suspension to a new Customer not called 'Examples'.",
        MsgAnswer::Ok);
    Save();
    ExpectNoProblems();
    // Exit and New: the refusal of saving the changes, which keeps the program running.
    const std::string refusal =
        "You can not save changes to the Example Customer.\r\rTo save changes to the Suspension file Double A-Arm "
        "Front, you must click on File, then Save As at the Main Screen, then choose a different Customer or Add a "
        "new Customer to save this Suspension file to.";
    host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
    host_.ExpectMessage("Do you want to save your changes to Double A-Arm Front", MsgAnswer::Yes);
    host_.ExpectMessage(refusal, MsgAnswer::Ok);
    app_->Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().title, std::optional<std::string>("Can't Save Changes to Customer Examples"));
    EXPECT_EQ(app_->Window().ExitCancelled, 1);
    EXPECT_EQ(ReadBytes(example), exampleBytes);
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 1);
    EXPECT_FALSE(app_->Dialogs().SaveDialog().Loaded());

    // An edited import: Save asks where in the Save dialog, Exit in the common save dialog.
    ImportWishbone("Save your changes to Double A-Arm Front ?");
    app_->TheModel().specs.MarkChanged();
    Save();
    ASSERT_TRUE(app_->Dialogs().SaveDialog().Loaded());
    app_->Dialogs().SaveDialog().Command2.UserClick();
    const fs::path picked = data_ / "picked car";
    host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
    host_.ExpectMessage("Do you want to save your changes to wishbone.200", MsgAnswer::Yes);
    host_.ExpectFileDialog(FileDialogKind::Save, picked.string());
    app_->Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(ParseSuspensionFile(ReadBytes(picked)).ok);
    EXPECT_EQ(ReadBytes(Library("Imports", "wishbone.200")), Foreign());
    EXPECT_TRUE(app_->Window().Ended());
}

INSTANTIATE_TEST_SUITE_P(Units, SaveRoutesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
