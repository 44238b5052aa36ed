#include "files/foreign_import.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "platform/checked.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/quoted_text.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {

constexpr std::int16_t kPreviewMode = 2;
constexpr const char* kCommentEnd = "-9999";

// The front block of section 2 by its spec number 30 to 59, whatever end is current.
std::string& FrontSpec(Specs& sp, int number) { return sp.Spec(2, number - kEndBlockStart); }

void ClearPointTable(Specs& sp) {
    for (int end = 0; end <= 1; ++end) {
        for (int row = 0; row <= 51; ++row) {
            for (int col = 0; col <= 6; ++col) sp.PointSpecText(end, row, col).clear();
        }
    }
}

// Both formats hold one double A-arm end: the end the points go to becomes one, whatever type it
// had before, so that it is analysed as the file describes it.
void SetDoubleAArmEnd(Specs& sp, std::int16_t end) {
    sp.Spec(2, kEndBlockSize * end + kSpecSuspType) = "0";  // "Double A-Arm (Wishbone)"
    sp.Spec(2, kEndBlockSize * end + kSpecLateralLink) = "0";
}

// F(x): the mask of the estimated coordinates.
std::string F(double x) { return Format(x, "###.0"); }

// ---------------------------------------------------------------------------------------------
// Sibling files

struct SiblingLayout {
    int fieldsBefore;     // fields after the signature (kind 1: two integers, not kept)
    int dataLines;        // one value a line
    int droppedFields;    // read after the data lines and dropped
    const char* program;  // as the notice names it
};

constexpr SiblingLayout kTwoD{2, 44, 0, "Pivotane"};
constexpr SiblingLayout kOvalTrack{35, 64, 135, "Ovalder Vehicle"};

// Reads a sibling file into the scratch cells and `TestComments`. A file that ends before its
// last value changes neither and gives false.
bool ReadSiblingFile(Specs& sp, TextFileReader& file, std::int16_t kind) {
    const SiblingLayout& layout = kind == 1 ? kTwoD : kOvalTrack;
    BoundedArray<std::string, 0, 250> cell;
    bool whole = true;

    std::string dropped;
    for (int n = 1; n <= layout.fieldsBefore; ++n) {
        if (kind == 1) {
            whole = file.InputField(dropped) && whole;
        } else {
            whole = file.InputField(cell[74 + n]) && whole;
        }
    }
    int counter = 0;
    for (int line = 0; line < layout.dataLines; ++line) {
        switch (counter) {
            case 32: counter = 35; break;
            case 36: counter = 38; break;
            case 39: counter = 40; break;
            case 43: counter = 46; break;
            case 47: counter = 49; break;
            case 50: counter = 51; break;
            default: break;
        }
        whole = file.LineInput(cell[counter]) && whole;
        ++counter;
    }
    for (int n = 0; n < layout.droppedFields; ++n) whole = file.InputField(dropped) && whole;
    if (!whole) return false;
    sp.PreviewSpecText = std::move(cell);

    sp.TestComments.clear();
    std::string line;
    while (file.LineInput(line)) {
        if (line == kCommentEnd) break;
        sp.TestComments += line;
        if (file.AtEnd()) break;
        sp.TestComments += "\r\n";
    }
    return true;
}

// The side-dependent rows of a sibling import: the cells of the right (column 0) and left
// (column 3) value of each row, by kind.
struct SideRow {
    int row;
    int right[2];  // kind 1, kind 2
    int left[2];
};
constexpr SideRow kSideRows[] = {{30, {35, 40}, {46, 55}}, {36, {38, 46}, {49, 58}}};

