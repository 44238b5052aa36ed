// The graph of a shipped example, swept for real: camber against dive of the current suspension
// and of a last suspension, checked against the sweep's own table, with the suspension in memory
// left as the main window had it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "analysis/analysis.h"
#include "analysis/sweep_driver.h"
#include "drawing/drawing_services.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "graphs/graph_launcher.h"
#include "graphs/graph_scales.h"
#include "kernel/kernel.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/scripted_host.h"
#include "shipped_row_titles.h"
#include "temporary_folder.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

struct ExampleGraph {
    test_support::TempFolder scratch{"kv-graphs", ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    fs::path data = scratch.path();
    std::unique_ptr<Model> owned = std::make_unique<Model>();
    Model& model = *owned;
    ScriptedHost host;
    test_support::ShippedRowTitleLinks links;

    ExampleGraph() {
        fs::create_directories(data);
        model.session.DataFolder = data.string();
        model.prefs.ProgramFolder = KV_DATA_DIR;
        Open("Double A-Arm Front");
        // The Graphs command's working copy.
        FileContext ctx{model, host, links};
        EXPECT_TRUE(SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy)));
        model.session.SuspensionLoaded = 1;
        for (int i = 0; i <= 40; ++i) model.session.TipShown[i] = 1;
        // Camber of the right side against dive from -2 to 2 by 0.5.
        const char* items[] = {" 0", " 1", " 1", "-2", "2", ".5", " 0", "", "", ""};
        for (int i = 0; i < 10; ++i) model.sweep.GraphSettings[i] = items[i];
        model.sweep.GraphOutputsSelected[2] = 1;
        model.history.HistoryGraphTitle[0] = "double a-arm front";
    }
    void Open(const std::string& name) {
        OpenRequest request;
        request.file = "EXAMPLES\\" + name;
        FileContext ctx{model, host, links};
        std::int16_t mode = kOpenLibrary;
        ASSERT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened);
        const int base = model.specs.SpecSectionStart[2];
        model.session.SuspensionType = CInt(Val(model.specs.SpecText[base + 16]));
    }
    // The sweep of the suspension in `m`, run directly.
    static std::unique_ptr<Model> SweepOf(Model& m, Host& host) {
        auto copy = std::make_unique<Model>(m);
        Kernel kernel{copy->points, copy->session, copy->prefs};
        FrmMain frm{host};
        CalcMenuLink calc;
        NullDrawingServices drawing;
        Analysis analysis{*copy, kernel, host, frm, drawing, calc};
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(analysis, *copy, host, kSweepGraph, points, lines);
        return copy;
    }
};

TEST(ExampleGraph, CamberAgainstDiveFollowsTheSweep) {
    ExampleGraph ex;
    const std::string specsBefore = ex.model.specs.SpecText[ex.model.specs.SpecSectionStart[2] + 16];
    ex.model.specs.SpecText[5] = "an edit after the Graphs command";
    GraphWindowLauncher graphs(ex.model, ex.host);
    graphs.ShowGraphWindow();
    ASSERT_TRUE(ex.host.Problems().empty());

    const Chart& chart = graphs.Window().Plot();
    ASSERT_EQ(chart.NumSets(), 1);
    ASSERT_EQ(chart.NumPoints(), 9);  // -2 to 2 by .5
    const auto expected = ExampleGraph::SweepOf(ex.model, ex.host);
    for (int j = 1; j <= 9; ++j) {
        EXPECT_FLOAT_EQ(chart.X(1, j), -2 + 0.5f * (j - 1)) << j;
        EXPECT_FLOAT_EQ(chart.Y(1, j), static_cast<float>(expected->sweep.GraphResultTable(j - 1, 1).Value())) << j;
    }
    // Camber changes with dive on this suspension: the curve is no flat line.
    EXPECT_NE(chart.Y(1, 1), chart.Y(1, 9));
    EXPECT_NE(ex.model.graph.GraphLineNames[0].find("Camber"), std::string::npos);
    EXPECT_EQ(graphs.Form().Caption().rfind("Kestrova v", 0), 0u);
    // The main window's suspension, and its edit, are as they were.
    EXPECT_EQ(ex.model.specs.SpecText[5], "an edit after the Graphs command");
    EXPECT_EQ(ex.model.specs.SpecText[ex.model.specs.SpecSectionStart[2] + 16], specsBefore);
    graphs.Form().Unload();
    EXPECT_EQ(ex.model.specs.SpecText[5], "an edit after the Graphs command");
}

