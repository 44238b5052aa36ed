#pragma once
// The calculators as the person uses them, over the shipped layout files: open the tool as its
// opener does, pick list items, type into boxes (each entry leaves its box, which checks and
// refreshes; a box that is off takes the text all the same), press "Use Calc Value".

#include <string>

#include "calc_menu_rig.h"
#include "model/preferences.h"

namespace kv::testing_calc {

struct CalculatorRig {
    explicit CalculatorRig(bool metric = false) : rig(KV_DATA_DIR) {
        if (metric) {
            m().prefs.Preferences[kPrefMetric] = 1;
            m().prefs.LengthFactor = kMetricLengthFactor;
            m().prefs.WeightFactor = kMetricWeightFactor;
            m().prefs.LengthUnitText = ", cm";
        }
    }
    Model& m() { return rig.m; }
    FrmCalcData& f() { return *rig.form; }
    void Open(std::int16_t mode) { rig.Open(mode); }
    void Pick(int row, int item) { f().Combo1[row].ListIndex = item; }
    void Type(int row, const std::string& text) {
        rig.menu->SelectInputText(row);
        f().CalcData[row].Text = text;
        rig.menu->CheckCalcInput(row);
    }
    std::string Result(int i = 0) { return f().CalcOutData[i].Caption(); }
    // Presses the action button; true when the window closed.
    bool Apply() {
        rig.menu->ApplyCalcMenu();
        return !f().Loaded();
    }

    CalcRig rig;
};

}  // namespace kv::testing_calc
