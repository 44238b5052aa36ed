/*
 * Works out each graph line's default colour and fills the preference colour table with it.
 * InitDefaultGraphColors takes each background column and each of the 50 lines. It passes each
 * through DefaultGraphLineColor and then ReduceGraphColor.
 */
#include "model/graph_colors.h"

namespace kv {

std::int16_t DefaultGraphLineColor(std::int16_t background, std::int16_t line) {
    int c = line + 8;
    if (background == 0) {
        // On black: 0 and 8 are skipped (black and dark grey would not show).
        if (c > 15) c = line + 9;
        // Each threshold passed adds one to c, moving it past one more value that the skip rule
        // leaves out.
        for (int threshold : {23, 31, 39, 47, 55}) {
            if (c > threshold) c += 1;
        }
    } else {
        // On white and light grey: 0, 7 and 15 are skipped.
        if (c > 14) c = line + 10;
        if (c > 22) c += 1;
        if (c > 30) c += 2;
        if (c > 38) c += 1;
        if (c > 46) c += 2;
        if (c > 54) c += 1;
        if (c > 62) c += 2;
    }
    return static_cast<std::int16_t>(c);
}

std::int16_t ReduceGraphColor(std::int16_t color) {
    while (color >= 16) color = static_cast<std::int16_t>(color - 16);
    return color;
}

void InitDefaultGraphColors(UserPreferences& prefs) {
    struct Column {
        int column;
        std::int16_t background;
    };
    // Only background 0 takes the black rule. Backgrounds 7 and 15 follow the same branch, so
    // columns 3 and 2 get identical colours.
    for (const Column& col : {Column{1, 0}, Column{3, 7}, Column{2, 15}}) {
        for (int line = 1; line <= kGraphColorLines; ++line) {
            prefs.GraphColorTable(col.column, line) =
                ReduceGraphColor(DefaultGraphLineColor(col.background, static_cast<std::int16_t>(line)));
        }
    }
}

}  // namespace kv
