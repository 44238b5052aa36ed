/*
 * Runs the commands tutorial form. Every Show unloads the form and reshows it modally, so its load
 * handler refills the sample controls with fixed values each time; Command2 just unloads it.
 */
#include "help/windows_commands.h"

#include <string>

namespace kv {

WindowsCommands::WindowsCommands(FrmCmmdIntro& form) : form_(form) {
    form_.OnLoad = [this] { Form_Load(); };
    form_.Command2.OnClick = [this] { form_.Unload(); };
}

void WindowsCommands::Show() {
    form_.Unload();
    form_.Show(ShowMode::Modal);
}

void WindowsCommands::Form_Load() {
    FrmCmmdIntro& f = form_;
    f.cmbSpecData[0].Clear();
    f.cmbSpecData[0].AddItem("Use Specs Below");
    f.cmbSpecData[0].AddItem("Pick an Example");
    f.cmbSpecData[0].ListIndex = 0;
    f.cmbSpecData[1].Clear();
    for (const char* item : {"0 Straight Up", "1 Advance", "2 Advance", "3 Advance", "4 Advance", "5 Advance"}) {
        f.cmbSpecData[1].AddItem(item);
    }
    // Index 3 selects "3 Advance".
    f.cmbSpecData[1].ListIndex = 3;
    f.SpecData[9].Text = "";
    f.SpecData[7].Text = ".028";
    f.Label1[0].Caption = "106";
    std::string text;
    // The sample text is one sentence repeated seven times.
    for (int i = 0; i < 7; ++i) text += "You can type most anything into a Text Input box like this.  ";
    f.Text1.Text = text;
}

}  // namespace kv
