/*
 * Builds the Graph Scales dialog: two frames side by side, each with four rows of a caption panel
 * and a value box, and three buttons below. The second frame starts at 6120, beyond the dialog's
 * 5790 width, so its engine-data rows lie outside the visible area.
 */
#include "forms/frm_grphscal.h"

namespace kv {

FrmGrphscal::FrmGrphscal(Host& host) : Form(host, "grphscal") {
    Caption = "Graph Scales";
    Width = 5790;
    Height = 2700;
    // With no control box the window has no system menu, so it is closed through its buttons.
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    BorderStyle = 3;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;

    Frame3D3[0].Caption = "Calculated Results (Roll Center, Camber, etc)";
    Frame3D3[0].Move(60, 0, 5535, 1815);
    Frame3D3[1].Caption = "Calculated Engine Data";
    Frame3D3[1].Move(6120, 0, 5535, 1815);
    const char* captions[] = {"Maximum Horizontal X Value (usually roll or dive)",
                              "Minimum Horizontal X Value (usually roll or dive)",
                              "Maximum Calculated Vertical Y Value",
                              "Minimum Calculated Vertical Y Value",
                              "Max Crank Deg",
                              "Min Crank Deg",
                              "Max Y Data",
                              "Min Y Data"};
    for (int i = 0; i <= 7; ++i) {
        // Rows 0 to 3 go in the first frame and 4 to 7 in the second. Because i % 4 restarts the
        // rows, row 5 sits at top 675, level with row 1.
        Frame& frame = Frame3D3[i < 4 ? 0 : 1];
        const double top = 300 + (i % 4) * 375;
        // The panel and the value box are added under the same index i, so row i's caption and
        // value stay paired.
        Label& panel = Panel3D1.Add(frame, i);
        panel.Caption = captions[i];
        panel.Move(120, top + 30, 4455, 285);
        TextBox& box = Text1.Add(frame, i);
        box.Move(4680, top, 735, 315);
    }
    Command1[0].Caption = "OK";
    Command1[0].Move(60, 1860, 855, 615);
    Command1[1].Caption = "Turn AutoScaling ON (computer picks scales)";
    // The two autoscaling buttons stack beside OK. They end at 2160 and 2475, and the second one's
    // bottom matches OK's bottom (1860 + 615).
    Command1[1].Move(1020, 1860, 4575, 300);
    Command1[2].Caption = "Turn AutoScaling OFF (use specs given above)";
    Command1[2].Move(1020, 2175, 4575, 300);
}

}  // namespace kv
