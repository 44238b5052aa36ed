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

// The lines of the file; nothing when it cannot be read, `missing` telling whether it is not there
// and `fault` why it could not be read.
std::optional<std::vector<std::string>> ReadEntries(const fs::path& path, bool& missing, std::string& fault) {
    missing = false;
    try {
        // A list of the person's own, in the data folder: not a file of the installation.
        TextFileReader in = TextFileReader::Open(path, kLargestInstallFileRead);
        std::vector<std::string> lines;
        std::string line;
        while (in.LineInput(line)) lines.push_back(line);
        return lines;
    } catch (const RunFault& failure) {
        // Not there, nor its folder: a store makes it, a fill tries to.
        missing = failure.code() == FaultCode::FileNotFound || failure.code() == FaultCode::PathNotFound;
        fault = failure.what();
        return std::nullopt;
    }
}

// Replaces the file with the lines; why it could not (the list is then as it was), or empty.
std::string WriteEntries(const fs::path& path, const std::vector<std::string>& lines) {
    try {
        TextFileWriter out(path);
        for (const std::string& line : lines) out.WriteLine(line);
        out.Commit();
    } catch (const RunFault& fault) {
        return fault.what();
    }
    return {};
}

// What a store that could not reach the list says.
std::string UnstoredText(const fs::path& path, const char* failed, const std::string& cause, OwnFile list) {
    std::string what(OwnFileOf(list).what);
    if (!what.empty()) what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
    return path.string() + " could not be " + failed + ": " + cause + ".\r\r" + what +
           " are as they were: what was typed is kept with the specs, but the list does not offer it.";
}

}  // namespace

fs::path PickListPath(const fs::path& folder, OwnFile list) { return OwnFilePath(folder, list); }

std::string UpdateSpecPickList(Model& m, ComboBox& list, int field, OwnFile name, std::int16_t mode,
                               const fs::path& folder) {
    std::string& cell = m.specs.Spec(2, field);
    const fs::path path = PickListPath(folder, name);
    bool missing = false;
    std::string fault;
    if (mode == kPickListFill) {
        const std::string value = cell;
        list.Clear();
        list.AddItem(value);
        const auto entries = ReadEntries(path, missing, fault);
        if (!entries) {
            if (missing) WriteEntries(path, {" "});
            return {};
        }
        for (const std::string& entry : *entries) {
            if (!Trim(entry).empty() && Upper(entry) != Upper(value)) list.AddItem(entry);
        }
        return {};
    }

    const std::string value = list.Text();
    cell = value;
    const auto entries = ReadEntries(path, missing, fault);
    if (!entries && !missing) return UnstoredText(path, "read", fault, name);
    std::vector<std::string> lines;
    if (entries) {
        lines.push_back(value);
        for (const std::string& entry : *entries) {
            if (Upper(entry) != Upper(value)) lines.push_back(entry);
        }
    } else if (!Trim(value).empty()) {
        lines.push_back(value);
    }
    fault = WriteEntries(path, lines);
    // A list that already held the value as its first entry loses nothing.
    if (fault.empty() || (entries && lines == *entries)) return {};
    return UnstoredText(path, "written", fault, name);
}

}  // namespace kv
