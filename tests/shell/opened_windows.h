#pragma once
// Windows with typed entries, opened in the whole program as a person opens them, for the tests
// that take such windows in turn.

#include "platform/tab_strip.h"
#include "shell/application.h"

namespace kv::testing_main {

// The tab of Vehicle Specs that holds `control` selected.
inline void SelectTabOf(FrmHead& head, Control& control) {
    Control* on = &control;
    while (on->Container() != &head.SSTab1) on = on->Container();
    head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*on));
}

// The CG-height calculator, opened by its Calc button in Vehicle Specs; nullptr when none opened.
inline FrmCalcData* OpenCgHeightCalculator(Application& app) {
    app.Main().mnuVehicle.UserClick();
    FrmHead& head = app.VehicleSpecsForm();
    SelectTabOf(head, head.ClcBttn[0]);
    head.ClcBttn[0].UserClick();
    return app.CalcMenuWindow();
}

// Preferences on the tab of the gains, their own specs chosen so that their boxes take entries.
inline FrmPref& OpenPreferencesGains(Application& app) {
    FrmPref& pref = app.PreferencesForm();
    app.Main().mnuPreferences.UserClick();
    pref.SSTab1.UserSelectTab(kPrefTabDefinitions);
    pref.Combo1[4].UserSelect(1);
    return pref;
}

// Graph Scales of a roll graph, opened by the graph window's "Set Scales" with autoscaling turned
// off so that its boxes take entries; nullptr when it did not open.
inline FrmGrphscal* OpenGraphScales(Application& app) {
    Model& m = app.TheModel();
    const char* settings[] = {" 0", " 2", " 1", "-3", "3", ".5", " 0", "", "", ""};
    for (int i = 0; i < 10; ++i) m.sweep.GraphSettings[i] = settings[i];
    m.sweep.GraphOutputsSelected[2] = 1;
    app.Graphs().ShowGraphWindow();
    app.Graphs().Form().Command3D1[15].UserClick();  // "Set Scales"
    FrmGrphscal& scales = app.Graphs().ScalesForm();
    if (!scales.Visible()) return nullptr;
    scales.Command1[2].UserClick();  // autoscaling off
    return &scales;
}

}  // namespace kv::testing_main
