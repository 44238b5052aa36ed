#pragma once
// The layout of a graph or report set-up: what each of its twelve texts holds. The calculation
// menu shows item i in its input row i + 1 and keeps the texts in `SweepResults::GraphSettings` or
// `ReportSettings`; the sweep, the graph window and a switch of units read them by these names.
//
//   0        graph only: 1 for the roll-centre movement graph
//   1        side: 0 left, 1 right, anything else both sides
//   2        primary motion: 0 roll, 1 dive, 2 steer
//   3, 4, 5  the primary motion's start, end and step
//   6        secondary motion: 0 none, 1 roll, 2 dive, 3 steer
//   7, 8, 9  the secondary motion's start, end and step
//   10, 11   the values of the motions swept by neither, in the order Roll, Dive, Steer (item 11
//            only without a secondary motion)

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/conv.h"

namespace kv {

inline constexpr int kSetUpRcGraph = 0;
inline constexpr int kSetUpSide = 1;
inline constexpr int kSetUpPrimaryMotion = 2;
inline constexpr int kSetUpSecondaryMotion = 6;
inline constexpr int kSetUpItems = 12;

// The three items of one motion's range.
struct SetUpRangeItems {
    int start;
    int end;
    int step;
};
inline constexpr SetUpRangeItems kSetUpPrimaryRange{3, 4, 5};
inline constexpr SetUpRangeItems kSetUpSecondaryRange{7, 8, 9};
// The items of the held values, first and second.
inline constexpr std::array<int, 2> kSetUpHolds{10, 11};

// The calculation menu's input row that shows item `item`.
constexpr int SetUpRow(int item) { return item + 1; }

// The sweep's motions by number, as the secondary-motion item counts them.
inline constexpr int kSweepMotionRoll = 1;
inline constexpr int kSweepMotionDive = 2;
inline constexpr int kSweepMotionSteer = 3;

// The motions held by a set-up whose primary motion is `primary` (1 to 3) and secondary motion
// `secondary` (0 none, 1 to 3), in the order of its hold items: those swept by neither, Roll, Dive,
// Steer; one only with a secondary motion.
inline std::vector<int> SetUpHeldMotions(int primary, int secondary) {
    std::vector<int> held;
    for (int motion = kSweepMotionRoll; motion <= kSweepMotionSteer; ++motion) {
        if (motion == primary || (secondary >= 1 && motion == secondary)) continue;
        if (held.size() < (secondary >= 1 ? 1u : 2u)) held.push_back(motion);
    }
    return held;
}

// One set-up's texts by name. `Texts` is any array of the set-up's texts indexed from 0 (the
// model's `GraphSettings`, a copy of it); const or not.
template <class Texts>
class SweepSetUpView {
  public:
    explicit SweepSetUpView(Texts& texts) : texts_(texts) {}

    decltype(auto) Item(int item) const { return texts_[item]; }
    decltype(auto) Start(const SetUpRangeItems& range) const { return texts_[range.start]; }
    decltype(auto) End(const SetUpRangeItems& range) const { return texts_[range.end]; }
    decltype(auto) Step(const SetUpRangeItems& range) const { return texts_[range.step]; }
    decltype(auto) Hold(int which) const { return texts_[kSetUpHolds[static_cast<std::size_t>(which)]]; }

    // Item `item` as the sweep reads it: its trimmed text's number.
    double Number(int item) const { return Val(Trim(texts_[item])); }
    // The primary motion by number (1 roll, 2 dive, 3 steer) and the secondary one (0 none). A
    // number beyond the Integer range raises its RunFault.
    int PrimaryMotion() const { return CInt(Number(kSetUpPrimaryMotion)) + 1; }
    int SecondaryMotion() const { return CInt(Number(kSetUpSecondaryMotion)); }
    bool HasSecondary() const { return SecondaryMotion() >= 1; }
    bool RollCentreGraph() const { return Number(kSetUpRcGraph) == 1; }
    // The motions the hold items hold, first and (without a secondary motion) second.
    std::vector<int> HeldMotions() const { return SetUpHeldMotions(PrimaryMotion(), SecondaryMotion()); }

  private:
    Texts& texts_;
};

}  // namespace kv
