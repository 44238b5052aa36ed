#pragma once
// Colours as the program uses them: 0xRRGGBB (the value QBColor gives).

#include <cstdint>

namespace kv {

using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
// The face colour of dialogs, buttons and labels.
inline constexpr Color kButtonFace = 0xF0F0F0;

}  // namespace kv
