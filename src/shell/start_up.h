#pragma once
// The program's start: the command line, a start by the data logger or a live link, then the
// splash window with the main window held disabled behind it. Everything after that runs on
// window events: the main window's load and activation handlers do the rest of the set-up.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/form.h"
#include "platform/host.h"
#include "shell/splash_form.h"

namespace kv {

struct StartUpContext {
    Host& host;
    Model& model;
    // The data folder: where the hand-off file is looked for.
    std::filesystem::path dataFolder;
    // The main window: its load and activation handlers set the program up.
    Form& frmMain;
    SplashForm& splash;
    // Loads the live link's client window (hidden; it opens the link to the logger). When empty, the
    // client's fields only record that it was loaded.
    std::function<void()> loadClientForm;
};

// The hand-off file's full path in `dataFolder`.
std::filesystem::path HandOffFilePath(const std::filesystem::path& dataFolder);

// Reads the command line (the arguments without the program's name) and brings up the splash
// window and the main window; returns once the main window is shown. A failing step is reported as
// "Error starting " and its description, and the start goes on with the next step.
void Main(StartUpContext& ctx, const std::vector<std::string>& arguments);

}  // namespace kv
