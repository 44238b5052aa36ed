#pragma once
// The suspension type of an end (`SuspensionType`, the Val of the end's "SuspType:" spec): 0 double
// A-arm, 1 strut, 2 to 7 the solid axles located by links (each its own layout of links, known by
// its number), 8 trailing arm, 9 independent rear. Stored and compared as the number; the tests
// below are the only definitions of the two families.

#include <cstdint>

namespace kv {

inline constexpr std::int16_t kTypeDoubleArm = 0;
inline constexpr std::int16_t kTypeStrut = 1;
inline constexpr std::int16_t kFirstSolidAxleType = 2;
inline constexpr std::int16_t kLastSolidAxleType = 7;
inline constexpr std::int16_t kTypeTrailingArm = 8;
inline constexpr std::int16_t kTypeIndependentRear = 9;

// A solid axle placed by the link solver (types 2 to 7).
constexpr bool IsSolidAxle(int type) { return type >= kFirstSolidAxleType && type <= kLastSolidAxleType; }
// An independent suspension solved point by point (types 0, 1, 8 and 9).
constexpr bool IsIndependent(int type) {
    return type == kTypeDoubleArm || type == kTypeStrut || type == kTypeTrailingArm || type == kTypeIndependentRear;
}

}  // namespace kv
