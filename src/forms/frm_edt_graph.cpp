/*
 * Builds the title editor: two column headings over the names list, an explanatory frame, the name
 * being replaced beside its edit box, and eight buttons in four rows of two. Only the size is set
 * here, not a position. Tab order runs from the list to the edit box and then through the buttons
 * row by row.
 */
#include "forms/frm_edt_graph.h"

namespace kv {

FrmEdtGraph::FrmEdtGraph(Host& host) : Form(host, "frmEdtGraph") {
    Caption = "Edit Graph Title and Legend";
    Width = 5535;
    Height = 5265;
    MinButton = false;
    MaxButton = false;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;

    Label1[0].Caption = "List of Std Names";
    Label1[0].Move(180, 60, 2400, 255);
    Label2[0].Caption = "List of New Names";
    Label2[0].Move(2640, 60, 2400, 255);
    // List1 uses the fixed-pitch Courier New in plain type, unlike the window's bold font.
    List1.Move(60, 300, 5295, 1740);
    List1.FontName = "Courier New";
    List1.FontSize = 8.25;
    List1.FontBold = false;
    List1.TabIndex = 0;

    Frame3D1.Move(60, 2070, 5295, 735);
    Frame3D1.Caption = "";
    Label4.Caption =
        "Click on the item in the list above you want to modify.  Its Std Name and any New name appears below.  You "
        "can modify the New name. Then use the up and down arrow keys to move to the next item.";
    Label4.WordWrap = true;
    Label4.FontBold = false;
    Label4.Move(90, 120, 5115, 570);

    Label1[1].Caption = "Std Name Being Replaced";
    Label1[1].Move(60, 2850, 2595, 255);
    Label3.BorderStyle = 1;
    Label3.Move(60, 3090, 2595, 315);
    Label2[1].Caption = "New Name to be Editted";
    Label2[1].Move(2760, 2850, 2595, 255);
    Text1.Move(2760, 3090, 2595, 315);
    Text1.TabIndex = 1;

    struct Button {
        int index;
        const char* caption;
        double left, top;
    };
    // Array indexes do not follow screen order: 6 and 7 form the top row, 4 and 5 the bottom.
    const Button buttons[] = {
        {6, "Copy Std Name to New", 60, 3480},
        {7, "Blank Out New Name", 2760, 3480},
        {0, "Copy All Std to New Names", 60, 3840},
        {1, "Blank Out All New Names", 2760, 3840},
        {2, "Use Std Titles", 60, 4200},
        {3, "Use New Titles", 2760, 4200},
        {4, "Cancel", 60, 4560},
        {5, "Help", 2760, 4560},
    };
    // List1 takes tab index 0 and Text1 takes 1, so the buttons take 2 to 9 in this table's order:
    // Command1[6] gets 2 and Command1[5] gets 9.
    int tab = 2;
    for (const Button& b : buttons) {
        Command1[b.index].Caption = b.caption;
        Command1[b.index].Move(b.left, b.top, 2595, 330);
        Command1[b.index].TabIndex = tab++;
    }
    // Escape presses Command1[4], "Cancel".
    Command1[4].Cancel = true;
}

}  // namespace kv
