#pragma once
// The conditions of a report or graph as seven three-line texts (`ResultLabels` 0 to 6): the held
// motions of the sweep and the static camber, caster, toe, track and roll-centre settings of the
// current end, right side over left side. Lines are joined by a carriage return. The caster and
// the roll centre are the static ones the end filed (the caster as the main window's grid shows
// it; the roll centre's height over its side and lateral size, as the grid shows them at no
// motion), never another end's nor the moved ones of the main window's captions; where the end
// filed none the lines are empty.

#include <cstdint>

#include "model/model.h"

namespace kv {

inline constexpr std::int16_t kConditionsReport = 0;
inline constexpr std::int16_t kConditionsGraph = 1;

// `kind` 1 a graph, any other value a report.
void FormatConditionsText(Model& model, std::int16_t kind);

}  // namespace kv
