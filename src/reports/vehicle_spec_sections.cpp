/*
 * Prints the general, front and rear vehicle-spec sections through one SectionPrinter that is
 * reused for each section. Print resets the per-section state from a SectionPlan, draws the ruled
 * heading, reads the caption file afresh and prints up to 40 lines, each with a left cell and a
 * right cell. Before each line a Prepare step skips offsets that are not printed, jumps to the
 * next run of offsets and sets list captions and headings. PrintCell then finds each cell's
 * caption and value. An end's offsets are counted from its base b_ (0 for the front, 30 for the
 * rear), so one set of rules serves both ends.
 */
#include "reports/vehicle_spec_sections.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "files/list_data.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/printed_line.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"
#include "specs/vehicle_specs_window.h"

namespace kv {

namespace {

constexpr int kSpecBase = 30;     // vehicle spec k is SpecText(30 + k)
constexpr int kLastCaption = 50;  // records 0 to 50 of the caption file
// A section stops after this many lines, whatever its indices still say.
constexpr int kMaxLines = 40;
// Offsets of an end's list specs that not every type has, and of its type.
constexpr int kTypeOffset = 16;
constexpr int kLateralLinkOffset = 18;
constexpr int kSpringsAttachOffset = 20;

// The left column starts at firstLeft and prints only offsets below leftEnd. The loop runs while
// the left index is below stop. The right column starts at firstRight. endBase is added to every
// offset of an end.
struct SectionPlan {
    const char* title;
    const char* rightHeading;
    int firstLeft;
    int leftEnd;
    int stop;
    int firstRight;
    int endBase;
};

constexpr SectionPlan kGeneral{"Vehicle Specs: ", "Identification", 0, 8, 32, 8, 0};
constexpr SectionPlan kFront{"Vehicle Specs, Front Suspension", "Data Logger Sensors", 16, 10, 87, 10, 0};
// The front plan with every offset 30 higher: 46 is 30 + 16, the rear's SuspType row, and 40 is 30
// + 10, its first sensor row.
constexpr SectionPlan kRear{"Vehicle Specs, Rear Suspension", "Data Logger Sensors", 46, 40, 87, 40, 30};

class SectionPrinter {
  public:
    SectionPrinter(ReportPage& page, Model& model, Host& host, const std::filesystem::path& installFolder)
        : page_(page), printer_(page.Device()), job_(page.Job()), m_(model), host_(host), folder_(installFolder) {}

    // Every field is set again here, so the same printer can print the sections one after another.
    void Print(const SectionPlan& plan, bool general) {
        const double m = job_.LeftMarginFraction;
        leftIndex_ = plan.firstLeft;
        leftEnd_ = plan.leftEnd;
        stop_ = plan.stop;
        b_ = plan.endBase;
        listRow_ = rightListRow_ = false;
        leftCaption_.clear();
        rightCaption_.clear();

        // Set before the section's only page-break check, so that check uses three quarters of the
        // page as its limit.
        job_.PageFillLimit = 0.75;
        job_.RuleAfterHeader = 0;
        page_.CheckReportPageBreak();
        job_.RuleKind = kRuleDouble;
        page_.DrawReportRule();
        At(m);
        printer_.Print(plan.title);
        job_.RuleKind = kRuleSingle;
        page_.DrawReportRule();
        At(m);
        printer_.Print("General Specs", PrintEnd::Stay);
        At(m + 0.45);
        printer_.Print(plan.rightHeading);

        ReadCaptions();
        rightIndex_ = plan.firstRight;
        subHeading_.clear();
        rightHeading_.clear();
        // A shorter left column (an end without some list specs) leaves the right one to finish.
        for (int n = 0; n < kMaxLines && (leftIndex_ < stop_ || (!general && rightIndex_ < captionCount_)); ++n) {
            // The captions and values of the line stand apart, however wide a value.
            PrintedLine line(printer_);
            line_ = &line;
            // On the worksheet each line gets a quarter line of extra room above it, and another
            // half line after it with larger spacing, for writing in.
            if (job_.WorksheetFlag == 1) printer_.CurrentY = printer_.CurrentY + 0.25 * job_.LineHeight;
            if (general) {
                PrepareGeneralRow();
            } else {
                PrepareEndSpecRow();
            }
            // A sub-heading takes the whole line and the left index stays put, so the row that
            // called for it prints on the next line, when Prepare clears the sub-heading.
            if (!subHeading_.empty()) {
                line.Left(m * job_.W, subHeading_);
            } else {
                // An index at or past leftEnd_ still advances but leaves the left cell empty. An
                // end's plan starts leftEnd below its first offset, and only the SuspType row
                // lifts it to b + 50.
                if (leftIndex_ < leftEnd_) PrintLeftRow();
                ++leftIndex_;
            }
            if (rightIndex_ < captionCount_) {
                // A heading prints in place of a row and keeps rightIndex_ where it is; the empty
                // Print ends the line.
                if (!rightHeading_.empty()) {
                    line.Left((m + 0.45) * job_.W, rightHeading_);
                    printer_.Print("");
                } else {
                    PrintRightRow();
                    ++rightIndex_;
                }
            } else {
                printer_.Print(" ");
            }
            if (job_.WorksheetFlag == 1 && job_.LargerLineSpacing) {
                printer_.CurrentY = printer_.CurrentY + 0.5 * job_.LineHeight;
            }
            // The PrintedLine is local to this pass of the loop, so the pointer to it is cleared
            // before the PrintedLine goes.
            line_ = nullptr;
        }
    }

