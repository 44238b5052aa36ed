#pragma once
// The conditions of a report or graph as seven three-line texts (`ResultLabels` 0 to 6): the held
// motions of the sweep and the static camber, caster, toe, track and roll-centre settings of the
// current end, right side over left side. Lines are joined by a carriage return. The roll centre
// is the static one the end filed (its height over its side and lateral size, as the main window's
// grid shows them at no motion), never the moved one of the main window's captions.

#include <cstdint>

#include "model/model.h"

namespace kv {

inline constexpr std::int16_t kConditionsReport = 0;
inline constexpr std::int16_t kConditionsGraph = 1;

// `kind` 1 a graph, any other value a report.
void FormatConditionsText(Model& model, std::int16_t kind);

}  // namespace kv
