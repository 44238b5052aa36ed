#include "files/hand_off_file.h"

#include <algorithm>
#include <cmath>

#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {

// The most records a count asks for; more than any file within the read limit holds.
constexpr double kLargestCount = 1e9;

// Counts the line ends (CR LF, LF or CR) of bytes `from` to `to` into `line`.
void CountLines(const std::string& bytes, std::size_t from, std::size_t to, long& line) {
    for (std::size_t i = from; i < to && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
    }
}

}  // namespace

bool IsWideRecord(std::string_view record) {
    return static_cast<std::size_t>(std::count(record.begin(), record.end(), ',')) >= kWideRecordCommas;
}

std::size_t RecordFieldCount(std::string_view record) {
    return static_cast<std::size_t>(std::count(record.begin(), record.end(), ',')) + 1;
}

HandOffContent ReadHandOffContent(const std::string& bytes, std::size_t keep) {
    HandOffContent content;
    TextFileReader in(bytes);
    if (!in.LineInput(content.vehicle)) return content;
    std::string count;
    if (in.InputField(count)) {
        try {
            content.statedCount =
                static_cast<long>(std::min(std::floor(std::fabs(CDbl(Trim(count))) + 0.5), kLargestCount));
        } catch (const RunFault&) {
            content.statedCount = 0;
        }
    }
    // The data end where only blanks and line ends are left.
    const std::size_t lastData = bytes.find_last_not_of(" \t\r\n");
    const std::size_t dataEnd = lastData == std::string::npos ? 0 : lastData + 1;
    long line = 1;
    std::size_t counted = 0;
    std::string last;
    while (content.heldCount < content.statedCount && in.Position() < dataEnd) {
        CountLines(bytes, counted, in.Position(), line);
        counted = in.Position();
        last = in.LineInput();
        ++content.heldCount;
        if (content.records.size() < keep) content.records.push_back(HandOffRecord{line, last});
    }
    content.wide = content.heldCount > 0 && IsWideRecord(last);
    return content;
}

}  // namespace kv
