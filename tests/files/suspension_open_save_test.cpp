// Opening and saving suspension files through OpenTestFile and SaveTestFile: their modes and
// requests, the state they leave, and what a refused file or a failed save leaves alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "files_fixture.h"
#include "platform/text_file.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using suspension_test::FillRecognisable;
using suspension_test::ReadBytes;
using suspension_test::SplitLines;
using suspension_test::WriteBytes;

// What a refused open must leave as it was: the current suspension and its identity.
struct Snapshot {
    // Copies every captured value out of the model when built, so comparing a later Snapshot with
    // == shows whether an open touched the suspension, its comments, identity or previews, its
    // changed flag, or the shown end, view and front reference.
    explicit Snapshot(const Model& m)
        : specs(m.specs.SpecText),
          cells(m.specs.PointSpecText),
          comments{m.specs.TestComments, m.specs.SecondComments, m.specs.ThirdComments},
          identity{m.specs.CurrentFilePath, m.specs.CurrentFileName, m.specs.CurrentCategory, m.specs.HeadFilePath,
                   m.specs.EngineFilePath},
          previews{m.specs.PreviewComments, m.specs.PreviewSecondComments, m.specs.PreviewThirdComments},
          changed(m.specs.SpecsChanged),
          type(m.session.SuspensionType),
          end(m.session.CurrentEnd),
          view(m.session.ViewMode),
          reference(m.points.EndReferenceFront) {}
    // The defaulted comparison checks the members one by one, and the string arrays element by
    // element, so one differing point cell or path makes two snapshots unequal.
    bool operator==(const Snapshot&) const = default;
    BoundedArray<std::string, 0, 250> specs;
    // Indexed as (end, row, column), the way the tests read PointSpecText: end 0 is the front and
    // end 1 the rear, so (1, 50, 5) is the last rear cell a complete file holds.
    BoundedArray3<std::string, 0, 1, 0, 51, 0, 6> cells;
    std::string comments[3];
    // In order: current path, current name, current category, head path and engine path; the tests
    // read identity[0] as the current path.
    std::string identity[5];
    std::string previews[3];
    std::int16_t changed, type, end, view;
    // Only the front reference is taken; a full open resets it to 0, and MakeCurrent sets it to 5
    // so that the reset shows.
    double reference;
};

// Builds on FilesTest, whose model m(), context ctx_, message host host_ and recorded links links_
// every test here works through.
class OpenSaveTest : public suspension_test::FilesTest {
  protected:
    // Writes the model's suspension as a library file "category\name" and returns its bytes.
    std::string SaveToLibrary(Model& model, const std::string& category, const std::string& name) {
        // The writer gets a path inside the category folder, so that folder is made first;
        // create_directories does nothing when it already exists.
        fs::create_directories(Library() / category);
        TextFileWriter out(Library() / category / name);
        // Each flag is true only when its preference is exactly 1, the value the tests use to
        // write the metric mark and to negate the toe row.
        WriteSuspensionLines(out, model.specs, model.prefs.Preferences[kPrefMetric] == 1,
                             model.prefs.Preferences[kPrefToeSign] == 1);
        // Committed before the bytes are returned, so tests that cut, pad or rearrange them start
        // from what a library open would read.
        out.Commit();
        return out.Contents();
    }
    OpenOutcome Open(std::int16_t mode, const std::string& target = {}, OpenRequest request = {}) {
        // The target always replaces any file already in the request, so Open(kOpenLibrary, "",
        // pick) clears a file set on pick earlier.
        request.file = target;
        const OpenOutcome outcome = OpenTestFile(ctx_, mode, request);
        // Recorded after the call because OpenTestFile can change the mode it is given: a
        // successful dialog pick turns kOpenAsk into kOpenLibrary.
        lastMode_ = mode;
        return outcome;
    }
    bool Save(const SaveRequest& request) { return SaveTestFile(ctx_, request); }
    // Builds a request holding only the mode, for saves that need no path, pick or media folder.
    bool Save(std::int16_t mode) { return Save(SaveRequest(mode)); }
    // A current suspension that differs from every file the tests write.
    void MakeCurrent() {
        FillRecognisable(m(), "cur");
        m().specs.CurrentFilePath = Lib() + "/Old/current";
        m().specs.CurrentFileName = "current";
        m().specs.CurrentCategory = "Old";
        // Marked changed so that a full open's reset to 0 is visible.
        m().specs.SpecsChanged = 1;
        // End 1, top view and type 1 differ from what a full library open leaves (end 0, front
        // view, type 0).
        m().session.CurrentEnd = 1;
        m().session.ViewMode = kViewTop;
        m().session.SuspensionType = 1;
        m().points.EndReferenceFront = 5;
    }
    // Prints the host's problem list on failure, so an unexpected message shows its text.
    void ExpectNoProblems() { EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems()); }

    std::int16_t lastMode_ = 0;
};

