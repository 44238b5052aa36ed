#include "help/frm_intro_help.h"

namespace kv {

std::string TipText(const Session& session, int tip) {
    switch (tip) {
        case 2:
            return "To start a New Suspension, click on 'File', then 'New Suspension'."
                   "\r\r"
                   "To Open a past Suspension which has been saved, click on 'File', then 'Open'.";
        case 11:
            return "You can move this text entry box around using the Up and Down arrow keys, the Enter key, or by "
                   "clicking with the mouse.  Note that if you press the keys TOO FAST the text box may get 'HUNG UP' "
                   "and change some of your entries."
                   "\r\r"
                   "Also, you should press <Enter> after typing in a number BEFORE you click on another part of the "
                   "grid with the mouse.";
        case 23:
            return "Did you know: Some of these Suspension points can be 'calculated' from other specs.  If the data "
                   "'Type' (2nd column from the left) is 'Input (clc)', you can click on 'Input (clc)' to bring up a "
                   "new input menu.";
        default: (void)session; return "";
    }
}

FrmIntroHelp::FrmIntroHelp(Host& host, Model& model) : Form(host, "frmIntroHelp"), model_(model) {
    BorderStyle = 3;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    BackColor = kWhite;
    Move(2040, 2100, 4680, 2640);
    Label1.Move(120, 120, 4095, 2055);
    Label1.FontName = "MS Sans Serif";
    Label1.FontSize = 9.75;
    Label1.FontBold = true;
    Label1.WordWrap = true;
    Label1.BackStyle = 0;
    Check1.Caption = "Don't show this again";
    Check1.Move(120, 2280, 2175, 255);
    Check1.BackColor = kWhite;
    const char* captions[] = {"OK", "No", "Help"};
    const double lefts[] = {2520, 4200, 3360};
    for (int i = 0; i <= 2; ++i) {
        Command1[i].Caption = captions[i];
        Command1[i].Move(lefts[i], 2160, 735, 375);
    }
    Command1[0].Default = true;
    Command1.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { RecordTipAnswer(b.Index()); }; });
    OnLoad = [this] { ShowTip(); };
}

void FrmIntroHelp::ShowTip() {
    const Session& s = model_.session;
    // Every tip starts from the designed layout.
    Move(2040, 2100, 4680, 2640);
    Label1.Move(120, 120, 4095, 2055);
    Check1.Top = 2280;
    Command1[0].Top = 2160;
    Command1[2].Top = 2160;
    Check1.Visible = true;
    Check1.Value = 0;
    Command1[1].Visible = false;
    Caption = "Kestrova v" + s.VersionText + " Tip";
    // Taller or shorter: the window, the text and the three controls below it move together.
    const auto taller = [this](double n) {
        Height = Height + n;
        Label1.Height = Label1.Height + n;
        for (Control* c : {static_cast<Control*>(&Check1), static_cast<Control*>(&Command1[0]),
                           static_cast<Control*>(&Command1[2])}) {
            c->Top = c->Top + n;
        }
    };
    switch (s.TipNumber) {
        case 2:
            Move(1500, 1405);
            Caption = "Important Suspension File Options";
            break;
        case 11:
            Move(2000, 3000);
            Label1.Width = Label1.Width + 2300;
            Width = Width + 2000;
            break;
        case 23:
            Move(2000, 1400);
            Label1.Width = Label1.Width + 600;
            Width = Width + 200;
            taller(-600);
            break;
        default: break;
    }
    Label1.Caption = TipText(s, s.TipNumber);
}

void FrmIntroHelp::RecordTipAnswer(int index) {
    Session& s = model_.session;
    if (index == 0) {
        s.TipShown[s.TipNumber] = Check1.Value() == 1 ? 2 : 1;
        Unload();
    } else if (index == 2) {
        AppHost().MsgBox(kTipHelpText);
    }
}

}  // namespace kv
