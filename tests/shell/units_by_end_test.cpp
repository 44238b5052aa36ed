// The whole program on a scripted host, in metric and in inches, reading files saved in the other
// units: each end of a file converts by the rows of its own suspension type, whatever end was on
// show before and whatever row titles were loaded for it. An open, a Selective Open and the graph's
// added suspension give each cell what an open of the same file with its own end on show gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_names.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

const char* const kExamples[] = {
    "Double A-Arm Front",    "Four-Link Rear",    "Independent Rear",           "Strut Front",
    "Three-Link Watts Rear", "Trailing Arm Rear", "Triangulated Four-Link Rear"};

// Every text a conversion can touch: the specs 0 to 200 that have a unit and both ends' point cells.
struct Cells {
    std::vector<std::string> specs;
    std::vector<std::string> points[2];
};

Cells CellsOf(const Model& m) {
    Cells cells;
    for (int n = 0; n <= 200; ++n) cells.specs.push_back(m.specs.SpecUnitKind[n] != 0 ? m.specs.SpecText[n] : "");
    for (int end = 0; end <= 1; ++end) {
        for (int row = 0; row <= 51; ++row) {
            for (int col = 0; col <= 5; ++col)
                cells.points[end].push_back(std::to_string(row) + "," + std::to_string(col) + " " +
                                            m.specs.PointSpecText(end, row, col));
        }
    }
    return cells;
}

// Where two sets of cells differ: "spec n: a | b" or "end e: row,col a | row,col b".
std::vector<std::string> Differences(const Cells& a, const Cells& b) {
    std::vector<std::string> out;
    for (std::size_t n = 0; n < a.specs.size(); ++n) {
        if (a.specs[n] != b.specs[n])
            out.push_back("spec " + std::to_string(n) + ": " + a.specs[n] + " | " + b.specs[n]);
    }
    for (int end = 0; end <= 1; ++end) {
        for (std::size_t k = 0; k < a.points[end].size(); ++k) {
            if (a.points[end][k] != b.points[end][k])
                out.push_back("end " + std::to_string(end) + ": " + a.points[end][k] + " | " + b.points[end][k]);
        }
    }
    return out;
}

// The program in metric (the shipped examples are inch files) or in inches (reading copies of the
// examples saved in centimetres, category "Metric").
class UnitsByEndTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    std::string Category() const { return Metric() ? "EXAMPLES" : "Metric"; }
    void SetUp() override {
        ProgramTest::SetUp();
        if (!Metric()) {
            // The same texts marked as centimetres.
            fs::create_directories(data_ / "3D-Data" / "Metric");
            for (const char* name : kExamples) {
                std::string bytes = ReadBytes(data_ / "3D-Data" / "EXAMPLES" / name);
                const std::size_t lineEnd = bytes.find("\r\n");
                ASSERT_EQ(bytes.substr(0, lineEnd), "KV-DOD*1.2");
                bytes.insert(lineEnd, " Metric");
                WriteBytes(data_ / "3D-Data" / "Metric" / name, bytes);
            }
        }
        Start(Metric());
    }
    Model& M() { return app_->TheModel(); }
    void ExpectConversionNotice(const std::string& name) {
        host_.ExpectMessage(
            "This file:\r\r    " + name + "\r\rWas saved with " + (Metric() ? "Inches" : "Centimeters") + " dimensions",
            MsgAnswer::Ok);
    }
    void Open(const std::string& name) {
        ExpectConversionNotice(name);
        OpenThroughDialog(Category(), name);
        ExpectNoProblems();
    }
    void ShowRear() {
        FrmMain& f = app_->Main();
        ASSERT_TRUE(f.Command1[9].Visible());
        f.Command1[9].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 1);
    }
    // The file as an open gives it with its own front on show before: opened twice running.
    Cells Reference(const std::string& name) {
        Open(name);
        Open(name);
        return CellsOf(M());
    }
};

