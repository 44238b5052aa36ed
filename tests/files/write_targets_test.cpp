// Whether a write may replace the file at its target: the program's own files never, the library's
// examples never, a Kestrova suspension file only by a save, and the default answer of the question
// before a replacement.
#include "files/write_targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/model.h"
#include "temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_files::TempFolder;
using testing_files::WriteBytes;
using State = WriteTarget::State;

// The same bytes go into the working copy and into car0 and car1, so the checks below expect these
// three to be recognised as Kestrova files, while notes.txt and the empty file, with other
// content, come out as Other.
constexpr const char* kSuspension = "KV-DOD*1.2\r\n 1 \r\n";

// Each test gets a fresh temporary folder: data_ plays the data folder, holding the program's own
// files and a library under 3D-Data/Street, and elsewhere_ lies outside it to hold links back into
// it.
class WriteTargetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders must exist before WriteBytes puts files in them.
        fs::create_directories(data_ / "3D-Data" / "Street");
        fs::create_directories(elsewhere_);
        WriteBytes(data_ / "pref", "preferences\r\n");
        WriteBytes(data_ / "3dconFig.DOD", "settings\r\n");
        // The working copy is written in mixed letter case, and the cases ask for it in lower
        // case, so a refusal must not depend on the letter case of the name.
        WriteBytes(data_ / "3dcURDAT.DOD", kSuspension);
        WriteBytes(data_ / "3D-Data" / "Street" / "car0", kSuspension);
        WriteBytes(data_ / "3D-Data" / "Street" / "car1", kSuspension);
        WriteBytes(data_ / "3D-Data" / "Street" / "notes.txt", "notes of another program\r\n");
        // An empty file still counts as present: it is expected as Other, not Free, and not
        // Kestrova, since it lacks the suspension content.
        WriteBytes(data_ / "3D-Data" / "Street" / "empty", "");
    }
    TempFolder temp_;
    // These members are built in the order they are declared, so temp_ exists before its path is
    // used here; moving temp_ below them would read a folder not yet made.
    fs::path data_ = temp_.path() / "data";
    fs::path elsewhere_ = temp_.path() / "elsewhere";
};

// Each target, written by a save and by an export: its state, and for a question its default
// button (2 No; 1 Yes only for the file the suspension on screen came from, "car0").
TEST_F(WriteTargetsTest, TheProgramsFilesNeverASuspensionOnlyBySaveNoByDefault) {
    const fs::path street = data_ / "3D-Data" / "Street";
    // The symbolic link, the hard link and the linked data folder let the cases check that a
    // program file is still refused when it is reached under another path.
    fs::create_symlink(data_ / "pref", elsewhere_ / "link to pref");
    fs::create_hard_link(data_ / "3dconFig.DOD", elsewhere_ / "settings again");
    fs::create_symlink(data_, elsewhere_ / "data again");
    struct Case {
        const char* name;
        fs::path target;
        // A target is judged twice: once as a suspension save and once as an export, which can
        // differ, as for a Kestrova suspension.
        State save, exported;
        // The default is 2 except for the opened file, where it is 1.
        int saveDefault;  // the save's question (2 unless the opened file)
    };
    const Case cases[] = {
        {"the preferences", data_ / "pref", State::Refused, State::Refused, 2},
        {"the preferences in other letters", data_ / "PREF", State::Refused, State::Refused, 2},
        {"the settings", data_ / "3dconFig.DOD", State::Refused, State::Refused, 2},
        {"the working copy, a Kestrova file", data_ / "3dcurdat.dod", State::Refused, State::Refused, 2},
        {"the pending change, not there", data_ / "pref.pending", State::Refused, State::Refused, 2},
        {"the clean-exit marker", data_ / "~~ok~~.dod", State::Refused, State::Refused, 2},
        {"the file dialogs' settings", data_ / "QtProject.conf", State::Refused, State::Refused, 2},
        {"their lock", data_ / "QtProject.conf.lock", State::Refused, State::Refused, 2},
        {"a replacement under way", data_ / ".kvtmp-12-3", State::Refused, State::Refused, 2},
        // The files written by a fixed name, and the copies set aside as unusable.
        {"the curve fit", data_ / "CurveFit.txt", State::Refused, State::Refused, 2},
        {"the definitions list", data_ / "helpdef.TXT", State::Refused, State::Refused, 2},
        {"the chassis list", data_ / "chassis.dod", State::Refused, State::Refused, 2},
        {"the customer list", data_ / "Customer.DOD", State::Refused, State::Refused, 2},
        {"the hand-off file", data_ / "TLW-KVF.dod", State::Refused, State::Refused, 2},
        {"the hand-back file", data_ / "tlw-kvf-veh.dod", State::Refused, State::Refused, 2},
        {"the preferences set aside", data_ / "pref.bad", State::Refused, State::Refused, 2},
        {"the preferences set aside again", data_ / "pref.BAD12", State::Refused, State::Refused, 2},
        {"the working copy set aside", data_ / "3dcURDAT.DOD.bad", State::Refused, State::Refused, 2},
        {"the file dialogs' settings set aside", data_ / "QtProject.conf.bad2", State::Refused, State::Refused, 2},
        {"not a copy set aside", data_ / "pref.badly", State::Free, State::Free, 2},
        {"nor this", data_ / "pref.bad0", State::Free, State::Free, 2},
        {"the clean-exit marker is never set aside", data_ / "~~ok~~.dod.bad", State::Free, State::Free, 2},
        {"a curve fit's name in the library", street / "CurveFit.txt", State::Free, State::Free, 2},
        {"the preferences through ..", street / ".." / ".." / "pref", State::Refused, State::Refused, 2},
        {"the preferences through a link", elsewhere_ / "link to pref", State::Refused, State::Refused, 2},
        {"the data folder through a link", elsewhere_ / "data again" / "Pref", State::Refused, State::Refused, 2},
        {"the settings under another name", elsewhere_ / "settings again", State::Refused, State::Refused, 2},
        {"the opened suspension", street / "car0", State::Kestrova, State::Refused, 1},
        {"another suspension", street / "car1", State::Kestrova, State::Refused, 2},
        {"another program's file", street / "notes.txt", State::Other, State::Other, 2},
        {"an empty file", street / "empty", State::Other, State::Other, 2},
        {"a new name", street / "car2", State::Free, State::Free, 2},
        {"a name like the preferences elsewhere", elsewhere_ / "pref", State::Free, State::Free, 2},
        {"a name like the preferences in the library", street / "pref", State::Free, State::Free, 2},
    };
    // Only the save check is given the file the suspension on screen came from, so only car0 gets
    // the default 1; the export call passes none and always gets 2.
    const fs::path opened = street / "car0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteTarget save = CheckWriteTarget(data_, c.target, WriteKind::SuspensionSave, opened);
        EXPECT_EQ(save.state, c.save);
        // A default is compared only for the two states that lead to a question before replacing;
        // Refused and Free ask nothing.
        if (save.state == State::Kestrova || save.state == State::Other) {
            EXPECT_EQ(save.replaceDefault, c.saveDefault);
        }
        const WriteTarget exported = CheckWriteTarget(data_, c.target, WriteKind::Export);
        EXPECT_EQ(exported.state, c.exported);
        EXPECT_EQ(exported.replaceDefault, 2);
        for (const WriteTarget* t : {&save, &exported}) {
            // The refusal text is present exactly when the state is Refused, for both kinds of
            // write.
            EXPECT_EQ(t->refusal.empty(), t->state != State::Refused);
            if (t->state == State::Refused) {
                // The refusal starts with the target as the caller named it, not the resolved
                // file: for "link to pref" it names the link.
                EXPECT_EQ(t->refusal.rfind(c.target.string(), 0), 0u) << t->refusal;
            }
        }
    }
}

