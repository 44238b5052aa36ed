// The stand-in logger's CSV file: its line of names and its rows, read by the program's steps for
// the lines of a logged file.

#include "logger/logged_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

// Each form a person may hold: the names offered, the rows read (each column's texts, row by row),
// and what is said, or why it is refused.
TEST(LoggedCsv, RowsAreReadByTheProgramsStepsAndARowOfAnotherCountIsRefused) {
    const std::string names = "Time,RF Shock,LR Shock\r\n";
    const std::vector<std::vector<std::string>> two = {{"0.0", "0.1"}, {"0.350", "0.360"}, {"-0.1", "-0.2"}};
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> columns;
        std::vector<std::vector<std::string>> texts;
        std::vector<std::string> notes{};
        std::string refused{};
    };
    const std::vector<std::string> columns = {"Time", "RF Shock", "LR Shock"};
    const Case cases[] = {
        {"as written", names + "0.0,0.350,-0.1\r\n0.1,0.360,-0.2\r\n", columns, two},
        // A byte-order mark and blank lines before the names, blank lines among the rows, CR CR LF.
        {"a byte-order mark, blank lines and CR CR LF",
         "\xEF\xBB\xBF\r\n \t\r\nTime,RF Shock,LR Shock\r\r\n0.0,0.350,-0.1\r\r\n\r\n0.1,0.360,-0.2\n\n", columns, two},
        // A closing line, read past and said.
        {"a closing line",
         names + "0.0,0.350,-0.1\r\n0.1,0.360,-0.2\r\nBest lap,27.7\r\n",
         columns,
         two,
         {"The file lap.csv ends with 1 line after its records, from line 4: \"Best lap,27.7\"; it was read past."}},
        // A last row cut short: the fields it lacks have no figure.
        {"a last row cut short",
         names + "0.0,0.350,-0.1\r\n0.1,0.360\r\n",
         columns,
         {{"0.0", "0.1"}, {"0.350", "0.360"}, {"-0.1", ""}}},
        // 0.350 written with a decimal comma: no column takes its neighbour's field.
        {"a decimal comma",
         names + "0.0,0.350,-0.1\r\n0.1,0,360,-0.2\r\n0.2,0.370,-0.3\r\n",
         {},
         {},
         {},
         "The row on line 3 of the file lap.csv holds 4 fields where its line of names holds 3."},
        {"a row cut short before another",
         names + "0.0,0.350\r\n0.1,0.360,-0.2\r\n",
         {},
         {},
         {},
         "The row on line 2 of the file lap.csv holds 2 fields where its line of names holds 3."},
        // Names are names whatever they hold.
        {"names with digits", "Time,4WD,3D\r\n0.0,1,2\r\n", {"Time", "4WD", "3D"}, {{"0.0"}, {"1"}, {"2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoggedCsv csv = ReadLoggedCsv("lap.csv", c.bytes);
        EXPECT_EQ(csv.refused, c.refused);
        if (!c.refused.empty()) continue;
        EXPECT_EQ(csv.names, c.columns);
        EXPECT_EQ(csv.texts, c.texts);
        EXPECT_EQ(csv.notes, c.notes);
    }
}

}  // namespace
}  // namespace kv
