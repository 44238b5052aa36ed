#pragma once
// The links of no length of the end last loaded (links_of_no_length.h), judged once for each load.
//
// The judgement depends on the end's typed cells (after the type's rows worked out from others are
// written), its units and its layout (its type, its "Lateral Link:" spec, whether its steering is
// entered, its centre link and its springs), and the run changes none of them: a batch's later runs,
// which work on the tables of its first run (AnalysisRun::Loading), take the judgement made after
// the load instead of judging again. Every load forgets it; a run of another end or layout than the
// one judged judges afresh.

#include <array>
#include <vector>

#include "analysis/links_of_no_length.h"
#include "kernel/link_solver.h"
#include "model/point_tables.h"

namespace kv {

// What a judging finds: the links of no length, which of a solid axle's links, numbered 0 to
// kAxleLateralBar as AxleLinkSlotHasLength takes them, have a length, and which side's spring its
// push or pull rod places (AnalysisRun::SpringPlaced, by side): the steps ask at every step and side.
struct JudgedLinks {
    std::vector<LinkOfNoLength> noLength;
    std::array<bool, kAxleLateralBar + 1> axleSlotHasLength{};
    std::array<bool, kLeftSide + 1> springPlaced{true, true, true};
};

struct NoLengthMemo {
    bool valid = false;
    int end = 0;
    EndLayout layout;
    JudgedLinks links;
};

}  // namespace kv
