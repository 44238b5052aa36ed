/*
 * Builds the fixed layout of the ASCII export dialog: a frame of three option check boxes, a
 * file-name box, Save File and Cancel buttons, and a tip below. Each Move gives left, top, width
 * and height, measured inside the control's container.
 */
#include "forms/file_optns.h"

namespace kv {

FileOptns::FileOptns(Host& host) : Form(host, "FileOptns") {
    Caption = "Save as ASCII File";
    BorderStyle = 3;
    MinButton = false;
    MaxButton = false;
    SetFont(FontSpec{"MS Sans Serif", 8.25, true, false, false});
    Move(2000, 2000, 6300, 3300);
    Frame3D1.Caption = "ASCII File Options";
    Frame3D1.Move(120, 120, 2655, 1335);
    // The captions follow the indices kAsciiComma, kAsciiIncludeText and kAsciiColumns, so their
    // order here must match those constants.
    const char* boxes[] = {"Comma Separated", "Include Text", "Convert to Columns"};
    for (int i = 0; i <= 2; ++i) {
        Check3D1[i].Caption = boxes[i];
        // The boxes stand 330 apart at tops 300, 630 and 960; the last ends at 1215, inside the
        // frame's height of 1335.
        Check3D1[i].Move(120, 300 + 330 * i, 2415, 255);
    }
    Panel3D1.Caption = "File Name";
    Panel3D1.Move(2880, 120, 3255, 735);
    Text1.Move(120, 300, 3015, 315);
    // Text1 and Label1 set a font of their own, so they do not inherit the form's font.
    Text1.SetFont(FontSpec{"MS Sans Serif", 8.25, false, false, false});
    Command1[0].Caption = "Save File";
    Command1[0].Move(2880, 960, 1575, 495);
    Command1[0].Default = true;
    Command1[1].Caption = "Cancel";
    Command1[1].Move(4560, 960, 1575, 495);
    Command1[1].Cancel = true;
    Tip.Caption = " Tip ";
    Tip.Move(120, 1560, 6015, 1215);
    Label1.Caption =
        "Enter a valid file name (and path if you want) to save ASCII file.  If just a file name is given, the file is "
        "saved to the Kestrova folder.  Refer to 'ASCII file options' in the User's Manual (Help menu) for definitions "
        "of Options";
    Label1.WordWrap = true;
    Label1.Move(120, 240, 5775, 855);
    Label1.SetFont(FontSpec{"MS Sans Serif", 8.25, false, false, false});
}

}  // namespace kv
