#include "files/unit_conversion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/analysis_run.h"
#include "analysis/calculated_rows.h"
#include "files/file_names.h"
#include "model/model.h"
#include "model/spec_tables.h"
#include "model/suspension_type.h"
#include "model/sweep_set_up.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/run_fault.h"
#include "platform/stepped_range.h"

namespace kv {

namespace {

// The lengths among the main window's motions.
constexpr int kDiveMotion = 0;
constexpr int kSteerMotion = 2;

struct Direction {
    std::int16_t code;  // 1 to metric, 0 to inches
    double length;
    double weight;
    double rate;
    const char* mask;
    const char* from;
    const char* to;
};

Direction DirectionOf(std::int16_t direction) {
    if (direction == 1) {
        return {1,        kInchesToCm,  1.0 / kPoundsPerKg, (1.0 / kInchesToCm) / kPoundsPerKg, kToMetricMask,
                "Inches", "Centimeters"};
    }
    return {0, 1.0 / kInchesToCm, kPoundsPerKg, kRateToInches, kToInchesMask, "Centimeters", "Inches"};
}

// `value` through the direction's mask, a whole number without the point the mask leaves after it
// ("19" for "19.", "0" for ".").
std::string MaskedText(double value, const Direction& d) {
    std::string text = Format(value, d.mask);
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text.empty() || text == "-") return std::string(1, '0');
    return text;
}

// A non-blank text times the factor, through the mask. A text that still holds what the last
// conversion the other way wrote there gets back the text that conversion replaced, so that a
// round trip gives every untouched cell its own text; `kept` then records this conversion.
void Scale(std::string& text, ConvertedCellText& kept, const Direction& d, double factor) {
    if (Trim(text).empty()) return;
    const bool back = kept.direction >= 0 && kept.direction != d.code && text == kept.written;
    std::string converted = back ? kept.replaced : MaskedText(Val(text) * factor, d);
    kept.replaced = std::move(text);
    kept.written = converted;
    kept.direction = d.code;
    text = std::move(converted);
}

// A whole-number spec of one end's block (0 when it holds no 16-bit number).
std::int16_t EndSpecInteger(const BoundedArray<std::string, 0, 250>& specText, std::int16_t end, int offset) {
    const double v = Val(specText[kEndBlockStart + kEndBlockSize * end + offset]);
    return (v >= -32768 && v <= 32767) ? CInt(v) : std::int16_t{0};
}

// The kinds of end `end` into `into`; false, with the problem, when they cannot be known.
bool ReadEndKinds(FileRoutineLinks& links, const BoundedArray<std::string, 0, 250>& specText, std::int16_t end,
                  EndRowKinds& into) {
    const std::int16_t type = EndSpecInteger(specText, end, kSpecSuspType);
    RowKindsRead read =
        links.RowKindsOf((type >= kTypeDoubleArm && type <= kTypeIndependentRear) ? type : std::int16_t{0},
                         EndSpecInteger(specText, end, kSpecLateralLink));
    if (!read.problem.empty()) {
        into.problem = std::move(read.problem);
        return false;
    }
    into.ends[static_cast<std::size_t>(end)] = read.kinds;
    return true;
}

// The rows an independent rear works out from others.
constexpr int kCalculatedRows[] = {2, 6};

// An independent rear's calculated rows among `rows`, once the rows they are worked out from are
// converted: a cell that the conversion gave back its own text keeps it; any other converted cell
// is written by the run's own rule from the converted rows, and its record keeps that text, so that
// the next run leaves the cell as the conversion wrote it and the way back finds it untouched.
void WriteCalculatedRows(Model& m, std::int16_t end, const std::vector<int>& rows, const Direction& d,
                         const BoundedArray2<bool, 0, 1, 0, 5>& given) {
    auto& cells = m.specs.PointSpecText;
    // The rule applied to a copy of rows 0 to 6 of the end.
    BoundedArray2<std::string, 0, 6, 0, 5> rule;
    for (int row = 0; row <= 6; ++row) {
        for (int col = 0; col <= 5; ++col) rule(row, col) = cells(end, row, col);
    }
    WriteIndependentRearRows([&](int row, int col) -> std::string& { return rule(row, col); },
                             [](auto&& statement) { SkipOnFault(statement); });
    for (int k = 0; k <= 1; ++k) {
        const int row = kCalculatedRows[k];
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) continue;
        for (int col = 0; col <= 5; ++col) {
            ConvertedCellText& kept = m.specs.ConvertedTexts.cells(end, row, col);
            if (given(k, col) || Trim(cells(end, row, col)).empty() || kept.direction != d.code) continue;
            cells(end, row, col) = rule(row, col);
            kept.written = rule(row, col);
        }
    }
}

