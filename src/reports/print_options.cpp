/*
 * Connects the print options form's load, activate, deactivate, unload and button events to this
 * dialog. Each activation copies the session's options into the boxes, and only mode 0 writes them
 * back. Each print sets `WorksheetFlag` and any boxes the opening mode forces, then hands the job
 * to `PrintSpecsReport`.
 */
#include "reports/print_options.h"

namespace kv {

PrintOptionsDialog::PrintOptionsDialog(PrntOptns& form, Model& model, Host& host)
    : form_(form), m_(model), host_(host) {
    form_.OnLoad = [this] { Load(); };
    form_.OnActivate = [this] { RestorePrintOptions(); };
    form_.OnDeactivate = [this] { SavePrintOptions(); };
    form_.OnUnload = [this](int&) { SavePrintOptions(); };
    form_.Command1.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { Command1_Click(b.Index()); }; });
}

void PrintOptionsDialog::Load() {
    form_.DesignLayout();
    for (int i = 0; i <= 7; ++i) form_.Check3D1[i].Top = form_.Check3D1[i].Top - 100;
    if (m_.session.PrintRequestMode == 2) Command1_Click(kButtonReport);
}

void PrintOptionsDialog::RestorePrintOptions() {
    Session& s = m_.session;
    for (int i = 0; i <= 10; ++i) {
        // Boxes 0, 2, 4, 5 and 7 are cleared in the session before the copy, so they start
        // unticked on every activation whatever was saved.
        if (i == 0 || i == 2 || i == 4 || i == 5 || i == 7) s.PrintOptions[i] = 0;
        if (s.PrintOptions[i] == 1) form_.Check3D1[i].Value = 1;
    }
    if (s.PrintRequestMode == 1) form_.Check3D1[kOptMeasurements].Value = 1;
    host_.DoEvents();
    // In mode 2 an activation prints as well, but only once the form reports itself loaded.
    if (s.PrintRequestMode == 2 && form_.Loaded()) Command1_Click(kButtonReport);
}

void PrintOptionsDialog::SavePrintOptions() {
    Session& s = m_.session;
    // In modes 1 and 2 the boxes those modes tick never reach the session.
    if (s.PrintRequestMode > 0) return;
    for (int i = 0; i <= 10; ++i) s.PrintOptions[i] = form_.Ticked(i) ? 1 : 0;
}

void PrintOptionsDialog::CloseWithResults() {
    if (form_.Loaded() && m_.session.PrintRequestMode == 0) form_.Unload();
}

void PrintOptionsDialog::Command1_Click(int index) {
    Session& s = m_.session;
    switch (index) {
        case kButtonClose: form_.Unload(); return;
        case kButtonWorksheet:
            WorksheetFlag = 1;
            if (PrintSpecsReport) PrintSpecsReport();
            return;
        case kButtonReport:
            if (s.PrintRequestMode == 1) form_.Check3D1[kOptMeasurements].Value = 1;
            // Mode 2 prints the blank worksheet with "other specs" ticked; every other mode prints
            // the report with the worksheet flag cleared.
            if (s.PrintRequestMode == 2) {
                WorksheetFlag = 1;
                form_.Check3D1[kOptOtherSpecs].Value = 1;
            } else {
                WorksheetFlag = 0;
            }
            if (PrintSpecsReport) PrintSpecsReport();
            if (s.PrintRequestMode > 0) form_.Unload();
            return;
        default: return;
    }
}

}  // namespace kv