  private:
    void At(double fraction) { printer_.CurrentX = fraction * job_.W; }

    // Record k of the caption file gives offset k its caption; the other three lines of a record
    // (help text and limits) are the editor's.
    void ReadCaptions() {
        // A file that cannot be opened leaves every caption empty and the count at 0, so the right
        // column prints no row until a Prepare step sets the count.
        for (std::string& c : captions_) c.clear();
        captionCount_ = 0;
        TextFileReader in;
        try {
            in = TextFileReader::OpenInstallationText(folder_, m_.prefs.IsMetric() ? kCaptionFileMetric : kCaptionFile,
                                                      kInstallationTextKind);
        } catch (const RunFault&) {
            return;
        }
        for (int k = 0; k <= kLastCaption; ++k) {
            std::string caption, rest;
            // A file that ends inside record k leaves the count at k. For example, ending after
            // record 11's caption gives 11, and the right column stops before offset 11.
            if (!in.LineInput(caption)) {
                captionCount_ = k;
                return;
            }
            captions_[static_cast<std::size_t>(k)] = caption;
            for (int i = 0; i < 3; ++i) {
                if (!in.LineInput(rest)) {
                    captionCount_ = k;
                    return;
                }
            }
        }
        captionCount_ = kLastCaption;
    }

    // The general left column prints offsets 0 to 2 and then 27 to 31, ending at the plan's stop
    // of 32. When offset 2 is reached the count becomes 10, so the right column holds only offsets
    // 8 and 9.
    void PrepareGeneralRow() {
        if (leftIndex_ == 3) {
            leftIndex_ = 27;
            leftEnd_ = 32;
        }
        if (leftIndex_ == 2) captionCount_ = 10;
        if (leftIndex_ == 27) {
            listRow_ = true;
            leftCaption_ = "Suspension to Analyze:";
        }
        if (!subHeading_.empty()) {
            subHeading_.clear();
        } else if (leftIndex_ == 28) {
            subHeading_ = "Vehicle Weights";
        }
    }

    // Whether the section's end has the list spec at offset k: the lateral link's and the springs'
    // attachment belong to the solid axles that have them. The worksheet, whose type is filled in
    // by hand, lists them all.
    bool EndHas(int k) const {
        if (job_.WorksheetFlag == 1) return true;
        // The end's type is its offset-16 spec, rounded to the nearest whole number.
        const int type = static_cast<int>(std::nearbyint(Val(m_.specs.SpecText[kSpecBase + b_ + kTypeOffset])));
        if (k == b_ + kLateralLinkOffset) return HasLateralLink(type);
        if (k == b_ + kSpringsAttachOffset) return IsSolidAxle(type);
        return true;
    }

    // An end's left column prints 16, 18 and 20, each of the last two only when EndHas allows it.
    // At 21 it jumps to offsets 3 to 7, and stop_ becomes b + 8. The right column prints 10 and
    // 11, the heading, then 12 to 15, because the count becomes b + 16 at the jump. For the rear
    // (b = 30) that is 46, 48, 50, 33 to 37 and 40 to 45.
    void PrepareEndSpecRow() {
        const int b = b_;
        // Offsets 17 and 19 are never printed, nor a list spec the end's type does not have.
        if (leftIndex_ == b + 17) leftIndex_ = b + 18;
        if (leftIndex_ == b + 18 && !EndHas(leftIndex_)) leftIndex_ = b + 19;
        if (leftIndex_ == b + 19) leftIndex_ = b + 20;
        if (leftIndex_ == b + 20 && !EndHas(leftIndex_)) leftIndex_ = b + 21;
        if (leftIndex_ == b + 21) {
            leftIndex_ = b + 3;
            leftEnd_ = b + 8;
            stop_ = b + 8;
            captionCount_ = b + 16;
        }
        struct ListCaption {
            int offset;
            const char* caption;
        };
        static constexpr ListCaption kLists[] = {{16, "SuspType:"},
                                                 {18, "Lateral Link:"},
                                                 {20, "Springs Attach To:"},
                                                 {3, "Steering:"},
                                                 {4, "Springs:"},
                                                 {5, "Roll Bar:"},
                                                 {7, "Symetric Chassis (Lt same as Rt):"}};
        for (const ListCaption& l : kLists) {
            if (leftIndex_ != b + l.offset || leftIndex_ >= stop_) continue;
            listRow_ = true;
            leftCaption_ = l.caption;
            if (l.offset == 16) leftEnd_ = b + 50;
        }
        // The heading is set on one line and cleared on the next, with rightIndex_ unchanged in
        // between, so offset b + 12 prints after it.
        if (rightHeading_.empty()) {
            if (rightIndex_ == b + 12) rightHeading_ = "Ride Height Measurements";
        } else {
            rightHeading_.clear();
        }
        if (rightIndex_ == b + 10) {
            rightListRow_ = true;
            rightCaption_ = "Susp. Travel Sensor:";
        } else if (rightIndex_ == b + 11) {
            rightListRow_ = true;
            rightCaption_ = "Steering Sensor:";
        }
    }

