#include "files/unit_conversion.h"

#include "files/file_names.h"
#include "model/model.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "platform/host.h"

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

// A non-blank text times the factor, through the mask. A text that still holds what the last
// conversion the other way wrote there gets back the text that conversion replaced, so that a
// round trip gives every untouched cell its own text; `kept` then records this conversion.
void Scale(std::string& text, ConvertedCellText& kept, const Direction& d, double factor) {
    if (Trim(text).empty()) return;
    const bool back = kept.direction >= 0 && kept.direction != d.code && text == kept.written;
    std::string converted = back ? kept.replaced : Format(Val(text) * factor, d.mask);
    kept.replaced = std::move(text);
    kept.written = converted;
    kept.direction = d.code;
    text = std::move(converted);
}

// The point table of the current end, by the row kinds now loaded.
void ConvertCurrentEnd(Model& m, const Direction& d) {
    const std::int16_t end = m.session.CurrentEnd;
    auto cell = [&](int row, int col, double factor) {
        Scale(m.specs.PointSpecText(end, row, col), m.specs.ConvertedTexts.cells(end, row, col), d, factor);
    };
    for (int row = 0; row <= 51; ++row) {
        const std::int16_t kind = m.session.RowTitleKind[row + 1];
        if (kind == 1) {
            for (int col = 0; col <= 5; ++col) cell(row, col, d.length);
        } else if (kind == 3) {
            cell(row, 0, d.rate);
            cell(row, 3, d.rate);
        }
    }
}

// The suspension type and lateral-link variant filed for one end (its specs +16 and +18), so that
// the row titles loaded for that end are those of its own type.
void SelectEndType(Model& m, std::int16_t end) {
    const int base = m.specs.SpecSectionStart[2] + 30 * end;
    const double type = Val(m.specs.SpecText[base + 16]);
    const double subType = Val(m.specs.SpecText[base + 18]);
    m.session.SuspensionType = (type >= kTypeDoubleArm && type <= kTypeIndependentRear) ? CInt(type) : std::int16_t{0};
    m.session.SuspensionSubType = (subType >= -32768 && subType <= 32767) ? CInt(subType) : std::int16_t{0};
}

}  // namespace

void ConvertLengthText(std::string& text, ConvertedCellText& kept, std::int16_t direction) {
    const Direction d = DirectionOf(direction);
    Scale(text, kept, d, d.length);
}

void ConvertMotionInputs(Session& session, MotionConversions& kept, std::int16_t direction) {
    for (int i : {kDiveMotion, kSteerMotion}) {
        std::string text = NumText(session.MotionInputs[i]);
        ConvertLengthText(text, kept[static_cast<std::size_t>(i)], direction);
        session.MotionInputs[i] = Val(text);
    }
}

void ConvertFileUnits(FileContext& ctx, std::int16_t direction, const std::string& path) {
    Model& m = ctx.model;
    const Direction d = DirectionOf(direction);
    std::string folder;
    SplitFilePath(folder, path, m.specs.CurrentFileName, m.specs.CurrentCategory);
    ctx.host.MsgBox("This file:\r\r    " + m.specs.CurrentFileName + "\r\rWas saved with " + d.from +
                    " dimensions but the program is set to " + d.to +
                    " dimensions in the Preferences menu.  All the dimensions in this file will be converted to " +
                    d.to + ".");

    for (int n = 0; n <= 200; ++n) {
        ConvertedCellText& kept = m.specs.ConvertedTexts.specs[n];
        switch (m.specs.SpecUnitKind[n]) {
            case kUnitLength: Scale(m.specs.SpecText[n], kept, d, d.length); break;
            case kUnitWeight: Scale(m.specs.SpecText[n], kept, d, d.weight); break;
            case kUnitRate: Scale(m.specs.SpecText[n], kept, d, d.rate); break;
            default: break;
        }
    }

    const std::int16_t saved = m.session.CurrentEnd;
    const std::int16_t savedType = m.session.SuspensionType;
    const std::int16_t savedSubType = m.session.SuspensionSubType;
    ConvertCurrentEnd(m, d);
    m.session.CurrentEnd = static_cast<std::int16_t>(saved == 0 ? 1 : 0);
    SelectEndType(m, m.session.CurrentEnd);
    ctx.links.LoadRowTitles();
    ConvertCurrentEnd(m, d);
    m.session.CurrentEnd = saved;
    m.session.SuspensionType = savedType;
    m.session.SuspensionSubType = savedSubType;
    ctx.links.LoadRowTitles();
}

}  // namespace kv