void MapSiblingFile(Specs& sp, std::int16_t end, std::int16_t kind) {
    const auto& cell = sp.PreviewSpecText;
    const auto P = [&sp, end](int row, int col) -> std::string& { return sp.PointSpecText(end, row, col); };
    const auto V = [&cell](int n) { return Val(cell[n]); };

    ClearPointTable(sp);
    // The six points of each side: out and height.
    static constexpr int kColumns[4] = {0, 1, 3, 4};
    static constexpr int kRows[6] = {0, 1, 3, 4, 8, 9};
    for (int b = 0; b < 4; ++b) {
        for (int p = 0; p < 6; ++p) P(kRows[p], kColumns[b]) = cell[8 * b + p];
    }
    // Depths: none in the file; the points are spread front to back by estimate.
    for (int col : {2, 5}) {
        P(0, col) = "0";
        P(3, col) = "0";
        P(1, col) = "1";
        P(4, col) = "1";
    }
    for (int k = 0; k <= 1; ++k) {
        for (int col = 0; col <= 4; ++col) P(14 + k, col) = P(8 + k, col);
        P(14 + k, 2) = "0";
        P(14 + k, 5) = "0";
        for (int col = 0; col <= 5; ++col) P(2 + 3 * k, col) = P(1 + 3 * k, col);
        P(2 + 3 * k, 2) = "-1";
        P(2 + 3 * k, 5) = "-1";
    }
    const int k = kind == 1 ? 0 : 1;
    for (const SideRow& r : kSideRows) {
        P(r.row, 0) = cell[r.right[k]];
        P(r.row, 3) = cell[r.left[k]];
    }
    for (int col : {0, 3}) {
        P(34, col) = "80";
        P(35, col) = "8";
    }

    FrontSpec(sp, 32) = "105";
    FrontSpec(sp, 30) = "20";
    FrontSpec(sp, 31) = "70";
    for (int n = 33; n <= 41; ++n) FrontSpec(sp, n) = "0";
    FrontSpec(sp, 34) = "1";
    for (int n = 38; n <= 50; ++n) FrontSpec(sp, n).clear();

    if (kind == 1) {
        // The track from the spindle point and the wheel's offsets.
        SkipOnFault([&] { P(33, 0) = NumText(Checked(V(2) + V(40) + V(41) / 2 - V(42) + 0.5)); });
        SkipOnFault([&] { P(33, 3) = NumText(Checked(V(18) + V(51) + V(52) / 2 - V(53) + 0.5)); });
    } else {
        P(33, 0) = cell[51];
        P(33, 3) = cell[60];
        FrontSpec(sp, 30) = cell[87];
        FrontSpec(sp, 32) = cell[88];
        P(34, 0) = cell[100];
        P(34, 3) = cell[99];
        P(35, 0) = cell[101];
        P(35, 3) = cell[101];
        if (V(62) > 0) {
            FrontSpec(sp, 35) = "1";
            FrontSpec(sp, 36) = cell[62];
            P(24, 0) = F(V(63) / 2);
            P(24, 1) = P(3, 1);
            P(24, 3) = P(24, 0);
            P(24, 4) = P(3, 4);
        }
    }
    FrontSpec(sp, 40) = "0";
    FrontSpec(sp, 41) = "0";
    SetDoubleAArmEnd(sp, end);

    // Tie rods from the lower ball joint, by estimate.
    for (int side : {0, 3}) {
        P(6, side) = F(Val(P(3, side)) * 0.6);
        P(6, side + 1) = F(Val(P(4, side + 1)) + 2);
        P(6, side + 2) = "4";
        P(7, side) = F(Val(P(3, side)) - 0.5);
        P(7, side + 1) = F(Val(P(4, side + 1)) + 2);
        P(7, side + 2) = "5";
    }
}

// ---------------------------------------------------------------------------------------------
// ".200" files

// The values of a line, taken one by one: each ends at the first blank; what remains is trimmed.
class LineValues {
  public:
    explicit LineValues(std::string_view line) : rest_(Trim(line)) {}

    // The next value; empty (and nothing removed) when no blank is left. `after` gets the text
    // after the blank that ends the value, untrimmed (all that remains when there is none).
    std::string Take(std::string* after = nullptr) {
        const std::size_t blank = rest_.find(' ');
        if (blank == std::string::npos) {
            if (after != nullptr) *after = rest_;
            return {};
        }
        std::string value = Trim(std::string_view(rest_).substr(0, blank));
        std::string raw = rest_.substr(blank + 1);
        rest_ = Trim(raw);
        if (after != nullptr) *after = std::move(raw);
        return value;
    }
    const std::string& Rest() const { return rest_; }

  private:
    std::string rest_;
};

// The last line of a ".200" file that the import reads.
constexpr int kDot200LastLine = 25;

// Lines 2 onwards of a ".200" file; a line the file does not have is nothing.
class Dot200Lines {
  public:
    explicit Dot200Lines(const std::string& bytes) : file_(bytes) {
        std::string title;
        file_.LineInput(title);
    }
    std::optional<std::string> Next() {
        std::string line;
        if (!file_.LineInput(line)) return std::nullopt;
        return line;
    }

  private:
    TextFileReader file_;
};

// The values of each kind of ".200" line, as the import takes them; every one of them is a number
// (or left out) in a file of the format.

// A point line: out, depth, then the height, the text after the blank that ends the depth
// (untrimmed).
std::array<std::string, 3> PointLineValues(std::string_view line) {
    LineValues v(line);
    std::array<std::string, 3> values;
    values[0] = v.Take();
    values[1] = v.Take(&values[2]);
    return values;
}

