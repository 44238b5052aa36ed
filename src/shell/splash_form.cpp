#include "shell/splash_form.h"

namespace kv {

SplashForm::SplashForm(Host& host, Model& model, Form& frmMain)
    : Form(host, "SplashForm"), model_(model), frmMain_(frmMain) {
    // A fixed dialog without a control box: only its timer closes it.
    BorderStyle = 3;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    Width = 5010;
    Height = 4290;
    const FontSpec font{"MS Sans Serif", 18, true, false, false};
    SetFont(font);

    imgSplash.BorderStyle = 1;
    imgSplash.TabStop = false;
    imgSplash.Move(1005, 720, 3000, 2400);

    Label2.Caption = "Tolvanes Inc.";
    Label2.Alignment = kAlignCenter;
    Label2.SetFont(font);
    Label2.Move(120, 120, 4680, 480);

    Label1.Caption = "Kestrova v1.1";
    Label1.Alignment = kAlignCenter;
    Label1.SetFont(font);
    Label1.Move(120, 3240, 4680, 480);

    OnLoad = [this] { Form_Load(); };
    OnUnload = [this](int& cancel) { Form_Unload(cancel); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void SplashForm::Form_Load() {
    // Setting the interval starts the timer.
    Timer1.Interval = model_.session.LoggerLinkMode > 0 ? kSplashMillisecondsLoggerStart : kSplashMilliseconds;
}

void SplashForm::Timer1_Timer() {
    if (!Unload()) return;
    frmMain_.Enabled = true;
    if (OnHandedOver) OnHandedOver();
}

void SplashForm::Form_Unload(int& /*cancel*/) {
    frmMain_.Enabled = true;
    Hide();
    AppHost().SetBusy(false);
    frmMain_.Show();
    model_.session.SplashClosed = 2;
}

}  // namespace kv
