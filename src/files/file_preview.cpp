/*
 * Fills the open dialog's preview area for one library file. PreviewChosenFile opens the file in
 * preview mode through OpenTestFile and blanks the area when that fails. Otherwise it marks the
 * file by its OpenFileKind, or builds a heading and left and right side summaries from the preview
 * specs and point cells. The texts for suspension types and ends are looked up in the
 * vehicle-specs list files. The file's comments are shown in either case.
 */
#include "files/file_preview.h"

#include <string>

#include "files/list_data.h"
#include "files/suspension_file_reader.h"
#include "forms/rtrvfile.h"
#include "model/model.h"
#include "model/spec_tables.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

constexpr int kRearTypeSpec = kFrontTypeSpec + kEndBlockSize;
constexpr std::size_t kRearTypeWidth = 38;
constexpr std::size_t kRollCentreLead = 12;  // the roll-centre texts are shown without their first 12

// The entry of a list file for a list spec's text: its value rounded to the nearest integer
// (halves to even). An index outside the entries read gives the empty text.
std::string ListEntry(const BoundedArray<std::string, 0, 20>& items, std::int16_t count, const std::string& spec) {
    // Val then CInt rounds the text, so "2.5" gives 2 and "3.5" gives 4. A fault in either
    // conversion gives the empty text, as does an index above count or kLastListItem.
    return ValueOrOnFault(
        [&]() -> std::string {
            const std::int16_t i = CInt(Val(spec));
            if (i < 0 || i > count || i > kLastListItem) return {};
            return items[i];
        },
        std::string());
}

// Text of 12 characters or fewer gives the empty text.
std::string WithoutLead(const std::string& text) {
    return text.size() > kRollCentreLead ? text.substr(kRollCentreLead) : std::string();
}

}  // namespace

bool PreviewChosenFile(FileContext& ctx, Rtrvfile& form, const std::filesystem::path& installFolder,
                       const std::string& file) {
    Model& m = ctx.model;
    Session& s = m.session;
    Specs& sp = m.specs;

    std::int16_t mode = kOpenPreview;
    OpenRequest request;
    request.file = file;
    if (OpenTestFile(ctx, mode, request) != OpenOutcome::Opened) {
        form.Panel3D2.Caption = "Chosen File: ";
        form.Label1.Caption = "";
        form.Text1.Text = "";
        form.Label3.Caption = "";
        form.Label6.Caption = "";
        return false;
    }

    // Only the part up to the first backslash is dropped from the caption, so "Street\car" shows
    // as "car".
    const std::size_t slash = file.find('\\');
    form.Panel3D2.Caption = "Chosen File: " + (slash == std::string::npos ? file : file.substr(slash + 1));

    std::string mark;
    // Only kind 0 gets the full preview; kinds 4 and 10 have their own marks, and every other kind
    // shares the remaining one.
    switch (s.OpenFileKind) {
        case 0: break;
        case 4: mark = "(BTS File)"; break;
        case 10: mark = "(Early Beta Version)"; break;
        default: mark = "(Pivotane v1.1)"; break;
    }
    if (!mark.empty()) {
        form.Label1.Caption = " ";
        form.Label3.Caption = " ";
        form.Label6.Caption = "Preview: " + mark;
    } else {
        const auto& spec = sp.PreviewSpecText;
        auto& items = s.SpecListTexts;
        // A list file that cannot be read keeps the entries read before (after its message).
        std::int16_t count = kLastListItem;
        LoadComboData(items, kVehicleSpecsMenu, kSpecSuspType, count, ctx.host, installFolder);
        const std::string frontType = ListEntry(items, count, spec[kFrontTypeSpec]);
        std::string rearType = ListEntry(items, count, spec[kRearTypeSpec]);
        if (rearType.size() > kRearTypeWidth) rearType.resize(kRearTypeWidth);
        count = kLastListItem;
        LoadComboData(items, kVehicleSpecsMenu, kSpecEndsToAnalyze, count, ctx.host, installFolder);
        const std::string ends = ListEntry(items, count, spec[kEndsToAnalyzeSpec]);
        const std::string& chassis = spec[kEndBlockStart + kSpecChassis];

        // The shown end is the front whenever the ends text mentions Front, so a file with both
        // ends previews the front. The extra "\r" keeps the line count the same when only one
        // end's type line is added.
        const bool front = ends.find("Front") != std::string::npos;
        const bool rear = ends.find("Rear") != std::string::npos;
        const std::string side = front ? "Front" : "Rear";
        std::string heading = "Preview:  This file has " + ends;
        if (front) heading += "\r   Front: " + frontType;
        if (rear) heading += "\r   Rear: " + rearType;
        if (!front || !rear) heading += "\r";
        heading += "\r   (preview specs below are for " + side + ")";
        heading += "\rChassis #: " + chassis;
        form.Label6.ForeColor = QBColor(0);
        form.Label6.Caption = heading;

        // Point-table rows 33 (track), 36 (camber) and 30 (spring) of each side of the shown end,
        // in the units in use (the reader converted them), each with its unit.
        const int e = front ? 0 : 1;
        const auto& p = sp.PreviewPointCells;
        const bool metric = m.prefs.IsMetric();
        // A value that is blank after trimming is shown without a unit.
        const auto with = [](const std::string& value, const char* unit) {
            return Trim(value).empty() ? value : value + " " + unit;
        };
        const char* length = metric ? "cm" : "in";
        const char* rate = metric ? "kg/cm" : "lb/in";
        // The left side uses preview cells 3, 5 and 1 and specs 3 and 1; the right side uses cells
        // 2, 4 and 0 and specs 2 and 0.
        form.Label1.Caption = "Left:\r  Track: " + with(p(3, e), length) + "\r  Camber: " + with(p(5, e), "deg") +
                              "\r  Caster: " + with(spec[3], "deg") + "\r  Spring: " + with(p(1, e), rate) + "\r  Rc" +
                              WithoutLead(spec[1]);
        form.Label3.Caption = "Right:\r  Track: " + with(p(2, e), length) + "\r  Camber: " + with(p(4, e), "deg") +
                              "\r  Caster: " + with(spec[2], "deg") + "\r  Spring: " + with(p(0, e), rate) + "\r  Rc" +
                              WithoutLead(spec[0]);
    }
    form.Text1.Text = sp.PreviewComments;
    return true;
}

}  // namespace kv