// A steering-point line: left out, depth, height, then right out, depth, height.
std::array<std::string, 6> SteeringPointLineValues(std::string_view line) {
    LineValues v(line);
    std::array<std::string, 6> values;
    for (int k = 0; k < 5; ++k) values[static_cast<std::size_t>(k)] = v.Take();
    values[5] = v.Rest();
    return values;
}

// The wheel line after its unused first value: the left and the right side's row-36 value,
// row-39 value and tire radius.
std::array<std::string, 6> WheelLineValues(std::string_view line) {
    LineValues v(line);
    v.Take();
    std::array<std::string, 6> values;
    for (int k = 0; k < 5; ++k) values[static_cast<std::size_t>(k)] = v.Take();
    values[5] = v.Rest();
    return values;
}

// The vehicle line: wheelbase, CG height, front weight share (each ended by a blank).
std::array<std::string, 3> VehicleLineValues(std::string_view line) {
    LineValues v(line);
    std::array<std::string, 3> values;
    for (std::string& value : values) value = v.Take();
    return values;
}

// The lines of the file and their kinds.
constexpr int kWheelLine = 20;
constexpr int kVehicleLine = 21;
constexpr int kSteeringLine = 22;

// The values of line `number` (2 to 25) that are numbers in a file of the format.
std::vector<std::string> NumberValuesOfLine(int number, std::string_view line) {
    const auto all = [](const auto& values) { return std::vector<std::string>(values.begin(), values.end()); };
    if (number < kWheelLine) return all(PointLineValues(line));
    if (number == kWheelLine) return all(WheelLineValues(line));
    if (number == kVehicleLine) return all(VehicleLineValues(line));
    if (number == kSteeringLine) return {};
    // Lines 23 on: the steering points.
    return all(SteeringPointLineValues(line));
}

// Whether a value is what the format holds: a number, or nothing where the line leaves it out.
bool NumberOrNothing(std::string_view value) {
    if (IsBlankText(value)) return true;
    try {
        (void)CDbl(value);
        return true;
    } catch (const RunFault&) {
        return false;
    }
}

// A value as a message quotes it: a long one is cut.
std::string Quoted(std::string_view value) {
    constexpr std::size_t kLongest = 30;
    return "\"" + QuotedPart(Trim(value), kLongest) + "\"";
}

// A pair of point lines, left then right, into row `row`.
void PlacePointPair(Specs& sp, std::int16_t end, int row, Dot200Lines& lines) {
    const auto P = [&sp, end, row](int col) -> std::string& { return sp.PointSpecText(end, row, col); };
    if (const std::optional<std::string> left = lines.Next()) {
        const auto [out, depth, height] = PointLineValues(*left);
        P(3) = out;
        P(5) = depth;
        P(4) = height;
    }
    if (const std::optional<std::string> right = lines.Next()) {
        const auto [out, depth, height] = PointLineValues(*right);
        P(0) = Format(-Val(out), "####.000");
        P(2) = depth;
        P(1) = height;
    }
}

// A steering-point line (left out, depth, height, then right out, depth, height) into `row`.
void PlaceSteeringPoint(Specs& sp, std::int16_t end, int row, Dot200Lines& lines) {
    const std::optional<std::string> line = lines.Next();
    if (!line) return;
    const auto P = [&sp, end, row](int col) -> std::string& { return sp.PointSpecText(end, row, col); };
    const std::array<std::string, 6> v = SteeringPointLineValues(*line);
    P(3) = v[0];
    P(5) = v[1];
    P(4) = v[2];
    P(2) = v[4];
    P(1) = v[5];
    P(0) = Format(-Val(v[3]), "####0.###");
}

// The wheel line: an unused value, then the left and the right side's row-36 value, row-39 value
// and tire radius; the tire row gets the circumference.
void PlaceWheel(Specs& sp, std::int16_t end, Dot200Lines& lines) {
    const std::optional<std::string> line = lines.Next();
    if (!line) return;
    const auto P = [&sp, end](int row, int col) -> std::string& { return sp.PointSpecText(end, row, col); };
    const std::array<std::string, 6> v = WheelLineValues(*line);
    P(36, 3) = v[0];
    P(39, 3) = v[1];
    P(34, 3) = v[2];
    P(36, 0) = v[3];
    P(39, 0) = v[4];
    P(34, 0) = v[5];
    for (int col : {0, 3}) {
        SkipOnFault([&] { P(34, col) = Format(Checked(2 * 3.1416 * Val(P(34, col))), "##.00"); });
    }
}

}  // namespace

