#include "analysis/links_of_no_length.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "analysis/side_input_rows.h"
#include "kernel/kernel.h"
#include "kernel/link_solver.h"
#include "model/conventions.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

namespace {

// A link of a side and the pairs of its points (in the side tables) that must lie apart.
struct SideLink {
    EndLink link;
    std::initializer_list<std::pair<int, int>> ends;
};

// The points the run loads for an independent end: 1 and 2 the lower arm's rearward and forward
// pivots, 21 the lower ball joint; 4 and 5 the upper arm's rearward and forward pivots (a strut's
// top in 4), 23 the upper ball joint (a strut's bottom); 3 and 22 the tie rod's inner and outer ends.
// A trailing arm's pivot is in 5 and again in 2 and 3, its half shaft's inner U-joint in 4 and outer
// one (at the hub) in 23, its strut rod's inner pivot in 1 and outer end in 21; an independent rear's
// upper arm pivot is in 5 and its second one, worked out along the lower arm's pivots, in 4.
const SideLink kDoubleArm[] = {
    {EndLink::LowerControlArm, {{2, 1}, {2, 21}, {1, 21}}},
    {EndLink::UpperControlArm, {{5, 4}, {5, 23}, {4, 23}}},
    {EndLink::TieRod, {{3, 22}}},
};
const SideLink kStrut[] = {
    {EndLink::LowerControlArm, {{2, 1}, {2, 21}, {1, 21}}},
    {EndLink::Strut, {{4, 23}}},
    {EndLink::TieRod, {{3, 22}}},
};
const SideLink kTrailingArm[] = {
    {EndLink::StrutRod, {{1, 21}, {1, 2}}},
    {EndLink::TrailingArm, {{5, 23}, {2, 21}, {23, 21}}},
    {EndLink::HalfShaft, {{4, 23}, {4, 5}}},
    {EndLink::TieRod, {{3, 22}}},
};
// The second upper pivot lies as far from the first as the lower arm's pivots lie apart: it follows
// the lower arm, which is named for it.
const SideLink kIndependentRear[] = {
    {EndLink::LowerArm, {{2, 1}, {2, 21}, {1, 21}}},
    {EndLink::UpperArm, {{5, 23}, {4, 23}}},
    {EndLink::ToeLink, {{3, 22}}},
};

// Whether every cell of the rows that hold `points` of side `side` (1 right, 2 left) of end `end`
// holds a value.
bool Entered(const Specs& specs, int end, bool strut, int side, std::initializer_list<int> points) {
    const int first = side == kLeftSide ? 3 : 0;
    for (const int point : points) {
        const int row = SpecRowOfSidePoint(strut, point);
        if (row < 0) continue;
        for (int c = first; c < first + 3; ++c) {
            if (IsBlankText(specs.PointSpecText(end, row, c))) return false;
        }
    }
    return true;
}

template <std::size_t N>
void JudgeSides(const Specs& specs, int end, const PointTables& points, const SideLink (&links)[N], bool strut,
                bool tieRodBlank, std::vector<LinkOfNoLength>& out) {
    for (const SideLink& l : links) {
        const bool tieRod = l.link == EndLink::TieRod || l.link == EndLink::ToeLink;
        if (tieRod && tieRodBlank) continue;
        for (int side = kRightSide; side <= kLeftSide; ++side) {
            const PointTable& t = side == kRightSide ? points.RightPointXYZ : points.LeftPointXYZ;
            for (const auto& [a, b] : l.ends) {
                if (Kernel::LinkHasLength(t, a, b)) continue;
                // The link is entered when all of its corners are.
                bool entered = true;
                for (const auto& [c, d] : l.ends) entered = entered && Entered(specs, end, strut, side, {c, d});
                out.push_back({static_cast<std::int16_t>(side), l.link, entered});
                break;
            }
        }
    }
}

// A solid axle's links: the lower link 2-1 and the upper link 5-4 of each side (the axle end in 1
// and 4), and the lateral link between point 3 of the right table and point 3 of the left one,
// mirrored into the right table's frame. A three-link axle has one upper link (type 3 the right's,
// type 4 the left's) and carries its lateral link in the other side's upper slot; ladder bars and
// leaf springs have their upper links made from the lower ones; a Watts link's lateral link is a
// stand-in with a length of its own.
void JudgeAxle(const Specs& specs, int end, const PointTables& points, int type, int subType,
               std::vector<LinkOfNoLength>& out) {
    const PointTable& R = points.RightPointXYZ;
    const PointTable& L = points.LeftPointXYZ;
    auto judge = [&](int side, EndLink link, int a, int b) {
        const PointTable& t = side == kRightSide ? R : L;
        if (Kernel::LinkHasLength(t, a, b)) return;
        out.push_back({static_cast<std::int16_t>(side), link, Entered(specs, end, false, side, {a, b})});
    };
    for (int side = kRightSide; side <= kLeftSide; ++side) judge(side, EndLink::LowerLink, 2, 1);
    if (!IsLadderOrLeaf(type)) {
        for (int side = kRightSide; side <= kLeftSide; ++side) {
            if (type == kTypeThreeLinkUpperRight && side == kLeftSide) continue;
            if (type == kTypeThreeLinkUpperLeft && side == kRightSide) continue;
            judge(side, EndLink::UpperLink, 5, 4);
        }
    }
    const bool watts = subType > 1;
    if (HasLateralLink(type) && !watts) {
        const XYZ right{R(3, kX), R(3, kY), R(3, kZ)};
        const XYZ left{L(3, kX), L(3, kY), -L(3, kZ)};
        if (!Kernel::LinkHasLength(right, left)) {
            const bool entered =
                Entered(specs, end, false, kRightSide, {3}) && Entered(specs, end, false, kLeftSide, {3});
            out.push_back({0, EndLink::LateralLink, entered});
        }
    }
}

}  // namespace

