// The vehicle-spec sections of the specs report: which sections print, their lines of captions and
// values (list specs as their item texts), the worksheet's blanks and spacing, the metric captions
// and the page break before a section.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../drawing/golden_text.h"
#include "model/model.h"
#include "platform/recording_printer.h"
#include "platform/scripted_host.h"
#include "reports/vehicle_spec_sections.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

class VehicleSpecSectionsTest : public ::testing::Test {
  protected:
    VehicleSpecSectionsTest() {
        model->specs.CurrentFileName = "Late Model.DOD";
        job.W = printer.ScaleWidth;
        job.H = printer.ScaleHeight;
        job.LeftMarginFraction = 0.03;
        job.RuleGap = 0.002 * job.W;
        job.TopMargin = 0.02 * job.H;
        job.ReportFontName = "Arial";
        job.PrintTime = "4:30 pm";
        job.PrintDate = "05-02-26";
        printer.FontSize = 10;
        // Vehicle spec k is SpecText(30 + k).
        const std::map<int, std::string> values = {
            {0, "18.5"},  {1, " 62 "},  {2, "104"},   {8, "LM-7"},  {9, "Hollin Racing"},
            {27, "2"},    {28, "812"},  {29, "790"},  {30, "655"},  {31, "640"},
            {16, "5"},    {18, "0"},    {20, "0"},    {3, "1"},     {4, "0"},
            {5, "0"},     {6, "310"},   {7, "1"},     {10, "1"},    {11, "-1"},
            {12, "4.25"}, {13, "4.30"}, {14, "5.10"}, {15, "5.05"}, {46, "9"},
            {48, "0"},    {50, "0"},    {33, "0"},    {34, "0"},    {35, "0"},
            {36, "180"},  {37, "0"},    {40, "0"},    {41, "0"},    {42, "3.9"},
            {43, "3.95"}, {44, "4.6"},  {45, "4.65"}};
        for (const auto& [k, v] : values) model->specs.SpecText[30 + k] = v;
    }

    void Print(bool includeMeasurements = true) {
        page.OpenPage();
        page.PrintReportPageHeader();
        PrintVehicleSpecSections(page, *model, host, KV_DATA_DIR, includeMeasurements);
        page.DrawReportFrame();
        printer.EndDoc();
    }

    // The texts of each printed line below the page header, left to right, joined by " | ".
    Lines Rows(std::size_t pageIndex = 0) const {
        std::map<double, std::vector<std::pair<double, std::string>>> byY;
        const auto& pages = printer.Documents().back();
        for (const DrawOp& op : pages.at(pageIndex).Ops()) {
            if (op.kind == DrawOpKind::Text && op.y1 > 0.08 * job.H) byY[op.y1].push_back({op.x1, op.text});
        }
        Lines rows;
        for (auto& [y, items] : byY) {
            std::sort(items.begin(), items.end());
            std::string row;
            for (const auto& item : items) row += (row.empty() ? "" : " | ") + item.second;
            rows.push_back(row);
        }
        return rows;
    }

    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    RecordingPrinter& printer = host.TestPrinter();
    ReportJob job;
    ReportPage page{printer, host, *model, job};
};

