/*
 * Maps a calculation-menu mode number to the CalcTool the menu runs for it. Each case fills the
 * struct either member by member or with a braced list in declaration order (SetUp, Refresh,
 * Action, ActionReady, RefreshWhenEmptied). Only the graph and report modes set
 * RefusalInExplanation. An unknown mode gets a default CalcTool with every member empty, so it
 * does nothing and its action button stays disabled.
 */
#include "calcmenu/calc_tools.h"

#include "calcmenu/animate_tool.h"
#include "calcmenu/calc_menu.h"
#include "calcmenu/calculator_tools.h"
#include "calcmenu/change_tools.h"
#include "calcmenu/spec_calculators.h"
#include "model/session.h"
#include "platform/conv.h"

namespace kv {

CalcTool CalcToolFor(std::int16_t mode) {
    CalcTool tool;
    switch (mode) {
        // Graph and report share one tool; they are the only modes whose refresh is a lambda and
        // the only ones with both a readiness check and refusals said in the explanation.
        case kCalcGraph:
        case kCalcReport:
            tool.SetUp = SweepToolSetUp;
            tool.Refresh = [](CalcMenu& menu) { menu.SweepSizesSection(); };
            tool.Action = SweepToolAction;
            tool.ActionReady = SweepToolReady;
            tool.RefreshWhenEmptied = true;
            tool.RefusalInExplanation = true;
            break;
        // In these braced lists the fourth element is an empty ActionReady, so the action can
        // always run, and a trailing true sets RefreshWhenEmptied.
        case kCalcShims: tool = {ShimToolSetUp, ShimToolRefresh, ShimToolAction, {}, true}; break;
        // With no fifth element, RefreshWhenEmptied stays false: an emptied box here is neither
        // checked nor refreshed.
        case kCalcMovePoints: tool = {MovePointsToolSetUp, MovePointsToolRefresh, MovePointsToolAction, {}}; break;
        case kCalcRideHeight:
            tool = {RideHeightToolSetUp, RideHeightToolRefresh, RideHeightToolAction, {}, true};
            break;
        case kCalcUpperArm: tool = {UpperArmToolSetUp, UpperArmToolRefresh, UpperArmToolAction, {}, true}; break;
        case kCalcStrut: tool = {StrutToolSetUp, StrutToolRefresh, StrutToolAction, {}, true}; break;
        // The optimiser keeps RefreshWhenEmptied false but, unlike the listed tools, gates its
        // action through OptimiserToolReady.
        case kCalcOptimise:
            tool.SetUp = OptimiserToolSetUp;
            tool.Refresh = OptimiserToolRefresh;
            tool.Action = OptimiserToolAction;
            tool.ActionReady = OptimiserToolReady;
            break;
        case kCalcCgHeight: tool = {CgHeightSetUp, CgHeightRefresh, CgHeightAction, {}, true}; break;
        case kCalcTireSize:
        // Both tire-size modes share one tool.
        case kCalcTireSize2: tool = {TireSizeSetUp, TireSizeRefresh, TireSizeAction, {}, true}; break;
        case kCalcCornerWeights: tool = {CornerWeightSetUp, CornerWeightRefresh, CornerWeightAction, {}, true}; break;
        case kCalcAnimate:
            tool.SetUp = AnimateToolSetUp;
            tool.Refresh = AnimateToolRefresh;
            tool.Action = AnimateToolAction;
            break;
        // The track map has no refresh section; only its set-up and action run.
        case kCalcTrackMap:
            tool.SetUp = TrackMapToolSetUp;
            tool.Action = TrackMapToolAction;
            break;
        case kCalcWheelOffsets:
        // Both wheel-offset modes share one tool.
        case kCalcWheelOffsets2: tool = {OffsetToolSetUp, OffsetToolRefresh, OffsetToolAction, {}, true}; break;
        case kCalcPitman: tool = {PitmanToolSetUp, PitmanToolRefresh, PitmanToolAction, {}, true}; break;
        // The anti-roll bar and spring tools have no set-up step.
        case kCalcAntiRollBar: tool = {{}, RollBarToolRefresh, RollBarToolAction, {}, true}; break;
        case kCalcSpring: tool = {{}, SpringToolRefresh, SpringToolAction, {}, true}; break;
        // Any other mode falls through to the empty tool built above.
        default: break;
    }
    return tool;
}

}  // namespace kv
