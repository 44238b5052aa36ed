#pragma once
// The suspension type of an end (`SuspensionType`, the Val of the end's "SuspType:" spec): 0 double
// A-arm, 1 strut, 2 to 7 the solid axles located by links, 8 trailing arm, 9 independent rear; the
// index into the type list the grid offers. Stored and compared as the number; the tests below are
// the only definitions of the families.

#include <cstdint>

namespace kv {

inline constexpr std::int16_t kTypeDoubleArm = 0;
inline constexpr std::int16_t kTypeStrut = 1;
// The solid axles, each its own layout of links.
// Four links, the upper pair triangulated; no lateral locator.
inline constexpr std::int16_t kTypeFourLink = 2;
// Three links with the one upper link on the right: the left upper slot (82-84) holds the lateral link.
inline constexpr std::int16_t kTypeThreeLinkUpperRight = 3;
// Three links with the one upper link on the left: the right upper slot (72-74) holds the lateral link.
inline constexpr std::int16_t kTypeThreeLinkUpperLeft = 4;
// Four links and a lateral (Panhard) bar, points 100 and 101.
inline constexpr std::int16_t kTypeFourLinkPanhard = 5;
// Ladder bars and a lateral bar: each side's two links are one rigid bar.
inline constexpr std::int16_t kTypeLadderBarsPanhard = 6;
// Leaf springs and a lateral bar: the links stand for the springs.
inline constexpr std::int16_t kTypeLeafSpringsPanhard = 7;
inline constexpr std::int16_t kFirstSolidAxleType = kTypeFourLink;
inline constexpr std::int16_t kLastSolidAxleType = kTypeLeafSpringsPanhard;
inline constexpr std::int16_t kTypeTrailingArm = 8;
inline constexpr std::int16_t kTypeIndependentRear = 9;

// A solid axle placed by the link solver (types 2 to 7).
constexpr bool IsSolidAxle(int type) { return type >= kFirstSolidAxleType && type <= kLastSolidAxleType; }
// The two three-link axles (types 3 and 4), whose lateral link takes one side's upper-link slot.
constexpr bool IsThreeLink(int type) { return type == kTypeThreeLinkUpperRight || type == kTypeThreeLinkUpperLeft; }
// The axles with a separate lateral bar, points 100 and 101 (types 5 to 7).
constexpr bool HasLateralBar(int type) { return type >= kTypeFourLinkPanhard && type <= kTypeLeafSpringsPanhard; }
// The axles located sideways by a lateral link (types 3 to 7): the three-link axles' link in one
// side's upper slot, or the separate bar; only these have the "Lateral Link:" spec (its side, or a
// Watts link).
constexpr bool HasLateralLink(int type) { return IsThreeLink(type) || HasLateralBar(type); }
// Ladder bars and leaf springs (types 6 and 7): the upper link is derived from the lower one, not
// entered, and the links are drawn wide.
constexpr bool IsLadderOrLeaf(int type) { return type == kTypeLadderBarsPanhard || type == kTypeLeafSpringsPanhard; }
// An independent suspension solved point by point (types 0, 1, 8 and 9).
constexpr bool IsIndependent(int type) {
    return type == kTypeDoubleArm || type == kTypeStrut || type == kTypeTrailingArm || type == kTypeIndependentRear;
}

}  // namespace kv
