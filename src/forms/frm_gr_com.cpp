/*
 * Builds the printed graph comments window. Frame3D1 holds the part for each data set: fifteen set
 * choices, the title, the fixed summary note and the test comment. Below it sit the include
 * checks, the title choice, the graph comment box, and OK and Help. Label1, Text1 and Command1
 * members are created with Add as each is placed, each in its own container and with indexes that
 * do not follow screen order.
 */
#include "forms/frm_gr_com.h"

namespace kv {

FrmGrCom::FrmGrCom(Host& host) : Form(host, "frmGrCom") {
    Caption = "Printed Graph Comments";
    Width = 7335;
    Height = 4545;
    MinButton = false;
    MaxButton = false;
    FontName = "MS Sans Serif";
    FontSize = 8.25;
    FontBold = true;

    Frame3D1.Move(60, 60, 7155, 2040);
    // On the frame's top edge, right of its caption.
    Label& sets = Label1.Add(Frame3D1, 7);
    sets.Caption = "  (comments available for each Data Set)";
    sets.FontBold = false;
    sets.Move(1800, 0, 3255, 225);
    // Set buttons 1 to 15 step 460 across: index 14 starts at 120 + 6440 = 6560 and ends at 7010,
    // inside the frame's width of 7155.
    for (int i = 0; i <= 14; ++i) {
        Option3D1[i].Caption = std::to_string(i + 1);
        Option3D1[i].Move(120 + i * 460, 270, 450, 255);
    }
    Label& title = Label1.Add(Frame3D1, 3);
    title.Caption = "Graph Title";
    title.Move(120, 630, 1155, 255);
    // Label2 and the hidden Text2 share one rectangle, so the title shows either as a bordered
    // label or as an edit box there.
    Label2.BorderStyle = 1;
    Label2.Move(1320, 600, 5715, 285);
    Text2.Move(1320, 600, 5715, 285);
    Text2.Visible = false;

    Label& summary = Label1.Add(Frame3D1, 0);
    summary.Caption = "Test Summary";
    summary.Move(120, 975, 1155, 255);
    Label3.Caption =
        "Test Summaries are made by the program: camber, caster, toe, track, roll center and the values held for "
        "the graph.  They can not be changed by the user.";
    Label3.WordWrap = true;
    Label3.FontBold = false;
    Label3.Move(1320, 945, 5715, 435);

    Label& comment = Label1.Add(Frame3D1, 1);
    comment.Caption = "Test Comment";
    comment.Move(120, 1455, 1155, 255);
    // Text1 takes index 1 in the frame and index 2 on the window; Label1 indexes go 7, 3, 0 and 1
    // in the frame, then 4, 5, 2 and 6 on the window.
    TextBox& testComment = Text1.Add(Frame3D1, 1);
    testComment.MultiLine = true;
    testComment.ScrollBars = 2;
    testComment.Move(1320, 1425, 5715, 525);
    testComment.Text = "Text1";  // replaced by the first display

    Label& include = Label1.Add(*this, 4);
    include.Caption = "Include on Graph";
    include.Move(120, 2190, 1815, 255);
    const char* checks[] = {"Test Summaries", "Test Comments", "Graph Comment", "Data Table"};
    for (int i = 0; i <= 3; ++i) {
        Check1[i].Caption = checks[i];
        // The checks stack 270 apart, at tops 2445, 2715, 2985 and 3255.
        Check1[i].Move(120, 2445 + i * 270, 1815, 255);
    }

    Label& titles = Label1.Add(*this, 5);
    titles.Caption = "Titles to Use";
    titles.Move(2100, 2190, 1335, 255);
    Frame1.Caption = "";
    Frame1.BorderStyle = 0;
    Frame1.Move(2100, 2445, 1335, 555);
    Option3D2[0].Caption = "Std Titles";
    Option3D2[0].Move(0, 0, 1335, 255);
    Option3D2[1].Caption = "Alt. Titles";
    Option3D2[1].Move(0, 270, 1335, 255);
    CommandButton& see = Command1.Add(*this, 3);
    see.Caption = "See Titles";
    see.Move(2100, 3060, 1335, 330);

    Label& graphComment = Label1.Add(*this, 2);
    graphComment.Caption = "Graph Comment";
    graphComment.Move(3600, 2190, 1455, 255);
    Label& one = Label1.Add(*this, 6);
    one.Caption = "(1 comment on graph)";
    one.FontBold = false;
    one.Move(5100, 2190, 2055, 255);
    TextBox& text = Text1.Add(*this, 2);
    text.MultiLine = true;
    text.ScrollBars = 2;
    text.Move(3600, 2445, 3615, 945);

    // OK and Help share the bottom row at 3510, each 1755 wide, under the graph comment box.
    CommandButton& ok = Command1.Add(*this, 0);
    ok.Caption = "OK";
    ok.Move(3600, 3510, 1755, 420);
    CommandButton& help = Command1.Add(*this, 1);
    help.Caption = "Help";
    help.Move(5460, 3510, 1755, 420);
}

}  // namespace kv
