// The working copy in the whole program when it cannot be written: every route that writes it says
// so with the same message, and the tools that read the suspension back from it (Reports, New) do
// not open on a copy that was not written, so an edit is never undone by the copy from before it.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "calcmenu/calc_tools.h"
#include "example_program_rig.h"
#include "files/file_names.h"
#include "files/suspension_file_writer.h"
#include "platform/keys.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

// A full disk, as far as this process goes: while it stands no file grows past a few bytes (the
// write fails as it does on a full disk), and files already there can still be read.
class DiskFull {
  public:
    DiskFull() {
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit full = before_;
        full.rlim_cur = 16;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;
    bool ok() const { return ok_; }

  private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
    bool ok_ = false;
};

// The double A-arm example on the screen, every tip seen, its working copy written by the start.
struct ToolsRig : ExampleProgramRig {
    ToolsRig() : ExampleProgramRig("Double A-Arm Front", true) {}
    FrmMain& f = app->Main();
    Model& m = app->TheModel();
    // Types `text` into the grid's cell (row, col) and presses Enter, as the person does.
    void TypeAndEnter(int row, int col, const std::string& text) {
        f.Grid1.Row = row;
        f.Grid1.Col = col;
        m.session.GridClickMode = 0;
        f.Grid1.OnClick();
        ASSERT_TRUE(f.Text3.Visible());
        f.Text3.UserEdit(text);
        f.Text3.UserKeyDown(key::Return, 0);
        f.Text3.UserKeyPress(key::Return);
    }
    // The upper ball joint's right out (X), row 1, column 2 of the grid.
    std::string& EditedCell() { return m.specs.PointSpecText(0, 0, 0); }
    bool CalcMenuOpen() { return app->CalcMenuWindow() != nullptr && app->CalcMenuWindow()->Loaded(); }
};

// What the person sees: the fault, the working copy's path, and why it matters.
const char* const kNotWritten = "  Could not write the working copy:";

TEST(WorkingCopyToolsTest, AnEditTheWorkingCopyCannotTakeIsSaidAndNoToolReadsTheCopyFromBefore) {
    ToolsRig rig;
    const std::string before = ReadBytes(WorkingCopyPath(rig.m));
    ASSERT_FALSE(before.empty());
    ASSERT_NE(rig.EditedCell(), "27.5");
    {
        DiskFull full;
        ASSERT_TRUE(full.ok());
        // The write after the edit says so at once, with the path.
        rig.host.ExpectMessage(kNotWritten, MsgAnswer::Ok);
        rig.TypeAndEnter(1, 2, "27.5");
        rig.f.Text3.Visible = false;
        rig.ExpectNoProblems();
        ASSERT_EQ(rig.host.Prompts().size(), 1u);
        const std::string said = rig.host.Prompts()[0].text;
        const std::string fault = said.substr(0, said.find(kNotWritten));
        EXPECT_EQ(fault.rfind("Path/File access error (", 0), 0u) << said;
        EXPECT_EQ(said, WorkingCopyNotWrittenText(fault, WorkingCopyText(rig.m)));
        EXPECT_EQ(rig.EditedCell(), "27.5");
        // The refresh that follows an edit writes it again, and says the same.
        rig.host.ExpectMessage(kNotWritten, MsgAnswer::Ok);
        rig.app->Window().DrawTabs();
        rig.ExpectNoProblems();
        EXPECT_EQ(rig.host.Prompts().back().text, said);

        // Each tool says the same. Reports, whose Back reads the suspension back from the working
        // copy, stays shut: the copy holds the suspension from before the edit. Graphs and Optimize
        // work on the suspension in memory and open.
        struct Tool {
            const char* name;
            Menu& item;
            bool opens;
        };
        for (const Tool& tool : {Tool{"Graphs", rig.f.mnuGraph, true}, Tool{"Reports", rig.f.mnuReports, false},
                                 Tool{"Optimize", rig.f.mnuOptimize, true}}) {
            SCOPED_TRACE(tool.name);
            rig.host.ExpectMessage(kNotWritten, MsgAnswer::Ok);
            tool.item.UserClick();
            rig.ExpectNoProblems();
            EXPECT_EQ(rig.host.Prompts().back().text, said);
            EXPECT_EQ(rig.CalcMenuOpen(), tool.opens);
            if (rig.CalcMenuOpen()) rig.app->CalcMenuWindow()->Unload();
            EXPECT_EQ(rig.EditedCell(), "27.5");
        }
        // New, whose Cancel reads the working copy back, does not open either.
        rig.host.ExpectMessage("before starting a New Suspension ?", MsgAnswer::No)
            .ExpectMessage(kNotWritten, MsgAnswer::Ok);
        rig.f.mnuNew.UserClick();
        rig.ExpectNoProblems();
        EXPECT_FALSE(rig.app->NewSuspension().Form().Loaded());
        EXPECT_EQ(rig.EditedCell(), "27.5");
        EXPECT_EQ(ReadBytes(WorkingCopyPath(rig.m)), before);
    }

    // With room again, Reports writes the copy, and its Back brings the edited suspension back.
    rig.f.mnuReports.UserClick();
    ASSERT_TRUE(rig.CalcMenuOpen());
    ASSERT_TRUE(SweepToolAction(*rig.app->CalcMenuBehaviour()));
    rig.EditedCell() = "1";  // what the report leaves in memory is not what Back keeps
    rig.app->Results().mnuClose_Click();
    rig.ExpectNoProblems();
    EXPECT_EQ(rig.EditedCell(), "27.5");
}

}  // namespace
}  // namespace kv::testing_main
