// The whole program on a scripted host: seeded library, start with the reload of the last
// suspension, the tip and notice windows, the analysis and drawing of the main screen, and the exit.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "files/file_names.h"
#include "files/settings_file.h"
#include "main_window_rig.h"
#include "platform/text_file.h"
#include "shell/application.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing_main::TempFolder;

TEST(ApplicationTest, StartReloadAnalyseAndExit) {
    TempFolder data;
    {
        auto last = std::make_unique<Model>();
        last->session.SuspensionLoaded = 1;
        WriteSettingsFile(*last, data.path());
        SavePreferences(last->prefs, data.path(), "");
        WriteCleanExitMarker(data.path());
        fs::copy_file(testing_main::kShipped / "3D-Data" / "EXAMPLES" / "Double A-Arm Front",
                      data.path() / "3dcURDAT.DOD");
    }
    ScriptedHost host;
    host.SetClock(12 * 3600.0, 0.05);
    Application app(host, testing_main::kShipped, data.path());
    app.Run({});
    // The library was seeded; the splash window is up with the main window held behind it.
    EXPECT_TRUE(fs::exists(data.path() / "3D-Data" / "EXAMPLES" / "Strut Front"));
    EXPECT_TRUE(app.Splash().Visible());
    EXPECT_FALSE(app.Main().Enabled());

    std::string noticeCaption;
    std::string captionUnderNotice;
    // The reloaded suspension is on the screen before the notice; the first-use tip about opening
    // or starting a suspension is not shown over it.
    host.ExpectMessage(kReloadQuestion, MsgAnswer::Yes).ExpectModal("PrintScreen", [&](Form& form) {
        captionUnderNotice = app.Main().Caption();
        auto& notice = static_cast<PrintScreen&>(form);
        noticeCaption = notice.Caption();
        notice.Command1.UserClick();
    });
    app.Splash().Timer1.Tick();
    EXPECT_TRUE(host.Problems().empty());
    EXPECT_EQ(app.TheModel().session.TipShown[2], 0);
    EXPECT_EQ(captionUnderNotice, app.Main().Caption());
    EXPECT_NE(captionUnderNotice.find("[ " + app.TheModel().specs.CurrentFileName + " ]"), std::string::npos);
    EXPECT_EQ(noticeCaption, "Kestrova v1.1   Important Notice");

    // The analysis ran and drew: captions, result cells and a drawing on the picture.
    FrmMain& f = app.Main();
    EXPECT_TRUE(f.Enabled());
    EXPECT_EQ(app.TheModel().session.SuspensionLoaded, 1);
    EXPECT_EQ(f.Label10[12].Caption(), "Gain based on 1\" Dive.");
    EXPECT_NE(f.Label10[0].Caption(), "");
    EXPECT_GT(f.Picture1.Drawing().Ops().size(), 50u);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 0), app.TheModel().session.RowTitles[1]);
    EXPECT_EQ(f.Label6.Caption(),
              "This is a view from the front of car (right side of screen is actually left side of car).");
    // The first refresh after 00:10 saved the working copy with the notice up meanwhile.
    EXPECT_FALSE(app.NoticeWindow().Loaded());
    EXPECT_FALSE(CleanExitMarkerExists(data.path()));

    // Each view draws.
    for (int view : {1, 2, 0}) {
        f.Label1[view].UserClick();
        EXPECT_GT(f.Picture1.Drawing().Ops().size(), 20u) << view;
    }
    f.Label1[3].UserClick();
    EXPECT_FALSE(f.Picture1.Visible());

    // Exit from the File menu: no save, then everything is written and every window closes.
    host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes).ExpectMessage("Do you want to save", MsgAnswer::No);
    f.mnuFilExit.UserClick();
    EXPECT_TRUE(host.Problems().empty());
    EXPECT_TRUE(CleanExitMarkerExists(data.path()));
    EXPECT_TRUE(host.LoadedForms().empty());
}

