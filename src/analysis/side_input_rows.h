#pragma once
// Which point of an end's side tables (RightPointXYZ, LeftPointXYZ) each row of the end's point
// specs is loaded into: the one map by which the run loads a side and by which a point is traced
// back to the row a person typed it in.

namespace kv {

struct SideInputRow {
    int row;    // the point-spec row (the grid row less 1)
    int point;  // the point of the side table
};

// Every type's side inputs, sensor and bell-crank rows included. A strut's top (row 0) and bottom
// (row 1) are then moved to points 4 and 23 (SpecRowOfSidePoint).
inline constexpr SideInputRow kSideInputMap[] = {
    {5, 1},  {4, 2},  {2, 4},   {1, 5},   {6, 3},   {14, 6},  {16, 7},  {15, 8},  {17, 9},  {7, 22},
    {3, 21}, {0, 23}, {24, 25}, {18, 53}, {19, 54}, {20, 56}, {21, 57}, {22, 58}, {23, 59},
};

// The point-spec row that point `point` of a side table of an end of `strut` type (or not) holds;
// -1 for a point no row fills.
constexpr int SpecRowOfSidePoint(bool strut, int point) {
    if (strut && point == 4) return 0;
    if (strut && point == 23) return 1;
    for (const SideInputRow& r : kSideInputMap) {
        if (r.point == point) return r.row;
    }
    return -1;
}

}  // namespace kv
