#pragma once
// The user's preferences (the preferences file) and what is derived from them: the data folder,
// the viewing side, the unit factors and texts, the gain set-up and the graph line colours.

#include <cstdint>
#include <string>

#include "model/bounded_array.h"
#include "model/converted_text.h"

namespace kv {

// Preference numbers that several parts of the program read.
inline constexpr int kPrefAxisConvention = 1;
inline constexpr int kPrefToeTireSize = 2;  // also sets the number of history rows
inline constexpr int kPrefHistorySize = 3;
inline constexpr int kPrefMainScreenView = 9;  // 1: the main screen views the car from the rear
inline constexpr int kPrefFloppyDrive = 12;
inline constexpr int kPrefAlternateFolder = 14;
inline constexpr int kPrefToeSign = 18;
inline constexpr int kPrefRefreshAfterChange = 24;
inline constexpr int kPrefMetric = 26;

// Unit conversion factors of metric units.
inline constexpr double kMetricLengthFactor = 2.54;
inline constexpr double kMetricWeightFactor = 2.205;
inline constexpr double kMetricRateFactor = 5.6007;
// The roll rate is worked out as 12 T^2 k per radian with the track T taken in "feet" of twelve
// units; with the track in centimetres and the rates in kg/cm that is kg-cm / 12, and x 12 / 100
// makes it kg-m.
inline constexpr double kMetricRollRateFactor = 0.12;

// The dive of the standard gain motion: 1 in, or 2.5 cm with metric units.
inline constexpr double kGainDiveInches = 1.0;
inline constexpr double kGainDiveCentimetres = 2.5;
// That dive as the program shows it, with its unit: 1" or 2.5 cm.
inline const char* StandardGainDiveText(bool metric) { return metric ? "2.5 cm" : "1\""; }

// Graph colour table: columns by background (1 black, 2 white, 3 light grey), lines 1 to 50.
inline constexpr int kGraphColorColumns = 3;
inline constexpr int kGraphColorLines = 50;
inline constexpr int kGraphColorLinesFiled = 48;

struct UserPreferences {
    // The list index of each preference, 0 to 40 (items 0 to 39 are filed; 40 is never used).
    BoundedArray<std::int16_t, 0, 40> Preferences;
    bool IsMetric() const { return Preferences[kPrefMetric] == 1; }
    // What follows a length shown in the units in use: the inch mark, or " cm" with metric units.
    const char* LengthMark() const { return IsMetric() ? " cm" : "\""; }
    // The length unit in use as a word, where a text spells it out: "inches" or "centimeters".
    const char* LengthWord() const { return IsMetric() ? "centimeters" : "inches"; }

    // The user's two header lines printed at the top of every printout (elements 0 and 1).
    BoundedArray<std::string, 0, 2> PrintHeaderLines;
    // The user's word for a library category ("Customer" when empty), at most 9 characters.
    std::string SuspensionFolderName;
    // Dive text of the gain specs as kept in the preferences file.
    std::string GainDiveText;
    // The alternate data folder as the preferences file holds it (line 25), used as the data
    // folder when preference 14 is 1.
    std::string AlternateDataFolder;

    // Gain figures: 0 based on the standard dive of 1 inch, 1 on `GainDive` and `GainRoll` (texts).
    // Kept in the settings file. The dive is a length in the units in use, converted with them;
    // `GainDiveConversion` is what the last conversion did to it, so that a switch of units and
    // back gives its own text again.
    std::int16_t GainSpecsMode = 0;
    std::string GainDive;
    std::string GainRoll;
    ConvertedCellText GainDiveConversion;

    // Colour number (0 to 15) of graph line k (1 to 50) on background column c (1 to 3), read as
    // GraphColorTable(c, k); every cell 0 until the preferences file is read. `UseGraphColorTable`
    // 1: the graph's lines take their colours from the table.
    BoundedArray2<std::int16_t, 1, kGraphColorColumns, 1, kGraphColorLines> GraphColorTable;
    std::int16_t UseGraphColorTable = 0;

    // Derived at start-up and when the preferences are confirmed.
    // Root under which the library folder "3D-Data" lies: the program folder, or the alternate
    // data folder when preference 14 is 1.
    std::string ProgramFolder;
    // 1 when the car is seen from the front (preference 9 not 1), 0 from the rear.
    std::int16_t ViewFromFront = 1;
    // Which point-table axes are out, height and depth (preference 1); kept in the settings file.
    std::int16_t AxisConvention = 0;
    // Units: English until the row titles are loaded for metric preferences.
    double LengthFactor = 1.0;            // 2.54 with metric units
    double WeightFactor = 1.0;            // 2.205 with metric units
    double RollRateFactor = 1.0;          // 0.12 with metric units, for rates shown per degree
    std::string LengthUnitText = ", in";  // or ", cm"
    std::string WeightUnitText = "lb";    // or "Kg"
};

}  // namespace kv
