#pragma once
// The graph window as the rest of the program opens it: one instance of `frmGraphx` with its
// behaviour, its sweeps on private copies of the model, and its Graph Scales dialog.
//
// ShowGraphWindow is what the calculation menu's "Make Graph" (after a sweep that did not fail)
// and the results window's graph command do: HistoryFromGraph = 1, load and show the window (not
// modally) and let pending events run. Showing it while it is loaded only activates it; every
// activation rebuilds the graph from the sweep set up in GraphSettings, on the end that was shown
// when ShowGraphWindow was last called.

#include <memory>

#include "forms/frm_edt_graph.h"
#include "forms/frm_gr_com.h"
#include "forms/frm_graph_colors.h"
#include "forms/frm_graphx.h"
#include "forms/frm_grphscal.h"
#include "graphs/graph_colors_dialog.h"
#include "graphs/graph_comments_dialog.h"
#include "graphs/graph_page_print.h"
#include "graphs/graph_scales.h"
#include "graphs/graph_sweeps.h"
#include "graphs/graph_titles_dialog.h"
#include "graphs/graph_window.h"
#include "model/model.h"

namespace kv {

class Host;

class GraphWindowLauncher {
  public:
    GraphWindowLauncher(Model& model, Host& host);
    GraphWindowLauncher(const GraphWindowLauncher&) = delete;
    GraphWindowLauncher& operator=(const GraphWindowLauncher&) = delete;

    void ShowGraphWindow();
    // The Preferences dialog's "Set Graph Colors": ChildFormOpen = 1, then the colours dialog is
    // loaded and shown, not modally.
    void ShowGraphColors();

    FrmGraphx& Form() { return form_; }
    GraphWindow& Window() { return window_; }
    PrivateCopySweeps& Sweeps() { return sweeps_; }
    // The links to the other windows (tips, help, printing, ...), filled by the application.
    GraphWindowLinks& Links() { return window_.Links(); }
    FrmGrphscal& ScalesForm() { return scalesForm_; }
    FrmGraphColors& ColorsForm() { return colorsForm_; }
    GraphColorsDialog& Colors() { return colors_; }
    FrmEdtGraph& TitlesForm() { return titlesForm_; }
    GraphTitleEditor& Titles() { return titles_; }
    FrmGrCom& CommentsForm() { return commentsForm_; }
    GraphCommentsDialog& Comments() { return comments_; }
    GraphPagePrinter& PagePrinter() { return printer_; }
    // What the title and comments dialogs ask of other windows (help, tips, the main window's
    // comment box), filled by the application.
    GraphDialogLinks& DialogLinks() { return dialogLinks_; }

  private:
    GraphDialogLinks ForwardedLinks();

    Model& model_;
    Host& host_;
    FrmGraphx form_;
    PrivateCopySweeps sweeps_;
    GraphWindow window_;
    FrmGrphscal scalesForm_;
    GraphScalesDialog scales_;
    FrmGraphColors colorsForm_;
    GraphColorsDialog colors_;
    GraphDialogLinks dialogLinks_;
    FrmEdtGraph titlesForm_;
    GraphTitleEditor titles_;
    FrmGrCom commentsForm_;
    GraphCommentsDialog comments_;
    GraphPagePrinter printer_;
};

}  // namespace kv
