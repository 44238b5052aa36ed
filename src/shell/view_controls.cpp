// The drawing's zoom command and its pan scroll bars.
#include "shell/main_window.h"

namespace kv {

namespace {

constexpr int kPanCentre = 50;

}  // namespace

void MainWindow::WireViewControls() {
    frm_.HScroll1.OnChange = [this] { HScroll1_Change(); };
    frm_.VScroll1.OnChange = [this] { VScroll1_Change(); };
}

void MainWindow::mnuZoom_Click() {
    Session& s = m_.session;
    if (s.ZoomOn == 0) {
        // Centred before zoom mode begins, so these changes redraw nothing.
        frm_.HScroll1.Value = kPanCentre;
        frm_.VScroll1.Value = kPanCentre;
        frm_.ArrangeZoomControls(true);
    }
    // The drawing shows the factor at its next redraw (a zoom button or a scroll).
    s.ZoomOn = -1;
    s.ZoomFactor = 1;
}

// The scroll bars take no focus: an entry still in a box is committed before the drawing moves.
void MainWindow::HScroll1_Change() {
    if (m_.session.ZoomOn == 0) return;
    CommitPendingEntry();
    Recalculate(0);
}

void MainWindow::VScroll1_Change() {
    if (m_.session.ZoomOn == 0) return;
    CommitPendingEntry();
    Recalculate(0);
}

}  // namespace kv