TEST_F(OpenSaveTest, WorkingCopyRoundTripIsByteIdenticalAndRestoresTheIdentity) {
    FillRecognisable(m(), "wc");
    // With both preferences on, the first line carries the metric mark and the toe row is written
    // negated.
    m().prefs.Preferences[kPrefMetric] = 1;
    m().prefs.Preferences[kPrefToeSign] = 1;
    // Traced: "1.23456" in front row 39, column 0 is written rounded to three places and negated
    // as "-1.235"; the empty column 1 beside it is written as ".00".
    m().specs.PointSpecText(0, 39, 0) = "1.23456";
    m().specs.PointSpecText(0, 39, 1) = "";
    m().specs.SpecsChanged = 1;
    links_.comments = m().specs.TestComments;
    Save(kSaveWorkingCopy);
    ExpectNoProblems();
    const std::string first = ReadBytes(WorkingCopyPath(m()));
    const auto lines = SplitLines(first);
    // The fixed part is 864 lines: the header, SpecText items 0 to 250, then 2 ends × 51 rows × 6
    // columns of points from index 252; comments follow.
    ASSERT_GT(lines.size(), 864u);
    EXPECT_EQ(lines[0], "KV-DOD*1.2 Metric");
    // Index 252 + 6 × 39 = 486 is the front table's row 39, column 0.
    EXPECT_EQ(lines[252 + 6 * 39], "-1.235");
    EXPECT_EQ(lines[252 + 6 * 39 + 1], ".00");
    EXPECT_EQ(m().specs.SpecsChanged, 1);  // a working-copy save is no save of the suspension
    // No history entry either; the in-place save test shows a save of the suspension itself
    // pushing one.
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 0);

    // Read it into a fresh program with the same preferences, and write it again.
    auto fresh = std::make_unique<Model>();
    // Sharing the data folder lets the fresh model resolve the same working-copy path.
    fresh->session.DataFolder = m().session.DataFolder;
    Model& again = *fresh;
    // The second context shares host_ and links_, so its prompts and link calls land in the
    // records ExpectNoProblems and the comments check read.
    FileContext ctx2{again, host_, links_};
    again.prefs.ProgramFolder = data_.path().string();
    again.prefs.Preferences[kPrefMetric] = 1;
    again.prefs.Preferences[kPrefToeSign] = 1;
    again.specs.SpecsChanged = 1;
    // Kept in a variable because OpenTestFile may change the mode it is handed.
    std::int16_t mode = kOpenWorkingCopy;
    EXPECT_EQ(OpenTestFile(ctx2, mode), OpenOutcome::Opened);
    ExpectNoProblems();
    // 0 for this working copy; other tests see -1 for an own file cut short, -2 for an
    // unrecognised header, 10 for an early own file and the import result for an imported one.
    EXPECT_EQ(again.session.OpenFileKind, 0);
    // Read back under the same toe preference, the written "-1.235" is negated again to "1.235".
    EXPECT_EQ(again.specs.PointSpecText(0, 39, 0), "1.235");
    EXPECT_EQ(again.specs.PointSpecText(0, 39, 1), ".00");
    // The identity comes from what the working copy recorded, not from where the working copy
    // itself lies.
    EXPECT_EQ(again.specs.CurrentFilePath, "C:\\data\\3D-Data\\Street\\wc");  // the suspension it stood for
    EXPECT_EQ(again.specs.CurrentFileName, "wc");
    EXPECT_EQ(again.specs.CurrentCategory, "Street");
    EXPECT_EQ(again.specs.HeadFileName, "wc-head");
    EXPECT_EQ(again.specs.SpecsChanged, 1);  // kept by a working-copy open
    EXPECT_EQ(again.session.SuspensionType, 1);
    EXPECT_EQ(links_.comments, again.specs.TestComments);
    SaveTestFile(ctx2, SaveRequest(kSaveWorkingCopy));
    // Writing what was read yields the same bytes, so a read and a write of the working copy lose
    // nothing for this content.
    EXPECT_EQ(ReadBytes(WorkingCopyPath(m())), first);
}

TEST_F(OpenSaveTest, LibraryOpenReplacesTheSuspensionAndNamesIt) {
    auto file = std::make_unique<Model>();
    FillRecognisable(*file, "lib");
    // Paths cleared so the open must give the head and engine files their Untitled defaults.
    file->specs.CurrentFilePath.clear();
    file->specs.HeadFilePath.clear();
    file->specs.EngineFilePath.clear();
    file->specs.SpecText[46] = "-1";  // no type chosen yet
    SaveToLibrary(*file, "Street", "Car One");
    MakeCurrent();
    // The request's case differs from the folder and file on disk.
    EXPECT_EQ(Open(kOpenLibrary, "street\\CAR ONE"), OpenOutcome::Opened);  // names match without regard to case
    ExpectNoProblems();
    EXPECT_EQ(m().specs.SpecText, file->specs.SpecText);
    EXPECT_EQ(m().specs.PointSpecText(1, 50, 5), file->specs.PointSpecText(1, 50, 5));
    EXPECT_EQ(m().specs.TestComments, file->specs.TestComments);
    // The current path is built from the library folder, category and name as spelled on disk, not
    // as spelled in the request.
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/Car One");
    EXPECT_EQ(m().specs.CurrentFileName, "Car One");
    EXPECT_EQ(m().specs.CurrentCategory, "Street");
    EXPECT_EQ(m().specs.HeadFilePath, data_.path().string() + "/HEAD/Untitled");
    EXPECT_EQ(m().specs.EngineFileName, "Untitled");
    // A full open counts as unchanged and resets the shown end, view and front reference that
    // MakeCurrent set; the rear roll centre is cleared.
    EXPECT_EQ(m().specs.SpecsChanged, 0);
    // With item 46 at -1 in the file, the type comes out as 0.
    EXPECT_EQ(m().session.SuspensionType, 0);
    EXPECT_EQ(m().session.CurrentEnd, 0);
    EXPECT_EQ(m().session.ViewMode, kViewFront);
    EXPECT_EQ(m().points.EndReferenceFront, 0);
    EXPECT_FALSE(m().points.RearRollCenterHeight.has_value());
    EXPECT_EQ(links_.comments, file->specs.TestComments);
}

