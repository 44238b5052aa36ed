#include "forms/frm_graph_colors.h"

namespace kv {

FrmGraphColors::FrmGraphColors(Host& host) : Form(host, "frmGraphColors") {
    Caption = "User Specified Graph Colors";
    Width = 7905;
    Height = 6000;
    MinButton = false;
    MaxButton = false;
    BorderStyle = 3;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;

    Frame3D4.Caption = "General Color Choices";
    Frame3D4.Move(120, 60, 7545, 1095);
    Frame3D1.Caption = "&Color Codes for Individual Graph Lines";
    Frame3D1.Move(120, 1200, 7545, 3735);
    const struct {
        int index;
        const char* caption;
        double top;
    } general[] = {{kColorUseList, "Use User Specified Colors", 270}, {kColorBackList, "Background Color", 660}};
    for (const auto& g : general) {
        Label& name = SpecName.Add(Frame3D4, g.index);
        name.Caption = g.caption;
        // The panel sits 30 twips below its list's top so their text lines up.
        name.Move(120, g.top + 30, 2295, 255);
        ComboBox& list = cmbSpecData.Add(Frame3D4, g.index);
        list.Style = kComboDropDownList;
        list.Move(2460, g.top, 1335, 315);
    }
    for (int i = 0; i < 48; ++i) {
        const double left = 120 + (i / 12) * 1845;
        const double top = 270 + (i % 12) * 285;
        Label& name = SpecName.Add(Frame3D1, i);
        name.Move(left, top + 30, 840, 255);
        ComboBox& list = cmbSpecData.Add(Frame3D1, i);
        list.Style = kComboDropDownList;
        list.Move(left + 870, top, 855, 285);
    }
    for (int k = 0; k < 16; ++k) {
        Label& cell = Label1[k];
        // Eight cells a row in two rows. Cell 9 sits at left 4500 and top 660.
        cell.Move(4080 + (k % 8) * 420, 270 + (k / 8) * 390, 375, 315);
        cell.BorderStyle = 1;
        cell.Alignment = kAlignCenter;
    }
    const char* captions[] = {"OK", "Cancel", "Help", "Load Default Colors"};
    for (int i = 0; i < 4; ++i) {
        Command1[i].Caption = captions[i];
        // Buttons step 1440 apart. The last, with the longest caption, is 2175 wide instead of
        // 1215.
        Command1[i].Move(120 + i * 1440, 5040, i == 3 ? 2175 : 1215, 435);
    }
    Command1[0].Default = true;
    Command1[1].Cancel = true;
    // The negative left places it outside the window, so it is never seen.
    Command2.Move(-400, 5040, 255, 255);
}

}  // namespace kv
