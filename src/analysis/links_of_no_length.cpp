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

// Where a part's point is: the side's own table (each side judged in its own frame), the right
// table, the left table as it stands, the left table mirrored into the right frame (Z negated), or
// the static table (a centre link's ends, in the left frame).
enum class Table { Side, Right, Left, LeftMirrored, Static };
struct PartPoint {
    Table table;
    int point;
};
struct PartEnds {
    PartPoint a, b;
};
constexpr PartPoint S(int point) { return {Table::Side, point}; }

// One part an end may have: the layouts that have it, its name, whether it has one of each side
// (else one for the end), and the pairs of its points that must lie apart.
struct EndPart {
    bool (*has)(const EndLayout&);
    EndLink link;
    bool sided;
    std::initializer_list<PartEnds> ends;
};

bool DoubleArm(const EndLayout& l) { return l.type == kTypeDoubleArm; }
bool Strut(const EndLayout& l) { return l.type == kTypeStrut; }
bool ArmWithKnuckle(const EndLayout& l) { return l.type == kTypeDoubleArm || l.type == kTypeStrut; }
bool TrailingArm(const EndLayout& l) { return l.type == kTypeTrailingArm; }
bool IndependentRear(const EndLayout& l) { return l.type == kTypeIndependentRear; }
bool SteeredBy(const EndLayout& l) { return IsIndependent(l.type) && !l.tieRodBlank; }
bool TieRod(const EndLayout& l) { return SteeredBy(l) && l.type != kTypeIndependentRear; }
bool ToeLink(const EndLayout& l) { return SteeredBy(l) && l.type == kTypeIndependentRear; }
bool CentreLink(const EndLayout& l) { return SteeredBy(l) && l.centreLink; }
bool Rod(const EndLayout& l) { return IsIndependent(l.type) && l.springKind > 0; }
bool PushRod(const EndLayout& l) { return Rod(l) && l.springKind != 2; }
bool PullRod(const EndLayout& l) { return Rod(l) && l.springKind == 2; }
bool Watts(const EndLayout& l) { return IsSolidAxle(l.type) && l.subType > 1; }
bool AxleLowerLink(const EndLayout& l) { return IsSolidAxle(l.type); }
// Ladder bars' and leaf springs' upper links are their lower ones raised.
bool AxleUpperLink(const EndLayout& l) { return IsSolidAxle(l.type) && !IsLadderOrLeaf(l.type); }
// A Watts link's stand-in lateral link always has a length.
bool AxleLateralBar(const EndLayout& l) { return HasLateralLink(l.type) && !Watts(l); }

