// The text viewer: captions by mode, the fixed-pitch face of the file list, and the printed page.
#include <gtest/gtest.h>

#include <memory>

#include "../drawing/golden_text.h"
#include "model/model.h"
#include "platform/recording_printer.h"
#include "platform/scripted_host.h"
#include "reports/anls_rprt.h"

namespace kv {
namespace {

class TextViewerTest : public ::testing::Test {
  protected:
    TextViewerTest() {
        // A fixed clock keeps every printed header the same from run to run.
        host.SetNow(DateTime{2026, 11, 4, 9, 3, 7});
        model->specs.CurrentFileName = "Late Model.DOD";
        model->prefs.PrintHeaderLines[0] = "Hollin Racing";
    }
    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    AnlsRprt viewer{host, *model};
};

TEST_F(TextViewerTest, CaptionsFollowTheMode) {
    const struct {
        std::int16_t mode;
        const char* caption;
    } cases[] = {{kViewerReadme, "Readme.doc File"},
                 {kViewerFeatureList, "Pro-Feat.txt File"},
                 {kViewerFileList, "Filtered File List"},
                 {5, "Filtered File List"}};
    // The face before any mode applies; the readme and feature-list modes must keep it.
    const std::string font = viewer.Text1.FontName;
    for (const auto& c : cases) {
        viewer.TextViewerMode = c.mode;
        viewer.Show();
        host.ActivateForm(viewer);
        viewer.ShowTextReport();
        EXPECT_EQ(viewer.Caption(), c.caption);
        // Mode 5 falls back to the file list's caption, so it gets the fixed-pitch face too and is
        // left out of this check.
        if (c.mode != kViewerFileList && c.mode != 5) {
            EXPECT_EQ(viewer.Text1.FontName(), font);
        }
    }
    // The file list takes the printer's fixed-pitch face, on screen and on paper.
    EXPECT_EQ(viewer.Text1.FontName(), "Courier New");
    EXPECT_EQ(host.TestPrinter().FontName(), "Courier New");
}

TEST_F(TextViewerTest, HeaderColumnsAndCutName) {
    model->specs.CurrentFileName = "A very long suspension name.DOD";
    viewer.TextViewerMode = kViewerFileList;
    const std::string header = viewer.HeaderText(DateTime{2026, 11, 4, 21, 3, 7});
    // Takes the text between the first and the last CRLF, e.g. "A\r\nB\r\nC" gives find 1, rfind
    // 4, substr(3, 1) = "B".
    const std::string line2 = header.substr(header.find("\r\n") + 2, header.rfind("\r\n") - header.find("\r\n") - 2);
    // "Suspension: " is 12 characters, so only the name's first 12 characters ("A very long ") fit
    // before the cut.
    EXPECT_EQ(line2.substr(0, 24), "Suspension: A very long ");
    EXPECT_EQ(line2.find("Time: "), 62u);
    // The 21:03:07 time prints on a 12-hour clock.
    EXPECT_EQ(line2.substr(62), "Time: 9:03:07 pm");
    // 15 characters of title plus 47 spaces put "Page" at column 62, under "Time: ".
    EXPECT_EQ(header.substr(header.rfind("\r\n") + 2), "Analysis Report" + std::string(47, ' ') + "Page 1 of 1");
}

TEST_F(TextViewerTest, GoldenPrintedPage) {
    viewer.TextViewerMode = kViewerReadme;
    viewer.Text1.Text = "\r\nKestrova\r\n\r\nRead me first\r\n  Open an example suspension.";
    viewer.PrintTextReport();
    viewer.PrintTextReport();  // the window stays and prints again
    RecordingPrinter& printer = host.TestPrinter();
    // Each print call ends its own document; only the first is checked against the golden page.
    ASSERT_EQ(printer.Documents().size(), 2u);
    EXPECT_TRUE(test::MatchesGolden(RecordingPrinter::DumpPages(printer.Documents()[0]),
                                    std::filesystem::path(KV_FIXTURES_DIR) / "reports/golden/viewer_page.txt",
                                    "viewer_page"));
}

}  // namespace
}  // namespace kv
