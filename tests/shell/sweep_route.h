#pragma once
// A report or a graph made through the calculation menu, as the person makes one: Reports (or
// Graphs), the motion, its range typed, one output picked, Make Report (or Make Graph).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/conv.h"
#include "shell/application.h"

namespace kv::testing_program {

// Graphs (or Reports) -> `motion` from `start` to `end` by `step`, the one output `output`; Make Graph
// (or Make Report).
inline void MakeSweep(Application& app, bool graph, const std::string& motion, const char* start, const char* end,
                      const char* step, const std::string& output) {
    FrmMain& f = app.Main();
    (graph ? f.mnuGraph : f.mnuReports).UserClick();
    FrmCalcData* tool = app.CalcMenuWindow();
    ASSERT_NE(tool, nullptr);
    FrmCalcData& w = *tool;
    ComboBox& kind = w.Combo1[3];
    for (int i = 0; i < kind.ListCount(); ++i) {
        if (kind.List(i) == motion) kind.UserSelect(i);
    }
    ASSERT_EQ(kind.Text(), motion);
    const char* range[] = {start, end, step};
    for (int i = 0; i < 3; ++i) {
        w.CalcData[4 + i].UserFocus();
        w.CalcData[4 + i].UserEdit(range[i]);
    }
    w.Command3.UserFocus();
    for (int k = 0; k < w.List1.ListCount(); ++k) w.List1.SetSelected(k, w.List1.List(k) == output);
    ASSERT_EQ(w.List1.SelCount(), 1) << output;
    w.Command3.UserClick();
}

// The results window's figures of its first line (row r is point r - 1); the window is closed.
inline std::vector<std::string> ReportColumn(Application& app, int points) {
    std::vector<std::string> out;
    Grid& g = app.Results().Form().GrdOut;
    for (int r = 1; r <= points; ++r) out.push_back(Trim(g.TextMatrix(r, 1)));
    app.Results().Form().Unload();
    return out;
}

}  // namespace kv::testing_program