TEST_F(OpenSaveTest, AWorkingCopyWithoutPathsGetsTheUntitledIdentity) {
    FillRecognisable(m(), "x");
    m().specs.CurrentFilePath.clear();
    Save(kSaveWorkingCopy);
    // A working copy without a current path opens under the "my-tests" category with the name
    // Untitled.
    Open(kOpenWorkingCopy);
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/my-tests/Untitled");
    EXPECT_EQ(m().specs.CurrentCategory, "my-tests");
}

TEST_F(OpenSaveTest, ARefusedFileChangesNothing) {
    auto file = std::make_unique<Model>();
    FillRecognisable(*file, "cut");
    const auto lines = SplitLines(SaveToLibrary(*file, "Street", "whole"));
    MakeCurrent();
    const Snapshot before(m());
    // Cut after every line count up to the end of the fixed part, and with a missing line end.
    std::string bytes;
    // Each pass writes only the first kept lines, checks the refusal and the unchanged snapshot,
    // then adds one line; after the last pass the bytes hold all 864 lines.
    for (int kept = 0; kept < 864; ++kept) {
        WriteBytes(Library() / "Street" / "cut", bytes);
        // An empty file has no header and is not recognised; from one line on the header is
        // accepted and the message names the last line present.
        host_.ExpectMessage(kept == 0 ? "Is not a Kestrova file" : "ends after line " + std::to_string(kept) + ",",
                            MsgAnswer::Ok);
        // ASSERT stops at the first failing count, with the count streamed into the report.
        ASSERT_EQ(Open(kOpenLibrary, "Street\\cut"), OpenOutcome::Refused) << kept;
        ASSERT_TRUE(Snapshot(m()) == before) << kept;
        bytes += lines[kept] + "\r\n";
    }
    ExpectNoProblems();
    // The last refusal was the 863-line file: the missing index 863 is 252 + 306 + 50 × 6 + 5, the
    // rear table's row 50, column 5.
    EXPECT_EQ(host_.Prompts().back().text,
              "This file:\r\r     " + Lib() +
                  "/Street/cut\r\rIs a Kestrova file, but it is not complete and can "
                  "NOT be used by the program.\r\rThe file ends after line 863, where the point table of the rear "
                  "suspension (row 50, column 5) should follow.  A complete file has at least 864 lines before its "
                  "comments.");
    // -1 is left after an own file cut short.
    EXPECT_EQ(m().session.OpenFileKind, -1);

    // The fixed part whole, its comments and paths missing: a complete open with empty comments.
    WriteBytes(Library() / "Street" / "cut", bytes);
    // With all 864 lines and nothing after, the file opens; comments come out empty and the engine
    // path gets its Untitled default.
    EXPECT_EQ(Open(kOpenLibrary, "Street\\cut"), OpenOutcome::Opened);
    ExpectNoProblems();
    EXPECT_EQ(m().specs.PointSpecText(1, 50, 5), file->specs.PointSpecText(1, 50, 5));
    EXPECT_EQ(m().specs.TestComments, "");
    EXPECT_EQ(m().specs.ThirdComments, "");
    EXPECT_EQ(m().specs.EngineFilePath, data_.path().string() + "/ENGINE/Untitled");
}

TEST_F(OpenSaveTest, ForeignUnreadableAndEscapingFilesAreRefusedWithTheirOwnMessages) {
    MakeCurrent();
    const Snapshot before(m());
    // A header of another program: the open hands it to the import link once, and with this test's
    // links the import is followed by the refusal message and OpenFileKind -2.
    WriteBytes(Library() / "Street" / "foreign", "DOD-PV*1.10\r\nsomething\r\n");
    host_.ExpectMessage("Is not a Kestrova file (or a file which can be imported to Kestrova)", MsgAnswer::Ok);
    Open(kOpenLibrary, "Street\\foreign");
    EXPECT_EQ(links_.Count("ImportForeignFile(DOD-PV*1.10)"), 1);
    EXPECT_EQ(m().session.OpenFileKind, -2);

    // A missing name reports its own cause: a missing file in an existing category, then a missing
    // category folder.
    host_.ExpectMessage("Could not be read (File not found).", MsgAnswer::Ok);
    Open(kOpenLibrary, "Street\\missing");
    host_.ExpectMessage("Could not be read (Path not found).", MsgAnswer::Ok);
    Open(kOpenLibrary, "Nowhere\\missing");
    // Only the start is checked: a name climbing out of the library is refused as unreadable,
    // whatever cause follows.
    host_.ExpectMessage("Could not be read (", MsgAnswer::Ok);
    Open(kOpenLibrary, "..\\..\\etc\\passwd");
    fs::create_directories(Library() / "Street" / "folder");
    // A folder standing under the file's name is refused as not a file.
    host_.ExpectMessage("Could not be read (Path/File access error (a folder, not a file)).", MsgAnswer::Ok);
    Open(kOpenLibrary, "Street\\folder");
    // A named pipe is refused at once instead of holding the program until a writer comes.
    ASSERT_EQ(::mkfifo((Library() / "Street" / "pipe").c_str(), 0600), 0);
    host_.ExpectMessage("Could not be read (Path/File access error (not a regular file", MsgAnswer::Ok);
    Open(kOpenLibrary, "Street\\pipe");
    // A header other than a suspension header gets the same message as an empty file and the
    // outcome Refused.
    WriteBytes(Library() / "Street" / "head", "NQB-DOD*1.11-HEAD\r\n");
    host_.ExpectMessage("Is not a Kestrova file", MsgAnswer::Ok);
    EXPECT_EQ(Open(kOpenLibrary, "Street\\head"), OpenOutcome::Refused);
    ExpectNoProblems();
    // None of these refusals changed the current suspension.
    EXPECT_TRUE(Snapshot(m()) == before);
}