// A second copy on a data folder in use says so and touches nothing there: no settings read, no
// library seeded, no window shown. Once the first copy has gone, a copy starts normally.
TEST(ApplicationTest, OneProgramPerDataFolder) {
    TempFolder data;
    ScriptedHost firstHost;
    auto first = std::make_unique<Application>(firstHost, testing_main::kShipped, data.path());
    ASSERT_TRUE(first->Run({}));
    EXPECT_TRUE(first->Splash().Visible());

    // What the first copy shows and keeps: the second copy must leave all of it as it is.
    testing_main::WriteBytes(data.path() / "3dcURDAT.DOD", "the first copy's suspension\r\n");
    const fs::path seeded = data.path() / "3D-Data" / "EXAMPLES" / "Strut Front";
    fs::remove(seeded);
    ScriptedHost secondHost;
    secondHost.ExpectMessage("Kestrova is already running with the data folder", MsgAnswer::Ok);
    {
        Application second(secondHost, testing_main::kShipped, data.path());
        EXPECT_FALSE(second.Run({}));
        EXPECT_TRUE(secondHost.Problems().empty());
        EXPECT_NE(secondHost.Prompts().at(0).text.find(data.path().string()), std::string::npos);
        EXPECT_TRUE(secondHost.LoadedForms().empty());
    }
    EXPECT_FALSE(fs::exists(seeded));
    EXPECT_FALSE(fs::exists(data.path() / "3dconFig.DOD"));
    EXPECT_EQ(testing_main::ReadBytes(data.path() / "3dcURDAT.DOD"), "the first copy's suspension\r\n");

    first.reset();
    ScriptedHost thirdHost;
    Application third(thirdHost, testing_main::kShipped, data.path());
    EXPECT_TRUE(third.Run({}));
    EXPECT_TRUE(fs::exists(seeded));
}

// Minimising the main window unloads the vehicle specs, the print options and the two library
// dialogs, in that order; restoring it opens none of them again.
TEST(ApplicationTest, MinimisingUnloadsTheDependentWindows) {
    struct UnloadLog : ScriptedHost {
        std::vector<std::string> unloaded;
        void OnFormUnloaded(Form& form) override { unloaded.push_back(form.Name()); }
    };
    TempFolder data;
    UnloadLog host;
    Application app(host, testing_main::kShipped, data.path());
    Form* const windows[] = {&app.VehicleSpecsForm(), &app.PrintOptions().Form(), &app.Dialogs().OpenDialog(),
                             &app.Dialogs().SaveDialog()};
    for (Form* w : windows) {
        w->Load();
        ASSERT_TRUE(w->Loaded()) << w->Name();
    }
    host.unloaded.clear();
    app.TheModel().session.ChildFormOpen = 1;
    FrmMain& f = app.Main();
    f.WindowState = kWindowMinimized;
    app.Window().Form_Resize();
    EXPECT_EQ(host.unloaded, (std::vector<std::string>{"frmHead", "PrntOptns", "Rtrvfile", "frmSaveFile"}));
    for (Form* w : windows) EXPECT_FALSE(w->Loaded()) << w->Name();
    EXPECT_EQ(app.TheModel().session.ChildFormOpen, 0);

    host.unloaded.clear();
    f.WindowState = kWindowNormal;
    app.Window().Form_Resize();
    for (Form* w : windows) EXPECT_FALSE(w->Loaded()) << w->Name();
    EXPECT_TRUE(host.unloaded.empty());
    EXPECT_TRUE(host.Problems().empty());
}

// Nothing in the data folder can stand in for the lock: whatever is made of the name a lock file
// would have (a folder, a dangling link), a second copy is still kept out and changes nothing.
TEST(ApplicationTest, NothingPutInTheDataFolderLetsASecondCopyIn) {
    for (const std::string kind : {"folder", "dangling link"}) {
        SCOPED_TRACE(kind);
        TempFolder data;
        const fs::path lockName = data.path() / ".kestrova.lock";
        if (kind == "folder") {
            fs::create_directory(lockName);
        } else {
            fs::create_symlink(data.path() / "nowhere" / "lock", lockName);
        }
        ScriptedHost firstHost;
        Application first(firstHost, testing_main::kShipped, data.path());
        ASSERT_TRUE(first.Run({}));
        EXPECT_TRUE(firstHost.Problems().empty());
        testing_main::WriteBytes(data.path() / "3dcURDAT.DOD", "the first copy's suspension\r\n");

        ScriptedHost secondHost;
        secondHost.ExpectMessage("Kestrova is already running with the data folder", MsgAnswer::Ok);
        Application second(secondHost, testing_main::kShipped, data.path());
        EXPECT_FALSE(second.Run({}));
        EXPECT_TRUE(secondHost.Problems().empty());
        EXPECT_TRUE(secondHost.LoadedForms().empty());
        EXPECT_EQ(testing_main::ReadBytes(data.path() / "3dcURDAT.DOD"), "the first copy's suspension\r\n");
    }
}