// The figures of the report: Upper Ball Joint's Rt Out of Double A-Arm Front after Four-Link Rear
// was shown with its rear, and every other cell of every example after another type's rear.
TEST_P(UnitsByEndTest, AnOpenConvertsEachEndByItsOwnRows) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        const Cells reference = Reference(name);
        const char* before = std::string(name) == "Four-Link Rear" ? "Double A-Arm Front" : "Four-Link Rear";
        Open(before);
        ShowRear();
        Open(name);
        EXPECT_EQ(Differences(CellsOf(M()), reference), std::vector<std::string>{});
        EXPECT_EQ(app_->Main().Grid1.TextMatrix(1, 2), M().specs.PointSpecText(0, 0, 0));
        if (std::string(name) == "Double A-Arm Front") {
            // 26.6 in is 67.564 cm; 26.6 cm is 10.47244 in.
            EXPECT_EQ(M().specs.PointSpecText(0, 0, 0), Metric() ? "67.56" : "10.472");
        }
    }
}

// Selective Open copies one end onto the suspension on show, in its units: the end copied is the
// file's end converted by its own rows, the other end is left as it was.
TEST_P(UnitsByEndTest, ASelectiveOpenConvertsTheEndItCopiesByItsOwnRows) {
    const Cells fourLink = Reference("Four-Link Rear");
    const Cells front = Reference("Double A-Arm Front");
    ShowRear();
    host_.ExpectMessage("Copy the Rear suspension from " + Category() + "/Four-Link Rear to the Rear suspension",
                        MsgAnswer::Yes);
    ExpectConversionNotice("Four-Link Rear");
    app_->Files().mnuFilLoad_Click();
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    d.SSCheck1.UserClick();
    d.Combo1[0].UserSelect(1);
    d.Combo1[1].UserSelect(1);
    Choose(d.List1, Category());
    Choose(d.List2, "Four-Link Rear");
    d.Command1.UserClick();
    ExpectNoProblems();
    const Cells now = CellsOf(M());
    EXPECT_EQ(now.points[1], fourLink.points[1]);
    EXPECT_EQ(now.points[0], front.points[0]);
    for (int item = 3; item <= 20; ++item) {
        if (item == 8 || item == 9) continue;
        EXPECT_EQ(now.specs[60 + item], fourLink.specs[60 + item]) << item;
        EXPECT_EQ(now.specs[30 + item], front.specs[30 + item]) << item;
    }
    EXPECT_EQ(M().specs.CurrentFileName, "Double A-Arm Front");
}

// The graph's added suspension is swept in the units in use, each end by its own rows, beside the
// one on show (here with its rear on show). The person is told of the conversion when the file is
// added, not at each sweep.
TEST_P(UnitsByEndTest, TheGraphsAddedSuspensionIsConvertedByItsOwnRows) {
    const Cells fourLink = Reference("Four-Link Rear");
    const Cells front = Reference("Double A-Arm Front");
    ShowRear();
    Model& m = M();
    const char* settings[] = {" 0", " 2", " 1", "-3", "3", "1", " 0", "", "", ""};
    for (int i = 0; i < 10; ++i) m.sweep.GraphSettings[i] = settings[i];
    m.sweep.GraphOutputsSelected[2] = 1;
    // What each graphed suspension was swept from.
    std::vector<Cells> swept;
    PrivateCopySweeps& sweeps = app_->Graphs().Sweeps();
    const auto conditions = sweeps.FormatConditionsText;
    sweeps.FormatConditionsText = [&](Model& copy) {
        swept.push_back(CellsOf(copy));
        conditions(copy);
    };
    app_->Menus().mnuGraph_Click();
    app_->Graphs().ShowGraphWindow();
    FrmGraphx& g = app_->Graphs().Form();
    ASSERT_TRUE(g.Visible());
    g.mnuAddTest.OnClick();
    ExpectConversionNotice("Four-Link Rear");
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    Choose(d.List1, Category());
    Choose(d.List2, "Four-Link Rear");
    d.Command1.UserClick();
    g.UserActivate();
    ExpectNoProblems();
    ASSERT_EQ(m.graph.GraphGroupCount, 2);
    // The last build: the suspension on show, then the one added.
    ASSERT_GE(swept.size(), 2u);
    EXPECT_EQ(Differences(swept[swept.size() - 2], front), std::vector<std::string>{});
    EXPECT_EQ(Differences(swept.back(), fourLink), std::vector<std::string>{});
    EXPECT_EQ(Differences(CellsOf(m), front), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothUnits, UnitsByEndTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("Metric") : std::string("Inches");
});

}  // namespace
}  // namespace kv