// Rows `rows` of one end's point table, by that end's row kinds.
void ConvertEndPoints(FileContext& ctx, std::int16_t end, const std::vector<int>& rows, const Direction& d,
                      const RowKindTable& kinds) {
    Model& m = ctx.model;
    // The calculated rows' cells that the conversion gives back their own texts.
    BoundedArray2<bool, 0, 1, 0, 5> given;
    for (int k = 0; k <= 1; ++k) {
        for (int col = 0; col <= 5; ++col) {
            const ConvertedCellText& kept = m.specs.ConvertedTexts.cells(end, kCalculatedRows[k], col);
            given(k, col) = kept.direction >= 0 && kept.direction != d.code &&
                            m.specs.PointSpecText(end, kCalculatedRows[k], col) == kept.written;
        }
    }
    auto cell = [&](int row, int col, double factor) {
        Scale(m.specs.PointSpecText(end, row, col), m.specs.ConvertedTexts.cells(end, row, col), d, factor);
    };
    for (int row : rows) {
        const std::int16_t kind = kinds[row + 1];
        if (kind == 1) {
            for (int col = 0; col <= 5; ++col) cell(row, col, d.length);
        } else if (kind == 3) {
            cell(row, 0, d.rate);
            cell(row, 3, d.rate);
        }
    }
    if (EndSpecInteger(m.specs.SpecText, end, kSpecSuspType) == kTypeIndependentRear)
        WriteCalculatedRows(m, end, rows, d, given);
}

// Spec `n` by its unit kind.
void ConvertSpec(Model& m, int n, const Direction& d) {
    ConvertedCellText& kept = m.specs.ConvertedTexts.specs[n];
    switch (m.specs.SpecUnitKind[n]) {
        case kUnitLength: Scale(m.specs.SpecText[n], kept, d, d.length); break;
        case kUnitWeight: Scale(m.specs.SpecText[n], kept, d, d.weight); break;
        case kUnitRate: Scale(m.specs.SpecText[n], kept, d, d.rate); break;
        default: break;
    }
}

std::string ConversionText(const std::string& fileName, const Direction& d, ConversionCause cause) {
    const std::string preference =
        std::string(" dimensions but the program is set to ") + d.to + " dimensions in the Preferences menu.  ";
    switch (cause) {
        case ConversionCause::WorkingCopy:
            return "The Suspension:\r\r    " + fileName + "\r\rWas last shown with " + d.from + preference +
                   "All the dimensions of this Suspension will be converted to " + d.to + ".";
        case ConversionCause::Command:
            return "The Suspension:\r\r    " + fileName +
                   "\r\rAll the dimensions of this Suspension will be converted from " + d.from + " to " + d.to + ".";
        case ConversionCause::FileOpened: break;
    }
    return "This file:\r\r    " + fileName + "\r\rWas saved with " + d.from + preference +
           "All the dimensions in this file will be converted to " + d.to + ".";
}

void TellConversion(FileContext& ctx, const std::string& fileName, const Direction& d,
                    ConversionCause cause = ConversionCause::FileOpened) {
    ctx.host.MsgBox(ConversionText(fileName, d, cause));
}

}  // namespace

EndRowKinds RowKindsOfEnds(FileRoutineLinks& links, const BoundedArray<std::string, 0, 250>& specText) {
    EndRowKinds kinds;
    for (std::int16_t end = 0; end <= 1; ++end) {
        if (!ReadEndKinds(links, specText, end, kinds)) break;
    }
    return kinds;
}

EndRowKinds RowKindsOfEnd(FileRoutineLinks& links, const BoundedArray<std::string, 0, 250>& specText,
                          std::int16_t end) {
    EndRowKinds kinds;
    ReadEndKinds(links, specText, end == 1 ? 1 : 0, kinds);
    return kinds;
}

std::string UnknownRowsText(std::int16_t direction, const std::string& problem) {
    return std::string("The dimensions can NOT be converted to ") + DirectionOf(direction).to +
           ": the row titles that tell which of the points are lengths cannot be read.\r\r" + problem;
}

void ConvertLengthText(std::string& text, ConvertedCellText& kept, std::int16_t direction) {
    const Direction d = DirectionOf(direction);
    Scale(text, kept, d, d.length);
}

std::string ConvertedValueText(const std::string& text, std::int16_t unitKind, std::int16_t direction) {
    const Direction d = DirectionOf(direction);
    const double factor = unitKind == kUnitLength   ? d.length
                          : unitKind == kUnitWeight ? d.weight
                          : unitKind == kUnitRate   ? d.rate
                                                    : 0;
    if (factor == 0 || Trim(text).empty()) return text;
    return MaskedText(Val(text) * factor, d);
}

