// The main window's caption, the new-suspension summary and the feature list.
#include <gtest/gtest.h>

#include "files/list_data.h"
#include "main_window_rig.h"
#include "shell/main_texts.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing_main::MainRig;
using testing_main::TempFolder;
using testing_main::WriteBytes;

// Each name gets a fresh rig, so no caption carries over between cases. A name of thirty
// characters or fewer keeps the "Tolvanes" part. A thirty-one-character name drops it and leaves
// only the program name and the bracketed name. An empty name still gets its brackets, with two
// spaces between them.
TEST(MainTextsTest, CaptionNamesTheMakerOnlyForNamesOfThirtyCharactersOrLess) {
    struct Case {
        std::string name;
        std::string caption;
    };
    // Thirty characters is the longest name that keeps the maker. The next case is one character
    // past that limit.
    const std::string thirty(30, 'a');
    const std::string thirtyOne(31, 'b');
    const Case cases[] = {
        {"Oval", " Kestrova v1.1   Tolvanes   [ Oval ]"},
        {"", " Kestrova v1.1   Tolvanes   [  ]"},
        {thirty, " Kestrova v1.1   Tolvanes   [ " + thirty + " ]"},
        {thirtyOne, " Kestrova v1.1   [ " + thirtyOne + " ]"},
    };
    for (const Case& c : cases) {
        MainRig rig;
        rig.m.specs.CurrentFileName = c.name;
        // The window sets the form's caption through its own call, and the free function below
        // must give the same text from the session and specs alone.
        rig.win.SetMainCaption();
        EXPECT_EQ(rig.frm.Caption(), c.caption);
        EXPECT_EQ(MainCaptionText(rig.m.session, rig.m.specs), c.caption);
    }
}

// The file's lines each end in CRLF. The text puts a CRLF before each line and drops the break
// after the last one, so "A\r\nB\r\n" becomes "\r\nA\r\nB".
TEST(MainTextsTest, FeatureListBeginsEveryLineWithALineBreak) {
    TempFolder install;
    std::filesystem::create_directories(install.path() / "text");
    WriteBytes(install.path() / "text" / "Pro-Feat.TXT", "A\r\nB\r\n");
    std::string text;
    ASSERT_TRUE(FeatureListText(install.path(), text));
    EXPECT_EQ(text, "\r\nA\r\nB");

    MainRig rig;
    // The shipped list goes to the viewer exactly once. The viewer's text starts with the leading
    // line break built above.
    rig.win.ShowFeatureList();  // the shipped list
    EXPECT_EQ(rig.calls, std::vector<std::string>{"viewer"});
    EXPECT_EQ(rig.viewerText.substr(0, 2), "\r\n");

    // A missing list: the message, and no viewer.
    TempFolder empty;
    // A folder with no text subfolder has no list to read, so the call reports false.
    EXPECT_FALSE(FeatureListText(empty.path(), text));
}

TEST(MainTextsTest, NewSuspensionSummary) {
    MainRig rig;
    Model& m = rig.m;
    ControlArray<Label> Label2(rig.frm, "Label2", 0, 2);
    ControlArray<CheckBox> Check1(rig.frm, "Check1", 2, 3);
    Label2[1].Caption = "left alone";
    // With no suspension loaded, only the first label is set, to the blank message. The second
    // label keeps the text the test gave it.
    SummarizeNewSuspension(m, rig.host, testing_main::kShipped, Label2, Check1);
    EXPECT_EQ(Label2[0].Caption(), "Other Specs are blank.");
    EXPECT_EQ(Label2[1].Caption(), "left alone");

    // Once a suspension is loaded, the summary is built from row 2 of the specs.
    m.session.SuspensionLoaded = 1;
    m.specs.Spec(2, 0) = "14.5";
    m.specs.Spec(2, 2) = "108";
    m.specs.Spec(2, 3) = "-1";  // no steering chosen: nothing after the text
    m.specs.Spec(2, 4) = "1";
    m.specs.Spec(2, 5) = "99";  // no such entry
    m.specs.Spec(2, 8) = "C-12";
    m.specs.Spec(2, 9) = "Smith";
    // With this box checked, the second and third labels carry the copy and blanking notices
    // checked below.
    Check1[2].Value = 1;
    SummarizeNewSuspension(m, rig.host, testing_main::kShipped, Label2, Check1);
    BoundedArray<std::string, 0, 20> items;
    std::int16_t count = -1;
    // The springs entry is item 1 of the combo list for spec (2, 4), because that spec holds "1".
    // Roll bar index 99 matches no entry, and steering -1 is no choice, so both print nothing
    // after the "=".
    ASSERT_TRUE(LoadComboData(items, 2, 4, count, rig.host, testing_main::kShipped));
    const std::string springs = items[1];
    EXPECT_EQ(Label2[0].Caption(),
              "Summary of Selected 'Other Specs':\r"
              "   C.G. Ht = 14.5       Wheelbase = 108\r"
              "   Steering = \r"
              "   Springs = " +
                  springs +
                  "\r"
                  "   Roll Bar = \r"
                  "   Chassis # = C-12\r"
                  "   Customer = Smith\r");
    // This guards against an empty springs entry, which would let an empty springs line in the
    // summary pass unnoticed.
    EXPECT_FALSE(springs.empty());
    EXPECT_EQ(Label2[1].Caption(),
              "All current Suspension Data will be copied to new Suspension (except steering system data)");
    EXPECT_EQ(Label2[2].Caption(), "All Steering Data will be blanked out for the new Suspension");
    // Looking up the unknown roll bar index must not be recorded as a problem by the host.
    EXPECT_TRUE(rig.host.Problems().empty());
}

}  // namespace
}  // namespace kv
