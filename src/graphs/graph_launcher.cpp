/*
 * Builds the graph window, its sweeps, its four dialogs and its page printer as one unit and wires
 * them together through callbacks that capture the launcher. The application fills DialogLinks()
 * after construction; forwarding lambdas read those slots only when called, so late filling still
 * takes effect. ShowGraphWindow fixes the end to graph before building and showing the window.
 */
#include "graphs/graph_launcher.h"

#include "platform/host.h"

namespace kv {

// Members are built in their header order, so form_ and sweeps_ exist before window_ takes them,
// and window_ exists before printer_.
GraphWindowLauncher::GraphWindowLauncher(Model& model, Host& host)
    : model_(model),
      host_(host),
      form_(host),
      sweeps_(model, host),
      window_(model, host, form_, sweeps_),
      scalesForm_(host),
      scales_(model, host, scalesForm_),
      colorsForm_(host),
      colors_(model, host, colorsForm_),
      titlesForm_(host),
      titles_(model, host, titlesForm_, ForwardedLinks()),
      commentsForm_(host),
      comments_(model, host, commentsForm_, ForwardedLinks()),
      printer_(model, host, window_) {
    window_.Links().PrintGraphPage = [this] { printer_.PrintGraphPage(); };
    window_.Links().ShowScalesDialog = [this] { scalesForm_.Show(ShowMode::Modeless); };
    // No scales while the window is unloaded or its plot is empty; the scales dialog then keeps
    // its remembered values and skips the span check.
    scales_.ScalesOnScreen = [this]() -> std::optional<GraphScalesOnScreen> {
        const GraphWindowVars& v = window_.Vars();
        if (!form_.Loaded() || v.PlotEmpty) return std::nullopt;
        const ShownAxis& x = window_.Plot().ShownX();
        const ShownAxis& y = window_.Plot().ShownY();
        return GraphScalesOnScreen{
            x.max, x.min, y.max, y.min, v.GraphExtentXMax - v.GraphExtentXMin, v.GraphExtentYMax - v.GraphExtentYMin};
    };
    sweeps_.GraphedEnd = [this] { return window_.Vars().GraphEnd; };
    window_.Links().ShowTitleEditor = [this] { titles_.Open(); };
    window_.Links().ShowCommentsDialog = [this] { comments_.Open(); };
    comments_.ShowTitleEditor = [this] { titles_.Open(); };
    comments_.FirstSetIsSuspensionOnScreen = [this] {
        const std::string& built = window_.Vars().Group0SuspensionPath;
        // An empty built path never matches, even when CurrentFilePath is also empty.
        return !built.empty() && built == model_.specs.CurrentFilePath;
    };
}

// An unfilled slot makes the forwarded call do nothing.
GraphDialogLinks GraphWindowLauncher::ForwardedLinks() {
    GraphDialogLinks links;
    links.ShowHelp = [this](bool modal) {
        if (dialogLinks_.ShowHelp) dialogLinks_.ShowHelp(modal);
    };
    links.ShowTip = [this] {
        if (dialogLinks_.ShowTip) dialogLinks_.ShowTip();
    };
    links.SetMainComments = [this](const std::string& text) {
        if (dialogLinks_.SetMainComments) dialogLinks_.SetMainComments(text);
    };
    return links;
}

void GraphWindowLauncher::ShowGraphColors() {
    model_.session.ChildFormOpen = 1;
    colorsForm_.Show(ShowMode::Modeless);
}

void GraphWindowLauncher::ShowGraphWindow() {
    model_.history.HistoryFromGraph = 1;
    // Made of the end on screen; an added suspension and every rebuild keep to that end.
    window_.Vars().GraphEnd = model_.session.CurrentEnd;
    window_.MakeGraph();
    form_.Show(ShowMode::Modeless);
    host_.DoEvents();
}

}  // namespace kv