// A file behind a loop of symbolic links is refused with that cause, whichever way it is named.
TEST_F(OpenSaveTest, AFileBehindALoopOfLinksIsRefusedWithThatCause) {
    MakeCurrent();
    const Snapshot before(m());
    fs::create_directories(Library() / "Street");
    const fs::path loop = Library() / "Street" / "loop";
    // The link's target is its own name, so resolving it never ends.
    fs::create_symlink("loop", loop);
    // Named as a library file, the message quotes the request's own name.
    host_.ExpectMessage(
        "Could not be read (The name \"Street\\loop\" cannot be used: its symbolic links go round "
        "in a loop.).",
        MsgAnswer::Ok);
    Open(kOpenLibrary, "Street\\loop");
    // Named by full path, the message shows the path and a shorter cause.
    host_.ExpectMessage("This file:\r\r     " + loop.string() +
                            "\r\rCould not be read (Path/File access error (its symbolic links go round in a loop)).",
                        MsgAnswer::Ok);
    EXPECT_EQ(Open(kOpenFullPath, loop.string()), OpenOutcome::Refused);
    ExpectNoProblems();
    EXPECT_TRUE(Snapshot(m()) == before);
}

// Suspension files have the size limit of the settings files: a valid file with anything after it
// opens up to that size and is refused, whole and with a word, above it, on disk and in memory.
TEST_F(OpenSaveTest, AFileAboveTheSizeLimitIsRefusedWhole) {
    auto file = std::make_unique<Model>();
    FillRecognisable(*file, "big");
    std::string bytes = SaveToLibrary(*file, "Street", "big");
    // Padding with 'x' after the valid content up to exactly kLargestFileRead bytes still opens:
    // trailing matter is allowed up to the limit.
    bytes.resize(kLargestFileRead, 'x');
    WriteBytes(Library() / "Street" / "big", bytes);
    MakeCurrent();
    EXPECT_EQ(Open(kOpenLibrary, "Street\\big"), OpenOutcome::Opened);
    ExpectNoProblems();
    EXPECT_EQ(m().specs.PointSpecText(1, 50, 5), file->specs.PointSpecText(1, 50, 5));

    MakeCurrent();
    const Snapshot before(m());
    // One byte more puts the file over the limit, and the message reports that size.
    bytes += '\n';
    WriteBytes(Library() / "Street" / "big", bytes);
    const std::string refused = "This file:\r\r     " + Lib() +
                                "/Street/big\r\rCould not be read (Too large (4194305 bytes) to be a suspension file).";
    host_.ExpectMessage(refused, MsgAnswer::Ok);
    Open(kOpenLibrary, "Street\\big");
    host_.ExpectMessage(refused, MsgAnswer::Ok);
    // The same bytes handed in memory to OpenSuspensionContent get the same message and false.
    EXPECT_FALSE(OpenSuspensionContent(ctx_, kOpenLibrary, Lib() + "/Street/big", bytes));
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().text, refused);
    EXPECT_EQ(m().session.OpenFileKind, -1);
    EXPECT_TRUE(Snapshot(m()) == before);
}

TEST_F(OpenSaveTest, AnImportedFileFinishesLikeAnOwnOne) {
    WriteBytes(Library() / "Oval" / "late model.200", "anything\r\n");
    // The import link reports 4, which becomes OpenFileKind.
    links_.importResult = 4;
    m().specs.TestComments = "before";
    // The summary figures of the suspension before it.
    for (int n = 0; n <= 3; ++n) m().specs.SpecText[n] = "figure " + std::to_string(n);
    // The name holds a space and a dot; it is taken whole as the file name.
    Open(kOpenLibrary, "Oval\\late model.200");
    ExpectNoProblems();
    // The other program's file has none: the import carries none of the suspension before it.
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(m().specs.SpecText[n], "") << n;
    EXPECT_EQ(m().session.OpenFileKind, 4);
    EXPECT_EQ(m().specs.CurrentFileName, "late model.200");
    EXPECT_EQ(m().specs.CurrentCategory, "Oval");
    // No head path comes with an import, so the Untitled default is set.
    EXPECT_EQ(m().specs.HeadFilePath, data_.path().string() + "/HEAD/Untitled");
    EXPECT_EQ(m().specs.PreviewComments, "before");  // parked for the importer
}

TEST_F(OpenSaveTest, PreviewFillsOnlyTheScratch) {
    auto file = std::make_unique<Model>();
    FillRecognisable(*file, "pv");
    file->specs.SecondComments = "second\r\n";
    SaveToLibrary(*file, "Street", "preview");
    MakeCurrent();
    m().session.CurrentEnd = 1;  // the rear on screen
    m().session.ViewMode = kViewSide;
    const Snapshot before(m());
    // A preview fills only the Preview fields.
    Open(kOpenPreview, "Street\\preview");
    ExpectNoProblems();
    EXPECT_EQ(m().specs.PreviewSpecText, file->specs.SpecText);
    // Samples of the preview cells: (0, 0) holds front row 30, column 0; (3, 1) rear row 33,
    // column 3; (5, 1) rear row 36, column 3.
    EXPECT_EQ(m().specs.PreviewPointCells(0, 0), file->specs.PointSpecText(0, 30, 0));
    EXPECT_EQ(m().specs.PreviewPointCells(3, 1), file->specs.PointSpecText(1, 33, 3));
    EXPECT_EQ(m().specs.PreviewPointCells(5, 1), file->specs.PointSpecText(1, 36, 3));
    EXPECT_EQ(m().specs.PreviewComments, file->specs.TestComments);
    EXPECT_EQ(m().specs.PreviewSecondComments, "second\r\n");
    // The whole snapshot differs, since it holds the preview comments; the checks below compare
    // only fields a preview must leave alone.
    Snapshot after(m());
    EXPECT_EQ(after.specs, before.specs);
    EXPECT_TRUE(after.cells == before.cells);
    EXPECT_EQ(after.identity[0], before.identity[0]);
    EXPECT_EQ(after.comments[0], before.comments[0]);
    // Still 1 from MakeCurrent.
    EXPECT_EQ(after.changed, 1);
    // The suspension on screen keeps its shown end and view.
    EXPECT_EQ(m().session.CurrentEnd, 1);
    EXPECT_EQ(m().session.ViewMode, kViewSide);
    // A preview does not set the comments box.
    EXPECT_EQ(links_.Count("SetMainCommentsText"), 0);
}

