// An arm, link or tie rod whose two ends a person types at one point has no length, in every type,
// in inches and in metric. It locates nothing: an independent end has no wheel to place, and no
// cell of the main screen keeps a figure of the run before the edit (the wheel rates beside the
// spring rates included) nor is anything drawn; a solid axle's link solve binds, and no figure is
// worked from the link (its length and angle cells are empty). Either way the warning over the
// drawing names what has no length, as the binding warning names a binding, and a run the person
// asks for again shows no binding message: the cause is said. The other end shows nothing worked
// from the end that could not be worked out, and a graph or report that finds nothing names the
// link where it blamed the range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphs/chart.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kDive = 1;
constexpr int kBothSides = 2;
constexpr int kRight = 1;
constexpr int kLeft = 2;
constexpr int kWheelRateRow = 31;
constexpr int kFirstFigureRow = 28;
constexpr int kLastFigureRow = 68;

class LinksOfNoLengthTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    std::string Length(const std::string& inches) const { return Metric() ? Trim(Str(Val(inches) * 2.54)) : inches; }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    // The first grid column of a side's three.
    int Column(int side) { return (side == kRight) == (M().prefs.ViewFromFront == 1) ? 2 : 6; }

    void Show(const std::string& example, int end) { ShowExample(example, end, Metric()); }
    // The three cells of row `to` of `side` typed as row `from` of that side shows them.
    void TypeAsRow(int to, int from, int side) {
        const int col = Column(side);
        for (int c = 0; c < 3; ++c) TypeInGridCell(to, col + c, Cell(from, col + c));
        F().Text3.Visible = false;
    }
    // Row `row` of both sides typed as the same point on the centre line.
    void TypeOnTheCentreLine(int row) {
        for (const int side : {kRight, kLeft}) {
            const int col = Column(side);
            TypeInGridCell(row, col, "0");
            TypeInGridCell(row, col + 1, Length("12"));
            TypeInGridCell(row, col + 2, Length("-4"));
        }
        F().Text3.Visible = false;
    }
    // The cells of rows 28 to 68 that show what a run worked out: every column of an output row
    // and of the vehicle rows below the point table, the columns of an input row beside its entry.
    std::vector<std::pair<int, int>> FigureCells() {
        std::vector<std::pair<int, int>> cells;
        for (int row = kFirstFigureRow; row <= kLastFigureRow; ++row) {
            const bool input = row <= 52 && Cell(row, 1).rfind("Input", 0) == 0;
            for (int col = 2; col <= 8; ++col) {
                if (col == 5 || (input && (col == 2 || col == 6))) continue;
                cells.emplace_back(row, col);
            }
        }
        return cells;
    }
    // A list of the Vehicle Specs window (field `field`, on its tab) set to item `item`, then Back.
    void PickInVehicleSpecs(int field, int item) {
        FrmHead& head = app_->VehicleSpecsForm();
        app_->VehicleSpecs().Open();
        ASSERT_TRUE(head.Visible());
        ChooseInSpecList(head, field, item);
        head.mnuBack.UserClick();
        ASSERT_FALSE(head.Loaded());
    }
    std::string Captions() {
        std::string captions;
        for (int i = 0; i <= 9; ++i) captions += F().Label10[i].Caption();
        return captions;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, LinksOfNoLengthTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Every type, each of its arms, links, knuckles and tie rods typed of no length: the grid row typed as
// another row of the same side (a pivot onto the arm's other pivot or onto its ball joint, one end of
// a link or tie rod onto the other, a ball joint onto the other one), or a Panhard bar's two ends on
// one point. By hand: the rows typed are the link's two ends, so the distance between them is 0 in
// either unit.
TEST_P(LinksOfNoLengthTest, EveryLinkOfNoLengthIsNamedAndLeavesNoFigureOfARunBefore) {
    struct Case {
        const char* example;
        int end;
        int to, from;  // grid rows; `to` alone for a bar's ends on the centre line (from 0)
        int side;
        const char* named;
        bool solidAxle;
    };
    const Case cases[] = {
        // Double A-arm: rows 1-3 the upper arm, 4-6 the lower arm, 7 and 8 the tie rod.
        {"Double A-Arm Front", 0, 3, 2, kRight, "Right Upper Control Arm", false},
        {"Double A-Arm Front", 0, 3, 2, kLeft, "Left Upper Control Arm", false},
        {"Double A-Arm Front", 0, 1, 3, kRight, "Right Upper Control Arm", false},
        {"Double A-Arm Front", 0, 4, 6, kRight, "Right Lower Control Arm", false},
        {"Double A-Arm Front", 0, 8, 7, kLeft, "Left Tie Rod", false},
        // The knuckle: row 1 the upper ball joint, 4 the lower one.
        {"Double A-Arm Front", 0, 1, 4, kRight, "Right Knuckle", false},
        // Strut: rows 1 and 2 the strut, 4-6 the lower arm.
        {"Strut Front", 0, 2, 1, kRight, "Right Strut", false},
        {"Strut Front", 0, 6, 5, kLeft, "Left Lower Control Arm", false},
        {"Strut Front", 0, 8, 7, kRight, "Right Tie Rod", false},
        {"Strut Front", 0, 2, 4, kLeft, "Left Knuckle", false},
        // Trailing arm: row 2 its pivot, 1 the hub at the half shaft's outer U-joint, 3 the half
        // shaft's inner U-joint, 4 and 6 the strut rod's ends.
        {"Trailing Arm Rear", 1, 2, 1, kRight, "Right Trailing Arm", false},
        {"Trailing Arm Rear", 1, 3, 1, kLeft, "Left Half Shaft", false},
        {"Trailing Arm Rear", 1, 6, 4, kRight, "Right Strut Rod", false},
        // Independent rear: row 1 the upper joint, 2 the upper arm's pivot, 4-6 the lower arm.
        {"Independent Rear", 1, 2, 1, kRight, "Right Upper Arm", false},
        {"Independent Rear", 1, 6, 5, kLeft, "Left Lower Arm", false},
        {"Independent Rear", 1, 1, 4, kRight, "Right Hub Carrier", false},
        // Solid axles: rows 2 and 3 the upper link, 5 and 6 the lower link, 7 the Panhard bar.
        {"Four-Link Rear", 1, 3, 2, kRight, "Right Upper Link", true},
        {"Four-Link Rear", 1, 6, 5, kLeft, "Left Lower Link", true},
        {"Four-Link Rear", 1, 7, 0, kRight, "Panhard Bar", true},
        {"Triangulated Four-Link Rear", 1, 5, 6, kRight, "Right Lower Link", true},
        {"Three-Link Watts Rear", 1, 3, 2, kRight, "Right Upper Link", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.example << ", row " << c.to << " as " << c.from << ": " << c.named);
        Show(c.example, c.end);
        // The shipped example's run: its wheel rates stand beside its spring rates.
        for (const int side : {kRight, kLeft}) ASSERT_NE(Cell(kWheelRateRow, Column(side) + 1), "");
        ASSERT_FALSE(F().Label11.Visible());

        if (c.from == 0) {
            TypeOnTheCentreLine(c.to);
        } else {
            TypeAsRow(c.to, c.from, c.side);
        }
        ExpectNoProblems();
        const std::string banner =
            std::string("No Length: ") + c.named + (c.solidAxle ? "\rResults Not Accurate" : "\rNo Results");
        EXPECT_TRUE(F().Label11.Visible());
        EXPECT_EQ(F().Label11.Caption(), banner);
        // No wheel rate of the run before: the gain motion binds or nothing is worked out.
        for (const int side : {kRight, kLeft}) EXPECT_EQ(Cell(kWheelRateRow, Column(side) + 1), "") << side;
        if (c.solidAxle) {
            // The link's own length and angle (rows 56 the upper link, 57 the lower, 58 the bar).
            const int row = c.from == 0 ? 58 : c.to <= 3 ? 56 : 57;
            const int col = c.from == 0 ? 2 : Column(c.side);
            EXPECT_EQ(Cell(row, col), "");
            EXPECT_EQ(Cell(row, col + 1), "");
        } else {
            for (const auto& [row, col] : FigureCells()) EXPECT_EQ(Cell(row, col), "") << row << ", " << col;
            EXPECT_EQ(Captions(), "");
            EXPECT_TRUE(F().Picture1.Drawing().Empty());
        }

        // A run the person asks for says the same, and no binding message.
        F().Command1[c.end == 1 ? 9 : 8].UserClick();
        ExpectNoProblems();
        EXPECT_EQ(F().Label11.Caption(), banner);
        app_.reset();
    }
}

// The parts a layout picked in Vehicle Specs brings (centre-link steering, a push rod and bell crank)
// and a Watts link's, typed of no length. The steering places the wheel's toe, as the tie rod does:
// the end can not be worked out. A push rod places only its bell crank, and a Watts link's axle is
// located at its centre pivot: the run goes on, and the figures they do not enter (the roll centre,
// and for the Watts link every figure) stay as worked. By hand: the rows typed are the part's ends.
TEST_P(LinksOfNoLengthTest, EveryPartOfALayoutOfNoLengthIsNamed) {
    constexpr int kSteeringField = 3, kSpringsField = 4;
    constexpr int kCentreLink = 1, kPushRod = 2;
    struct Row {
        int row;
        const char *out, *height, *depth;  // inches, on both sides
    };
    // The pitman and idler arms turn about upright axes beside the tie rods' inner ends; the bell
    // crank turns about a fore-and-aft axis over the lower arm's push rod mount.
    const std::vector<Row> centreLink = {{9, "15", "14", "0"}, {10, "15", "12", "0"}, {11, "14", "8.68", "6"}};
    const std::vector<Row> bellCrank = {
        {21, "12", "16", "-1"}, {22, "12", "16", "1"}, {23, "14", "18", ".5"}, {24, "14", "14", ".5"}};
    struct Case {
        const char* example;
        int end;
        int field, item;  // the Vehicle Specs list picked (-1 none) and its item
        const std::vector<Row>* rows;
        int to, from;  // grid rows; `to` alone for ends on the centre line (from 0)
        int side;
        const char* banner;
        bool worked;  // the end is worked out: the roll centre stays as it was
    };
    const Case cases[] = {
        {"Double A-Arm Front", 0, kSteeringField, kCentreLink, &centreLink, 10, 9, kLeft,
         "No Length: Pitman Arm\rNo Results", false},
        {"Double A-Arm Front", 0, kSteeringField, kCentreLink, &centreLink, 11, 10, kRight,
         "No Length: Idler Arm\rNo Results", false},
        {"Double A-Arm Front", 0, kSteeringField, kCentreLink, &centreLink, 11, 0, kRight,
         "No Length: Center Link\rNo Results", false},
        {"Double A-Arm Front", 0, kSpringsField, kPushRod, &bellCrank, 24, 16, kLeft, "No Length: Left Push Rod", true},
        // Rows 7 and 8 a Watts link's frame mount and its end on the propeller.
        {"Three-Link Watts Rear", 1, -1, 0, nullptr, 8, 7, kRight, "No Length: Right Watts Link", true},
        {"Three-Link Watts Rear", 1, -1, 0, nullptr, 8, 0, kRight, "No Length: Watts Propeller", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.example << ", row " << c.to << " as " << c.from << ": " << c.banner);
        Show(c.example, c.end);
        // A bell crank not yet typed is not worked: nothing binds.
        if (c.field >= 0) PickInVehicleSpecs(c.field, c.item);
        if (c.rows != nullptr) {
            for (const Row& r : *c.rows) {
                for (const int side : {kRight, kLeft}) {
                    TypeInGridCell(r.row, Column(side), Length(r.out));
                    TypeInGridCell(r.row, Column(side) + 1, Length(r.height));
                    TypeInGridCell(r.row, Column(side) + 2, Length(r.depth));
                }
            }
            F().Text3.Visible = false;
        }
        ExpectNoProblems();
        ASSERT_FALSE(F().Label11.Visible());
        std::vector<std::string> figures;
        for (const auto& [row, col] : FigureCells()) figures.push_back(Cell(row, col));
        const std::string heightCaption = F().Label10[4].Caption();
        ASSERT_NE(Cell(50, 2), "");

        if (c.from == 0) {
            TypeOnTheCentreLine(c.to);
        } else {
            TypeAsRow(c.to, c.from, c.side);
        }
        ExpectNoProblems();
        EXPECT_TRUE(F().Label11.Visible());
        EXPECT_EQ(F().Label11.Caption(), c.banner);
        if (!c.worked) {
            for (const auto& [row, col] : FigureCells()) EXPECT_EQ(Cell(row, col), "") << row << ", " << col;
            EXPECT_TRUE(F().Picture1.Drawing().Empty());
        } else if (c.rows == nullptr) {
            // A Watts link enters no figure.
            std::size_t i = 0;
            for (const auto& [row, col] : FigureCells()) EXPECT_EQ(Cell(row, col), figures[i++]) << row << ", " << col;
            EXPECT_EQ(F().Label10[4].Caption(), heightCaption);
        } else {
            EXPECT_EQ(F().Label10[4].Caption(), heightCaption);
        }
        app_.reset();
    }
}

// A suspension opened over one with a link of no length: while the message of its binding is up,
// the label over its drawing is its own ("Binding Occured"), none of the one before is left there.
TEST_P(LinksOfNoLengthTest, ASuspensionOpenedLeavesNoBannerOfTheOneBefore) {
    Show("Double A-Arm Front", 0);
    TypeAsRow(3, 2, kRight);
    ASSERT_EQ(F().Label11.Caption(), "No Length: Right Upper Control Arm\rNo Results");

    // The demonstration car of another program binds at its first analysis.
    const std::filesystem::path file = data_ / "3D-Data" / "Imports" / "CAR.200";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(std::filesystem::path(KV_FIXTURES_DIR) / "files" / "wishbone.200", file);
    host_.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
    host_.ExpectMessage("Save your changes", MsgAnswer::No);
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    std::string behind = "(not asked)";
    host_.ExpectMessage("'Binding' conditions", MsgAnswer::Ok,
                        [&] { behind = F().Label11.Visible() ? F().Label11.Caption() : ""; });
    F().mnuFile.UserClick();
    F().mnuImport.UserClick();
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Loaded());
    Choose(d.List1, "Imports");
    Choose(d.List2, "CAR.200");
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(behind, "Binding Occured\rResults Not Accurate");
    EXPECT_EQ(F().Label11.Caption(), "Binding Occured\rResults Not Accurate");
}

