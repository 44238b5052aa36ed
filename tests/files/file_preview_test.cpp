// The preview of a clicked file in the open dialog: the heading from the list files of menu 2, the
// two columns of one end, the marks of imported and early files, the comments, and that the
// current suspension is never touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/file_preview.h"
#include "library_fixture.h"
#include "platform/conv.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using library_test::LibraryDialogsTest;
using suspension_test::ReadBytes;
using suspension_test::WriteBytes;

// The rear type of the type list, cut to the 38 characters the preview shows.
const std::string kRearType38 = "Independent Rear With A Very Long Name";

// The fixture picks the category in the first list and the file in the second. Choosing the file
// is what runs the preview.
class FilePreviewTest : public LibraryDialogsTest {
  protected:
    Rtrvfile& Preview(const std::string& name) {
        Rtrvfile& d = ShowOpen();
        Choose(d.List1, "Street");
        Choose(d.List2, name);
        return d;
    }
    // The current suspension as the preview must leave it.
    struct Current {
        // Snapshot of everything in the current suspension that a preview could overwrite. The
        // defaulted == compares it member by member.
        explicit Current(const Model& m)
            : specs(m.specs.SpecText),
              cells(m.specs.PointSpecText),
              comments(m.specs.TestComments),
              path(m.specs.CurrentFilePath),
              changed(m.specs.SpecsChanged) {}
        bool operator==(const Current&) const = default;
        BoundedArray<std::string, 0, 250> specs;
        // Indexed by end (0 or 1), row (0 to 51) and column (0 to 6).
        BoundedArray3<std::string, 0, 1, 0, 51, 0, 6> cells;
        std::string comments, path;
        std::int16_t changed;
    };
};

// With ends value 2 the heading names both types and the columns show the front end. The cell
// texts name their end, row and column: the left track "both0.33.3" is end 0, row 33, column 3,
// and the right track comes from column 0.
TEST_F(FilePreviewTest, BothEndsShowBothTypesAndTheFrontValues) {
    WriteLibraryFile("Street", "both", 2);
    MakeCurrent();
    const Current before(m());
    Rtrvfile& d = Preview("both");
    ExpectNoProblems();
    EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "Street\\both");
    EXPECT_EQ(d.Panel3D2.Caption(), "Chosen File: both");
    EXPECT_EQ(d.Label6.Caption(),
              "Preview:  This file has Front and Rear\r   Front: McPhearson Strut\r   Rear: " + kRearType38 +
                  "\r   (preview specs below are for Front)\rChassis #: both-chassis");
    EXPECT_EQ(d.Label6.ForeColor(), QBColor(0));
    EXPECT_EQ(d.Label1.Caption(),
              "Left:\r  Track: both0.33.3 in\r  Camber: both0.36.3 deg\r  Caster: both-casL deg\r  Spring: both0.30.3 "
              "lb/in\r  Rc both-rcL");
    EXPECT_EQ(d.Label3.Caption(),
              "Right:\r  Track: both0.33.0 in\r  Camber: both0.36.0 deg\r  Caster: both-casR deg\r  Spring: "
              "both0.30.0 lb/in\r  Rc both-rcR");
    EXPECT_EQ(d.Text1.Text(), "both comment\r\n");
    EXPECT_EQ(m().session.SpecListTexts[2], "Front and Rear");  // list 27 was read last
    // Previewing leaves the current suspension exactly as it was.
    EXPECT_TRUE(Current(m()) == before);
    EXPECT_TRUE(d.Loaded());
}

// Ends value 1 gives Rear Only and 0 gives Front Only; each of these leaves a blank line where the
// other type would be. Value 7 names no type at all but still shows the rear cells ("f1…").
TEST_F(FilePreviewTest, OneEndLeavesAnEmptyLineAndShowsThatEnd) {
    struct Case {
        int ends;
        const char* heading;
        const char* leftTrack;
    };
    const std::string rear = "Preview:  This file has Rear Only\r   Rear: " + kRearType38 +
                             "\r\r   (preview specs below are for Rear)\rChassis #: f-chassis";
    const std::string front =
        "Preview:  This file has Front Only\r   Front: McPhearson Strut\r\r   (preview specs below are for "
        "Front)\rChassis #: f-chassis";
    // An index outside the list names no end: no type line, and the rear values.
    const std::string none = "Preview:  This file has \r\r   (preview specs below are for Rear)\rChassis #: f-chassis";
    for (const Case& c :
         {Case{1, rear.c_str(), "f1.33.3"}, Case{0, front.c_str(), "f0.33.3"}, Case{7, none.c_str(), "f1.33.3"}}) {
        SCOPED_TRACE(c.ends);
        WriteLibraryFile("Street", "f", c.ends);
        Rtrvfile& d = Preview("f");
        ExpectNoProblems();
        EXPECT_EQ(d.Label6.Caption(), c.heading);
        EXPECT_EQ(d.Label1.Caption().substr(0, 22), std::string("Left:\r  Track: ") + c.leftTrack);
        // Unloads the dialog so that the next pass opens a fresh one.
        d.Unload();
    }
}

