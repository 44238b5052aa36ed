#pragma once
// The program's shared data, in one object. Everything the windows and procedures share lives in
// one of these parts; a test makes a fresh Model to start from the program's start-up state.
// It is a few hundred kilobytes: make it with std::make_unique rather than on the stack.

#include "model/analysis_values.h"
#include "model/animation.h"
#include "model/graph_state.h"
#include "model/history.h"
#include "model/point_tables.h"
#include "model/preferences.h"
#include "model/session.h"
#include "model/spec_tables.h"
#include "model/sweep_results.h"

namespace kv {

struct Model {
    Specs specs;              // spec texts, point table as entered, the current file
    PointTables points;       // point tables, link lengths, motion, solve status, filed end values
    UserPreferences prefs;    // preferences, units, data folder, graph colours
    SweepResults sweep;       // result channels, sweep table, graph and report set-ups
    GraphState graph;         // graph window settings and data
    History history;          // history log
    Animation animation;      // animation samples, motion script, step flags, logged-data panel
    Session session;          // what the windows share: current end, modes, requests, grid tables
    AnalysisValues analysis;  // what the analysis run leaves for the drawing and the tools, and keeps
};

}  // namespace kv
