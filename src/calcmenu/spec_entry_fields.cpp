// The vehicle-specs window's fields as the calculators opened from it read them and give back
// their figures.

#include "calcmenu/calc_menu.h"
#include "calcmenu/spec_calculators.h"

namespace kv {

// With the VehicleSpecEntry hook set, the window's own reading decides; without it the text comes
// from spec section 2 at the field's offset, with an empty refusal.
HeldSpecEntry VehicleSpecEntry(CalcMenu& menu, int field) {
    if (menu.Hooks().VehicleSpecEntry) return menu.Hooks().VehicleSpecEntry(field);
    const Specs& s = menu.TheModel().specs;
    return {s.SpecText[s.SpecSectionStart[2] + field], std::string()};
}

void SayRefusedSpecEntries(CalcMenu& menu, std::initializer_list<int> fields, const std::string& leftOut) {
    std::string refusals;
    int count = 0;
    for (int field : fields) {
        const std::string refusal = VehicleSpecEntry(menu, field).refusal;
        if (refusal.empty()) continue;
        // The first refusal takes no separator and each later one a carriage return; count also
        // picks the singular or plural wording below.
        refusals += (count++ == 0 ? "" : "\r") + refusal;
    }
    // No field holds a refusal, so no note is queued.
    if (count == 0) return;
    const bool one = count == 1;
    menu.KeepOpeningNote(std::string(one ? "An entry on Vehicle Specs is refused there:"
                                         : "Entries on Vehicle Specs are refused there:") +
                         "\r\r" + refusals + "\r\rThis calculator leaves " + (one ? "it" : "them") +
                         " out: " + leftOut);
}

bool WriteVehicleSpecs(CalcMenu& menu, const std::vector<CalculatedSpec>& figures) {
    const CalcMenuHooks& hooks = menu.Hooks();
    // Without the TakeVehicleSpecs hook, each figure is written straight into spec section 2 and
    // nothing can refuse it.
    if (!hooks.TakeVehicleSpecs) {
        Specs& s = menu.TheModel().specs;
        for (const CalculatedSpec& figure : figures) s.SpecText[s.SpecSectionStart[2] + figure.field] = figure.text;
        return true;
    }
    const std::string refusal = hooks.TakeVehicleSpecs(figures);
    // An empty refusal text from the hook means every figure was taken.
    if (refusal.empty()) return true;
    menu.AppHost().MsgBox("Nothing is written to Vehicle Specs, which does not take this figure:\r\r" + refusal,
                          MsgButtons::OkOnly, MsgIcon::Exclamation);
    return false;
}

}  // namespace kv
