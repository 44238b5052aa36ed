#include "graphs/graph_launcher.h"

#include "platform/host.h"

namespace kv {

GraphWindowLauncher::GraphWindowLauncher(Model& model, Host& host)
    : model_(model),
      host_(host),
      form_(host),
      sweeps_(model, host),
      window_(model, host, form_, sweeps_),
      scalesForm_(host),
      scales_(model, host, scalesForm_) {
    window_.Links().ShowScalesDialog = [this] { scalesForm_.Show(ShowMode::Modeless); };
}

void GraphWindowLauncher::ShowGraphWindow() {
    model_.history.HistoryFromGraph = 1;
    form_.Show(ShowMode::Modeless);
    host_.DoEvents();
}

}  // namespace kv
