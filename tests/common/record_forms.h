#pragma once
// The records a file in the data logger's hand-off form may hold after its vehicle line and count,
// one form a case, and what a reader of it does: nine fields, with one or two commas ending them, or
// ten to fourteen with only empty fields after the ninth, are read as nine; fifteen or sixteen as
// fifteen. Ten to fourteen with a figure after the ninth (the shipped lap less its last field among
// them), records all too short with no closing lines after them, and a last record cut short are
// of no form the logger writes: refused, naming the record's line and the fields it holds. The data
// logger's start and the animate tool's Browse take the same table.

#include <fstream>
#include <string>
#include <vector>

namespace kv::test {

struct RecordFormCase {
    std::string name;
    std::string count;    // line 2
    std::string records;  // the lines after it, each ended
    int width = 0;        // the fields each record is read by, 9 or 15; 0: refused
    std::string said;     // for a refusal, "@" standing for the file, without the closing words
};

// Sample 2 of the accepted cases: its engine speed as the animation shows it, by form.
inline const char* RecordFormEngineSpeed(int width) { return width == 15 ? "4600" : "4501"; }
// ... and its front steering channel and rear left shock, the same in both forms.
inline constexpr const char* kRecordFormSteering = "2";
inline constexpr const char* kRecordFormRearLeft = "-0.05";

inline std::vector<RecordFormCase> RecordFormCases() {
    const std::vector<std::string> narrow = {
        "0.00,123.5,4500.5,0.30,0.25,1.5,0.10,0.12,1",
        "0.05,123.49,4501.49,0.20,-0.15,2,0.08,-0.05,1",
        "0.10,-2.5,4502,-0.10,0.05,-1.25,-0.02,0.01,1",
    };
    const std::vector<std::string> wide = {
        "0.00,10.5,-3,0.25,-0.5,4500,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80",
        "0.05,12.5,-2.5,0.5,-0.25,4600,101.4,56,0.20,-0.15,2,0.08,-0.05,0,100",
        "0.10,14.5,-2,0.75,0,4700,102.6,57,-0.10,0.05,-1.25,-0.02,0.01,50,0",
    };
    // `record` cut to its first `fields` fields.
    const auto cut = [](const std::string& record, std::size_t fields) {
        std::size_t at = 0;
        for (std::size_t k = 0; k < fields; ++k) at = record.find(',', at) + 1;
        return record.substr(0, at - 1);
    };
    // The three `records`, each with `after` added; the last cut to `lastFields` fields when given.
    const auto lines = [&](const std::vector<std::string>& records, const std::string& after,
                           std::size_t lastFields = 0) {
        std::string text;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const bool cutShort = i + 1 == records.size() && lastFields > 0;
            text += (cutShort ? cut(records[i], lastFields) : records[i] + after) + "\r\n";
        }
        return text;
    };
    const std::string noForm = " where a record holds 9 or 15";
    std::vector<RecordFormCase> cases = {
        {"nine fields", "3", lines(narrow, ""), 9, ""},
        {"nine and a comma", "3", lines(narrow, ","), 9, ""},
        {"nine and two commas", "-3", lines(narrow, ",,"), 9, ""},
        {"fourteen, empty after the ninth", "3", lines(narrow, ",, ,,"), 9, ""},
        {"fifteen fields", "-3", lines(wide, ""), 15, ""},
        {"sixteen fields", "-3", lines(wide, ",0.5"), 15, ""},
    };
    // Ten to fourteen fields with a figure in the last.
    for (std::size_t fields = 10; fields <= 14; ++fields) {
        const std::string after = std::string(fields - 10, ',') + ",7";
        cases.push_back({std::to_string(fields) + " fields, a figure in the last", "3", lines(narrow, after), 0,
                         "The record on line 3 of the file @ holds " + std::to_string(fields) + " fields" + noForm});
    }
    // One to three records of eight fields, and nothing after them.
    for (std::size_t n = 1; n <= 3; ++n) {
        std::string records;
        for (std::size_t i = 0; i < n; ++i) records += cut(narrow[i], 8) + "\r\n";
        cases.push_back({std::to_string(n) + " records of eight fields", std::to_string(n), records, 0,
                         "The record on line 3 of the file @ holds 8 fields" + noForm});
    }
    cases.push_back({"a last narrow record cut short", "3", lines(narrow, "", 3), 0,
                     "The record on line 5 of the file @ holds 3 fields where the file's records hold 9"});
    cases.push_back({"a last wide record cut short, a closing line after it", "-3",
                     lines(wide, "", 8) + "Lap 1,Session 2\r\n", 0,
                     "The record on line 5 of the file @ holds 8 fields where the file's records hold 15"});
    // The shipped lap, its last field dropped from every record: fourteen fields.
    {
        std::ifstream in(std::string(KV_DATA_DIR) + "/Data Logger Files/track car lap.txt", std::ios::binary);
        std::string records;
        std::size_t n = 0;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            records += line.substr(0, line.rfind(',')) + "\r\n";
            ++n;
        }
        cases.push_back({"the shipped lap less its last field", std::to_string(n), records, 0,
                         "The record on line 3 of the file @ holds 14 fields" + noForm});
    }
    return cases;
}

}  // namespace kv::test