std::string ConvertedRollCentreLine(const std::string& line, std::int16_t direction) {
    const std::size_t colon = line.rfind(": ");
    if (colon == std::string::npos) return line;
    const std::string figure = Trim(line.substr(colon + 2));
    if (!HasLeadingNumber(figure)) return line;
    const double value = Val(figure) * DirectionOf(direction).length;
    return line.substr(0, colon + 2) + Format(value, AnalysisRun::MagnitudeFormatFor(value));
}

void ConvertMotionInputs(Session& session, MotionConversions& kept, std::int16_t direction) {
    for (int i : {kDiveMotion, kSteerMotion}) {
        std::string text = NumText(session.MotionInputs[i]);
        ConvertLengthText(text, kept[i], direction);
        session.MotionInputs[i] = Val(text);
    }
}

namespace {

// A typed length: converted by the rule of `ConvertLengthText`; a new text is written as its
// number's shortest form (".5", not ".500"), and the record keeps that form for the way back.
void ConvertTypedLength(std::string& text, ConvertedCellText& kept, std::int16_t direction) {
    const Direction d = DirectionOf(direction);
    const bool back = kept.direction >= 0 && kept.direction != d.code && text == kept.written;
    Scale(text, kept, d, d.length);
    if (back || Trim(text).empty()) return;
    text = NumText(Val(text));
    kept.written = text;
}

// Where the points of a range are as the sweep walks it (StepRange): their count, whether the last
// is the end, and which of them is 0 (-1: none).
struct RangePoints {
    std::int64_t count = 0;
    bool reachesEnd = false;
    std::int64_t zero = -1;
    bool operator==(const RangePoints&) const = default;
};

// Those of the range from `start` to `end` by `step`; nothing for a range that never ends.
std::optional<RangePoints> PointsOf(double start, double end, double step) {
    const SteppedRange r = StepRange(start, end, step);
    if (r.endless || r.count >= kSteppedRangeCap) return std::nullopt;
    RangePoints p{r.count, r.reachesEnd, -1};
    if (r.step != 0) {
        const double k = std::round(-r.start / r.step);
        if (k >= 0 && k < static_cast<double>(r.count) && r.At(static_cast<std::int64_t>(k)) == 0) {
            p.zero = static_cast<std::int64_t>(k);
        }
    }
    return p;
}

// One range of a kept set-up: its start, end and step converted each by the rule of
// ConvertTypedLength. Converted through the mask, the three may walk other points than the range
// typed (-5 to 5 by 1 cm would give -1.969 to 1.969 by .394: 10 points, not 11, none at 0); then
// the step becomes the converted start-to-end span over as many steps as before, and where that
// does not keep them either, the three are the exact conversions with the digits of a Single. The
// converted range so walks as many points, reaches its end as before, and is 0 where it was.
template <long long Last>
void ConvertSetUpRange(BoundedArray<std::string, 0, Last>& texts, BoundedArray<ConvertedCellText, 0, 11>& kept,
                       const SetUpRangeItems& range, std::int16_t direction) {
    const std::array<int, 3> items{range.start, range.end, range.step};
    const auto number = [&](int item) { return Val(Trim(texts[item])); };
    bool blank = false;
    for (int item : items) blank = blank || Trim(texts[item]).empty();
    const std::array<double, 3> typed{number(range.start), number(range.end), number(range.step)};
    const std::optional<RangePoints> before = PointsOf(typed[0], typed[1], typed[2]);
    for (int item : items) ConvertTypedLength(texts[item], kept[item], direction);
    if (blank || !before || before->count < 2) return;
    const auto keeps = [&](double start, double end, double step) { return PointsOf(start, end, step) == before; };
    if (keeps(number(range.start), number(range.end), number(range.step))) return;
    const auto write = [&](int item, std::string text) {
        kept[item].written = text;
        texts[item] = std::move(text);
    };
    if (before->reachesEnd) {
        const double span = number(range.end) - number(range.start);
        const std::string step = NumTextSingle(static_cast<float>(span / static_cast<double>(before->count - 1)));
        if (keeps(number(range.start), number(range.end), Val(step))) {
            write(range.step, step);
            return;
        }
    }
    const double factor = DirectionOf(direction).length;
    std::array<std::string, 3> exact;
    for (std::size_t i = 0; i < 3; ++i) exact[i] = NumTextSingle(static_cast<float>(typed[i] * factor));
    if (!keeps(Val(exact[0]), Val(exact[1]), Val(exact[2]))) return;
    for (std::size_t i = 0; i < 3; ++i) write(items[i], exact[i]);
}

// One kept set-up: the ranges of a primary and a secondary motion that is not Roll, and the held
// values of the motions that are not Roll.
template <long long Last>
void ConvertSweepSetUp(BoundedArray<std::string, 0, Last>& texts, BoundedArray<ConvertedCellText, 0, 11>& kept,
                       std::int16_t direction) {
    const SweepSetUpView setUp(texts);
    const std::vector<int> held = setUp.HeldMotions();
    if (setUp.PrimaryMotion() != kSweepMotionRoll) ConvertSetUpRange(texts, kept, kSetUpPrimaryRange, direction);
    if (setUp.HasSecondary() && setUp.SecondaryMotion() != kSweepMotionRoll) {
        ConvertSetUpRange(texts, kept, kSetUpSecondaryRange, direction);
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        const int item = kSetUpHolds[i];
        if (held[i] != kSweepMotionRoll) ConvertTypedLength(texts[item], kept[item], direction);
    }
}

}  // namespace