// Every part with a length, in the order the run places them. The points of the independent types,
// as the run loads them: 1 and 2 the lower arm's rearward and forward pivots, 21 the lower ball
// joint; 4 and 5 the upper arm's rearward and forward pivots (a strut's top in 4), 23 the upper
// ball joint (a strut's bottom); 3 and 22 the tie rod's inner and outer ends. A trailing arm's pivot
// is in 5 and again in 2 and 3, its half shaft's inner U-joint in 4 and outer one (at the hub) in 23,
// its strut rod's inner pivot in 1 and outer end in 21; an independent rear's upper arm pivot is in 5
// and its second one, worked out along the lower arm's pivots (which are named for it), in 4. With a
// centre link, the left table holds the pitman arm's pivot axis in 11 and 12 and the idler arm's in
// 13 and 14, the static table their ends on the centre link in 17 and 18. A push or pull rod runs
// from its mount 8 to the bell crank's end 59. A solid axle's lower link is 2-1 and its upper link
// 5-4 of each side (the axle end in 1 and 4); its lateral link runs between point 3 of each side; a
// Watts link's side link runs from its frame mount (kept in 12) to its end on the propeller in 22,
// and the propeller turns on its centre pivot in point 11 of the left table.
const EndPart kEndParts[] = {
    {DoubleArm, EndLink::LowerControlArm, true, {{S(2), S(1)}, {S(2), S(21)}, {S(1), S(21)}}},
    {DoubleArm, EndLink::UpperControlArm, true, {{S(5), S(4)}, {S(5), S(23)}, {S(4), S(23)}}},
    {Strut, EndLink::LowerControlArm, true, {{S(2), S(1)}, {S(2), S(21)}, {S(1), S(21)}}},
    {Strut, EndLink::Strut, true, {{S(4), S(23)}}},
    {ArmWithKnuckle, EndLink::Knuckle, true, {{S(23), S(21)}}},
    {TrailingArm, EndLink::StrutRod, true, {{S(1), S(21)}, {S(1), S(2)}}},
    {TrailingArm, EndLink::TrailingArm, true, {{S(5), S(23)}, {S(2), S(21)}, {S(23), S(21)}}},
    {TrailingArm, EndLink::HalfShaft, true, {{S(4), S(23)}, {S(4), S(5)}}},
    {IndependentRear, EndLink::LowerArm, true, {{S(2), S(1)}, {S(2), S(21)}, {S(1), S(21)}}},
    {IndependentRear, EndLink::UpperArm, true, {{S(5), S(23)}, {S(4), S(23)}}},
    {IndependentRear, EndLink::HubCarrier, true, {{S(23), S(21)}}},
    {TieRod, EndLink::TieRod, true, {{S(3), S(22)}}},
    {ToeLink, EndLink::ToeLink, true, {{S(3), S(22)}}},
    {CentreLink,
     EndLink::PitmanArm,
     false,
     {{{Table::Left, 11}, {Table::Left, 12}},
      {{Table::Left, 11}, {Table::Static, 17}},
      {{Table::Left, 12}, {Table::Static, 17}}}},
    {CentreLink,
     EndLink::IdlerArm,
     false,
     {{{Table::Left, 13}, {Table::Left, 14}},
      {{Table::Left, 13}, {Table::Static, 18}},
      {{Table::Left, 14}, {Table::Static, 18}}}},
    {CentreLink, EndLink::CenterLink, false, {{{Table::Static, 17}, {Table::Static, 18}}}},
    {AxleLowerLink, EndLink::LowerLink, true, {{S(2), S(1)}}},
    {AxleUpperLink, EndLink::UpperLink, true, {{S(5), S(4)}}},
    {AxleLateralBar, EndLink::LateralLink, false, {{{Table::Right, 3}, {Table::LeftMirrored, 3}}}},
    {PushRod, EndLink::PushRod, true, {{S(8), S(59)}}},
    {PullRod, EndLink::PullRod, true, {{S(8), S(59)}}},
    {Watts, EndLink::WattsLink, true, {{S(12), S(22)}}},
    {Watts,
     EndLink::WattsPropeller,
     false,
     {{{Table::Right, 22}, {Table::LeftMirrored, 22}},
      {{Table::Right, 22}, {Table::Left, 11}},
      {{Table::LeftMirrored, 22}, {Table::Left, 11}}}},
};

// A three-link axle has one upper link (type 3 the right's, type 4 the left's): it carries its
// lateral link in the other side's upper slot.
bool SideHasPart(const EndLayout& layout, EndLink link, int side) {
    if (link != EndLink::UpperLink) return true;
    if (layout.type == kTypeThreeLinkUpperRight) return side == kRightSide;
    if (layout.type == kTypeThreeLinkUpperLeft) return side == kLeftSide;
    return true;
}

XYZ PointOf(const PointTables& points, const PartPoint& p, int side) {
    const bool right = p.table == Table::Right || (p.table == Table::Side && side == kRightSide);
    const PointTable& t = p.table == Table::Static ? points.StaticPointXYZ
                          : right                  ? points.RightPointXYZ
                                                   : points.LeftPointXYZ;
    const double z = p.table == Table::LeftMirrored ? -t(p.point, kZ) : t(p.point, kZ);
    return {t(p.point, kX), t(p.point, kY), z};
}