    // The text of the chosen item of offset k's list; empty for an index outside the list or a list
    // file that cannot be read.
    std::string ListValue(int k) {
        // List files are numbered by the offset within an end, so the rear's 46 asks for list 16
        // just as the front's 16 does.
        const int spec = k - b_ > 0 ? k - b_ : k;
        std::int16_t last = -1;
        const bool read =
            LoadComboData(m_.session.SpecListTexts, 2, static_cast<std::int16_t>(spec), last, host_, folder_);
        // For example, a stored 2 with last = 4 gives text 2 of the list, while -1 or 5 gives an
        // empty value.
        const double n = std::nearbyint(Val(m_.specs.SpecText[kSpecBase + k]));
        if (!read || n < 0 || n > last) return std::string();
        return m_.session.SpecListTexts[static_cast<int>(n)];
    }

    void PrintCell(int k, bool list, const std::string& listCaption, double captionX, double valueX) {
        std::string caption = captions_[static_cast<std::size_t>(k)];
        std::string value;
        // On the worksheet a list row keeps the file's caption and gets the blank like any other
        // row.
        if (list && job_.WorksheetFlag == 0) {
            caption = listCaption;
            value = ListValue(k);
        } else {
            value = job_.WorksheetFlag == 1 ? std::string(kWorksheetBlank) : m_.specs.SpecText[kSpecBase + k];
        }
        if (!caption.empty()) {
            line_->Left(captionX * job_.W, caption);
            // A long caption keeps the worksheet's line to fill in clear of it: the line starts a
            // blank's width after the caption's end (it is shortened from the left).
            if (job_.WorksheetFlag == 1) {
                const double captionEnd = captionX * job_.W + printer_.TextWidth(caption + " ");
                while (value.size() > 1 && valueX * job_.W - printer_.TextWidth(value) < captionEnd) value.pop_back();
            }
        }
        page_.PrintRightAlignedValue(value, valueX * job_.W, line_);
    }

    void PrintLeftRow() {
        const double m = job_.LeftMarginFraction;
        PrintCell(leftIndex_, listRow_, leftCaption_, m + 0.02, m + 0.39);
        // On the report a list flag serves one row and is dropped after it. On the worksheet it
        // stays set, and PrintCell ignores it there.
        if (job_.WorksheetFlag == 0) listRow_ = false;
    }

    void PrintRightRow() {
        const double m = job_.LeftMarginFraction;
        PrintCell(rightIndex_, rightListRow_, rightCaption_, m + 0.47, m + 0.84);
        if (job_.WorksheetFlag == 0) rightListRow_ = false;
    }

    ReportPage& page_;
    Printer& printer_;
    ReportJob& job_;
    Model& m_;
    Host& host_;
    const std::filesystem::path& folder_;
    std::array<std::string, 71> captions_;
    // The right column prints offsets below this count. ReadCaptions sets it, and the Prepare
    // steps move it.
    int captionCount_ = 0;
    int leftIndex_ = 0;
    int leftEnd_ = 0;
    int stop_ = 0;
    int rightIndex_ = 0;
    int b_ = 0;
    bool listRow_ = false;
    bool rightListRow_ = false;
    std::string leftCaption_;
    std::string rightCaption_;
    std::string subHeading_;
    std::string rightHeading_;
    // The line being printed.
    PrintedLine* line_ = nullptr;
};

}  // namespace

void PrintVehicleSpecSections(ReportPage& page, Model& model, Host& host, const std::filesystem::path& installFolder,
                              bool includeMeasurements) {
    if (page.Job().WorksheetFlag == 0 && !includeMeasurements) return;
    // Any stored value other than 0 or 1 passes both tests below, so it prints all three sections.
    const double ends = std::nearbyint(Val(model.specs.SpecText[kSpecBase + kSpecEndsToAnalyze]));
    SectionPrinter printer(page, model, host, installFolder);
    printer.Print(kGeneral, true);
    if (ends != 1) printer.Print(kFront, false);
    if (ends != 0) printer.Print(kRear, false);
}

}  // namespace kv