// A data folder that is not a folder and cannot be made one stops the start with one message that
// names the folder and what stands in the way, before any file is read or written.
TEST(ApplicationTest, ADataFolderThatCannotBeUsedStopsTheStartNamingTheCause) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& parent)> make;  // makes parent/data unusable
        std::function<std::string(const fs::path& parent)> cause;
    };
    const Case cases[] = {
        {"a file in its place",
         [](const fs::path& p) { testing_main::WriteBytes(p / "data", "a file where the data folder should be"); },
         [](const fs::path& p) { return (p / "data").string() + " is a file, not a folder"; }},
        {"a link to a file",
         [](const fs::path& p) {
             testing_main::WriteBytes(p / "up", "a file");
             fs::create_symlink(p / "up", p / "data");
         },
         [](const fs::path& p) { return (p / "data").string() + " is a file, not a folder"; }},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink(p / "gone", p / "data"); },
         [](const fs::path& p) {
             return (p / "data").string() + " is a symbolic link to " + (p / "gone").string() +
                    ", which does not exist";
         }},
        {"links that go round",
         [](const fs::path& p) {
             fs::create_symlink(p / "other", p / "data");
             fs::create_symlink(p / "data", p / "other");
         },
         [](const fs::path& p) { return (p / "data").string() + ": its symbolic links go round in a loop"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder parent;
        const fs::path data = parent.path() / "data";
        c.make(parent.path());
        ScriptedHost host;
        host.ExpectMessage("Kestrova cannot use its data folder", MsgAnswer::Ok);
        Application app(host, testing_main::kShipped, data);
        EXPECT_FALSE(app.Run({}));
        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
        ASSERT_EQ(host.Prompts().size(), 1u);
        EXPECT_EQ(host.Prompts()[0].text, "Kestrova cannot use its data folder\r\r     " + data.string() +
                                              "\r\rbecause " + c.cause(parent.path()) +
                                              ".\r\rThis copy ends without opening or changing any file there.");
        EXPECT_TRUE(host.LoadedForms().empty());
    }
}

// A save killed midway leaves its temporary file; the next start removes it, and only files of
// that pattern (in the data folder and the library's categories). The start holds the folder's
// lock, so a file just written whose process id still answers (a killed process not yet reaped,
// a number given to another process since) is as stale as one of a process that is gone.
TEST(ApplicationTest, TheStartRemovesTemporaryFilesOfInterruptedSaves) {
    TempFolder data;
    const fs::path street = data.path() / "3D-Data" / "Street";
    fs::create_directories(street);
    // A process id that no process has (beyond the largest the system gives).
    const std::string gone = ".kvtmp-2147483646-0";
    const std::string live = ".kvtmp-" + std::to_string(::getppid()) + "-3";
    const std::vector<fs::path> stale = {data.path() / gone, street / gone, street / ".kvtmp-2147483646-17",
                                         data.path() / live, street / ".kvtmp-1-0"};
    const std::vector<fs::path> kept = {street / ".kvtmp-notours", street / "kvtmp-2147483646-0",
                                        street / "My .kvtmp-2147483646-0", data.path() / ".kvtmp-12x-1"};
    for (const fs::path& p : stale) testing_main::WriteBytes(p, "half a save");
    for (const fs::path& p : kept) testing_main::WriteBytes(p, "a user's file");
    fs::create_directory(data.path() / ".kvtmp-2147483646-5");  // a folder is never ours
    ScriptedHost host;
    Application app(host, testing_main::kShipped, data.path());
    ASSERT_TRUE(app.Run({}));
    for (const fs::path& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::is_directory(data.path() / ".kvtmp-2147483646-5"));
}

