#pragma once
// What the suspension drawing keeps from one call to the next: the linkage drawing's colour slots,
// signs and left-side record (written by the left-side call, read by the right-side call that
// follows it), the view set-up's extents and marker limits (written by the set-up call, read by
// the chassis call), and the axle-housing outline. Nothing here is ever reset while the program
// runs; a field keeps its last value until the routine that owns it writes it again.

#include <cstdint>

#include "kernel/line_2d.h"
#include "model/bounded_array.h"
#include "platform/color.h"

namespace kv {

// The linkage drawing's own fields.
struct LinkageDrawWork {
    // Colour numbers of the four slots of each side; a line drawn in a slot takes
    // QBColor(CInt(slot)). Each view's head fills them with the side colour or its dark partner
    // (the colour minus 8).
    double RightSlot1 = 0, RightSlot2 = 0, RightSlot3 = 0, RightSlot4 = 0;
    double LeftSlot1 = 0, LeftSlot2 = 0, LeftSlot3 = 0, LeftSlot4 = 0;
    // x multiplier of the left side's own lines and of the extension lines: front 1, side -1,
    // top 1.
    std::int16_t LeftSign = 0;
    // The colour chosen for the next line where a view picks it by a condition.
    Color LineColor = kBlack;
    // Picture positions kept by the left-side call. The pivots are the front view's only; the bar
    // mount of the front view holds P45's Z unsigned (the sign is applied when the bar is drawn).
    Point2D LeftUpperPivot;
    Point2D LeftLowerPivot;
    Point2D LeftTieRodInner;
    Point2D LeftBarMount;
    // An extension line: its far end before the x sign is applied (left clamped after drawing), a
    // copy of a first target for a connecting line, its start point (a point number of PointXYZ)
    // and its colour number.
    double ExtTargetX = 0, ExtTargetY = 0;
    double ExtCornerX = 0, ExtCornerY = 0;
    std::int16_t ExtFromPoint = 0;
    double ExtColor = 0;
};

// The view set-up's values, kept from the set-up call for the chassis call that follows it.
struct ViewSetupValues {
    std::int16_t DrawHalfWidth = 0;  // half the width the picture must show
    std::int16_t DrawHeight = 0;     // height, or fore-and-aft reach of a solid axle's top view
    double TopAxleFraction = 0;      // share of the picture height above y = 0 in the top view
    double DrawExtent = 0;           // the picture's scale width is 1.15 times this
    std::int16_t MirrorX = 0;        // 1 when the scale width was negated (seen from the rear)
    std::int16_t MirrorY = 0;        // 1 when the scale height was negated (top view from the rear)
    // Clamp lines of the roll-centre and instant-centre markers.
    double MarkerTop = 0, MarkerBottom = 0;
    double MarkerRight = 0, MarkerLeft = 0;
    // Pan offsets in scale units, from the scroll bars while zoomed.
    float ZoomPanX = 0, ZoomPanY = 0;
};

// The axle-housing outline in drawing units, measured from the housing centre: entries 0 to 59
// from the outline file (60 never used). A first x of 0 stands for an outline not loaded yet.
struct HousingOutline {
    BoundedArray<double, 0, 60> HousingOutlineX;
    BoundedArray<double, 0, 60> HousingOutlineY;
    // The metric preference when the outline was last loaded.
    std::int16_t HousingOutlineMetric = 0;
};

}  // namespace kv
