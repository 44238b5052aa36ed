#pragma once
// The vehicle-specs window on a scripted host with the shipped caption and list files and a
// temporary folder for the pick lists.
#include <string>
#include <vector>

#include "forms/frm_head.h"
#include "preferences_rig.h"
#include "specs/vehicle_specs_window.h"

namespace kv::testing_specs {

struct HeadRig {
    HeadRig() {
        // The first-use tips were seen.
        m.session.TipShown[kTipSuspensionToAnalyze] = 1;
        Specs& s = m.specs;
        s.SpecText[30] = "20";   // CG height
        s.SpecText[32] = "100";  // wheelbase
        s.SpecText[35] = "1";    // front anti-roll bar
        s.SpecText[46] = "0";
        s.SpecText[57] = "2";  // front and rear
        s.SpecText[65] = "0";  // no rear anti-roll bar
        s.SpecText[76] = "3";  // rear: 3 link, upper link right
        s.TestComments = "Test car";
    }

    VehicleSpecsLinks Links() {
        VehicleSpecsLinks l;
        l.ShowCalcMenu = [this] { calls.push_back("calc " + std::to_string(m.session.CalcMenuMode)); };
        l.SetMainComments = [this](const std::string& text) { calls.push_back("comments " + text); };
        l.ShowNewTest = [this] { calls.push_back("new test"); };
        return l;
    }

    void Open() { win.Open(); }
    // The person shows the field's tab and types into it, then leaves it.
    void ShowTabOf(Control& c) {
        Control* on = &c;
        while (on->Container() != &form.SSTab1) on = on->Container();
        form.SSTab1.UserSelectTab(form.SSTab1.PageOf(*on));
    }
    void Type(int field, const std::string& text) {
        TextBox& box = form.SpecData[field];
        ShowTabOf(box);
        box.UserFocus();
        box.UserEdit(text);
    }
    void Leave() { form.Command2[1].UserFocus(); }
    void Choose(int field, int position) {
        ComboBox& list = form.cmbSpecData[field];
        ShowTabOf(list);
        list.UserFocus();
        list.UserSelect(position);
    }

    TempFolder data;
    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;
    FrmHead form{host};
    std::vector<std::string> calls;
    VehicleSpecsWindow win{m, host, form, kShipped, data.path(), Links()};
};

}  // namespace kv::testing_specs