TEST_F(OpenSaveTest, SelectiveOpenCopiesOneEndOntoTheOther) {
    auto file = std::make_unique<Model>();
    FillRecognisable(*file, "sel");
    // A value in the donor's rear toe row, to be negated on its way into the front.
    file->specs.PointSpecText(1, 39, 0) = "-.5";
    SaveToLibrary(*file, "Street", "donor");
    MakeCurrent();
    m().prefs.Preferences[kPrefToeSign] = 1;
    m().specs.SpecText[57] = "1";
    const Snapshot before(m());
    OpenRequest selective;
    // SelectiveEnds{1, 0} copies the file's rear (end 1) onto the current front (end 0), as the
    // question names.
    selective.selective = SelectiveEnds{1, 0};
    host_.ExpectMessage("Copy the Rear suspension from Street/donor to the Front suspension of the current vehicle?",
                        MsgAnswer::Yes);
    Open(kOpenLibrary, "Street\\donor", selective);
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts()[0].title, std::optional<std::string>("Selective Open"));
    EXPECT_EQ(host_.Prompts()[0].buttons, MsgButtons::YesNoCancel);
    // Front items sit from index 30 and rear items from 60, so rear item n lands at 30 + n for the
    // items listed.
    for (int item : {3, 7, 10, 16, 20})
        EXPECT_EQ(m().specs.SpecText[30 + item], file->specs.SpecText[60 + item]) << item;
    // These front items are kept from the current suspension rather than copied.
    for (int item : {0, 8, 9, 21}) EXPECT_EQ(m().specs.SpecText[30 + item], before.specs[30 + item]) << item;
    // Item 57 goes from "1" to "2" through this copy.
    EXPECT_EQ(m().specs.SpecText[57], "2");
    EXPECT_EQ(m().specs.PointSpecText(0, 12, 4), file->specs.PointSpecText(1, 12, 4));
    EXPECT_EQ(m().specs.PointSpecText(0, 39, 0), ".50");  // toe row negated on the way in
    // The current rear is untouched, as are the identity and comments below, while the suspension
    // stays changed.
    EXPECT_EQ(m().specs.PointSpecText(1, 12, 4), before.cells(1, 12, 4));
    EXPECT_EQ(m().specs.CurrentFilePath, before.identity[0]);
    EXPECT_EQ(m().specs.TestComments, before.comments[0]);
    EXPECT_EQ(m().specs.SpecsChanged, 1);

    // Answered No: nothing read.
    const Snapshot now(m());
    host_.ExpectMessage("Copy the", MsgAnswer::No);
    // Answering No returns Cancelled before anything is read.
    EXPECT_EQ(Open(kOpenLibrary, "Street\\donor", selective), OpenOutcome::Cancelled);
    EXPECT_TRUE(Snapshot(m()) == now);
    ExpectNoProblems();
}

TEST_F(OpenSaveTest, AnOldOwnFileLeavesWhatItDoesNotHold) {
    auto file = std::make_unique<Model>();
    FillRecognisable(*file, "old");
    const auto lines = SplitLines(SaveToLibrary(*file, "Street", "new"));
    std::string old = "NQB-DOD*1.11\r\n";
    // Keeps indexes 1 to 491, the spec items and the first 240 point lines (front rows 0 to 39),
    // then the comments from index 864 on.
    for (int k = 1; k < 252 + 240; ++k) old += lines[k] + "\r\n";
    for (std::size_t k = 864; k < lines.size(); ++k) old += lines[k] + "\r\n";
    WriteBytes(Library() / "Street" / "old", old);
    MakeCurrent();
    Open(kOpenLibrary, "Street\\old");
    ExpectNoProblems();
    EXPECT_EQ(m().specs.PointSpecText(0, 39, 5), file->specs.PointSpecText(0, 39, 5));
    // Cells the file lacks keep their current values, here front row 40 and the rear table.
    EXPECT_EQ(m().specs.PointSpecText(0, 40, 0), "cur0.40.0");
    EXPECT_EQ(m().specs.PointSpecText(1, 0, 0), "cur1.0.0");
}