void ConvertKeptLengths(Model& m, std::int16_t direction) {
    // Set-ups stored before a fault may hold any text: what is not a motion's number converts
    // nothing.
    SweepResults& sw = m.sweep;
    SkipOnFault([&] { ConvertSweepSetUp(sw.GraphSettings, sw.GraphSettingsConversions, direction); });
    SkipOnFault([&] { ConvertSweepSetUp(sw.ReportSettings, sw.ReportSettingsConversions, direction); });
    for (int i = 0; i <= 1; ++i) {
        double& value = sw.HoldValues[i];
        // Not held, or held at an angle.
        if (!IsHeld(value) || sw.HoldLabels[i] == "Roll") continue;
        std::string text = NumText(value);
        ConvertLengthText(text, sw.HoldConversions[i], direction);
        value = Val(text);
    }
}

void ConvertKeptLengthsToUnitsInUse(Model& m) {
    const std::int16_t inUse = m.prefs.IsMetric() ? 1 : 0;
    const std::int16_t kept = m.session.KeptLengthUnits;
    if ((kept == 0 || kept == 1) && kept != inUse) {
        ConvertMotionInputs(m.session, m.specs.ConvertedTexts.motions, inUse);
        ConvertKeptLengths(m, inUse);
        ConvertLengthText(m.prefs.GainDive, m.prefs.GainDiveConversion, inUse);
    }
    m.session.KeptLengthUnits = inUse;
}

void ConvertSuspensionUnits(FileContext& ctx, std::int16_t direction, const EndRowKinds& kinds) {
    const Direction d = DirectionOf(direction);
    for (int n = 0; n <= 200; ++n) ConvertSpec(ctx.model, n, d);
    std::vector<int> rows;
    for (int row = 0; row <= 51; ++row) rows.push_back(row);
    for (std::int16_t end = 0; end <= 1; ++end) {
        ConvertEndPoints(ctx, end, rows, d, kinds.ends[static_cast<std::size_t>(end)]);
    }
}

void ConvertFileUnits(FileContext& ctx, std::int16_t direction, const std::string& path, const EndRowKinds& kinds,
                      ConversionCause cause) {
    Model& m = ctx.model;
    std::string folder;
    SplitFilePath(folder, path, m.specs.CurrentFileName, m.specs.CurrentCategory);
    TellConversion(ctx, m.specs.CurrentFileName, DirectionOf(direction), cause);
    ConvertSuspensionUnits(ctx, direction, kinds);
}

void ConvertFileUnitsUntold(FileContext& ctx, std::int16_t direction, const std::string& path,
                            const EndRowKinds& kinds) {
    Model& m = ctx.model;
    std::string folder;
    SplitFilePath(folder, path, m.specs.CurrentFileName, m.specs.CurrentCategory);
    ConvertSuspensionUnits(ctx, direction, kinds);
}

std::string FileConversionText(const std::string& fileName, std::int16_t direction, ConversionCause cause) {
    return ConversionText(fileName, DirectionOf(direction), cause);
}

void ConvertCopiedEndUnits(FileContext& ctx, std::int16_t direction, const std::string& fileName, std::int16_t end,
                           const CopiedCells& copied, const EndRowKinds& kinds) {
    const Direction d = DirectionOf(direction);
    TellConversion(ctx, fileName, d);
    for (int n : copied.specs) ConvertSpec(ctx.model, n, d);
    ConvertEndPoints(ctx, end, copied.rows, d, kinds.ends[end == 1 ? 1 : 0]);
}

}  // namespace kv
