#pragma once
// Two Edit commands that change the numbers of the current suspension in bulk: the manual unit
// conversion (guarded by three questions) and the copy of one side's point specs to the other.
// Both mark the specs changed (so the edit is saved and asked about like any other) and end with
// the main-screen refresh.

#include <cstdint>

#include "files/file_links.h"
#include "model/model.h"
#include "platform/host.h"
#include "shell/shell_hooks.h"

namespace kv {

inline constexpr const char* kConvertUnitsIntro =
    "The Kestrova has a Preference which allows you to choose either English (inches, pounds, etc) units or "
    "Metric (centimeters, kilograms, etc) units.  Click on Preference at the top of the main screen to make "
    "this selection (when this screen is gone).  The program will keep track of which units were used for "
    "each suspension you create, and will make the necessary conversions.  For example, if you created a "
    "file with English units, but have changed the Preferences to Metric, the program will convert that file "
    "to Metric the next time you open it."
    "\r\r"
    "IMPORTANT:  Only use this Edit command to manually change the numbers if there has been an error in this "
    "process.  For most cases, this command should NOT be required."
    "\r\r"
    "The next couple of questions will let you cancel this process if you want to.";
inline constexpr const char* kUnitsCorrectTitle = "Units Being Used are Correct?";
inline constexpr const char* kUnitsCorrectQuestion =
    "Is the program currently displaying the type of units (Metric='cm'  or English='in') that you want to "
    "use for this file?";
inline constexpr const char* kOpeningPreferences =
    "The program will now open the Preferences screen so you can change the units you want to work with.";
inline constexpr const char* kChangeNumbersTitle = "Are You Sure You Want to Change the Numbers?";

// "Convert Measurements to Metric" (toMetric 1) or "to English" (0): explains the command, asks
// whether the units shown are the ones wanted (No opens the preferences instead) and whether the
// numbers really are to change; on Yes converts every length, weight and rate of both ends through
// ConvertFileUnits, by the row kinds `links` gives, marks the specs changed and refreshes the main
// screen. When the row kinds cannot be known the conversion is refused with the installation's
// message (UnknownRowsText) and nothing changes.
void ManuallyConvertMetricEnglish(Model& m, Host& host, FileRoutineLinks& links, const ShellHooks& hooks,
                                  std::int16_t toMetric);

// "Copy Right Side to Left Side" (rightToLeft 1) or "Copy Left Side to Right Side" (any other
// value), after a Yes/No question: the current end's point rows 0 to 26 with all three
// coordinates, blank cells included, and the single values (right and left value) of rows 27 to
// 42 that are not output rows and do not hold one value for the whole end (row 42, a solid axle's
// pinion angle, stays as it is). Marks the specs changed and refreshes the main screen.
void CopySpecs(Model& m, Host& host, const ShellHooks& hooks, std::int16_t rightToLeft);

}  // namespace kv