const char* EndLinkName(EndLink link) {
    switch (link) {
        case EndLink::UpperControlArm: return "Upper Control Arm";
        case EndLink::LowerControlArm: return "Lower Control Arm";
        case EndLink::Strut: return "Strut";
        case EndLink::TrailingArm: return "Trailing Arm";
        case EndLink::HalfShaft: return "Half Shaft";
        case EndLink::StrutRod: return "Strut Rod";
        case EndLink::UpperArm: return "Upper Arm";
        case EndLink::LowerArm: return "Lower Arm";
        case EndLink::TieRod: return "Tie Rod";
        case EndLink::ToeLink: return "Toe Link";
        case EndLink::UpperLink: return "Upper Link";
        case EndLink::LowerLink: return "Lower Link";
        case EndLink::LateralLink: return "Panhard Bar";
    }
    return "";
}

std::string LinkOfNoLengthName(const LinkOfNoLength& link) {
    const char* side = link.side == kLeftSide ? "Left " : link.side == kRightSide ? "Right " : "";
    return side + std::string(EndLinkName(link.link));
}

std::string NoLengthWords(const LinkOfNoLength& link) { return "No Length: " + LinkOfNoLengthName(link); }

std::vector<LinkOfNoLength> LinksOfNoLength(const Specs& specs, int end, const PointTables& points, int type,
                                            int subType, bool tieRodBlank) {
    std::vector<LinkOfNoLength> out;
    switch (type) {
        case kTypeDoubleArm: JudgeSides(specs, end, points, kDoubleArm, false, tieRodBlank, out); break;
        case kTypeStrut: JudgeSides(specs, end, points, kStrut, true, tieRodBlank, out); break;
        case kTypeTrailingArm: JudgeSides(specs, end, points, kTrailingArm, false, tieRodBlank, out); break;
        case kTypeIndependentRear: JudgeSides(specs, end, points, kIndependentRear, false, tieRodBlank, out); break;
        default:
            if (IsSolidAxle(type)) JudgeAxle(specs, end, points, type, subType, out);
            break;
    }
    return out;
}

std::vector<LinkOfNoLength> EnteredLinks(const std::vector<LinkOfNoLength>& links) {
    std::vector<LinkOfNoLength> entered;
    for (const LinkOfNoLength& link : links) {
        if (link.entered) entered.push_back(link);
    }
    return entered;
}

bool AxleLinkSlotHasLength(const std::vector<LinkOfNoLength>& noLength, int type, int slot) {
    const std::int16_t side = slot <= 2 ? kRightSide : kLeftSide;
    const bool upper = slot == 2 || slot == 4;
    LinkOfNoLength link{side, upper ? EndLink::UpperLink : EndLink::LowerLink};
    if (upper && IsLadderOrLeaf(type)) link.link = EndLink::LowerLink;
    if (slot == AxleLateralLink(type)) link = {0, EndLink::LateralLink};
    return std::none_of(noLength.begin(), noLength.end(),
                        [&](const LinkOfNoLength& l) { return l.side == link.side && l.link == link.link; });
}

std::string NoLengthReason(const std::vector<std::string>& names) {
    if (names.empty()) return "";
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) listed += i + 1 == names.size() ? " and " : ", ";
        listed += "the " + names[i];
    }
    if (names.size() == 1) return listed + " has no length: its two ends are typed at one point";
    return listed + " have no length: the two ends of each are typed at one point";
}

}  // namespace kv
