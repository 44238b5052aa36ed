#include "calcmenu/tool_figures.h"

#include <cmath>

#include "model/spec_tables.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

namespace {

// How many inch units one unit of the kind is worth in the units of `prefs` (1 in inch units).
double InchUnitsPerUnit(std::int16_t unitKind, const UserPreferences& prefs) {
    switch (unitKind) {
        case kUnitLength: return 1 / prefs.LengthFactor;
        case kUnitWeight: return prefs.WeightFactor;
        case kUnitRate: return prefs.LengthFactor * prefs.WeightFactor;
        default: return 1;
    }
}

// The figure in inch units to the units of `prefs`: a rate by the length factor, then the weight factor.
double FromInchUnits(double value, std::int16_t unitKind, const UserPreferences& prefs) {
    switch (unitKind) {
        case kUnitLength: return Checked(value * prefs.LengthFactor);
        case kUnitWeight: return Checked(value / prefs.WeightFactor);
        case kUnitRate: return Checked(value / prefs.LengthFactor / prefs.WeightFactor);
        default: return value;
    }
}

}  // namespace

std::string ToolFigureMask(const std::string& inchMask, std::int16_t unitKind, const UserPreferences& prefs) {
    const double worth = InchUnitsPerUnit(unitKind, prefs);
    if (!(worth > 1)) return inchMask;
    // The last digit of e more decimals is worth worth / 10^e of the inch mask's.
    const int more = static_cast<int>(std::ceil(std::log10(worth)));
    std::string mask = inchMask;
    const std::size_t point = mask.find('.');
    char digit = '#';
    if (point == std::string::npos) {
        mask += '.';
    } else if (mask.size() > point + 1 && mask.back() == '0') {
        digit = '0';
    }
    mask.append(static_cast<std::size_t>(more), digit);
    return mask;
}

std::string ToolFigureText(double value, std::int16_t unitKind, const std::string& inchMask,
                           const UserPreferences& prefs) {
    return Format(value, ToolFigureMask(inchMask, unitKind, prefs));
}

std::string ToolFigureFromInches(double inchValue, std::int16_t unitKind, const std::string& inchMask,
                                 const UserPreferences& prefs) {
    const std::string inchFigure = Format(inchValue, inchMask);
    if (InchUnitsPerUnit(unitKind, prefs) == 1) return inchFigure;
    return ToolFigureText(FromInchUnits(Val(inchFigure), unitKind, prefs), unitKind, inchMask, prefs);
}

}  // namespace kv
