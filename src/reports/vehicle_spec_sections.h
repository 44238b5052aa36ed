#pragma once
// The vehicle-spec sections of the specs report: the general specs, the front suspension and the
// rear suspension, each a boxed two-column table of captions and values. Captions come from the
// installation's caption file (the metric one when the program works in metric units), values
// from the vehicle specs as stored, list specs print the text of their chosen item. On the
// worksheet every value is a line to fill in.
//
// A section is never split: the page-break check runs only before each section starts.

#include <filesystem>
#include <string>

#include "model/model.h"
#include "platform/host.h"
#include "reports/report_page.h"

namespace kv {

// The blank a worksheet value prints as.
inline constexpr const char* kWorksheetBlank = "_________________";

// Prints the sections the "Suspension to Analyze" spec asks for: general and front (0), general
// and rear (1), all three (2). `includeMeasurements` is the print options box "Include Suspension
// Measurements"; the report prints no section without it, the worksheet prints them regardless.
// A caption file that cannot be read leaves the captions empty; a list index outside its list, or
// a list file that cannot be read, prints an empty value.
void PrintVehicleSpecSections(ReportPage& page, Model& model, Host& host, const std::filesystem::path& installFolder,
                              bool includeMeasurements);

}  // namespace kv
