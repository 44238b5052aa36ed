// The program started as its entry point starts it, on a fresh data folder given in XDG_DATA_HOME;
// ends as soon as its main window is drawn.
#include <memory>

#include "app/start.h"
#include "platform/qt/qt_host.h"
#include "probe.h"
#include "shell/application.h"

int main(int argc, char** argv) {
    std::unique_ptr<kv::bench::DrawnProbe> probe;
    return kv::StartKestrova(argc, argv, KV_DATA_DIR, [&](kv::qt::QtHost& host, kv::Application& program) {
        probe = std::make_unique<kv::bench::DrawnProbe>([&host, &program] { return host.WindowOf(program.Main()); });
    });
}