TEST_F(FilePreviewTest, ImportedAndEarlyFilesShowAMarkInstead) {
    std::string early = WriteLibraryFile("Street", "early");
    // Replaces only the first line, up to its CRLF, so the rest of the file, including the
    // comment, stays readable.
    early.replace(0, early.find("\r\n"), "NQB-DOD*1.10");
    WriteBytes(Library() / "Street" / "early", early);
    WriteBytes(Library() / "Street" / "sibling", "DOD-PV*1.10\r\nmore\r\n");

    Rtrvfile& d = Preview("early");
    ExpectNoProblems();
    EXPECT_EQ(d.Label6.Caption(), "Preview: (Early Beta Version)");
    // Marked files show a single space in both columns rather than values.
    EXPECT_EQ(d.Label1.Caption(), " ");
    EXPECT_EQ(d.Label3.Caption(), " ");
    EXPECT_EQ(d.Text1.Text(), "early comment\r\n");
    EXPECT_EQ(d.Panel3D2.Caption(), "Chosen File: early");

    struct Case {
        std::int16_t kind;
        const char* heading;
    };
    for (const Case& c : {Case{4, "Preview: (BTS File)"}, Case{1, "Preview: (Pivotane v1.1)"}}) {
        // The fixture's import result chooses which mark the sibling file gets.
        links_.importResult = c.kind;
        Choose(d.List2, "sibling");
        ExpectNoProblems();
        EXPECT_EQ(d.Label6.Caption(), c.heading);
        EXPECT_EQ(d.Label1.Caption(), " ");
        EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "Street\\sibling");
    }
}

TEST_F(FilePreviewTest, AFileThatCannotBeReadIsNotChosen) {
    WriteLibraryFile("Street", "good");
    WriteBytes(Library() / "Street" / "junk", "not a suspension\r\n");
    MakeCurrent();
    Rtrvfile& d = Preview("good");
    host_.ExpectMessage("Is not a Kestrova file", MsgAnswer::Ok);
    // An unreadable file clears the chosen file, the heading, the columns and the comments, but
    // stays highlighted in the list.
    Choose(d.List2, "junk");
    ExpectNoProblems();
    EXPECT_EQ(dialogs_.OpenDialogWindow().ChosenFile(), "");
    EXPECT_EQ(d.Panel3D2.Caption(), "Chosen File: ");
    EXPECT_EQ(d.Label6.Caption(), "");
    EXPECT_EQ(d.Label1.Caption(), "");
    EXPECT_EQ(d.Label3.Caption(), "");
    EXPECT_EQ(d.Text1.Text(), "");
    EXPECT_EQ(d.List2.Text(), "junk");  // still highlighted

    // Open then gives the reader no file: it reports that, and the dialog stays.
    m().specs.SpecsChanged = 0;
    host_.ExpectMessage("Could not be read", MsgAnswer::Ok);
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(d.Loaded());
    // The chassis text still holds the current value, so the failed open replaced nothing.
    EXPECT_EQ(m().specs.SpecText[38], "cur-chassis");
}

TEST_F(FilePreviewTest, AMissingListFileIsReportedAndTheEntriesReadBeforeAreKept) {
    WriteLibraryFile("Street", "f", 2);
    // Deleting this list file makes the type lookup for menu 2, spec 16 fail.
    fs::remove(install_.path() / "COMBO" / "CMB2-16");
    m().session.SpecListTexts[1] = "kept type";
    host_.ExpectMessage("", MsgAnswer::Ok);
    Rtrvfile& d = Preview("f");
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts()[0].text,
              "Combo Data for Menu # 2, Spec # 16 is not readable.  You may need to reinstall this program.");
    // The front type line shows the entry stored before the preview, so a failed list read leaves
    // earlier entries in place.
    EXPECT_EQ(d.Label6.Caption().substr(0, 60), "Preview:  This file has Front and Rear\r   Front: kept type\r ");
}

}  // namespace
}  // namespace kv
