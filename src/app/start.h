#pragma once
// The program's start, shared by its entry point and the start-up bench: starts Qt, builds the Qt
// host and the program on it, hands the command line over and runs until the program ends.
#include <filesystem>
#include <functional>

namespace kv {
class Application;
namespace qt {
class QtHost;
}

// `built`, when given, sees the host and the program once both are built, before the program runs.
// The exit code: 1 when a second copy found the data folder in use and said so.
int StartKestrova(int argc, char** argv, const std::filesystem::path& installFolder,
                  const std::function<void(qt::QtHost&, Application&)>& built = {});

}  // namespace kv
