#pragma once
// The changing tools on the shipped layouts, with a main grid whose side columns a test fills.

#include <memory>

#include "calc_menu_rig.h"
#include "forms/frm_main.h"

namespace kv::testing_calc {

struct ChangeRig {
    CalcRig rig{fs::path(KV_DATA_DIR)};
    std::unique_ptr<FrmMain> main = std::make_unique<FrmMain>(rig.host);

    ChangeRig() {
        Grid& g = main->Grid1;
        g.Rows = 60;
        g.Cols = 10;
        rig.mainGrid = &g;
    }
    Model& m() { return rig.m; }
    FrmCalcData& f() { return *rig.form; }
    CalcMenu& menu() { return *rig.menu; }
    Grid& grid() { return main->Grid1; }
    void Open(std::int16_t mode) { rig.Open(mode); }
};

}  // namespace kv::testing_calc
