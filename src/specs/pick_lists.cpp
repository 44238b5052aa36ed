#include "specs/pick_lists.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The lines of the file; nothing when it cannot be read, `missing` telling whether it is not there.
std::optional<std::vector<std::string>> ReadEntries(const fs::path& path, bool& missing) {
    missing = false;
    try {
        // A list of the person's own, in the data folder: not a file of the installation.
        TextFileReader in = TextFileReader::Open(path, kLargestInstallFileRead);
        std::vector<std::string> lines;
        std::string line;
        while (in.LineInput(line)) lines.push_back(line);
        return lines;
    } catch (const RunFault& fault) {
        missing = fault.code() == FaultCode::FileNotFound;
        return std::nullopt;
    }
}

void WriteEntries(const fs::path& path, const std::vector<std::string>& lines) {
    try {
        TextFileWriter out(path);
        for (const std::string& line : lines) out.WriteLine(line);
        out.Commit();
    } catch (const RunFault&) {
        // a folder that cannot be written leaves the list as it was
    }
}

}  // namespace

fs::path PickListPath(const fs::path& folder, const std::string& name) { return folder / (name + ".dod"); }

void UpdateSpecPickList(Model& m, ComboBox& list, int field, const std::string& name, std::int16_t mode,
                        const fs::path& folder) {
    std::string& cell = m.specs.Spec(2, field);
    const fs::path path = PickListPath(folder, name);
    bool missing = false;
    if (mode == kPickListFill) {
        const std::string value = cell;
        list.Clear();
        list.AddItem(value);
        const auto entries = ReadEntries(path, missing);
        if (!entries) {
            if (missing) WriteEntries(path, {" "});
            return;
        }
        for (const std::string& entry : *entries) {
            if (!Trim(entry).empty() && Upper(entry) != Upper(value)) list.AddItem(entry);
        }
        return;
    }

    const std::string value = list.Text();
    cell = value;
    const auto entries = ReadEntries(path, missing);
    if (!entries && !missing) return;
    std::vector<std::string> lines;
    if (entries) {
        lines.push_back(value);
        for (const std::string& entry : *entries) {
            if (Upper(entry) != Upper(value)) lines.push_back(entry);
        }
    } else if (!Trim(value).empty()) {
        lines.push_back(value);
    }
    WriteEntries(path, lines);
}

}  // namespace kv