TEST_F(OpenSaveTest, AnEarlyFileIsRearrangedAndGetsDefaultPaths) {
    auto file = std::make_unique<Model>();
    FillRecognisable(*file, "e");
    const auto lines = SplitLines(SaveToLibrary(*file, "Street", "tmp"));
    std::string early = "NQB-DOD*1.10\r\n";
    // Drops the last three lines of the saved file.
    for (std::size_t k = 1; k + 3 < lines.size(); ++k) early += lines[k] + "\r\n";
    WriteBytes(Library() / "Street" / "early", early);
    m().specs.ThirdComments = "kept?";
    Open(kOpenLibrary, "Street\\early");
    ExpectNoProblems();
    // An early file reports 10.
    EXPECT_EQ(m().session.OpenFileKind, 10);
    // Rearranged: SpecText[30] takes what was written at front row 34, column 0, and front row 14,
    // column 2 what was written at row 8, column 2.
    EXPECT_EQ(m().specs.SpecText[30], "e0.34.0");
    EXPECT_EQ(m().specs.PointSpecText(0, 14, 2), "e0.8.2");
    // Cleared even though the current suspension had text there.
    EXPECT_EQ(m().specs.ThirdComments, "");
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/early");
    EXPECT_EQ(m().specs.EngineFilePath, data_.path().string() + "/ENGINE/Untitled");
}

TEST_F(OpenSaveTest, UnitsFollowTheMetricPreference) {
    auto file = std::make_unique<Model>();
    file->specs.SpecText[30] = "10";
    file->prefs.Preferences[kPrefMetric] = 1;  // written with the mark
    SaveToLibrary(*file, "Street", "metric");
    host_.ExpectMessage(
        "This file:\r\r    metric\r\rWas saved with Centimeters dimensions but the program is set to "
        "Inches dimensions in the Preferences menu.  All the dimensions in this file will be "
        "converted to Inches.",
        MsgAnswer::Ok);
    Open(kOpenLibrary, "Street\\metric");
    // 10 centimetres become 3.937 inches (10 / 2.54 rounded to three places).
    EXPECT_EQ(m().specs.SpecText[30], "3.937");
    // Each end's points by the rows of its own type (both double A-arms here).
    EXPECT_EQ(links_.Count("RowKindsOf(0,0)"), 2);

    file->prefs.Preferences[kPrefMetric] = 0;
    SaveToLibrary(*file, "Street", "inches");
    m().prefs.Preferences[kPrefMetric] = 1;
    host_.ExpectMessage("Was saved with Inches dimensions but the program is set to Centimeters", MsgAnswer::Ok);
    Open(kOpenLibrary, "Street\\inches");
    // 10 inches become 25.4 centimetres.
    EXPECT_EQ(m().specs.SpecText[30], "25.4");
    // The graph window's full-path open converts too, without a word, and keeps the identity.
    const std::size_t prompts = host_.Prompts().size();
    Open(kOpenFullPath, (Library() / "Street" / "inches").string());
    EXPECT_EQ(m().specs.SpecText[30], "25.4");
    // No prompt was added by the full-path open.
    EXPECT_EQ(host_.Prompts().size(), prompts);
    EXPECT_EQ(m().specs.CurrentFileName, "inches");  // identity kept
    ExpectNoProblems();
}

TEST_F(OpenSaveTest, ModeZeroShowsTheLibraryDialog) {
    OpenRequest fromHistory;
    fromHistory.fromHistory = true;
    // kOpenAsk with fromHistory shows the dialog and returns DialogShown.
    EXPECT_EQ(Open(kOpenAsk, {}, fromHistory), OpenOutcome::DialogShown);
    // Exactly these link calls, the dialog first, then the history window closed.
    EXPECT_EQ(links_.calls, (std::vector<std::string>{"ShowOpenDialog", "CloseHistoryWindow"}));
    ExpectNoProblems();
}

TEST_F(OpenSaveTest, TheCommonDialogComesBackAfterARefusedPick) {
    auto file = std::make_unique<Model>();
    FillRecognisable(*file, "pick");
    SaveToLibrary(*file, "Street", "good");
    // Written outside the library, with content that is no suspension.
    WriteBytes(data_.path() / "elsewhere" / "bad", "nothing of ours\r\n");
    const std::string bad = (data_.path() / "elsewhere" / "bad").string();
    OpenRequest pick;
    pick.pick = true;
    // This file, holding "\", sets where the first dialog starts.
    pick.file = "Street\\x";
    // Scripted in order: the dialog picks the bad file, its refusal is acknowledged, the dialog
    // shows again and picks the good one.
    host_.ExpectFileDialog(FileDialogKind::Open, bad)
        .ExpectMessage("Is not a Kestrova file", MsgAnswer::Ok)
        .ExpectFileDialog(FileDialogKind::Open, (Library() / "Street" / "good").string());
    std::int16_t mode = kOpenAsk;
    // The pick that opened is what became of the open: the refused one before it is over.
    EXPECT_EQ(OpenTestFile(ctx_, mode, pick), OpenOutcome::Opened);
    ExpectNoProblems();
    EXPECT_EQ(mode, kOpenLibrary);
    EXPECT_EQ(host_.Prompts()[0].file.title, "Open a File");
    EXPECT_EQ(host_.Prompts()[0].file.filter, "All Files (*.*)|*.*");
    EXPECT_EQ(host_.Prompts()[0].file.flags, kFileMustExist);
    // A file holding "\" is no file name for the dialog: it starts in the folder.
    EXPECT_EQ(host_.Prompts()[0].file.initialFolder, Lib() + "/EXAMPLES/");
    // After a refusal the dialog starts at the refused file.
    EXPECT_EQ(host_.Prompts()[2].file.initialFolder, bad);
    EXPECT_EQ(m().specs.SpecText, file->specs.SpecText);
    EXPECT_EQ(m().specs.CurrentFileName, "good");
    // The dialog folder remembers where the opened file lay.
    EXPECT_EQ(m().session.FileDialogFolder, (Library() / "Street").string());

    // Cancel: no message, nothing opened.
    host_.ExpectFileDialog(FileDialogKind::Open, std::nullopt);
    EXPECT_EQ(Open(kOpenLibrary, "", pick), OpenOutcome::Cancelled);
    // A refused pick, then Cancel: what became of the open is the cancel, nothing was opened.
    host_.ExpectFileDialog(FileDialogKind::Open, bad)
        .ExpectMessage("Is not a Kestrova file", MsgAnswer::Ok)
        .ExpectFileDialog(FileDialogKind::Open, std::nullopt);
    // Refused, then cancelled: the outcome is Cancelled and the good file stays current.
    EXPECT_EQ(Open(kOpenLibrary, "", pick), OpenOutcome::Cancelled);
    EXPECT_EQ(m().specs.CurrentFileName, "good");
    // The removable-media open: the dialog starts in its folder.
    OpenRequest media;
    media.mediaFolder = "A:\\";
    host_.ExpectFileDialog(FileDialogKind::Open, std::nullopt);
    EXPECT_EQ(Open(kOpenLibrary, "", media), OpenOutcome::Cancelled);
    EXPECT_EQ(host_.Prompts().back().file.initialFolder, "A:\\");
    // A request is the open's own: the next open without one reads the library file it names.
    EXPECT_EQ(Open(kOpenLibrary, "Street\\good"), OpenOutcome::Opened);
    // Eight prompts: three from the first pick, one from the cancel, three from the refused pick
    // and cancel, one from the media open; the last open adds none.
    EXPECT_EQ(host_.Prompts().size(), 8u);  // no dialog more
    ExpectNoProblems();
}