// Graph Scales opens with the scales the graph shows, whatever was remembered from an earlier
// opening: turning autoscaling off and pressing OK keeps both axes where they were. A scale the
// graph would not take (narrower than 4.5 % of its data) is refused at OK with a message, instead of
// being applied to one axis only.
TEST(ExampleGraph, GraphScalesOpenWithTheScalesShownAndOkAppliesWhatTheyShow) {
    ExampleGraph ex;
    ex.model.graph.GraphScaleHorizMax = 0;  // what an earlier opening left: .1/0/.1/0 once raised
    ex.model.graph.GraphScaleHorizMin = 0;
    ex.model.graph.GraphScaleCalcMax = 0;
    ex.model.graph.GraphScaleCalcMin = 0;
    GraphWindowLauncher graphs(ex.model, ex.host);
    graphs.ShowGraphWindow();
    ASSERT_EQ(ex.model.graph.GraphAutoScale, 1);
    const Chart& chart = graphs.Window().Plot();
    const ShownAxis x = chart.ShownX();
    const ShownAxis y = chart.ShownY();
    EXPECT_DOUBLE_EQ(x.min, -2);
    EXPECT_DOUBLE_EQ(x.max, 2);
    ASSERT_LT(y.min, 0);  // the camber curve lies below zero

    FrmGrphscal& scales = graphs.ScalesForm();
    graphs.Form().Command3D1[15].UserClick();  // "Set Scales"
    ASSERT_TRUE(scales.Loaded());
    EXPECT_EQ(scales.Text1[0].Text(), "2");
    EXPECT_EQ(scales.Text1[1].Text(), "-2");
    EXPECT_EQ(scales.Text1[2].Text(), CanonicalNumberText(y.max));
    EXPECT_EQ(scales.Text1[3].Text(), CanonicalNumberText(y.min));
    scales.Command1[2].UserClick();  // autoscaling off
    scales.Command1[0].UserClick();  // OK
    EXPECT_FALSE(scales.Loaded());
    EXPECT_EQ(ex.model.graph.GraphAutoScale, 0);
    EXPECT_DOUBLE_EQ(chart.ShownX().min, x.min);
    EXPECT_DOUBLE_EQ(chart.ShownX().max, x.max);
    EXPECT_DOUBLE_EQ(chart.ShownY().min, y.min);
    EXPECT_DOUBLE_EQ(chart.ShownY().max, y.max);

    // x from 0 to .1 is 2.5 % of the dive's span of 4: refused, and nothing changes.
    graphs.Form().Command3D1[15].UserClick();  // "Set Scales"
    ASSERT_TRUE(scales.Loaded());
    scales.Text1[0].Text = ".1";
    scales.Text1[1].Text = "0";
    ex.host.ExpectMessage(
        "The graph can not show less than 4.5 % of its data's span (4) on an axis: Maximum "
        "Horizontal X Value (usually roll or dive) must be more than .18 greater than Minimum "
        "Horizontal X Value (usually roll or dive)",
        MsgAnswer::Ok);
    scales.Command1[0].UserClick();
    EXPECT_TRUE(ex.host.Problems().empty());
    EXPECT_TRUE(scales.Loaded());
    EXPECT_DOUBLE_EQ(*ex.model.graph.GraphUserXMax, x.max);
    // A scale it takes is applied on both axes.
    scales.Text1[0].Text = "1";
    scales.Text1[1].Text = "0";
    scales.Command1[0].UserClick();
    EXPECT_FALSE(scales.Loaded());
    EXPECT_DOUBLE_EQ(chart.ShownX().min, 0);
    EXPECT_DOUBLE_EQ(chart.ShownX().max, 1);
    EXPECT_DOUBLE_EQ(chart.ShownY().min, y.min);
    graphs.Form().Unload();
}

