#pragma once
// A graph window over scripted sweeps: each slot's sweep gives the lines a test sets up.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "forms/frm_graphx.h"
#include "graphs/graph_window.h"
#include "model/model.h"
#include "model/no_crossing.h"
#include "platform/scripted_host.h"

namespace kv::test {

// In a scripted line's y values: a point at which the run failed (a NaN is one whose lines do not
// cross).
inline constexpr double kRunFailed = std::numeric_limits<double>::infinity();

struct ScriptedLine {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
};

struct ScriptedSweep {
    bool fileFailed = false;
    bool sweepFailed = false;
    std::vector<ScriptedLine> lines;
    std::string title = "Camber Rt vs Dive";
    std::string comments;
};

class ScriptedSweeps : public GraphSweepSource {
  public:
    ScriptedSweep slots[2];
    std::vector<int> calls;

    GroupSweep SweepSlot(int slot, const std::string&, SweepResults& sweep) override {
        calls.push_back(slot);
        const ScriptedSweep& s = slots[slot];
        GroupSweep out;
        out.fileFailed = s.fileFailed;
        if (s.fileFailed) return out;
        sweep.ClearGraphResults();
        sweep.GraphTitle = s.title;
        sweep.GraphXAxisName = "Dive";
        int points = 0;
        for (std::size_t k = 0; k < s.lines.size(); ++k) {
            const ScriptedLine& l = s.lines[k];
            sweep.GraphResultNames[2 * k] = l.name;
            for (std::size_t j = 0; j < l.y.size(); ++j) {
                sweep.GraphResultTable(j, 2 * k) = j < l.x.size() ? l.x[j] : static_cast<double>(j);
                // A NaN stands for a point at which the line's lines do not cross; kRunFailed for one
                // at which the run failed; every other number is a figure, however far.
                const double y = l.y[j];
                sweep.GraphResultTable(j, 2 * k + 1) = std::isnan(y)     ? NoCrossingCell()
                                                       : y == kRunFailed ? ResultCell::Failed()
                                                                         : ResultCell(y);
            }
            points = std::max(points, static_cast<int>(l.y.size()));
        }
        sweep.SweepResultCount = static_cast<std::int16_t>(s.sweepFailed ? -1 : points);
        out.points = static_cast<std::int16_t>(points);
        out.lines = static_cast<std::int16_t>(s.lines.size());
        out.conditions[0] = "Std Conds:";
        out.comments = s.comments;
        return out;
    }
};

// `count` lines of `points` points: line k is y = k + x / 10 over x = 0, 1, ...
inline std::vector<ScriptedLine> Lines(int count, int points, const std::string& name = "Camber Rt ") {
    std::vector<ScriptedLine> lines;
    for (int k = 0; k < count; ++k) {
        ScriptedLine l{name + std::to_string(k), {}, {}};
        for (int j = 0; j < points; ++j) {
            l.x.push_back(j);
            l.y.push_back(k + j / 10.0);
        }
        lines.push_back(l);
    }
    return lines;
}

struct GraphRig {
    std::unique_ptr<Model> owned = std::make_unique<Model>();
    Model& model = *owned;
    ScriptedHost host;
    FrmGraphx form{host};
    ScriptedSweeps sweeps;
    GraphWindow window{model, host, form, sweeps};

    GraphRig() {
        model.session.SuspensionLoaded = 1;
        for (int i = 0; i <= 40; ++i) model.session.TipShown[i] = 1;  // no first-use tips
        // One line, no secondary motion, dive -2 to 2 by 1.
        const char* items[] = {" 0", " 1", " 1", "-2", "2", "1", " 0", "", "", ""};
        for (int i = 0; i < 10; ++i) model.sweep.GraphSettings[i] = items[i];
        model.history.HistoryFilePath[1] = "/data/3D-Data/RACE/Last One.sus";
        model.history.HistoryGraphTitle[0] = "Current";
        model.history.HistoryGraphTitle[1] = "Last";
        window.Form_Load();
    }
    Chart& chart() { return window.Plot(); }
};

}  // namespace kv::test