// Double A-Arm Front, its right upper arm's rearward pivot typed as its forward one: the front can not
// be worked out, and the rear shown next keeps nothing worked from the front's run before: no roll
// stiffness (a figure of both ends) nor its shares, no front ride frequency; the rear's own ride
// frequency stays, and the rear, whose links have lengths, has no warning.
TEST_P(LinksOfNoLengthTest, TheOtherEndShowsNothingWorkedFromAnEndOfNoLength) {
    constexpr int kRollStiffnessRows[] = {62, 63, 64};
    constexpr int kFrontFrequencyRow = 67, kRearFrequencyRow = 68;
    Show("Double A-Arm Front", 1);
    for (const int row : kRollStiffnessRows) ASSERT_NE(Cell(row, 2), "") << row;
    ASSERT_NE(Cell(kFrontFrequencyRow, 2), "");
    const std::string rearFrequency = Cell(kRearFrequencyRow, 2);
    ASSERT_NE(rearFrequency, "");

    F().Command1[8].UserClick();
    TypeAsRow(3, 2, kRight);
    ASSERT_EQ(F().Label11.Caption(), "No Length: Right Upper Control Arm\rNo Results");
    F().Command1[9].UserClick();
    ASSERT_EQ(M().session.CurrentEnd, 1);
    ExpectNoProblems();
    EXPECT_FALSE(F().Label11.Visible());
    for (const int row : kRollStiffnessRows) EXPECT_EQ(Cell(row, 2), "") << row;
    for (int col = 2; col <= 8; ++col) EXPECT_EQ(Cell(kFrontFrequencyRow, col), "") << col;
    EXPECT_EQ(Cell(kRearFrequencyRow, 2), rearFrequency);
}

