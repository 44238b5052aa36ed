#include "files/unit_conversion.h"

#include <algorithm>

#include "analysis/calculated_rows.h"
#include "files/file_names.h"
#include "model/model.h"
#include "model/spec_tables.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// An end's lateral-link variant (its spec +18), which picks the row titles of a solid axle.
constexpr int kLateralLinkOffset = 18;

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
                         EndSpecInteger(specText, end, kLateralLinkOffset));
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

std::string ConversionText(const std::string& fileName, const Direction& d) {
    return "This file:\r\r    " + fileName + "\r\rWas saved with " + d.from + " dimensions but the program is set to " +
           d.to + " dimensions in the Preferences menu.  All the dimensions in this file will be converted to " + d.to +
           ".";
}

void TellConversion(FileContext& ctx, const std::string& fileName, const Direction& d) {
    ctx.host.MsgBox(ConversionText(fileName, d));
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
    return Format(Val(text) * factor, d.mask);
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

// The sweep motions' numbers: 1 roll, 2 dive, 3 steer.
constexpr int kRollSweep = 1;

// One kept set-up (elements 0 to 11, as the calculation menu stores its rows): the ranges of a
// primary and a secondary motion that is not Roll, and the held values of the motions swept by
// neither, in the order Roll, Dive, Steer (the second only without a secondary motion).
template <long long Last>
void ConvertSweepSetUp(BoundedArray<std::string, 0, Last>& setUp, std::array<ConvertedCellText, 12>& kept,
                       std::int16_t direction) {
    const auto convert = [&](int element) {
        ConvertTypedLength(setUp[element], kept[static_cast<std::size_t>(element)], direction);
    };
    const int primary = CInt(Val(setUp[2])) + 1;
    const int secondary = CInt(Val(setUp[6]));
    if (primary != kRollSweep) {
        for (int element = 3; element <= 5; ++element) convert(element);
    }
    if (secondary >= 1 && secondary != kRollSweep) {
        for (int element = 7; element <= 9; ++element) convert(element);
    }
    int element = 10;
    for (int motion = 1; motion <= 3 && element <= (secondary >= 1 ? 10 : 11); ++motion) {
        if (motion == primary || (secondary >= 1 && motion == secondary)) continue;
        if (motion != kRollSweep) convert(element);
        ++element;
    }
}

}  // namespace

void ConvertKeptLengths(Model& m, KeptLengthConversions& kept, std::int16_t direction) {
    // Set-ups stored before a fault may hold any text: what is not a motion's number converts
    // nothing.
    SkipOnFault([&] { ConvertSweepSetUp(m.sweep.GraphSettings, kept.graphSetUp, direction); });
    SkipOnFault([&] { ConvertSweepSetUp(m.sweep.ReportSettings, kept.reportSetUp, direction); });
    for (int i = 0; i <= 1; ++i) {
        double& value = m.sweep.HoldValues[i];
        // Not held (-998 or below), or held at an angle.
        if (value <= -998 || m.sweep.HoldLabels[i] == "Roll") continue;
        std::string text = NumText(value);
        ConvertLengthText(text, kept.holds[static_cast<std::size_t>(i)], direction);
        value = Val(text);
    }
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

void ConvertFileUnits(FileContext& ctx, std::int16_t direction, const std::string& path, const EndRowKinds& kinds) {
    Model& m = ctx.model;
    std::string folder;
    SplitFilePath(folder, path, m.specs.CurrentFileName, m.specs.CurrentCategory);
    TellConversion(ctx, m.specs.CurrentFileName, DirectionOf(direction));
    ConvertSuspensionUnits(ctx, direction, kinds);
}

void ConvertFileUnitsUntold(FileContext& ctx, std::int16_t direction, const std::string& path,
                            const EndRowKinds& kinds) {
    Model& m = ctx.model;
    std::string folder;
    SplitFilePath(folder, path, m.specs.CurrentFileName, m.specs.CurrentCategory);
    ConvertSuspensionUnits(ctx, direction, kinds);
}

std::string FileConversionText(const std::string& fileName, std::int16_t direction) {
    return ConversionText(fileName, DirectionOf(direction));
}

void ConvertCopiedEndUnits(FileContext& ctx, std::int16_t direction, const std::string& fileName, std::int16_t end,
                           const CopiedCells& copied, const EndRowKinds& kinds) {
    const Direction d = DirectionOf(direction);
    TellConversion(ctx, fileName, d);
    for (int n : copied.specs) ConvertSpec(ctx.model, n, d);
    ConvertEndPoints(ctx, end, copied.rows, d, kinds.ends[end == 1 ? 1 : 0]);
}

}  // namespace kv
