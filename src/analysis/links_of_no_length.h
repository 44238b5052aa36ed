#pragma once
// Every part of an end that has a length, by suspension type (one table in the .cpp), and which of
// them have no length: their two ends are typed at one point, or nearer than a part can be (the one
// judgement, Kernel::PartHasLength). A part that places the wheel or the axle locates nothing when
// it has no length. An independent end then has no wheel to place and the run works out no figure of
// it; a solid axle's link solve cannot assemble the axle and binds at every step, and no figure is
// worked from the link: the solve and the instant centres take this judgement (kernel.h,
// AxleLinkHasLength), they judge no link of their own. A part that places neither (PlacesTheEnd)
// leaves every figure it does not enter as worked. Whatever it places, the main screen names the
// part, and a graph or report that finds nothing to show names a part that placed the end as the
// cause.
//
// An arm is a triangle (two pivots and a ball joint): it has no length where two of its corners are
// one point. Each part is judged on its points as typed: the end's point specs, in the units in use,
// each side in its own columns (a part across the car with one side's Out negated into the other's
// frame), after the type's rows worked out from others are written (an independent rear's second
// upper pivot, a trailing arm's pivot and tie rod, ladder bars' and leaf springs' upper links), so
// that a link that follows another is named through the one typed. Nothing the load adds to the
// tables (a rear's mirrored depth, a nudge, a stand-in point) takes part in it. A tie rod whose rows
// hold a blank cell is not an end's link (its steering is not entered), nor are the centre link's
// parts then; a Watts link's stand-in lateral link always has a length, and its own links and
// propeller are judged instead.
//
// A link whose rows hold a blank cell (an erased link, an end not filled in) reads as a point at 0
// and has no length all the same; it is not entered, and its empty cells say what is missing: the
// run goes on as for any input left empty, and the link is not named.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/spec_tables.h"

namespace kv {

// The links an end may have, each named as a person reads it in the grid.
enum class EndLink {
    UpperControlArm,  // double A-arm: the upper arm (its pivots and ball joint)
    LowerControlArm,  // double A-arm and strut: the lower arm
    Strut,            // strut: its top and bottom
    TrailingArm,      // trailing arm: the arm from its pivot to the hub and to the strut rod's outer end
    HalfShaft,        // trailing arm: the half shaft, between its U-joints (the inner one at the arm's pivot too)
    StrutRod,         // trailing arm: the strut rod, between its ends (the inner one at the arm's pivot too)
    UpperArm,         // independent rear: the upper arm, from its pivot to the hub carrier
    LowerArm,         // independent rear: the lower arm
    TieRod,           // the steering tie rod of the front, the tie rod of a rear
    ToeLink,          // independent rear: the toe link
    UpperLink,        // solid axle: the upper link of a side
    LowerLink,        // solid axle: the lower link of a side
    LateralLink,      // solid axle: the Panhard bar, or a three-link's lateral link (the whole axle's)
    Knuckle,          // double A-arm: between its ball joints; strut: from the strut's bottom to its ball joint
    HubCarrier,       // independent rear: between its upper and lower joints
    PitmanArm,        // centre-link steering: the pitman arm (its pivot axis and its end on the centre link)
    IdlerArm,         // centre-link steering: the idler arm
    CenterLink,       // centre-link steering: the centre link, between the two arms' ends
    PushRod,          // push rod and bell crank: the rod from its mount on the arm to the bell crank
    PullRod,          // pull rod and bell crank: the same rod, on the upper arm
    WattsLink,        // Watts link: a side's link, from its frame mount to its end on the propeller
    WattsPropeller,   // Watts link: the propeller, its centre pivot and its two ends
};

// Whether a part of no length leaves its end with no position: every part but those that place
// nothing a figure of the wheel or the axle is worked from. A Watts link's axle is located at the
// propeller's centre pivot, and a push or pull rod places only its bell crank: the run goes on and
// works out every figure they do not enter.
bool PlacesTheEnd(EndLink link);

// A link of the end that has no length.
struct LinkOfNoLength {
    std::int16_t side = 0;  // 1 right, 2 left; 0 for the axle's lateral link
    EndLink link = EndLink::UpperControlArm;
    // Every cell of the rows its ends are typed in holds a value: the person typed it so.
    bool entered = true;
    bool operator==(const LinkOfNoLength&) const = default;
};

// The grid's name of `link`: "Upper Control Arm", "Tie Rod", "Panhard Bar", "Pitman Arm", ...
const char* EndLinkName(EndLink link);
// The link with its side as the binding list names a place: "Right Upper Control Arm", "Left Tie
// Rod"; a part of the whole end without one: "Panhard Bar", "Center Link", "Watts Propeller".
std::string LinkOfNoLengthName(const LinkOfNoLength& link);

// What the main screen says of it: "No Length: Right Upper Control Arm", as a binding is said
// "Binding: Left Upper Control Arm".
std::string NoLengthWords(const LinkOfNoLength& link);

// What of an end's layout decides which parts it has, besides its type.
struct EndLayout {
    int type = 0;
    int subType = 0;  // the "Lateral Link:" spec: above 1 a Watts link
    // A cell of the end's tie-rod rows (with a centre link, its rows too) is blank: its steering is
    // not entered and none of its parts is judged.
    bool tieRodBlank = false;
    bool centreLink = false;  // centre-link steering
    int springKind = 0;       // 1 push rod and bell crank, 2 pull rod and bell crank, else 0

    bool operator==(const EndLayout&) const = default;
};

// The value of the end's point-spec cell (row, column) as the run reads it (Val of its text).
using TypedCell = std::function<double(int row, int column)>;

// The parts of end `end` laid out as `layout` that have no length, in the order they place the
// wheel (lower, upper, knuckle, tie rod, steering; a solid axle's lower, upper and lateral links),
// the right side's before the left's, then the parts that place no wheel (a push or pull rod, a
// Watts link). `cell`: the values of the end's point specs in `specs`, in the units whose length
// factor is `lengthFactor`.
std::vector<LinkOfNoLength> LinksOfNoLength(const Specs& specs, int end, const TypedCell& cell, double lengthFactor,
                                            const EndLayout& layout);
// Those of `links` that were entered: what the main screen names.
std::vector<LinkOfNoLength> EnteredLinks(const std::vector<LinkOfNoLength>& links);
// Those of `links` that were entered and leave the end with no position (PlacesTheEnd): what stops
// a run, spoils its results, and what a graph or report that finds nothing names.
std::vector<LinkOfNoLength> PlacingLinks(const std::vector<LinkOfNoLength>& links);

// Whether the solid axle link numbered `slot` as the link solver numbers them (1 and 2 the right
// lower and upper links, 3 and 4 the left ones, kAxleLateralBar the bar) has a length, of `type`'s
// axle whose links of no length are `noLength`: the upper slot that a three-link axle carries its
// lateral link in is that link (AxleLateralLink), and ladder bars' and leaf springs' upper links are
// their lower ones raised.
bool AxleLinkSlotHasLength(const std::vector<LinkOfNoLength>& noLength, int type, int slot);

// Why nothing is worked out from `names` (each as LinkOfNoLengthName gives it): "the Right Upper
// Control Arm has no length: its two ends are typed at one point", or for several "the Right Upper
// Control Arm and the Left Tie Rod have no length: the two ends of each are typed at one point".
std::string NoLengthReason(const std::vector<std::string>& names);

}  // namespace kv
