#include "files/unit_conversion.h"

#include "files/file_names.h"
#include "model/model.h"
#include "model/spec_tables.h"
#include "model/suspension_type.h"
#include "model/sweep_set_up.h"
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
    if (text.empty() || text == "-") text = "0";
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

// Rows `rows` of one end's point table, by that end's row kinds.
void ConvertEndPoints(FileContext& ctx, std::int16_t end, const std::vector<int>& rows, const Direction& d,
                      const RowKindTable& kinds) {
    Model& m = ctx.model;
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

void TellConversion(FileContext& ctx, const std::string& fileName, const Direction& d) {
    ctx.host.MsgBox("This file:\r\r    " + fileName + "\r\rWas saved with " + d.from +
                    " dimensions but the program is set to " + d.to +
                    " dimensions in the Preferences menu.  All the dimensions in this file will be converted to " +
                    d.to + ".");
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

// One kept set-up: the ranges of a primary and a secondary motion that is not Roll, and the held
// values of the motions that are not Roll.
template <long long Last>
void ConvertSweepSetUp(BoundedArray<std::string, 0, Last>& texts, std::array<ConvertedCellText, kSetUpItems>& kept,
                       std::int16_t direction) {
    const SweepSetUpView setUp(texts);
    const auto convert = [&](int item) {
        ConvertTypedLength(texts[item], kept[static_cast<std::size_t>(item)], direction);
    };
    const auto convertRange = [&](const SetUpRangeItems& range) {
        for (int item : {range.start, range.end, range.step}) convert(item);
    };
    const std::vector<int> held = setUp.HeldMotions();
    if (setUp.PrimaryMotion() != kSweepMotionRoll) convertRange(kSetUpPrimaryRange);
    if (setUp.HasSecondary() && setUp.SecondaryMotion() != kSweepMotionRoll) convertRange(kSetUpSecondaryRange);
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i] != kSweepMotionRoll) convert(kSetUpHolds[i]);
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

void ConvertCopiedEndUnits(FileContext& ctx, std::int16_t direction, const std::string& fileName, std::int16_t end,
                           const CopiedCells& copied, const EndRowKinds& kinds) {
    const Direction d = DirectionOf(direction);
    TellConversion(ctx, fileName, d);
    for (int n : copied.specs) ConvertSpec(ctx.model, n, d);
    ConvertEndPoints(ctx, end, copied.rows, d, kinds.ends[end == 1 ? 1 : 0]);
}

}  // namespace kv
