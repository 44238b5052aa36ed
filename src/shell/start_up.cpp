#include "shell/start_up.h"

#include <exception>

#include "files/own_files.h"
#include "platform/folders.h"
#include "shell/command_line.h"

namespace kv {

namespace fs = std::filesystem;

fs::path HandOffFilePath(const fs::path& dataFolder) { return OwnFilePath(dataFolder, OwnFile::HandOff); }

void Main(StartUpContext& ctx, const std::vector<std::string>& arguments) {
    Session& s = ctx.model.session;
    // Runs one step; a failure is reported and the start goes on with the next step.
    const auto step = [&ctx](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ctx.host.MsgBox(std::string("Error starting ") + e.what());
        }
    };

    step([&] {
        s.LoggerLinkFile.clear();
        s.LoggerLinkMode = 0;
    });
    step([&] { s.LoggerClient.InitVariables(); });

    const CommandLineRequest request = ParseCommandLine(arguments);
    if (request.LoggerStart) {
        step([&] { s.LoggerLinkMode = 1; });
        // The hand-off file is read, and any fault of it reported, once the splash has closed.
        step([&] { s.LoggerLinkFile = HandOffFilePath(ctx.dataFolder).string(); });
    } else if (request.LiveLinkRequested) {
        if (request.ServerType != 0) {
            step([&] {
                if (ctx.loadClientForm) {
                    ctx.loadClientForm();
                } else {
                    s.LoggerClient.Loaded = true;
                }
                s.LoggerClient.DDEML_Server = -1;
                s.LoggerClient.DDEML_Server_Type = request.ServerType;
            });
        } else {
            step([&] { ctx.host.MsgBox("Invalid DDEML Server Request=" + CommandLineText(arguments)); });
        }
    }

    step([&] { ctx.splash.Show(ShowMode::Modeless); });
    step([&] { ctx.host.SetBusy(true); });
    step([&] {
        // Held disabled until the splash window closes.
        ctx.frmMain.Enabled = false;
        ctx.frmMain.Show(ShowMode::Modeless);
    });
    step([&] {
        if (ctx.splash.Loaded() && ctx.splash.Visible) ctx.host.ActivateForm(ctx.splash);
    });
}

}  // namespace kv