// The refusals in whole words: what the file is, that nothing was written, what to do.
TEST_F(WriteTargetsTest, ARefusalSaysWhatTheFileIsAndThatNothingWasWritten) {
    const fs::path pref = data_ / "pref";
    // Builds the full expected text for a file the program keeps for itself, so each case only
    // supplies the path and its description.
    const auto own = [](const fs::path& target, const std::string& what) {
        return target.string() + "\r\ris a file Kestrova keeps for itself (" + what +
               "): nothing was written over it.  Choose another name.";
    };
    struct Own {
        fs::path target;
        std::string what;
    };
    const Own owns[] = {
        {pref, "its preferences, written by the Preferences window's OK"},
        {data_ / "CurveFit.txt",
         "the coefficients of the graph's curve fits, written by the graph window's 2nd Order "
         "Coefficients"},
        {data_ / "customer.dod", "the customers used before, written by the Vehicle Specs window"},
        {data_ / "pref.bad2",
         "a copy of its preferences, written by the Preferences window's OK, set aside as unusable"},
        {data_ / ".kvtmp-12-3", "a replacement under way"},
    };
    for (const Own& o : owns) {
        // These are export checks, so each refusal comes from the file's being one of the
        // program's own, among them the set-aside copy pref.bad2 and the temporary file of a
        // replacement.
        EXPECT_EQ(CheckWriteTarget(data_, o.target, WriteKind::Export).refusal, own(o.target, o.what));
    }
    // A suspension in the library is refused for an export with its own text, which tells that
    // only a save of a Suspension replaces it.
    const fs::path car = data_ / "3D-Data" / "Street" / "car1";
    EXPECT_EQ(CheckWriteTarget(data_, car, WriteKind::Export).refusal,
              car.string() +
                  "\r\rholds a Kestrova Suspension, which only a save of a Suspension replaces: nothing was written "
                  "over it.  Choose another name.");
    // What a print to a file is told: the export's refusal, or nothing; and a refusal in the
    // library's examples (by any letter case), not in a folder of that name elsewhere.
    Model model;
    // RefusedExportTarget takes the data folder from the model's session, not as an argument.
    model.session.DataFolder = data_.string();
    // For a print to a file, a program file gets the same refusal text as an export.
    EXPECT_EQ(RefusedExportTarget(model, pref), CheckWriteTarget(data_, pref, WriteKind::Export).refusal);
    EXPECT_EQ(RefusedExportTarget(model, data_ / "report.pdf"), "");
    // Both letter cases of the examples folder are refused, yet the message names the folder as
    // EXAMPLES under the data folder's 3D-Data.
    for (const char* examples : {"EXAMPLES", "examples"}) {
        const fs::path print = data_ / "3D-Data" / examples / "print.pdf";
        EXPECT_EQ(RefusedExportTarget(model, print),
                  print.string() + "\r\rlies in the folder of the Example Customer:\r\r      " + data_.string() +
                      "/3D-Data/EXAMPLES\r\rwhich holds only the examples shipped with Kestrova (Open lists every "
                      "file there among them): nothing was written.  Choose another folder.");
    }
    // A folder named EXAMPLES outside the data folder is not the library's, so nothing is refused
    // there.
    EXPECT_EQ(RefusedExportTarget(model, elsewhere_ / "EXAMPLES" / "print.pdf"), "");
    // Without a data folder only the suspension files are known.
    EXPECT_EQ(CheckWriteTarget({}, pref, WriteKind::Export).state, State::Other);
}

}  // namespace
}  // namespace kv
