#include "calcmenu/calc_tools.h"

#include "calcmenu/animate_tool.h"
#include "calcmenu/calc_menu.h"
#include "calcmenu/calculator_tools.h"
#include "calcmenu/spec_calculators.h"
#include "model/session.h"
#include "platform/conv.h"

namespace kv {

namespace {

// The strut tool's refresh: the moves of the strut top, when there are any, previewed on the side
// being adjusted.
void StrutRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    if (Val(f.CalcOutData[0].Caption()) == 0 && Val(f.CalcOutData[1].Caption()) == 0) {
        f.CalcOutData[0].Caption = "";
        f.CalcOutData[1].Caption = "";
    }
    menu.RunPreview(1);
}

}  // namespace

CalcTool CalcToolFor(std::int16_t mode) {
    CalcTool tool;
    switch (mode) {
        case kCalcGraph:
        case kCalcReport:
            tool.SetUp = SweepToolSetUp;
            tool.Refresh = [](CalcMenu& menu) { menu.SweepSizesSection(); };
            tool.Action = SweepToolAction;
            tool.ActionReady = SweepToolReady;
            break;
        case kCalcStrut: tool.Refresh = StrutRefresh; break;
        case kCalcCgHeight: tool = {CgHeightSetUp, CgHeightRefresh, CgHeightAction, {}, true}; break;
        case kCalcTireSize:
        case kCalcTireSize2: tool = {TireSizeSetUp, TireSizeRefresh, TireSizeAction, {}, true}; break;
        case kCalcCornerWeights: tool = {CornerWeightSetUp, CornerWeightRefresh, CornerWeightAction, {}, true}; break;
        case kCalcAnimate:
            tool.SetUp = AnimateToolSetUp;
            tool.Refresh = AnimateToolRefresh;
            tool.Action = AnimateToolAction;
            break;
        case kCalcTrackMap:
            tool.SetUp = TrackMapToolSetUp;
            tool.Action = TrackMapToolAction;
            break;
        case kCalcWheelOffsets:
        case kCalcWheelOffsets2: tool = {OffsetToolSetUp, OffsetToolRefresh, OffsetToolAction, {}, true}; break;
        case kCalcPitman: tool = {PitmanToolSetUp, PitmanToolRefresh, PitmanToolAction, {}, true}; break;
        case kCalcAntiRollBar: tool = {{}, RollBarToolRefresh, RollBarToolAction, {}, true}; break;
        case kCalcSpring: tool = {{}, SpringToolRefresh, SpringToolAction, {}, true}; break;
        default: break;
    }
    return tool;
}

}  // namespace kv
