#pragma once
// The full scale of the logged-data panel's second map, from the track-map settings' element 2.

#include <string_view>

namespace kv {

// The kept value rounded to the nearest 0.5 (halves up); 1.5 when that is below 0.5 or above 5, so
// an empty or non-numeric setting draws the map at 1.5.
double SecondMapScale(std::string_view setting);

}  // namespace kv
