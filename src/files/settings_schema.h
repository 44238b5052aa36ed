#pragma once
// The settings file "3dconFig.DOD" and the preferences file "pref": their items in order. The
// start-up reader and the writers both walk these lists.
//
// Settings file (1983 lines and the lines of the graph comment; 1984 for an empty comment):
//   print options 0 to 7, beginner level, a reserved 0, the history log (slots 0 to 99, 17 lines a
//   slot), the graph window's options, the tips shown (0 to 39), the advanced file mode, the
//   library category, the graph and report set-ups (0 to 11 each), dynamic mode, a spare, the
//   history rows, the motion inputs, the graph print flags and the loaded flag, the graph scales,
//   a spare, the gain set-up, print options 8 to 15, the five library condition slots, the report
//   and graph outputs (0 to 19 each), the PDF reader, an empty line, the graph comment ended by
//   "-9999", and the ten track-map settings; then the items added since, which a file of the
//   earlier layout ends before: the units of the kept lengths (the motions, the set-ups, the gain
//   dive), and the conversion records (direction, replaced text, written text) of the graph and
//   report set-ups (0 to 11 each) and of the gain dive.
// Preferences file (190 lines):
//   the two print header lines, preferences 0 to 19, the gain dive text, the category word, the
//   alternate data folder, the colour-table flag, the colour table (backgrounds 1 to 3, lines 1 to
//   48), preferences 20 to 39.

#include <string_view>
#include <vector>

#include "files/item_schema.h"
#include "model/model.h"

namespace kv {

inline constexpr std::string_view kSettingsFileName = "3dconFig.DOD";
inline constexpr std::string_view kPreferencesFileName = "pref";
inline constexpr std::string_view kCleanExitMarkerName = "~~ok~~.dod";
inline constexpr std::string_view kCleanExitMarkerText = "Shutdown OK";

inline constexpr int kSettingsFileLinesWithoutComment = 1983;
// The lines of a file of the earlier layout, which ends after the track-map settings.
inline constexpr int kEarlierSettingsFileLinesWithoutComment = 1907;
inline constexpr int kPreferencesFileLines = 190;

// The items of the settings file, in the order of the file.
const std::vector<FileItem<Model>>& SettingsFileItems();

// The items of the preferences file, in the order of the file. Line 25 is `AlternateDataFolder`.
const std::vector<FileItem<UserPreferences>>& PreferencesFileItems();

}  // namespace kv
