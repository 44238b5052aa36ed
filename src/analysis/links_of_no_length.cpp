#include "analysis/links_of_no_length.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "kernel/kernel.h"
#include "kernel/link_solver.h"
#include "model/conventions.h"
#include "model/suspension_type.h"
#include "platform/conv.h"

namespace kv {

namespace {

// Where a part's point is typed: a row of the point specs, in the columns of the part's own side
// (each side judged as it is typed, Out outward), of the right side, of the left side, of one side
// mirrored into the other's frame (its Out negated), or, for a Watts link's centre pivot, each
// coordinate in the left columns or, where that reads 0, in the right ones.
enum class Cols { Own, Right, Left, LeftMirrored, RightMirrored, WattsPivot };
struct PartPoint {
    Cols cols;
    int row;
};
struct PartEnds {
    PartPoint a, b;
};
constexpr PartPoint S(int row) { return {Cols::Own, row}; }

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

// Every part with a length, in the order the run places them, by the point-spec rows its points are
// typed in (the grid's rows less 1). The independent types: 0 the upper ball joint (a strut's top,
// an independent rear's upper joint, a trailing arm's hub), 1 and 2 the upper arm's forward and
// rearward pivots (a strut's bottom in 1), 3 the lower ball joint, 4 and 5 the lower arm's rearward
// and forward pivots, 6 and 7 the tie rod's inner and outer ends. A trailing arm's pivot is row 1,
// written again into 4 and 6, its half shaft's inner U-joint row 2 and its strut rod's inner pivot
// row 5; an independent rear's second upper pivot is worked out into row 2, along the lower arm's
// pivots. The type's rows worked out from others are written before the judging, so each part is
// judged as the run takes it, and a part that follows another is named through the one typed. With
// a centre link, rows 8 and 9 hold the pitman arm's pivot axis (left columns) and the idler arm's
// (right columns), row 10 their ends on the centre link. A push or pull rod runs from its mount in
// row 15 to the bell crank's end in row 23. A solid axle's lower link runs between rows 4 and 5, its
// upper link between 1 and 2 of each side; its lateral link between row 6 of each side; a Watts
// link's side link from its frame mount in row 6 to its end on the propeller in row 7, and the
// propeller turns on its centre pivot in row 8.
const EndPart kEndParts[] = {
    {DoubleArm, EndLink::LowerControlArm, true, {{S(4), S(5)}, {S(4), S(3)}, {S(5), S(3)}}},
    {DoubleArm, EndLink::UpperControlArm, true, {{S(1), S(2)}, {S(1), S(0)}, {S(2), S(0)}}},
    {Strut, EndLink::LowerControlArm, true, {{S(4), S(5)}, {S(4), S(3)}, {S(5), S(3)}}},
    {Strut, EndLink::Strut, true, {{S(0), S(1)}}},
    {DoubleArm, EndLink::Knuckle, true, {{S(0), S(3)}}},
    {Strut, EndLink::Knuckle, true, {{S(1), S(3)}}},
    {TrailingArm, EndLink::StrutRod, true, {{S(5), S(3)}, {S(5), S(4)}}},
    {TrailingArm, EndLink::TrailingArm, true, {{S(1), S(0)}, {S(4), S(3)}, {S(0), S(3)}}},
    {TrailingArm, EndLink::HalfShaft, true, {{S(2), S(0)}, {S(2), S(1)}}},
    {IndependentRear, EndLink::LowerArm, true, {{S(4), S(5)}, {S(4), S(3)}, {S(5), S(3)}}},
    {IndependentRear, EndLink::UpperArm, true, {{S(1), S(0)}, {S(2), S(0)}}},
    {IndependentRear, EndLink::HubCarrier, true, {{S(0), S(3)}}},
    {TieRod, EndLink::TieRod, true, {{S(6), S(7)}}},
    {ToeLink, EndLink::ToeLink, true, {{S(6), S(7)}}},
    {CentreLink,
     EndLink::PitmanArm,
     false,
     {{{Cols::Left, 8}, {Cols::Left, 9}}, {{Cols::Left, 8}, {Cols::Left, 10}}, {{Cols::Left, 9}, {Cols::Left, 10}}}},
    {CentreLink,
     EndLink::IdlerArm,
     false,
     {{{Cols::Right, 8}, {Cols::Right, 9}},
      {{Cols::Right, 8}, {Cols::Right, 10}},
      {{Cols::Right, 9}, {Cols::Right, 10}}}},
    {CentreLink, EndLink::CenterLink, false, {{{Cols::Left, 10}, {Cols::RightMirrored, 10}}}},
    {AxleLowerLink, EndLink::LowerLink, true, {{S(4), S(5)}}},
    {AxleUpperLink, EndLink::UpperLink, true, {{S(1), S(2)}}},
    {AxleLateralBar, EndLink::LateralLink, false, {{{Cols::Right, 6}, {Cols::LeftMirrored, 6}}}},
    {PushRod, EndLink::PushRod, true, {{S(15), S(23)}}},
    {PullRod, EndLink::PullRod, true, {{S(15), S(23)}}},
    {Watts, EndLink::WattsLink, true, {{S(6), S(7)}}},
    {Watts,
     EndLink::WattsPropeller,
     false,
     {{{Cols::Right, 7}, {Cols::LeftMirrored, 7}},
      {{Cols::Right, 7}, {Cols::WattsPivot, 8}},
      {{Cols::LeftMirrored, 7}, {Cols::WattsPivot, 8}}}},
};

// A three-link axle has one upper link (type 3 the right's, type 4 the left's): it carries its
// lateral link in the other side's upper slot.
bool SideHasPart(const EndLayout& layout, EndLink link, int side) {
    if (link != EndLink::UpperLink) return true;
    if (layout.type == kTypeThreeLinkUpperRight) return side == kRightSide;
    if (layout.type == kTypeThreeLinkUpperLeft) return side == kLeftSide;
    return true;
}

constexpr int kRightColumns = 0, kLeftColumns = 3;

// The first of the three columns (Out, Height, Depth) point `p` of side `side` is typed in.
int FirstColumn(const PartPoint& p, int side) {
    switch (p.cols) {
        case Cols::Own: return side == kLeftSide ? kLeftColumns : kRightColumns;
        case Cols::Right:
        case Cols::RightMirrored: return kRightColumns;
        default: return kLeftColumns;
    }
}

// The point as typed: X the depth, Y the height, Z the Out (negated where mirrored).
XYZ TypedPoint(const TypedCell& cell, const PartPoint& p, int side) {
    if (p.cols == Cols::WattsPivot) {
        double c[3];
        for (int i = 0; i < 3; ++i) {
            const double left = cell(p.row, kLeftColumns + i);
            c[i] = left != 0 ? left : cell(p.row, kRightColumns + i);
        }
        return {c[2], c[1], c[0]};
    }
    const int first = FirstColumn(p, side);
    const bool mirrored = p.cols == Cols::LeftMirrored || p.cols == Cols::RightMirrored;
    const double out = cell(p.row, first);
    return {cell(p.row, first + 2), cell(p.row, first + 1), mirrored ? -out : out};
}

// Whether the cells a point is typed in hold values: its row's three cells of its columns. A Watts
// link's centre pivot takes a coordinate from the right columns where the left one reads 0: a
// coordinate is entered in either.
bool PointEntered(const Specs& specs, int end, const PartPoint& p, int side) {
    auto blank = [&](int col) { return IsBlankText(specs.PointSpecText(end, p.row, col)); };
    if (p.cols == Cols::WattsPivot) {
        for (int c = 0; c < 3; ++c) {
            if (blank(kLeftColumns + c) && blank(kRightColumns + c)) return false;
        }
        return true;
    }
    const int first = FirstColumn(p, side);
    for (int c = first; c < first + 3; ++c) {
        if (blank(c)) return false;
    }
    return true;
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

std::vector<LinkOfNoLength> LinksOfNoLength(const Specs& specs, int end, const TypedCell& cell, double lengthFactor,
                                            const EndLayout& layout) {
    std::vector<LinkOfNoLength> out;
    for (const EndPart& part : kEndParts) {
        if (!part.has(layout)) continue;
        for (int side = kRightSide; side <= (part.sided ? kLeftSide : kRightSide); ++side) {
            if (!SideHasPart(layout, part.link, side)) continue;
            const bool noLength = std::any_of(part.ends.begin(), part.ends.end(), [&](const PartEnds& e) {
                return !Kernel::PartHasLength(TypedPoint(cell, e.a, side), TypedPoint(cell, e.b, side), lengthFactor);
            });
            if (!noLength) continue;
            // The part is entered when all of its corners are.
            const bool entered = std::all_of(part.ends.begin(), part.ends.end(), [&](const PartEnds& e) {
                return PointEntered(specs, end, e.a, side) && PointEntered(specs, end, e.b, side);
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
