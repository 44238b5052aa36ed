#pragma once
// An end's static figures as texts: the roll centre and the static caster that the end filed from
// its solve at no motion (model/point_tables.h), each as the main window's grid shows it; and the
// summary a suspension file carries of the end analysed, worked out from the suspension as it
// stands by a solve of its own that shows nothing.

#include <array>
#include <string>

namespace kv {

struct Model;
struct PointTables;

// The static roll centre an end filed, as the grid shows it in rows 50 and 51: the height's text
// and the lateral position as its side's word (the side of the figure as shown, "Right" for one on
// the centre line: roll_centre_side.h) and its size's text, each through the roll centre's
// magnitude mask. All empty while the
// end has filed nothing; the height "None" and the side and size empty where its roll-centre
// lines are parallel.
struct StaticRollCentreTexts {
    std::string height;
    std::string side;
    std::string lateral;
};
StaticRollCentreTexts FiledStaticRollCentre(const PointTables& points, int end);

// The static caster an end filed for `side` (1 right, 2 left), with the grid's caster mask; empty
// where it has none (a solid axle, a caster whose formula failed, an end not solved).
std::string FiledStaticCaster(const PointTables& points, int end, int side);

// The summary figures of a suspension file (`SpecText`(0) to (3)): "Roll Center Ht: " and the
// height; "Roll Center Left: " or "Roll Center Right: " and the lateral size; the right and the
// left static caster. They are those of the end analysed ("Suspension to Analyze:" the rear: the
// rear; else the front), worked out from `model`'s specs and points as they stand by a solve of
// that end at rest, nothing held, on a copy: `model` is left as it was, and nothing is shown or
// asked whatever the solve meets. A figure the end does not have is an empty line ("Roll Center
// Ht: None" and an empty lateral line where the roll-centre lines are parallel; empty caster lines
// for a solid axle); all four are empty when the end cannot be solved at rest (it binds).
std::array<std::string, 4> AnalysedEndSummary(const Model& model);

}  // namespace kv
