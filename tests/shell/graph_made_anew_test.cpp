// The whole program on a scripted host: a graph made from the set-up for another output or another
// suspension starts with the standard title and names, in full view; the same graph made again, and
// the graph with a suspension added to it, keep the names a person typed for it. A graph of an
// output whose suspension leaves an input it is worked from empty says which input, and a graph of
// two suspensions graphs the one that has it. In inches and in metric.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphs/chart.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kDive = 1;
constexpr int kCgHeightField = 0;
constexpr int kWheelbaseField = 2;

class GraphMadeAnewTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    bool Metric() const { return GetParam(); }
    std::string Length(const std::string& inches) const { return Metric() ? Trim(Str(Val(inches) * 2.54)) : inches; }
    FrmGraphx& Graph() { return app_->Graphs().Form(); }

    // Graphs -> Dive from `from` to `to` by .5 in, output `output`, Make Graph.
    void MakeDiveGraph(const std::string& output, const std::string& from = "-1", const std::string& to = "1") {
        MakeSweep(true, kDive, Length(from), Length(to), Length(".5"), {output}, 0);
    }
    // Format -> Edit Titles/Legend: the title typed, then Use New Titles; the graph window active again.
    void TypeTitle(const std::string& title) {
        Graph().mnuFormatEditTitles.UserClick();
        FrmEdtGraph& t = app_->Graphs().TitlesForm();
        ASSERT_TRUE(t.Visible());
        t.List1.UserSelect(0);
        t.Text1.UserEdit(title);
        t.Command1[3].UserClick();  // "Use New Titles"
        ASSERT_FALSE(t.Loaded());
        Graph().UserActivate();
    }
    // The title drawn over the plot.
    std::string DrawnTitle() {
        for (const ChartAnnotation& a : app_->Graphs().Window().Plot().Annotations()) {
            if (a.kind == ChartAnnotation::Kind::Text && a.y1 == 940) return a.text;
        }
        return "(none)";
    }
    // A zoom box dragged over the plot's middle.
    void Zoom() {
        PictureBox& plot = Graph().Graph1;
        Graph().Graph1.OnMouseDown(1, 0, plot.Width * 0.4, plot.Height * 0.4);
        Graph().Graph1.OnMouseMove(1, 0, plot.Width * 0.5, plot.Height * 0.5);
        Graph().Graph1.OnMouseUp(1, 0, plot.Width * 0.5, plot.Height * 0.5);
        ASSERT_EQ(M().graph.GraphAutoScale, 0);
    }
    // The x axis shown: from, to.
    std::pair<double, double> ShownX() {
        const ShownAxis& x = app_->Graphs().Window().Plot().ShownX();
        return {x.min, x.max};
    }
    // File -> Print Color: the texts of the page printed.
    std::vector<std::string> PrintedTexts() {
        host_.ExpectInput("Enter a comment to be printed on the graph.", "Study");
        host_.ExpectMessage("Do you want to include the Suspension Comments", MsgAnswer::No);
        Graph().mnuFilePrint.UserClick();
        std::vector<std::string> texts;
        const auto& documents = host_.TestPrinter().Documents();
        EXPECT_FALSE(documents.empty());
        if (documents.empty()) return texts;
        // The page's texts and those of the pictures on it (the plot, the legend).
        const auto collect = [&texts](const DisplayList& list, const auto& self) -> void {
            for (const DrawOp& op : list.Ops()) {
                if (op.kind == DrawOpKind::Text) texts.push_back(op.text);
                if (op.picture && op.picture->drawing) self(*op.picture->drawing, self);
            }
        };
        for (const DisplayList& page : documents.back()) collect(page, collect);
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        for (const std::string& t : texts) {
            if (t.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Vehicle Specs, the box of field `field` emptied, Back.
    void EmptyInVehicleSpecs(int field) {
        FrmHead& head = app_->VehicleSpecsForm();
        app_->Main().UserActivate();
        app_->VehicleSpecs().Open();
        ASSERT_TRUE(head.Visible());
        head.SpecData[field].UserFocus();
        head.SpecData[field].UserEdit("");
        head.mnuBack.UserClick();
        ASSERT_FALSE(head.Loaded());
    }
    // What the graph window shows: the title, the axes, every text over the plot and every point
    // of every line.
    std::vector<std::string> ShownGraph() {
        const Chart& plot = app_->Graphs().Window().Plot();
        std::vector<std::string> shown{Graph().Caption()};
        for (const ShownAxis* a : {&plot.ShownX(), &plot.ShownY()}) {
            shown.push_back("axis " + Str(a->min) + " " + Str(a->max) + " " + Str(a->step));
        }
        for (const ChartAnnotation& a : plot.Annotations()) shown.push_back(a.text);
        for (int set = 1; set <= plot.NumSets(); ++set) {
            for (int point = 1; point <= plot.NumPoints(); ++point) {
                shown.push_back(plot.HasFigure(set, point) ? Str(plot.X(set, point)) + " " + Str(plot.Y(set, point))
                                                           : std::string("no figure"));
            }
        }
        return shown;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, GraphMadeAnewTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(GraphMadeAnewTest, ATitleTypedForOneGraphStaysWithItsGraphOnly) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Track Car With Sensors");
    host_.ExpectMessage("Pick the item to rename in the list", MsgAnswer::Ok);
    MakeDiveGraph("Camber, deg");
    ASSERT_TRUE(Graph().Visible());
    const std::string camberTitle = M().sweep.GraphTitle;
    EXPECT_EQ(DrawnTitle(), camberTitle);
    TypeTitle("My Camber Curve");
    EXPECT_EQ(DrawnTitle(), "My Camber Curve");
    Zoom();

    // The same graph made again, over another range: the person's title stays, and the zoom.
    M().history.HistoryFilePath[1] = (app_->DataFolderPath() / "3D-Data" / "EXAMPLES" / "Strut Front").string();
    MakeDiveGraph("Camber, deg", "-2", "2");
    EXPECT_EQ(DrawnTitle(), "My Camber Curve");
    EXPECT_EQ(M().graph.GraphAutoScale, 0);
    // The last suspension added to it, and taken off again: the same graph.
    Graph().mnuAddLastTest.UserClick();
    EXPECT_EQ(M().graph.GraphGroupCount, 2);
    EXPECT_EQ(DrawnTitle(), "My Camber Curve");
    Graph().mnuRemoveTest.UserClick();
    EXPECT_EQ(DrawnTitle(), "My Camber Curve");

    // Another suspension, with the graph window still up: its toe graph is its own.
    if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    app_->Main().UserActivate();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    MakeDiveGraph("Toe In, deg");
    ASSERT_TRUE(Graph().Visible());
    const std::string toeTitle = M().sweep.GraphTitle;
    ASSERT_NE(toeTitle, camberTitle);
    EXPECT_EQ(DrawnTitle(), toeTitle);
    EXPECT_EQ(M().graph.GraphAutoScale, 1);
    const auto [from, to] = ShownX();
    EXPECT_LE(from, Val(Length("-1")));
    EXPECT_GE(to, Val(Length("1")));
    const std::vector<std::string> page = PrintedTexts();
    EXPECT_TRUE(Has(page, toeTitle));
    EXPECT_FALSE(Has(page, "My Camber Curve"));
    // Zoom on it: the toe graph's own extents, not the camber graph's box.
    M().graph.ZoomInstructionsShown = 1;
    Graph().mnuViewZoom.UserClick();
    const auto [zoomFrom, zoomTo] = ShownX();
    EXPECT_LE(zoomFrom, Val(Length("-1")));
    EXPECT_GE(zoomTo, Val(Length("1")));

    // Another output of the same suspension: anew too.
    TypeTitle("My Toe");
    MakeDiveGraph("Camber, deg");
    EXPECT_EQ(DrawnTitle(), M().sweep.GraphTitle);
    EXPECT_EQ(M().graph.UseNewGraphTitles, 0);
    ExpectNoProblems();
}

TEST_P(GraphMadeAnewTest, AGraphWithoutAnInputItIsWorkedFromSaysWhich) {
    for (const char* example : {"Double A-Arm Front", "Track Car With Sensors"}) {
        SCOPED_TRACE(example);
        UseDataFolder(temp_.path() / example);
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", example);
        EmptyInVehicleSpecs(kWheelbaseField);
        host_.ExpectMessage(
            "There is nothing to graph: Anti-Dive, % has no figure, as it is worked from the Height of "
            "C.G. and Wheelbase, and the Vehicle Specs leave the Wheelbase empty.  Enter it on the "
            "Vehicle Specs window and try again.",
            MsgAnswer::Ok);
        MakeDiveGraph("Anti-Dive, %");
        ExpectNoProblems();
        ASSERT_NE(app_->CalcMenuWindow(), nullptr);
        EXPECT_TRUE(app_->CalcMenuWindow()->Loaded());
        EXPECT_FALSE(Graph().Visible());
        app_->CalcMenuWindow()->Unload();

        EmptyInVehicleSpecs(kCgHeightField);
        host_.ExpectMessage(
            "There is nothing to graph: Ackermann Error, deg has no figure, as it is worked from the "
            "Wheelbase, and the Vehicle Specs leave the Wheelbase empty.",
            MsgAnswer::Ok);
        MakeDiveGraph("Ackermann Error, deg");
        app_->CalcMenuWindow()->Unload();
        host_.ExpectMessage("leave the Height of C.G. and Wheelbase empty.  Enter them on the Vehicle Specs window",
                            MsgAnswer::Ok);
        MakeDiveGraph("Anti-Dive, %");
        app_->CalcMenuWindow()->Unload();
        ExpectNoProblems();

        ASSERT_FALSE(Graph().Loaded());
        app_.reset();
    }
}

TEST_P(GraphMadeAnewTest, AGraphOfTwoSuspensionsGraphsTheOneWithTheInputAndSaysWhichHasNone) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    // The same suspension as it is filed, with its wheelbase, to be added as the last one.
    M().history.HistoryFilePath[1] = (app_->DataFolderPath() / "3D-Data" / "EXAMPLES" / "Double A-Arm Front").string();
    M().history.HistoryGraphTitle[1] = "as filed";
    MakeDiveGraph("Anti-Dive, %");
    ASSERT_TRUE(Graph().Visible());
    Graph().mnuAddLastTest.UserClick();
    ASSERT_EQ(M().graph.GraphGroupCount, 2);
    ExpectNoProblems();
    // The wheelbase emptied on the main window: the graph, made again, graphs the filed one and
    // says which line has none, and why.
    host_.ExpectMessage(Trim(M().history.HistoryGraphTitle[0]) +
                            ", AntiDive Lt: no figure, as it is worked from the Height of C.G. and Wheelbase, and "
                            "the Vehicle Specs leave the Wheelbase empty.\r\rEnter what is missing on the Vehicle "
                            "Specs window of that suspension to graph it.",
                        MsgAnswer::Ok);
    EmptyInVehicleSpecs(kWheelbaseField);
    Graph().UserActivate();
    ExpectNoProblems();
    ASSERT_EQ(M().graph.GraphGroupCount, 2);
    const Chart& plot = app_->Graphs().Window().Plot();
    ASSERT_EQ(plot.NumSets(), 2);
    EXPECT_EQ(FiguresOfLine(plot, 1), 0);
    EXPECT_EQ(FiguresOfLine(plot, 2), 5);
}

// A graph on the screen made again with nothing to draw (the wheelbase of its anti-dive emptied
// meanwhile) stays open, as the person left it: no point is drawn, the X axis spans the range it
// was swept over, and the note says why.
TEST_P(GraphMadeAnewTest, AGraphMadeAgainWithNothingToDrawSpansItsRangeAndSaysWhy) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    MakeDiveGraph("Anti-Dive, %");
    ASSERT_TRUE(Graph().Visible());
    const Chart& plot = app_->Graphs().Window().Plot();
    ASSERT_EQ(plot.NumSets(), 1);
    EXPECT_EQ(FiguresOfLine(plot, 1), 5);
    host_.ExpectMessage(Trim(M().history.HistoryGraphTitle[0]) +
                            ", AntiDive Lt: no figure, as it is worked from the Height of C.G. and Wheelbase, and "
                            "the Vehicle Specs leave the Wheelbase empty.",
                        MsgAnswer::Ok);
    EmptyInVehicleSpecs(kWheelbaseField);
    Graph().UserActivate();
    ExpectNoProblems();
    EXPECT_TRUE(Graph().Visible());
    ASSERT_EQ(plot.NumSets(), 1);
    EXPECT_EQ(FiguresOfLine(plot, 1), 0);
    const auto [from, to] = ShownX();
    // The axis is laid over the range -1 to 1 in (-2.54 to 2.54 cm) at its own round steps.
    EXPECT_LE(from, Val(Length("-1")));
    EXPECT_GT(from, Val(Length("-2")));
    EXPECT_GE(to, Val(Length("1")));
    EXPECT_LT(to, Val(Length("2")));
}

// A graph on the screen is not lost to Graph Type and Cancel: a set-up tried and refused there (an
// output the front end has no figure of, a range the suspension can not reach), or motions changed
// and left, leave the graph as it stood when the tool is cancelled: its title, its zoom, its axes
// and every point, with the motion it holds still held.
TEST_P(GraphMadeAnewTest, GraphTypeCancelledLeavesTheGraphAsItStood) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    // Toe In against Roll -2 to 2, Dive held at 1 in (2.54 cm); titled and zoomed.
    app_->Main().UserActivate();
    app_->Main().mnuGraph.UserClick();
    ASSERT_NE(app_->CalcMenuWindow(), nullptr);
    FrmCalcData& first = *app_->CalcMenuWindow();
    first.Combo1[2].UserSelect(0);
    first.Combo1[3].UserSelect(0);
    const std::string set[][2] = {{"4", "-2"}, {"5", "2"}, {"6", "1"}, {"11", Length("1")}, {"12", "0"}};
    for (const auto& [row, text] : set) {
        first.CalcData[std::stoi(row)].UserFocus();
        first.CalcData[std::stoi(row)].UserEdit(text);
    }
    first.Command3.UserFocus();
    for (int k = 0; k < first.List1.ListCount(); ++k) first.List1.SetSelected(k, first.List1.List(k) == "Toe In, deg");
    first.Command3.UserClick();
    ASSERT_TRUE(Graph().Visible());
    ASSERT_EQ(M().sweep.GraphSettings[10], Length("1"));
    host_.ExpectMessage("Pick the item to rename in the list", MsgAnswer::Ok);
    TypeTitle("My Toe");
    Zoom();
    const std::vector<std::string> before = ShownGraph();
    ASSERT_EQ(FiguresOfLine(app_->Graphs().Window().Plot(), 1), 5);

    struct Case {
        const char* what;
        std::string output;  // the output picked; empty: the one picked before
        std::string from, to;
        int motion;        // the primary motion picked
        std::string said;  // what Make Graph says; empty: Make Graph is not pressed
    };
    const Case cases[] = {
        {"an output the front end has none of", "Anti-Squat, %", "-2", "2", 0,
         "There is nothing to graph: Anti-Squat, % has no figure, as the front end has no such figure."},
        {"a range the suspension can not reach", "", Length("40"), Length("50"), 1,
         "The suspension can not be worked out at any point of this set-up, so there is nothing to graph."},
        {"the motions changed and left", "", Length("-1"), Length("1"), 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Graph().mnuDataToGraph.UserClick();
        FrmCalcData* tool = app_->CalcMenuWindow();
        ASSERT_NE(tool, nullptr);
        FrmCalcData& w = *tool;
        ASSERT_TRUE(w.Visible());
        w.Combo1[3].UserSelect(c.motion);
        const std::string range[] = {c.from, c.to, c.motion == 0 ? "1" : Length("2.5")};
        for (int i = 0; i < 3; ++i) {
            w.CalcData[4 + i].UserFocus();
            w.CalcData[4 + i].UserEdit(range[i]);
        }
        w.Command3.UserFocus();
        if (!c.output.empty()) {
            for (int k = 0; k < w.List1.ListCount(); ++k) w.List1.SetSelected(k, w.List1.List(k) == c.output);
        }
        if (!c.said.empty()) {
            host_.ExpectMessage(c.said, MsgAnswer::Ok);
            w.Command3.UserClick();
            ExpectNoProblems();
            ASSERT_TRUE(w.Loaded());
        }
        w.Command1.UserClick();  // Cancel
        ASSERT_FALSE(w.Loaded());
        Graph().UserActivate();
        ExpectNoProblems();
        EXPECT_EQ(ShownGraph(), before);
        EXPECT_EQ(DrawnTitle(), "My Toe");
        EXPECT_EQ(M().graph.GraphAutoScale, 0);
    }
}

}  // namespace
}  // namespace kv::testing_program
