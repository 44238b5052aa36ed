// The remembered chassis and customer lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preferences_rig.h"
#include "specs/pick_lists.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_specs::ReadBytes;
using testing_specs::TempFolder;

struct PickRig {
    PickRig() { form.Caption = "x"; }
    void Fill() { UpdateSpecPickList(*model, list, 8, kChassisList, kPickListFill, folder.path()); }
    // What the store says (empty when nothing).
    std::string Store(const std::string& value) {
        list.Text = value;
        return UpdateSpecPickList(*model, list, 8, kChassisList, kPickListStore, folder.path());
    }
    std::string File() const { return ReadBytes(folder.path() / "chassis.dod"); }

    TempFolder folder;
    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Form form{host, "frmHead"};
    ComboBox list{form, "cmbSpecData", 8};
};

TEST(PickListTest, FirstUseCreatesTheListAndOffersTheValue) {
    PickRig r;
    r.model->specs.SpecText[38] = "C-7";
    r.Fill();
    EXPECT_EQ(r.list.Items(), std::vector<std::string>{"C-7"});
    EXPECT_EQ(r.File(), " \r\n");
}

TEST(PickListTest, NamesComeBackNewestFirstEachOnceWithoutRegardToCase) {
    PickRig r;
    r.Fill();
    for (const char* name : {"ABC", "Second", "abc", "Third"}) r.Store(name);
    EXPECT_EQ(r.model->specs.SpecText[38], "Third");
    EXPECT_EQ(r.File(), "Third\r\nabc\r\nSecond\r\n \r\n");
    r.model->specs.SpecText[38] = "SECOND";
    r.Fill();
    EXPECT_EQ(r.list.Items(), (std::vector<std::string>{"SECOND", "Third", "abc"}));
    // An empty value goes to the top but is never offered.
    r.Store("");
    EXPECT_EQ(r.File().substr(0, 2), "\r\n");
    r.model->specs.SpecText[38] = "x";
    r.Fill();
    EXPECT_EQ(r.list.Items(), (std::vector<std::string>{"x", "Third", "abc", "Second"}));
}

TEST(PickListTest, AMissingListGetsTheValueAloneAndAnUnreadableOneIsKept) {
    PickRig r;
    r.Store("Lone");
    EXPECT_EQ(r.File(), "Lone\r\n");
    fs::remove(r.folder.path() / "chassis.dod");
    r.Store("  ");
    EXPECT_EQ(r.File(), "");
    // A list that cannot be read (here a folder in its place) is not replaced; the value is kept.
    fs::remove(r.folder.path() / "chassis.dod");
    fs::create_directory(r.folder.path() / "chassis.dod");
    const fs::path list = r.folder.path() / "chassis.dod";
    EXPECT_EQ(
        r.Store("Kept"),
        list.string() +
            " could not be read: Path/File access error (a folder, not a file).\r\rThe chassis numbers used before "
            "are as they were: what was typed is kept with the specs, but the list does not "
            "offer it.");
    EXPECT_TRUE(fs::is_directory(list));
    EXPECT_EQ(r.model->specs.SpecText[38], "Kept");
}

// A list that cannot be written is said, with the file and the cause; the value is kept all the
// same. A fill that cannot create a missing list loses nothing and says nothing.
TEST(PickListTest, AListThatCannotBeWrittenIsSaid) {
    PickRig r;
    const fs::path gone = r.folder.path() / "gone";
    const auto store = [&](const std::string& value) {
        r.list.Text = value;
        return UpdateSpecPickList(*r.model, r.list, 8, kChassisList, kPickListStore, gone);
    };
    EXPECT_EQ(UpdateSpecPickList(*r.model, r.list, 8, kChassisList, kPickListFill, gone), "");
    EXPECT_EQ(store("C-9"), (gone / "chassis.dod").string() +
                                " could not be written: Path not found.\r\rThe chassis numbers used before are as "
                                "they were: what was typed is kept with the specs, but the list does not offer it.");
    EXPECT_EQ(r.model->specs.SpecText[38], "C-9");
    EXPECT_EQ(r.Store("C-9"), "");
}

}  // namespace
}  // namespace kv