// The first start over an installation with one unreadable example (a pipe, or a folder where a
// file belongs) copies every other example and the logged files, and says which one it left out
// and why.
TEST(ApplicationTest, TheFirstStartCopiesTheExamplesAroundADamagedOne) {
    struct Case {
        const char* kind;
        std::function<void(const fs::path&)> make;
        std::string cause;
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "Path/File access error (not a regular file: a named pipe, a device or a socket): "},
        {"a folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             testing_main::WriteBytes(p / "inside", "x");
         },
         "Path/File access error (a folder, not a file): "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TempFolder install;
        TempFolder data;
        fs::copy(testing_main::kShipped, install.path(), fs::copy_options::recursive);
        const fs::path damaged = install.path() / "3D-Data" / "EXAMPLES" / "Another Front";
        c.make(damaged);
        ScriptedHost host;
        host.ExpectMessage("These files of the installation are damaged", MsgAnswer::Ok);
        Application app(host, install.path(), data.path());
        ASSERT_TRUE(app.Run({}));
        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
        ASSERT_FALSE(host.Prompts().empty());
        EXPECT_NE(host.Prompts()[0].text.find("\r\r" + c.cause + damaged.string() + "\r\r"), std::string::npos)
            << host.Prompts()[0].text;
        for (const std::string& name : ListFiles(testing_main::kShipped / "3D-Data" / "EXAMPLES")) {
            EXPECT_TRUE(fs::exists(data.path() / "3D-Data" / "EXAMPLES" / name)) << name;
        }
        EXPECT_FALSE(fs::exists(data.path() / "3D-Data" / "EXAMPLES" / "Another Front"));
        EXPECT_TRUE(fs::exists(data.path() / "Data Logger Files" / "track car lap.txt"));
    }
}

// The toolkit's settings file, which the first file dialog reads whole on the main thread: a named
// pipe (whose read would wait for a writer), a folder, or a file larger than any settings file may be
// there is set aside at the start and said; a file within the bound stays as it is, unsaid.
TEST(ApplicationTest, TheStartSetsAsideADialogSettingsFileThatCannotBeRead) {
    struct Case {
        const char* kind;
        std::function<void(const fs::path&)> make;
        std::string cause;
        mode_t type;
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "Path/File access error (not a regular file: a named pipe, a device or a socket)", S_IFIFO},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
         "Path/File access error (a folder, not a file)", S_IFDIR},
        {"a file over the bound",
         [](const fs::path& p) {
             testing_main::WriteBytes(p, "[FileDialog]\n");
             fs::resize_file(p, kLargestFileRead + 1);
         },
         "Path/File access error (@ is too large: 4194305 bytes; no more than 4194304 are read)", S_IFREG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TempFolder data;
        const fs::path settings = data.path() / "QtProject.conf";
        c.make(settings);
        ScriptedHost host;
        std::string cause = c.cause;
        if (const std::size_t at = cause.find('@'); at != std::string::npos) cause.replace(at, 1, settings.string());
        const std::string said =
            "The file in which the file dialogs keep what they remember (the last folder, the "
            "view):\r\r     " +
            settings.string() + "\r\rcannot be read (" + cause + ").  It is kept as:\r\r     " + settings.string() +
            ".bad\r\rThe file dialogs start afresh.";
        host.ExpectMessage(said, MsgAnswer::Ok);
        Application app(host, testing_main::kShipped, data.path());
        ASSERT_TRUE(app.Run({}));
        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
        ASSERT_EQ(host.Prompts().size(), 1u);
        EXPECT_EQ(host.Prompts()[0].text, said);
        EXPECT_FALSE(fs::exists(fs::symlink_status(settings)));
        struct stat kept {};
        ASSERT_EQ(::lstat((settings.string() + ".bad").c_str(), &kept), 0);
        EXPECT_EQ(kept.st_mode & S_IFMT, c.type);
    }
    // A file there is the toolkit's own: kept, and nothing said, up to the bound itself.
    TempFolder data;
    testing_main::WriteBytes(data.path() / "QtProject.conf", "[FileDialog]\n");
    fs::resize_file(data.path() / "QtProject.conf", kLargestFileRead);
    ScriptedHost host;
    Application app(host, testing_main::kShipped, data.path());
    ASSERT_TRUE(app.Run({}));
    EXPECT_TRUE(host.Prompts().empty());
    EXPECT_TRUE(fs::is_regular_file(data.path() / "QtProject.conf"));
    EXPECT_FALSE(fs::exists(data.path() / "QtProject.conf.bad"));
}

}  // namespace
}  // namespace kv