TEST_F(OpenSaveTest, SaveInPlaceWritesTheLibraryFileAndRefreshesTheHistory) {
    FillRecognisable(m(), "sv");
    fs::create_directories(Library() / "Street");
    // A path outside the library; the save keeps only its category and name.
    m().specs.CurrentFilePath = "D:\\elsewhere\\Street\\mine";
    m().specs.SpecsChanged = 1;
    // Set so that its clearing by the save shows.
    m().history.GraphLastSuspension = 1;
    m().session.CurrentEnd = 1;
    m().points.EndReferenceFront = 5;
    m().points.FrontRollCenterHeight = 11.5;
    Save(kSaveInPlace);
    ExpectNoProblems();
    EXPECT_TRUE(fs::exists(Library() / "Street" / "mine"));
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/mine");
    EXPECT_EQ(m().specs.SpecsChanged, 0);
    EXPECT_EQ(m().history.GraphLastSuspension, 0);
    EXPECT_EQ(m().session.CurrentEnd, 1);  // the end on display stays, with the results filed for each end
    EXPECT_EQ(m().points.EndReferenceFront, 5);
    EXPECT_EQ(m().points.FrontRollCenterHeight, 11.5);
    // One history entry is pushed for a save of the suspension.
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 1);
}

TEST_F(OpenSaveTest, AFailedSaveReportsOnceAndChangesNothing) {
    FillRecognisable(m(), "fail");
    // Its category folder does not exist in the library.
    m().specs.CurrentFilePath = "D:\\x\\NoSuchCategory\\mine";
    m().specs.CurrentCategory = "before";
    m().specs.SpecsChanged = 1;
    m().session.CurrentEnd = 1;
    // The message names the library path built from the category and name.
    host_.ExpectMessage("Path not found  Can't find this folder (directory):\r\r" + Lib() +
                            "/NoSuchCategory/mine\r\rThe suspension was not saved; the file there is as it was.",
                        MsgAnswer::Ok);
    Save(kSaveInPlace);
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().size(), 1u);
    EXPECT_EQ(m().specs.SpecsChanged, 1);
    // The identity keeps its original spelling and old category after the failure.
    EXPECT_EQ(m().specs.CurrentFilePath, "D:\\x\\NoSuchCategory\\mine");
    EXPECT_EQ(m().specs.CurrentCategory, "before");
    EXPECT_EQ(m().session.CurrentEnd, 1);
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 0);

    // A target that cannot be replaced keeps the file that is there.
    fs::create_directories(Library() / "Street" / "taken");
    // kSaveToTarget with an explicit path where a folder stands.
    SaveRequest taken(kSaveToTarget);
    taken.path = (Library() / "Street" / "taken").string();
    host_.ExpectMessage("Path/File access error (a folder, not a file)  Could not write this file:", MsgAnswer::Ok);
    Save(taken);
    EXPECT_TRUE(fs::is_directory(Library() / "Street" / "taken"));
    EXPECT_EQ(m().specs.SpecsChanged, 1);

    // A library name that would leave its folder is refused before anything is written.
    m().specs.CurrentFilePath = Lib() + "\\..\\escape";
    host_.ExpectMessage("Bad file name or number  Can't find this folder (directory):", MsgAnswer::Ok);
    Save(kSaveInPlace);
    // Nothing is written where the climbing name would lead.
    EXPECT_FALSE(fs::exists(data_.path() / "escape"));
    ExpectNoProblems();
}