// The current suspension is graphed as it is in memory, with the comments of the main window's box,
// even when the working copy holds another (an edit whose working copy could not be written).
TEST(ExampleGraph, TheCurrentSuspensionIsGraphedFromMemoryNotFromTheWorkingCopy) {
    ExampleGraph ex;
    const auto fromWorkingCopy = ExampleGraph::SweepOf(ex.model, ex.host);
    ex.model.specs.PointSpecText(0, 0, 1) = "18.5";  // the upper ball joint raised after the copy was written
    ex.model.specs.TestComments = "held before";
    GraphWindowLauncher graphs(ex.model, ex.host);
    graphs.Sweeps().CurrentComments = [] { return std::string("as the box holds them"); };
    graphs.ShowGraphWindow();
    ASSERT_TRUE(ex.host.Problems().empty());
    const Chart& chart = graphs.Window().Plot();
    ASSERT_EQ(chart.NumPoints(), 9);
    const auto expected = ExampleGraph::SweepOf(ex.model, ex.host);
    EXPECT_NE(expected->sweep.GraphResultTable(8, 1).Value(), fromWorkingCopy->sweep.GraphResultTable(8, 1).Value());
    for (int j = 1; j <= 9; ++j) {
        EXPECT_FLOAT_EQ(chart.Y(1, j), static_cast<float>(expected->sweep.GraphResultTable(j - 1, 1).Value())) << j;
    }
    EXPECT_EQ(ex.model.graph.GraphSetComments[0], "as the box holds them");
    EXPECT_EQ(ex.model.specs.TestComments, "held before");
}

TEST(ExampleGraph, TheLastSuspensionIsAGroupOfItsOwn) {
    ExampleGraph ex;
    ex.model.history.HistoryFilePath[1] = (fs::path(KV_DATA_DIR) / "3D-Data" / "EXAMPLES" / "Strut Front").string();
    ex.model.history.HistoryGraphTitle[1] = "strut front";
    GraphWindowLauncher graphs(ex.model, ex.host);
    graphs.ShowGraphWindow();
    graphs.Window().mnuAddLastTest_Click();
    ASSERT_TRUE(ex.host.Problems().empty());
    const Chart& chart = graphs.Window().Plot();
    ASSERT_EQ(chart.NumSets(), 2);
    EXPECT_EQ(ex.model.graph.GraphGroupCount, 2);
    EXPECT_NE(chart.Y(1, 9), chart.Y(2, 9));  // two suspensions, two curves
    // The strut's specs never reached the model in memory.
    EXPECT_EQ(ex.model.specs.CurrentFileName.find("Strut"), std::string::npos);
}

// A last suspension whose file cannot be used is told once, by the reader, with the file and why:
// its pick is cleared, the current suspension is graphed alone, and "Add Suspension" is offered again.
TEST(ExampleGraph, AnUnusableLastSuspensionIsToldOnce) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const fs::path shipped = fs::path(KV_DATA_DIR) / "3D-Data" / "EXAMPLES" / "Strut Front";
    const auto cut = [&](std::size_t size) {
        return [&shipped, size](const fs::path& p) {
            std::string bytes(size, '\0');
            std::ifstream(shipped, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
            std::ofstream(p, std::ios::binary) << bytes;
        };
    };
    const Case cases[] = {
        {"cut short", cut(900), "but it is not complete"},
        {"empty", cut(0), "Is not a Kestrova file"},
        {"a text file", [](const fs::path& p) { std::ofstream(p) << "shopping list\n"; }, "Is not a Kestrova file"},
        {"missing", [](const fs::path&) {}, "Could not be read"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }, "Could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleGraph ex;
        const fs::path last = ex.data / "last";
        c.make(last);
        ex.model.history.HistoryFilePath[1] = last.string();
        ex.model.history.HistoryGraphTitle[1] = "last";
        GraphWindowLauncher graphs(ex.model, ex.host);
        graphs.ShowGraphWindow();
        ex.host.ExpectMessage("This file:\r\r     " + last.string() + "\r\r", MsgAnswer::Ok);
        graphs.Window().mnuAddLastTest_Click();
        EXPECT_TRUE(ex.host.Problems().empty());
        ASSERT_EQ(ex.host.Prompts().size(), 1u);
        EXPECT_NE(ex.host.Prompts()[0].text.find(c.why), std::string::npos) << ex.host.Prompts()[0].text;
        EXPECT_EQ(ex.model.history.HistoryGraphPick[1], 0);
        EXPECT_EQ(graphs.Window().Plot().NumSets(), 1);
        EXPECT_EQ(ex.model.graph.GraphGroupCount, 1);
        EXPECT_TRUE(graphs.Form().mnuQuickAddTest.Visible());
        EXPECT_EQ(ex.model.specs.CurrentFileName, "Double A-Arm Front");
    }
}

}  // namespace
}  // namespace kv::test
