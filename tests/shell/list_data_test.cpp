/*
 * Checks how list files, named by menu and spec number, are read into the session's list texts and
 * copied into the vehicle-specs window's combo boxes. Each case writes a file through the fixture
 * and then reads it back. The count that comes back is the zero-based index of the last item kept.
 * A "-9999" line ends the list. A file that ends without one leaves its last line read but not
 * counted. The index is capped at 20.
 */
#include "files/list_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic_controls.h"
#include "platform/form.h"
#include "spec_grid_fixture.h"

namespace kv {
namespace {

using testing::SpecGridTest;

class ListDataTest : public SpecGridTest {
  protected:
    // The count goes in by reference and comes back as the index of the last item kept. When the
    // file can't be read it comes back unchanged, so 77 shows whether the read set it.
    std::int16_t Load(std::int16_t spec, std::int16_t count = 77) {
        LoadComboData(m.session.SpecListTexts, kVehicleSpecsMenu, spec, count, host, install_);
        return count;
    }
};

// Builds n lines numbered from 0, so Items(2) gives "Item 0" and "Item 1".
std::vector<std::string> Items(int n, const char* stem = "Item ") {
    std::vector<std::string> items;
    for (int i = 0; i < n; ++i) items.push_back(stem + std::to_string(i));
    return items;
}

TEST_F(ListDataTest, CountIsTheLastItemBeforeTheEndLine) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int count;
    };
    // Three items and then the end line give index 2, and the line after the end plays no part in
    // the count.
    std::vector<std::string> ended = Items(3);
    ended.push_back("-9999");
    ended.push_back("after the end");
    // 21 items reach the cap exactly, so this case gives 20, the same as 25 items with no end
    // line.
    std::vector<std::string> exactly21 = Items(21);
    exactly21.push_back("-9999");
    const std::vector<Case> cases = {
        {"first line ends the list", {"-9999", "A"}, -1},
        {"three items and the end line", ended, 2},
        {"three lines, no end line", {"A", "B", "C"}, 1},
        {"25 items, no end line", Items(25), 20},
        {"21 items and the end line", exactly21, 20},
        {"an end line with a blank is an item", {"A", "-9999 ", "-9999"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLines("COMBO/CMB2-16", c.lines);
        EXPECT_EQ(Load(16), c.count);
    }
    // The line at which the file ends is read though not counted.
    WriteLines("COMBO/CMB2-16", {"A", "B", "C"});
    Load(16);
    EXPECT_EQ(m.session.SpecListTexts[2], "C");
    EXPECT_TRUE(host.Prompts().empty());
}

// A failed read shows one OK-only message naming the menu and spec, and keeps both the passed
// count and the earlier texts.
TEST_F(ListDataTest, UnreadableFileIsReportedAndLeavesTheCount) {
    host.ExpectMessage("Combo Data", MsgAnswer::Ok);
    m.session.SpecListTexts[0] = "kept";
    EXPECT_EQ(Load(19, 5), 5);
    ASSERT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(host.Prompts()[0].text,
              "Combo Data for Menu # 2, Spec # 19 is not readable.  You may need to reinstall this program.");
    EXPECT_EQ(host.Prompts()[0].buttons, MsgButtons::OkOnly);
    EXPECT_EQ(m.session.SpecListTexts[0], "kept");
    // The file name is the folder, a backslash, then the menu and the spec.
    EXPECT_EQ(ComboFileName(2, 16), "COMBO\\CMB2-16");
    EXPECT_TRUE(host.Problems().empty());
}

// The vehicle-specs window's lists, as far as the list files fill them.
class SpecListForm : public Form {
  public:
    // Creates combo boxes 4, 16, 27, 34 and 46, so each filled list has its rear twin (16 with 46,
    // 4 with 34).
    explicit SpecListForm(Host& host) : Form(host, "frmHead") {
        for (int i : {4, 16, 27, 34, 46}) cmbSpecData.Add(*this, i);
    }
    ControlArray<ComboBox> cmbSpecData{"cmbSpecData"};
};

TEST_F(ListDataTest, FillSpecComboFillsTheFrontListAndItsRearTwin) {
    SpecListForm form(host);
    std::vector<std::string> types = Items(10, "Type ");
    types.push_back("-9999");
    WriteLines("COMBO/CMB2-16", types);
    WriteLines("COMBO/CMB2-27", {"Front Only", "Rear Only", "Front and Rear", "-9999"});
    form.cmbSpecData[16].AddItem("left over");

    // Spec 16 ends up with only two items while its twin 46 gets all ten. The left-over item is
    // gone.
    FillSpecCombo(m, host, install_, form.cmbSpecData, kVehicleSpecsMenu, 16);
    EXPECT_EQ(form.cmbSpecData[16].Items(), (std::vector<std::string>{"Type 0", "Type 1"}));
    EXPECT_EQ(form.cmbSpecData[46].ListCount(), 10);
    EXPECT_EQ(form.cmbSpecData[46].List(9), "Type 9");

    // "Suspension to Analyze" has no rear twin (spec 57 is not a list of this window).
    FillSpecCombo(m, host, install_, form.cmbSpecData, kVehicleSpecsMenu, 27);
    EXPECT_EQ(form.cmbSpecData[27].ListCount(), 3);

    // Another menu reads its file but fills nothing here.
    WriteLines("COMBO/CMB3-16", {"Other", "-9999"});
    // Menu 3 reloads SpecListTexts but leaves combo 16 as it was.
    FillSpecCombo(m, host, install_, form.cmbSpecData, 3, 16);
    EXPECT_EQ(form.cmbSpecData[16].ListCount(), 2);
    EXPECT_EQ(m.session.SpecListTexts[0], "Other");
    EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(ListDataTest, AMissingListFileLeavesItsListsEmpty) {
    SpecListForm form(host);
    WriteLines("COMBO/CMB2-16", {"Double A-Arm", "Strut", "-9999"});
    FillSpecCombo(m, host, install_, form.cmbSpecData, kVehicleSpecsMenu, 16);
    host.ExpectMessage("Spec # 4 is not readable", MsgAnswer::Ok);
    form.cmbSpecData[4].AddItem("old");
    // With no file for spec 4, both list 4 and its twin 34 are left empty.
    FillSpecCombo(m, host, install_, form.cmbSpecData, kVehicleSpecsMenu, 4);
    // Not the previous list's first item.
    EXPECT_EQ(form.cmbSpecData[4].ListCount(), 0);
    EXPECT_EQ(form.cmbSpecData[34].ListCount(), 0);
    EXPECT_TRUE(host.Problems().empty());
}

}  // namespace
}  // namespace kv
