#pragma once
// The sweeps behind a graph: each graphed suspension is opened and swept on a private copy of the
// model, so that the suspension in the main window (its specs, its edits, its end) is never
// replaced by building a graph.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/file_links.h"
#include "model/figure_inputs.h"
#include "model/model.h"

namespace kv {

class Host;

// What one graphed suspension's sweep gave.
struct GroupSweep {
    bool fileFailed = false;  // the suspension's file could not be used
    std::int16_t points = 0;  // points per line (the sweep's count)
    std::int16_t lines = 0;   // lines filled
    // The condition texts (items 0 to 8) and the test comments of the suspension.
    BoundedArray<std::string, 0, 9> conditions;
    std::string comments;
    // The inputs the output graphed is worked from, and those the suspension leaves empty.
    FigureInputs neededInputs = kNoFigureInputs;
    FigureInputs emptyInputs = kNoFigureInputs;
    // The arms, links and tie rods of no length the sweep's runs found in the suspension (named as
    // the main screen names them): no point of it was worked out.
    std::vector<std::string> noLength;
};

class GraphSweepSource {
  public:
    virtual ~GraphSweepSource() = default;
    // Sweeps history slot `slot` (0: the suspension in memory; 1: the file at `path`) as `GraphSettings`
    // set up, writing the sweep's table, names, title, x-axis name and counts into `sweep`
    // (`SweepResultCount` -1 when the sweep failed).
    virtual GroupSweep SweepSlot(int slot, const std::string& path, SweepResults& sweep) = 0;
};

// The program's sweeps: the analysis runs over a copy of the model, which for the last suspension
// opens its file first.
class PrivateCopySweeps final : public GraphSweepSource {
  public:
    PrivateCopySweeps(Model& model, Host& host) : model_(model), host_(host) {}

    // Fills `ResultLabels` of the model it is given with the condition texts of its suspension
    // (the results window's conditions for a graph). Empty: no condition texts.
    std::function<void(Model&)> FormatConditionsText;
    // The current suspension's comments as the main window's comments box holds them (what its
    // working copy would hold). Empty: the comments the model holds.
    std::function<std::string()> CurrentComments;
    // The row kinds of a suspension type and lateral-link variant, as its row titles give them,
    // by which a graphed file in the other units is converted (FileRoutineLinks::RowKindsOf).
    // Empty: no row titles, and a file in the other units is refused.
    std::function<RowKindsRead(std::int16_t, std::int16_t)> RowKindsOf;
    // The end the graph was made for, on which every slot is swept. Empty: the end the main
    // window shows.
    std::function<std::int16_t()> GraphedEnd;

    GroupSweep SweepSlot(int slot, const std::string& path, SweepResults& sweep) override;

  private:
    Model& model_;
    Host& host_;
};

}  // namespace kv
