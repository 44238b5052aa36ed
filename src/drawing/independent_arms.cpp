// The arms of the independent suspensions, the last stage of every side's linkage drawing.
#include "drawing/suspension_drawing.h"
#include "model/model.h"
#include "model/suspension_type.h"

namespace kv {

// Draws the side's arm members in the width and style in effect (every view leaves them at width 1
// and solid): the upper arm P43-P4 and P43-P5, the lower arm P41-P1 (P42-P1 for the independent
// rear) and P41-P2, and the tie rod P42-P3, each for the types that have it, in the side's colour
// slots. The solid axles (types 2 to 7) have no arms here, nor has a side whose solve bound.
void SuspensionDrawing::DrawIndependentArms(const LinkageCall& call) {
    const std::int16_t type = SuspensionType();
    if (IsSolidAxle(type) || !Placed(call.Side)) return;

    const bool right = call.Side == kRightSide;
    const double sign = right ? call.RightSign : work_.LeftSign;
    const double colour = right ? call.RightColorOut : call.LeftColorOut;
    const double slot1 = right ? work_.RightSlot1 : work_.LeftSlot1;
    const double slot2 = right ? work_.RightSlot2 : work_.LeftSlot2;
    const double slot3 = right ? work_.RightSlot3 : work_.LeftSlot3;
    const double slot4 = right ? work_.RightSlot4 : work_.LeftSlot4;

    if (type == kTypeDoubleArm || type == kTypeTrailingArm) SideLine(43, 4, sign, slot1);
    if (type == kTypeDoubleArm || type == kTypeTrailingArm || type == kTypeIndependentRear)
        SideLine(43, 5, sign, colour);
    if (type == kTypeIndependentRear) {
        SideLine(42, 1, sign, slot2);
    } else if (type == kTypeDoubleArm || type == kTypeStrut || type == kTypeTrailingArm) {
        SideLine(41, 1, sign, slot2);
    }
    if (IsIndependent(type)) SideLine(41, 2, sign, slot3);
    if (type == kTypeDoubleArm || type == kTypeStrut) SideLine(42, 3, sign, slot4);
}

}  // namespace kv
