// Checks the shipped row-title, row-definition and list files against what the program expects of
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/list_data.h"
#include "forms/file_optns.h"
#include "forms/frm_main.h"
#include "forms/prnt_optns.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/scripted_host.h"
#include "platform/text_file.h"
#include "reports/results_window.h"
#include "shell/row_titles.h"
#include "spec_grid_fixture.h"

namespace kv {
namespace {

using testing::ShippedData;

std::vector<std::string> ReadLines(const std::string& relative) {
    const ResolvedPath file = ResolveRelative(ShippedData(), relative);
    EXPECT_TRUE(file.ok()) << relative;
    TextFileReader in = TextFileReader::Open(file.path, kLargestFileRead);
    std::vector<std::string> lines;
    while (!in.AtEnd()) lines.push_back(in.LineInput());
    return lines;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

int Count(const std::string& s, const std::string& part) {
    int n = 0;
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

struct RowFile {
    const char* suffix;
    bool solidAxle;
};

constexpr RowFile kRowFiles[] = {{"", false}, {"4", true}, {"W", true}, {"C3", false}, {"IRS", false}};

struct Row {
    std::string title;
    int flag;
};

std::vector<Row> TitleRows(const std::string& suffix) {
    const std::vector<std::string> lines = ReadLines(RowTitlesFileName(suffix));
    EXPECT_EQ(lines.size() % 2, 0u) << "every title has its flag line";
    std::vector<Row> rows;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        EXPECT_TRUE(Trim(lines[i + 1]) == "0" || Trim(lines[i + 1]) == "1") << suffix << " flag " << lines[i + 1];
        rows.push_back({Trim(lines[i]), static_cast<int>(Val(lines[i + 1]))});
    }
    return rows;
}

TEST(InstallationData, RowTitleFilesKeepTheirRules) {
    for (const RowFile& file : kRowFiles) {
        SCOPED_TRACE(std::string("rowtitles") + file.suffix);
        const std::vector<Row> rows = TitleRows(file.suffix);
        // Rows 0 to 68: the heading row and every row the refresh shows.
        ASSERT_EQ(rows.size(), 69u);

        for (int k = 0; k <= 68; ++k) {
            const Row& r = rows[static_cast<std::size_t>(k)];
            const bool lengthSlash = Upper(r.title).find("LENGTH/") != std::string::npos;
            // A "LENGTH/" row mixes units and is never converted: it names no unit word of its own.
            if (lengthSlash) {
                EXPECT_FALSE(EndsWith(r.title, ", in")) << k;
            }
            // Units are written in inches, with ", in" the only length word the program converts.
            EXPECT_EQ(r.title.find(", cm"), std::string::npos) << k;
            EXPECT_EQ(Upper(r.title) == "TOE IN, DEG", k == 40) << "the toe row is row 40 only: " << k;
            if (r.title.empty()) {
                EXPECT_EQ(r.flag, 1) << "a separator row takes no entry: " << k;
            }
            if (k >= 1 && k <= 26 && !r.title.empty() && r.flag == 0) {
                EXPECT_TRUE(EndsWith(r.title, ", in")) << "point row " << k << ": " << r.title;
            }
        }

        // Rows whose titles the program rewrites or extends.
        EXPECT_EQ(rows[0].flag, 1);
        EXPECT_EQ(rows[31].flag, 0);
        EXPECT_NE(rows[31].title.find("Rate"), std::string::npos);
        EXPECT_FALSE(EndsWith(rows[31].title, ", in")) << "the rate row converts as a rate, not a length";
        EXPECT_EQ(rows[41].title, "Toe In, in");
        EXPECT_EQ(rows[41].flag, 1);
        for (int k : {52, 62}) {
            EXPECT_FALSE(rows[static_cast<std::size_t>(k)].title.empty());
            EXPECT_EQ(rows[static_cast<std::size_t>(k)].title.find(','), std::string::npos) << "unit appended: " << k;
        }
        for (int k : {15, 16, 17, 18, 19, 20})
            EXPECT_TRUE(EndsWith(rows[static_cast<std::size_t>(k)].title, ", in")) << k;

        // Input rows with entry limits, calculator rows and the result rows.
        for (int k : {31, 34, 35, 36, 37, 40}) EXPECT_EQ(rows[static_cast<std::size_t>(k)].flag, 0) << k;
        for (int k : {34, 35, 36}) EXPECT_TRUE(EndsWith(rows[static_cast<std::size_t>(k)].title, ", in")) << k;
        for (int k : {28, 29, 30, 32, 42}) EXPECT_EQ(rows[static_cast<std::size_t>(k)].flag, 1) << k;
        for (int k = 47; k <= 68; ++k) EXPECT_EQ(rows[static_cast<std::size_t>(k)].flag, 1) << k;
        for (int k : {43, 44, 45, 46}) {
            EXPECT_EQ(rows[static_cast<std::size_t>(k)].flag, file.solidAxle ? 0 : 1) << k;
        }
        if (file.solidAxle) {
            EXPECT_TRUE(EndsWith(rows[46].title, ", in"));
            for (int k : {56, 57, 58})
                EXPECT_NE(Upper(rows[static_cast<std::size_t>(k)].title).find("LENGTH/"), std::string::npos) << k;
        }
        int lastInput = 0;
        for (int k = 0; k <= 68; ++k) {
            if (rows[static_cast<std::size_t>(k)].flag == 0) lastInput = k;
        }
        EXPECT_EQ(lastInput, file.solidAxle ? 46 : 40);
    }
}

TEST(InstallationData, RowSevenCarriesTheLateralBarSide) {
    // The lateral-bar axles name the bar's frame side after "=" so the side letter can be set.
    const std::string bar = TitleRows("4")[7].title;
    const std::size_t equals = bar.find('=');
    ASSERT_NE(equals, std::string::npos);
    const std::size_t t = bar.find('t', equals + 1);
    ASSERT_NE(t, std::string::npos);
    EXPECT_EQ(bar[t - 1], 'R');
    EXPECT_EQ(TitleRows("W")[7].title.find('='), std::string::npos);
    EXPECT_FALSE(TitleRows("W")[9].title.empty()) << "the Watts link's centre pivot";
    EXPECT_FALSE(TitleRows("")[9].title.empty()) << "the pitman and idler arm rows";
}

TEST(InstallationData, RowDefinitionFilesMatchTheirTitles) {
    for (const RowFile& file : kRowFiles) {
        SCOPED_TRACE(std::string("rowhelp") + file.suffix);
        const std::vector<std::string> help = ReadLines(RowHelpFileName(file.suffix));
        const std::vector<Row> rows = TitleRows(file.suffix);
        ASSERT_EQ(help.size(), 68u) << "one line for each of grid rows 1 to 68";
        for (int k = 1; k <= 68; ++k) {
            const std::string& line = help[static_cast<std::size_t>(k - 1)];
            if (!rows[static_cast<std::size_t>(k)].title.empty()) {
                EXPECT_GT(line.size(), 20u) << k;
            }
            // With toe shown as toe out the program turns the first "front" and two "Toe In" of every
            // line around: only the toe rows may use them.
            const bool toeRow = k == 40 || k == 41;
            EXPECT_EQ(Count(line, "front"), toeRow ? 1 : 0) << k;
            EXPECT_LE(Count(line, "Toe In"), toeRow ? 2 : 0) << k;
            if (toeRow) {
                EXPECT_LT(line.find("Toe In"), line.find("front")) << k;
            }
            // The rear end's anti-squat text replaces any definition naming "Anti Dive".
            EXPECT_EQ(line.find("Anti Dive") != std::string::npos,
                      k == 53 && (std::string(file.suffix).empty() || std::string(file.suffix) == "IRS"))
                << k;
        }
        if (!file.solidAxle) {
            EXPECT_NE(help[23].find("Push"), std::string::npos) << "the rod row 24";
        }
    }
}

TEST(InstallationData, ManualNamesThePointColumnsAsTheGridHeadsThem) {
    const std::vector<std::string> lines = ReadLines("manual\\KvManl4.md");
    std::string manual;
    for (const std::string& line : lines) manual += line + " ";
    // Under either axis letter choice the manual names each column by the grid's own heading.
    for (std::int16_t convention : {0, 1}) {
        auto model = std::make_unique<Model>();
        model->prefs.AxisConvention = convention;
        SetPointAxisLabels(*model);
        for (int c : {2, 3, 4}) {
            const std::string heading = model->session.GridHeadings[c].substr(3);  // without "Rt "
            EXPECT_NE(manual.find("**" + heading + "**"), std::string::npos) << convention << " " << heading;
        }
    }
    // Out (X) is the lateral distance; Z is the depth, fore and aft.
    EXPECT_NE(manual.find("**X** is the lateral"), std::string::npos);
    EXPECT_NE(manual.find("**Z** the depth, fore and aft"), std::string::npos);
    EXPECT_EQ(manual.find("**Z** the lateral"), std::string::npos);
}

// The windows that send a person to the manual name a part of it that is there.
TEST(InstallationData, WindowsThatReferToTheManualNameAPartOfIt) {
    const std::vector<std::string> lines = ReadLines("manual\\KvManl4.md");
    std::string manual;
    for (const std::string& line : lines) manual += UCase(line) + " ";
    ScriptedHost host;
    FileOptns ascii(host);
    PrntOptns print(host);
    for (const std::string& text : {ascii.Label1.Caption(), print.Label1.Caption(), std::string(kGridClickNote)}) {
        const std::size_t open = text.find('\'');
        ASSERT_NE(open, std::string::npos) << text;
        const std::size_t close = text.find('\'', open + 1);
        ASSERT_NE(close, std::string::npos) << text;
        const std::string part = UCase(text.substr(open + 1, close - open - 1));
        EXPECT_NE(manual.find(part), std::string::npos) << part;
        EXPECT_EQ(text.find("page "), std::string::npos) << text;
    }
    EXPECT_NE(manual.find(UCase("**Strut suspensions.**")), std::string::npos);
    // The results grid's note also names the Help command that lists the definitions.
    FrmMain main(host);
    EXPECT_NE(std::string(kGridClickNote).find("Help, " + main.mnuPrintDefinitions.Caption()), std::string::npos);
}

// What the texts say about the blank worksheet is what the commands do: the main window's File
// command prints it at once, with no options window, and the results window's item only tells where
// it is printed.
TEST(InstallationData, PrintingTextsDescribeTheBlankWorksheetAsItIsPrinted) {
    std::string manual;
    for (const std::string& line : ReadLines("manual\\KvManl4.md")) manual += line + " ";
    const std::size_t printing = manual.find("## 9. Printing");
    ASSERT_NE(printing, std::string::npos);
    const std::string section = manual.substr(printing, manual.find("## 10.") - printing);
    EXPECT_NE(section.find("**Print Blank Worksheet** prints at once"), std::string::npos) << section;
    EXPECT_EQ(section.find("Both File commands first show"), std::string::npos) << section;
    EXPECT_EQ(section.find("worksheet options"), std::string::npos) << section;

    std::string help;
    for (const std::string& line : ReadLines("TEXT\\helpo1.txt")) help += line + " ";
    EXPECT_EQ(help.find("'Print Blank Worksheet' prints"), std::string::npos) << help;
    EXPECT_NE(help.find("at the Main Screen, 'File', 'Print Blank Worksheet'"), std::string::npos) << help;
    EXPECT_NE(std::string(kWorksheetNote).find("Main Screen by clicking on File, then Print Blank Worksheet"),
              std::string::npos);
}

TEST(InstallationData, ListFilesReadWhole) {
    const int specs[] = {3, 4, 5, 7, 10, 11, 16, 17, 18, 19, 20, 27};
    for (int spec : specs) {
        SCOPED_TRACE(spec);
        const std::vector<std::string> lines =
            ReadLines(ComboFileName(kVehicleSpecsMenu, static_cast<std::int16_t>(spec)));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "-9999");
        EXPECT_LE(lines.size(), 22u);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_FALSE(Trim(lines[i]).empty()) << i;

        auto model = std::make_unique<Model>();
        ScriptedHost host;
        std::int16_t count = 99;
        EXPECT_TRUE(LoadComboData(model->session.SpecListTexts, kVehicleSpecsMenu, static_cast<std::int16_t>(spec),
                                  count, host, ShippedData()));
        EXPECT_EQ(count, static_cast<int>(lines.size()) - 2);
        EXPECT_TRUE(host.Prompts().empty());
    }

    // The ten suspension types in the program's order.
    const std::vector<std::string> types = ReadLines("COMBO\\CMB2-16");
    ASSERT_EQ(types.size(), 11u);
    EXPECT_NE(types[0].find("A-Arm"), std::string::npos);
    EXPECT_NE(types[1].find("Strut"), std::string::npos);
    for (int t = 2; t <= 7; ++t)
        EXPECT_NE(types[static_cast<std::size_t>(t)].find("Solid Axle"), std::string::npos) << t;
    EXPECT_NE(types[3].find("3 Link"), std::string::npos);
    EXPECT_NE(types[4].find("3 Link"), std::string::npos);
    EXPECT_NE(types[8].find("Trailing Arm"), std::string::npos);
    EXPECT_NE(types[9].find("Independent"), std::string::npos);

    EXPECT_NE(ReadLines("COMBO\\CMB2-18")[2].find("Watts"), std::string::npos);
    EXPECT_NE(ReadLines("COMBO\\CMB2-3")[1].find("Center Link"), std::string::npos);
    EXPECT_EQ(ReadLines("COMBO\\CMB2-5")[0], "None");
    // Springs: 0 a separate shock, 1 a coil-over, 2 a push rod, 3 a pull rod.
    const std::vector<std::string> springs = ReadLines("COMBO\\CMB2-4");
    EXPECT_NE(springs[1].find("Coil-Over"), std::string::npos);
    EXPECT_NE(springs[2].find("Push Rod"), std::string::npos);
    EXPECT_NE(springs[3].find("Pull Rod"), std::string::npos);
    EXPECT_EQ(ReadLines("COMBO\\CMB2-7")[0], "No");
    EXPECT_NE(ReadLines("COMBO\\CMB2-11")[2].find("Rack"), std::string::npos);
    EXPECT_NE(ReadLines("COMBO\\CMB2-20")[1].find("Axle Housing"), std::string::npos);
    const std::vector<std::string> analyse = ReadLines("COMBO\\CMB2-27");
    EXPECT_EQ(analyse, (std::vector<std::string>{"Front Only", "Rear Only", "Front and Rear", "-9999"}));
}

}  // namespace
}  // namespace kv