std::string SiblingImportNotice(std::int16_t kind) {
    const SiblingLayout& layout = kind == 1 ? kTwoD : kOvalTrack;
    std::string text = std::string("Several specs estimated because they were not available in this ") +
                       layout.program + " file, including:\r\r  -  All depth (front/back) measurements\r";
    if (kind == 1) text += "  -  Tire Circumference and Tread Width\r";
    text += "  -  Tie Rods and Steering\r  -  And others";
    return text;
}

std::string Dot200ValuesProblem(const std::string& bytes) {
    Dot200Lines lines(bytes);
    for (int number = 2; number <= kDot200LastLine; ++number) {
        const std::optional<std::string> line = lines.Next();
        if (!line) break;
        const std::string at = "Line " + std::to_string(number);
        if (number != kSteeringLine && IsBlankText(*line)) return at + " is blank where the file holds numbers.";
        for (const std::string& value : NumberValuesOfLine(number, *line)) {
            if (!NumberOrNothing(value)) return at + " holds " + Quoted(value) + " where the file holds a number.";
        }
    }
    return {};
}

std::int16_t ImportDot200File(Model& m, const std::string& bytes, std::int16_t openMode, std::string* refusal) {
    Specs& sp = m.specs;
    const std::int16_t end = m.session.CurrentEnd;
    {
        // Every line the import reads must be there before anything is taken from the file.
        Dot200Lines counter(bytes);
        for (int line = 2; line <= kDot200LastLine; ++line) {
            if (!counter.Next()) return kForeignCutShort;
        }
    }
    // And every value is what the format holds there.
    if (std::string problem = Dot200ValuesProblem(bytes); !problem.empty()) {
        if (refusal != nullptr) *refusal = std::move(problem);
        return kForeignUnfit;
    }
    Dot200Lines lines(bytes);
    {
        TextFileReader titleReader(bytes);
        std::string title;
        titleReader.LineInput(title);
        sp.TestComments = title + "\r\n";
    }
    if (openMode == kPreviewMode) return kForeignDot200;

    ClearPointTable(sp);
    sp.PointSpecText(end, 35, 0) = Format(7, "###.000");
    sp.PointSpecText(end, 35, 3) = Format(7, "###.000");
    for (int row : {4, 5, 3, 1, 2, 0, 6, 7, 33}) PlacePointPair(sp, end, row, lines);
    PlaceWheel(sp, end, lines);

    if (const std::optional<std::string> line = lines.Next()) {
        const std::array<std::string, 3> v = VehicleLineValues(*line);
        FrontSpec(sp, 32) = v[0];
        FrontSpec(sp, 30) = v[1];
        FrontSpec(sp, 31) = v[2];
    } else {
        for (int n : {32, 30, 31}) FrontSpec(sp, n).clear();
    }
    if (const std::optional<std::string> line = lines.Next()) {
        FrontSpec(sp, 33) = !line->empty() && line->front() == 'R' ? "0" : "1";
    } else {
        FrontSpec(sp, 33).clear();
    }
    for (int n = 35; n <= 41; ++n) FrontSpec(sp, n) = "0";
    FrontSpec(sp, 34) = "1";
    FrontSpec(sp, 38).clear();
    FrontSpec(sp, 39).clear();

    for (int row : {10, 8, 9}) PlaceSteeringPoint(sp, end, row, lines);
    SetDoubleAArmEnd(sp, end);
    return kForeignDot200;
}

std::int16_t ImportForeignFile(Model& m, Host& host, const ForeignFileRequest& request) {
    const std::string& first = request.firstLine;
    std::int16_t kind = 0;
    if (first.compare(0, 11, kTwoDSignature) == 0) {
        kind = 1;
    } else if (first.compare(0, 12, kOvalTrackSignature) == 0) {
        kind = 2;
    } else if (request.path.size() >= 4 && request.path.compare(request.path.size() - 4, 4, ".200") == 0) {
        return ImportDot200File(m, request.bytes, request.openMode, request.refusal);
    } else {
        return kForeignNotRecognised;
    }

    TextFileReader file(request.bytes);
    std::string signature;
    file.LineInput(signature);
    if (!ReadSiblingFile(m.specs, file, kind)) return kForeignCutShort;
    if (request.openMode == kPreviewMode) return kForeignSibling;
    MapSiblingFile(m.specs, m.session.CurrentEnd, kind);
    host.MsgBox(SiblingImportNotice(kind));
    return kForeignSibling;
}

}  // namespace kv