// The main screen's data printed after the edit keeps no figure of the run before it: the wheel
// rates the last run worked out (the arm's pivots two cells from one point) are printed nowhere.
TEST_P(LinksOfNoLengthTest, ThePrintedMainScreenKeepsNoFigureOfTheRunBefore) {
    Show("Double A-Arm Front", 0);
    const int col = Column(kRight);
    TypeInGridCell(3, col, Cell(2, col));
    TypeInGridCell(3, col + 1, Cell(2, col + 1));
    F().Text3.Visible = false;
    ASSERT_FALSE(F().Label11.Visible());
    const std::string rates[] = {Cell(kWheelRateRow, Column(kRight) + 1), Cell(kWheelRateRow, Column(kLeft) + 1)};
    for (const std::string& rate : rates) ASSERT_NE(rate, "");
    TypeInGridCell(3, col + 2, Cell(2, col + 2));
    F().Text3.Visible = false;
    ASSERT_TRUE(F().Label11.Visible());
    for (const DrawOp& op : PrintMainScreenDataOnly()) {
        for (const std::string& rate : rates) EXPECT_NE(Trim(op.text), rate);
    }
}

// A graph or a report of an end with a link of no length finds no point it can work out: it says
// which link has no length, where it blamed the range ("Change the Start and End").
TEST_P(LinksOfNoLengthTest, AGraphOrReportOfALinkOfNoLengthNamesIt) {
    struct Case {
        const char* example;
        int end;
        int to, from;
        bool graph;
        const char* output;
        const char* named;
    };
    const Case cases[] = {
        {"Double A-Arm Front", 0, 3, 2, true, "Camber, deg", "Right Upper Control Arm"},
        {"Double A-Arm Front", 0, 3, 2, false, "Camber, deg", "Right Upper Control Arm"},
        {"Four-Link Rear", 1, 3, 2, true, "Anti-Squat, %", "Right Upper Link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.example << (c.graph ? ", graph" : ", report"));
        Show(c.example, c.end);
        TypeAsRow(c.to, c.from, kRight);
        host_.ExpectMessage(std::string("There is nothing to ") + (c.graph ? "graph" : "report") +
                                ": the suspension can not be worked out at any point, as the " + c.named +
                                " has no length: its two ends are typed at one point.  Type its ends apart on the "
                                "Main Screen and try again.",
                            MsgAnswer::Ok);
        MakeSweep(c.graph, kDive, Length("-1"), Length("1"), Length(".5"), {c.output}, kBothSides);
        ExpectNoProblems();
        EXPECT_NE(host_.Prompts().back().text.find(c.named), std::string::npos);
        app_.reset();
    }
}

// A graph of two suspensions, the one on screen made of no length after the graph was made: made
// again, it graphs the one filed and says which line has no figure and which link is why.
TEST_P(LinksOfNoLengthTest, AGraphOfTwoSuspensionsSaysWhichHasALinkOfNoLength) {
    Show("Double A-Arm Front", 0);
    M().history.HistoryFilePath[1] = (app_->DataFolderPath() / "3D-Data" / "EXAMPLES" / "Double A-Arm Front").string();
    M().history.HistoryGraphTitle[1] = "as filed";
    MakeSweep(true, kDive, Length("-1"), Length("1"), Length(".5"), {"Camber, deg"}, 0);
    FrmGraphx& graph = app_->Graphs().Form();
    ASSERT_TRUE(graph.Visible());
    graph.mnuAddLastTest.UserClick();
    ASSERT_EQ(M().graph.GraphGroupCount, 2);
    ExpectNoProblems();

    F().UserActivate();
    TypeAsRow(3, 2, kRight);
    host_.ExpectMessage(Trim(M().history.HistoryGraphTitle[0]) +
                            ", Camber Lt: no figure, as the Right Upper Control Arm has no length: its two ends are "
                            "typed at one point.\r\rType the ends of each apart on the Main Screen of that suspension "
                            "to graph it.",
                        MsgAnswer::Ok);
    graph.UserActivate();
    ExpectNoProblems();
    const Chart& plot = app_->Graphs().Window().Plot();
    ASSERT_EQ(plot.NumSets(), 2);
    EXPECT_EQ(FiguresOfLine(plot, 1), 0);
    EXPECT_EQ(FiguresOfLine(plot, 2), 5);
}

}  // namespace
}  // namespace kv::testing_program
