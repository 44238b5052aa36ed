// The fields of a printed line of a table, on the recording printer at 10 points (100 twips a
// character, a blank 100 twips): where each field is printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/printed_line.h"
#include "platform/recording_printer.h"

namespace kv {
namespace {

struct Field {
    bool right;  // right-aligned at `at`, else left-aligned from it
    double at;
    std::string text;
};

// Where the texts of one line printed as `fields` start.
std::vector<double> Starts(const std::vector<Field>& fields) {
    RecordingPrinter printer;
    printer.FontSize = 10;
    PrintedLine line(printer);
    for (const Field& f : fields) {
        if (f.right) {
            line.Right(f.at, f.text);
        } else {
            line.Left(f.at, f.text);
        }
    }
    std::vector<double> starts;
    for (const DrawOp& op : printer.Pages().back().Ops()) {
        if (op.kind == DrawOpKind::Text) starts.push_back(op.x1);
    }
    return starts;
}

TEST(PrintedLineTest, AFigureStandsABlankApartFromItsNeighboursAndPushesTheRestAlong) {
    struct Case {
        const char* what;
        std::vector<Field> fields;
        std::vector<double> starts;
    };
    const Case cases[] = {
        {"figures apart as laid out",
         {{false, 0, "Output"}, {true, 1500, "12.5"}, {true, 2500, "-3.25"}},
         {0, 1100, 2000}},
        {"a right-aligned figure wider than its column",
         {{true, 1600, "1544.67"}, {true, 2500, "-152043.33"}, {true, 3400, "-153587.99"}},
         {900, 1700, 2800}},
        {"a left-aligned figure wider than its column",
         {{false, 0, "545480.213"}, {false, 900, "-545094.160"}, {false, 1800, ".5"}},
         {0, 1100, 2300}},
        {"a figure nearer than a blank to a text", {{false, 0, "Input (clc)"}, {true, 1450, "550"}}, {0, 1200}},
        {"texts nearer than a blank but clear of each other stay",
         {{false, 0, "Std Conds:"}, {false, 1040, "Camber:"}},
         {0, 1040}},
        {"texts over each other", {{false, 0, "Spring Angle"}, {false, 1000, "Output"}}, {0, 1300}},
        {"blanks are no field", {{false, 0, "12.5"}, {false, 420, " "}, {false, 450, "7"}}, {0, 420, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Starts(c.fields), c.starts);
    }
}

// A label of several lines (the results' condition labels): the whole label moves along as far as
// its line that would stand too near needs; lines that stand clear do not hold it back.
TEST(PrintedLineTest, AColumnOfLinesMovesAlongWhole) {
    RecordingPrinter printer;
    printer.FontSize = 10;
    std::vector<PrintedLine> rows;
    EXPECT_EQ(PlaceColumn(rows, printer, 0, {"Roll Center:", "Ht: -545480.21", "Left: 1.00"}), 0);
    // Its second line ends at 1400: the next label starts a blank after it, not at 1300.
    EXPECT_EQ(PlaceColumn(rows, printer, 1300, {"Hold:", "Dive 1.00"}), 1500);
    // A third whose lines all stand clear of the second's keeps its place.
    EXPECT_EQ(PlaceColumn(rows, printer, 2600, {"X", "Y", "Z"}), 2600);
}

}  // namespace
}  // namespace kv