TEST_F(VehicleSpecSectionsTest, FullReportPrintsAllThreeSectionsWithListTexts) {
    Print();
    const Lines expected = {
        "Vehicle Specs: ",
        "General Specs | Identification",
        "Height of C.G., inches | 18.5 | Chassis # | LM-7",
        "% Front Braking | 62 | Customer | Hollin Racing",
        "Wheelbase, inches | 104 |  ",
        "Suspension to Analyze: | Front and Rear |  ",
        "Vehicle Weights |  ",
        "Left Front | 812 |  ",
        "Right Front | 790 |  ",
        "Left Rear | 655 |  ",
        "Right Rear | 640 |  ",
        "Vehicle Specs, Front Suspension",
        "General Specs | Data Logger Sensors",
        // A solid axle with a lateral bar: its lateral link and where its springs attach.
        "SuspType: | Solid Axle, 4 Link & Panhard Bar | Susp. Travel Sensor: | Linear Potentiometer",
        // A negative list index prints an empty value.
        "Lateral Link: | Right Side | Steering Sensor:",
        "Springs Attach To: | Lower Link | Ride Height Measurements",
        "Steering: | Center Link (Pitman & Idler Arms) | Ride Height Meas. #1, inches | 4.25",
        "Springs: | Coil Spring & Separate Shock | Ride Height Meas. #2, inches | 4.30",
        "Roll Bar: | None | Ride Height Meas. #3, inches | 5.10",
        "Sway Bar Rate, lb/in | 310 | Ride Height Meas. #4, inches | 5.05",
        "Symetric Chassis (Lt same as Rt): | Yes |  ",
        "Vehicle Specs, Rear Suspension",
        "General Specs | Data Logger Sensors",
        // Index 9 is the last item of the suspension types. An independent rear has no lateral link
        // and no choice of where its springs attach: its list specs move up, and the right column
        // goes on below them.
        "SuspType: | Independent Rear (Toe Link) | Susp. Travel Sensor: | None",
        "Steering: | Rack and Pinion | Steering Sensor: | None",
        "Springs: | Coil Spring & Separate Shock | Ride Height Measurements",
        "Roll Bar: | None | Ride Height Meas. #1, inches | 3.9",
        "Sway Bar Rate, lb/in | 180 | Ride Height Meas. #2, inches | 3.95",
        "Symetric Chassis (Lt same as Rt): | No | Ride Height Meas. #3, inches | 4.6",
        "Ride Height Meas. #4, inches | 4.65",
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_TRUE(host.Problems().empty());
}

// "Suspension to Analyze" picks the end sections; the report needs "Include Suspension
// Measurements", the worksheet does not.
TEST_F(VehicleSpecSectionsTest, AnalysedEndsAndTheMeasurementsBoxChooseTheSections) {
    auto titles = [this] {
        Lines t;
        for (const std::string& row : Rows()) {
            if (row.rfind("Vehicle Specs", 0) == 0) t.push_back(row);
        }
        return t;
    };
    model->specs.SpecText[30 + 27] = "0";
    Print();
    EXPECT_EQ(titles(), (Lines{"Vehicle Specs: ", "Vehicle Specs, Front Suspension"}));
    model->specs.SpecText[30 + 27] = "1";
    Print();
    EXPECT_EQ(titles(), (Lines{"Vehicle Specs: ", "Vehicle Specs, Rear Suspension"}));
    Print(false);
    EXPECT_TRUE(titles().empty());
    job.WorksheetFlag = 1;
    Print(false);
    EXPECT_EQ(titles(), (Lines{"Vehicle Specs: ", "Vehicle Specs, Rear Suspension"}));
}

// The worksheet prints the caption file's own captions and a line to fill in for every value;
// with larger spacing each line starts a quarter line lower and ends half a line lower.
TEST_F(VehicleSpecSectionsTest, WorksheetPrintsFileCaptionsAndBlanks) {
    job.WorksheetFlag = 1;
    model->specs.SpecText[30 + 27] = "0";
    Print();
    const Lines rows = Rows();
    const std::string blank = "_________________";
    EXPECT_EQ(rows[5], "Suspension to Analyze | " + blank + " |  ");
    EXPECT_EQ(rows[6], "Vehicle Weights |  ");
    EXPECT_EQ(rows[13], "Suspension Type | " + blank + " | Susp. Travel Sensor | " + blank);
    EXPECT_EQ(rows[15], "Springs Attach To | " + blank + " | Ride Height Measurements");
    // A caption too long for the whole line ends before its (shorter) line begins.
    const std::string lastCaption = "Symetric (Left same as Right)";
    EXPECT_EQ(rows.back().rfind(lastCaption + " | ____", 0), 0u) << rows.back();
    for (const DrawOp& op : printer.Documents().back().at(0).Ops()) {
        if (op.kind != DrawOpKind::Text || op.text != lastCaption) continue;
        for (const DrawOp& line : printer.Documents().back().at(0).Ops()) {
            if (line.kind == DrawOpKind::Text && line.y1 == op.y1 && line.text.rfind("____", 0) == 0) {
                EXPECT_GE(line.x1, op.x1 + printer.TextWidth(lastCaption));
            }
        }
    }

    auto stepOf = [this](bool larger) {
        job.LargerLineSpacing = larger;
        Print();
        std::vector<double> ys;
        for (const DrawOp& op : printer.Documents().back().at(0).Ops()) {
            if (op.kind == DrawOpKind::Text && (op.text == "Left Front" || op.text == "Right Front")) {
                ys.push_back(op.y1);
            }
        }
        return ys.at(1) - ys.at(0);
    };
    const double plain = stepOf(false);
    EXPECT_NEAR(plain, 1.25 * job.LineHeight, 1e-9);
    EXPECT_NEAR(stepOf(true), 1.75 * job.LineHeight, 1e-9);
}

TEST_F(VehicleSpecSectionsTest, MetricReadsTheMetricCaptions) {
    model->prefs.Preferences[kPrefMetric] = 1;
    Print();
    EXPECT_EQ(Rows().at(2), "Height of C.G., cm | 18.5 | Chassis # | LM-7");
}

// A section that would start below three quarters of the page starts a new page; a section
// already started is never split.
TEST_F(VehicleSpecSectionsTest, SectionStartingLowBeginsOnANewPage) {
    page.OpenPage();
    page.PrintReportPageHeader();
    printer.CurrentY = 0.6 * job.H;
    PrintVehicleSpecSections(page, *model, host, KV_DATA_DIR, true);
    page.DrawReportFrame();
    printer.EndDoc();
    ASSERT_EQ(printer.Documents().back().size(), 2u);
    EXPECT_EQ(Rows(0).front(), "Vehicle Specs: ");
    const Lines second = Rows(1);
    EXPECT_EQ(second.front(), "Vehicle Specs, Front Suspension");
    EXPECT_EQ(second.back(), "Ride Height Meas. #4, inches | 4.65");
    EXPECT_EQ(job.PageNumber, 2);
    EXPECT_TRUE(test::MatchesGolden(printer.Dump(),
                                    std::filesystem::path(KV_FIXTURES_DIR) / "reports/golden/vehicle_spec_sections.txt",
                                    "vehicle_spec_sections"));
}

}  // namespace
}  // namespace kv
