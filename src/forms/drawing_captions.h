#pragma once
// Where the main window's captions over its drawing stand, in twips from the drawing's top. Zoomed,
// they are opaque: those at the top cover the drawing down to kZoomedTopCaptionsBottom, those at the
// bottom from kBottomCaptionsTop, so a zoomed drawing passes under them.

namespace kv {

inline constexpr double kZoomedTopCaptionsBottom = 1320;
inline constexpr double kBottomCaptionsTop = 3630;

}  // namespace kv
