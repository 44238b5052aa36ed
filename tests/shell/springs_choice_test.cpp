// Every suspension type, and every springs choice of its list file: a file holding the choice opens
// (with a word when the type cannot hold it, read then as a coil spring with a separate shock); the
// Vehicle Specs window offers in the end's springs list only what the type can hold; the grid
// shows the bell crank's rows exactly where the end has one; and the spring's figures come only
// from points typed: a bell crank not yet typed gives no spring figure and binds nowhere, and once
// its rows are typed through the grid the spring has its figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr int kRearOffset = 30;
constexpr int kSpringsField = 4;
constexpr int kTypeCell = 46;
constexpr int kLateralLinkCell = 48;
constexpr int kSpringsCell = 34;
// Grid rows: the push or pull rod's mount, the bell crank (pivots, spring end, rod end), the
// spring's length.
constexpr int kRodMountRow = 16;
constexpr int kFirstCrankRow = 21;
constexpr int kLastCrankRow = 24;
constexpr int kSpringLengthRow = 28;

// The springs list file's items, in its order.
const std::vector<std::string> kSpringsItems = {"Coil Spring & Separate Shock", "Coil-Over Shock",
                                                "Push Rod & Bell Crank", "Pull Rod & Bell Crank"};

struct TypeCase {
    const char* example;  // the shipped example the file is made from
    int end;              // 0 front, 1 rear
    int type;             // written into the file's type cell
    int lateralLink;      // written into the lateral-link cell (-1: as the example has it)
    int offered;          // how many items of the springs list the type holds
};

// Type 4 has no example whose points it holds without binding; its list is that of every solid
// axle (vehicle_specs_window_test).
const TypeCase kTypes[] = {
    {"Double A-Arm Front", 0, 0, -1, 4},
    {"Strut Front", 0, 1, -1, 2},
    {"Triangulated Four-Link Rear", 1, 2, -1, 2},
    {"Three-Link Watts Rear", 1, 3, -1, 2},  // with its Watts link
    {"Three-Link Watts Rear", 1, 3, 0, 2},   // with a lateral bar instead
    {"Four-Link Rear", 1, 5, -1, 2},
    {"Four-Link Rear", 1, 5, 2, 2},  // with a Watts link
    {"Four-Link Rear", 1, 6, -1, 2},
    {"Four-Link Rear", 1, 7, -1, 2},
    {"Trailing Arm Rear", 1, 8, -1, 3},
    {"Independent Rear", 1, 9, -1, 4},
};

class SpringsChoiceTest : public testing_program::ProgramTest {
  protected:
    FrmMain& F() { return app_->Main(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    int RightColumn() { return app_->TheModel().prefs.ViewFromFront == 1 ? 2 : 6; }
    int LeftColumn() { return 8 - RightColumn(); }
    bool RowShown(int row) { return F().Grid1.RowShown(row); }
    // The example with `cell` set to `text` on its line, put in the library as "Springs\<name>".
    void PutFile(const std::string& example, const std::string& name, const std::vector<std::pair<int, int>>& cells) {
        std::string bytes = testing_main::ReadBytes(data_ / "3D-Data" / "EXAMPLES" / example);
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            lines.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        // Spec n stands on line n + 2, the first line being line 1.
        for (const auto& [spec, value] : cells) lines[static_cast<std::size_t>(spec + 1)] = std::to_string(value);
        std::string out;
        for (const std::string& line : lines) out += line + "\r\n";
        fs::create_directories(data_ / "3D-Data" / "Springs");
        testing_main::WriteBytes(data_ / "3D-Data" / "Springs" / name, out);
    }
};

TEST_F(SpringsChoiceTest, EveryTypeHoldsOnlyTheSpringsItsGridAndRunWork) {
    int n = 0;
    for (const TypeCase& t : kTypes) {
        for (int springs = 0; springs < static_cast<int>(kSpringsItems.size()); ++springs) {
            SCOPED_TRACE(std::string(t.example) + ", type " + std::to_string(t.type) + " (" +
                         std::to_string(t.lateralLink) + "), springs " + std::to_string(springs));
            const int e = kRearOffset * t.end;
            const bool held = springs < t.offered;
            const int works = held ? springs : 0;
            const bool crank = works >= 2;
            UseDataFolder(temp_.path() / std::to_string(n++));
            std::vector<std::pair<int, int>> cells{{kTypeCell + e, t.type}, {kSpringsCell + e, springs}};
            if (t.lateralLink >= 0) cells.emplace_back(kLateralLinkCell + e, t.lateralLink);
            PutFile(t.example, "Case", cells);
            Start();

            // Opened; a choice the type cannot hold is said, and read as a coil and shock.
            if (!held) {
                host_.ExpectMessage(std::string("Case\r\rgives its ") + (t.end == 1 ? "Rear" : "Front") +
                                        " suspension " + (springs == 2 ? "push" : "pull") +
                                        " rods and bell cranks, which its type can not hold.  They are read as "
                                        "coil springs with separate shocks.",
                                    MsgAnswer::Ok);
            }
            OpenThroughDialog("Springs", "Case");
            F().UserActivate();
            F().Command1[t.end == 1 ? 9 : 8].UserClick();
            ExpectNoProblems();
            const Model& m = app_->TheModel();
            EXPECT_EQ(Val(m.specs.SpecText[kSpringsCell + e]), works);
            EXPECT_EQ(m.specs.SpecsChanged, held ? 0 : 1);

            // The Vehicle Specs window offers what the type holds, and shows what the end works.
            F().mnuVehicle.UserClick();
            FrmHead& head = app_->VehicleSpecsForm();
            ASSERT_TRUE(head.Visible());
            const ComboBox& list = head.cmbSpecData[kSpringsField + e];
            EXPECT_EQ(list.Items(), std::vector<std::string>(kSpringsItems.begin(), kSpringsItems.begin() + t.offered));
            EXPECT_EQ(list.ListIndex(), works);
            head.mnuBack.UserClick();
            ExpectNoProblems();
            ASSERT_FALSE(head.Loaded());
            F().UserActivate();

            // The bell crank's rows where the end has one; the spring has figures from typed points.
            for (int row = kFirstCrankRow; row <= kLastCrankRow; ++row) EXPECT_EQ(RowShown(row), crank) << row;
            if (!crank) {
                EXPECT_NE(Cell(kSpringLengthRow, RightColumn()), "");
                EXPECT_NE(Cell(kSpringLengthRow, LeftColumn()), "");
                continue;
            }
            EXPECT_EQ(Cell(kSpringLengthRow, RightColumn()), "");
            EXPECT_EQ(Cell(kSpringLengthRow, LeftColumn()), "");
            // A bell crank above the rod's mount: its pivot axis, its spring end and its rod end.
            const double offsets[4][3] = {{-6, 9, 2.5}, {-6, 9, -2.5}, {-8, 12, 0}, {-4, 12, 0}};
            for (int col : {RightColumn(), LeftColumn()}) {
                double mount[3];
                for (int k = 0; k < 3; ++k) mount[k] = Val(Cell(kRodMountRow, col + k));
                for (int r = 0; r < 4; ++r) {
                    for (int k = 0; k < 3; ++k) {
                        TypeInGridCell(kFirstCrankRow + r, col + k, Trim(Str(mount[k] + offsets[r][k])));
                    }
                }
            }
            ExpectNoProblems();
            EXPECT_NE(Cell(kSpringLengthRow, RightColumn()), "");
            EXPECT_NE(Cell(kSpringLengthRow, LeftColumn()), "");
        }
    }
}

}  // namespace
}  // namespace kv