// Whether the cells a point was loaded from hold values: its row's three cells of the side whose
// columns it was read from. A Watts link's centre pivot takes a coordinate from the right columns
// where the left one reads 0: a coordinate is entered in either.
bool PointEntered(const Specs& specs, int end, const EndLayout& layout, const PartPoint& p, int side) {
    auto blank = [&](int row, int col) { return IsBlankText(specs.PointSpecText(end, row, col)); };
    auto rowEntered = [&](int row, int first) {
        for (int c = first; c < first + 3; ++c) {
            if (blank(row, c)) return false;
        }
        return true;
    };
    constexpr int kRight = 0, kLeft = 3;
    const bool watts = Watts(layout);
    const int pointSide = p.table == Table::Side ? side : p.table == Table::Right ? kRightSide : kLeftSide;
    const int first = pointSide == kLeftSide ? kLeft : kRight;
    if (watts && p.point == 11) {
        for (int c = 0; c < 3; ++c) {
            if (blank(8, kLeft + c) && blank(8, kRight + c)) return false;
        }
        return true;
    }
    if (watts && p.point == 12) return rowEntered(6, first);
    if (p.table == Table::Static) return rowEntered(10, p.point == 17 ? kLeft : kRight);
    if (p.table == Table::Left && p.point >= 11 && p.point <= 14) {
        return rowEntered(p.point == 11 || p.point == 13 ? 8 : 9, p.point <= 12 ? kLeft : kRight);
    }
    const int row = SpecRowOfSidePoint(layout.type == kTypeStrut, p.point);
    return row < 0 || rowEntered(row, first);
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
        case EndLink::Knuckle: return "Knuckle";
        case EndLink::HubCarrier: return "Hub Carrier";
        case EndLink::PitmanArm: return "Pitman Arm";
        case EndLink::IdlerArm: return "Idler Arm";
        case EndLink::CenterLink: return "Center Link";
        case EndLink::PushRod: return "Push Rod";
        case EndLink::PullRod: return "Pull Rod";
        case EndLink::WattsLink: return "Watts Link";
        case EndLink::WattsPropeller: return "Watts Propeller";
    }
    return "";
}

std::string LinkOfNoLengthName(const LinkOfNoLength& link) {
    const char* side = link.side == kLeftSide ? "Left " : link.side == kRightSide ? "Right " : "";
    return side + std::string(EndLinkName(link.link));
}

std::string NoLengthWords(const LinkOfNoLength& link) { return "No Length: " + LinkOfNoLengthName(link); }

std::vector<LinkOfNoLength> LinksOfNoLength(const Specs& specs, int end, const PointTables& points,
                                            const EndLayout& layout) {
    std::vector<LinkOfNoLength> out;
    for (const EndPart& part : kEndParts) {
        if (!part.has(layout)) continue;
        for (int side = kRightSide; side <= (part.sided ? kLeftSide : kRightSide); ++side) {
            if (!SideHasPart(layout, part.link, side)) continue;
            const bool noLength = std::any_of(part.ends.begin(), part.ends.end(), [&](const PartEnds& e) {
                return !Kernel::LinkHasLength(PointOf(points, e.a, side), PointOf(points, e.b, side));
            });
            if (!noLength) continue;
            // The part is entered when all of its corners are.
            const bool entered = std::all_of(part.ends.begin(), part.ends.end(), [&](const PartEnds& e) {
                return PointEntered(specs, end, layout, e.a, side) && PointEntered(specs, end, layout, e.b, side);
            });
            out.push_back({static_cast<std::int16_t>(part.sided ? side : 0), part.link, entered});
        }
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

std::vector<LinkOfNoLength> PlacingLinks(const std::vector<LinkOfNoLength>& links) {
    std::vector<LinkOfNoLength> placing;
    for (const LinkOfNoLength& link : links) {
        if (link.entered && PlacesTheEnd(link.link)) placing.push_back(link);
    }
    return placing;
}

bool PlacesTheEnd(EndLink link) {
    switch (link) {
        case EndLink::PushRod:
        case EndLink::PullRod:
        case EndLink::WattsLink:
        case EndLink::WattsPropeller: return false;
        default: return true;
    }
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