TEST_F(OpenSaveTest, WorkingCopySaveTakesTheCommentsBoxAndAsksModesShowTheDialog) {
    FillRecognisable(m(), "w");
    // The comments box text, which a working-copy save takes into TestComments.
    links_.comments = "typed in the box";
    m().specs.SpecsChanged = 1;
    m().specs.CurrentFilePath = "C:\\keep\\Street\\me";
    Save(kSaveWorkingCopy);
    EXPECT_EQ(m().specs.TestComments, "typed in the box");
    // Index 864 is the first line after the fixed part, where comments start.
    EXPECT_EQ(SplitLines(ReadBytes(WorkingCopyPath(m())))[864], "typed in the box");
    EXPECT_EQ(m().specs.CurrentFilePath, "C:\\keep\\Street\\me");
    EXPECT_EQ(m().specs.SpecsChanged, 1);
    // The working copy never asks for a place, whatever the request holds besides its mode.
    SaveRequest picked(kSaveWorkingCopy);
    picked.pick = true;
    links_.comments = "typed again";
    EXPECT_TRUE(Save(picked));
    EXPECT_EQ(SplitLines(ReadBytes(WorkingCopyPath(m())))[864], "typed again");
    EXPECT_TRUE(host_.Prompts().empty());
    EXPECT_EQ(links_.Count("CloseSaveDialog"), 0);
    // Save As shows the library save dialog.
    EXPECT_FALSE(Save(kSaveAs));
    EXPECT_EQ(links_.Count("ShowSaveDialog"), 1);
    EXPECT_TRUE(host_.Prompts().empty());
    ExpectNoProblems();
}

TEST_F(OpenSaveTest, FloppySaveAsksBeforeReplacingAndKeepsTheLibraryIdentity) {
    FillRecognisable(m(), "fl");
    fs::create_directories(Library() / "Street");
    const fs::path floppy = data_.path() / "floppy";
    fs::create_directories(floppy);
    // An earlier copy in the media folder, so the replace question comes up.
    const std::string oldCopy = "KV-DOD*1.2\r\nold copy\r\n";
    WriteBytes(floppy / "mine", oldCopy);
    m().specs.CurrentFilePath = Lib() + "/Street/mine";
    m().specs.SpecsChanged = 1;
    SaveRequest toMedia(kSaveInPlace);
    // The media folder ends in a separator; the file name is taken from the current path.
    toMedia.mediaFolder = floppy.string() + "/";
    host_.ExpectMessage("This Suspension file already exists.", MsgAnswer::No);
    // Answering No returns false and leaves the old copy as it was.
    EXPECT_FALSE(Save(toMedia));
    EXPECT_EQ(ReadBytes(floppy / "mine"), oldCopy);
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/mine");

    host_.ExpectMessage("This Suspension file already exists.", MsgAnswer::Yes);
    EXPECT_TRUE(Save(toMedia));
    ExpectNoProblems();
    EXPECT_EQ(SplitLines(ReadBytes(floppy / "mine"))[0], "KV-DOD*1.2");
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/mine");
    // A media save is not a save of the library suspension: still changed, no history entry, and
    // the caption set once.
    EXPECT_EQ(m().specs.SpecsChanged, 1);
    EXPECT_EQ(links_.Count("PushCurrentToHistory(1)"), 0);
    EXPECT_EQ(links_.Count("SetMainCaption"), 1);
    // The second prompt is the replace question of the Yes pass.
    EXPECT_EQ(host_.Prompts()[1].title, std::optional<std::string>("Suspension Name Already Exists"));

    // A failed floppy write: both messages, once each.
    fs::create_directories(data_.path() / "floppy2" / "mine");  // a folder where the file should go
    toMedia.mediaFolder = (data_.path() / "floppy2").string() + "/";
    host_.ExpectMessage("Problem writing to Floppy Disk.", MsgAnswer::Ok)
        .ExpectMessage("Path/File access error (a folder, not a file)  Could not write this file:", MsgAnswer::Ok);
    EXPECT_FALSE(Save(toMedia));
    ExpectNoProblems();
    // Four prompts in all: the two replace questions and the two messages of the failed write.
    EXPECT_EQ(host_.Prompts().size(), 4u);
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/mine");
}

TEST_F(OpenSaveTest, CommonSaveDialogChecksTheNameAndTakesThePick) {
    FillRecognisable(m(), "cd");
    m().specs.CurrentFileName = "cd";
    m().specs.SpecsChanged = 1;
    SaveRequest pick(kSaveAs);
    pick.pick = true;
    const fs::path folder = data_.path() / "exports";
    fs::create_directories(folder);
    // Its file lies in no category of this library: no category is offered to be made.
    host_.ExpectFileDialog(FileDialogKind::Save, (folder / "what?").string())
        .ExpectMessage("Can not be used because it contains this character:\r\r      ?", MsgAnswer::Ok)
        .ExpectFileDialog(FileDialogKind::Save, (folder / "fine").string());
    EXPECT_TRUE(Save(pick));
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts()[0].file.title, "Save a File");
    // The dialog offers the current file name.
    EXPECT_EQ(host_.Prompts()[0].file.fileName, "cd");
    // The dialog starts in the library, never in the examples.
    EXPECT_EQ(host_.Prompts()[0].file.initialFolder, Lib());
    // No category folder is made in the library for a file saved elsewhere.
    EXPECT_FALSE(fs::exists(fs::path(Lib()) / "Street"));
    EXPECT_TRUE(fs::exists(folder / "fine"));
    EXPECT_EQ(m().session.FileDialogFolder, folder.string());
    EXPECT_EQ(m().specs.CurrentFileName, "fine");
    // The category becomes the name of the folder the file was saved in.
    EXPECT_EQ(m().specs.CurrentCategory, "exports");
    // A completed save clears the changed flag, closes the save dialog once and sets the caption
    // once.
    EXPECT_EQ(m().specs.SpecsChanged, 0);
    EXPECT_EQ(links_.Count("CloseSaveDialog"), 1);
    EXPECT_EQ(links_.Count("SetMainCaption"), 1);
}

}  // namespace
}  // namespace kv
