/*
 * Builds the controls of the new-suspension window, with sizes and positions in twips, and holds
 * no behaviour. The constructor sets the form's own properties and applies the library dialog
 * font. It then adds each control-array element to its container, the form or the keep frame
 * `Frame3D1`, and moves it into place, top to bottom. Keep boxes are added under the kKeep
 * indices. The last step assigns the tab order, which follows the screen rather than the array
 * indices.
 */
#include "forms/frm_new_test.h"

#include <iterator>

#include "forms/library_dialog_font.h"
#include "platform/conv.h"

namespace kv {

FrmNewTest::FrmNewTest(Host& host) : Form(host, "frmNewTest") {
    Caption = "Starting a New Suspension";
    MinButton = false;
    MaxButton = false;
    Width = 8100;
    Height = 6900;

    // Applied before the control-array elements below are added to the form.
    UseLibraryDialogFont(*this);

    mnuStartNewTest.Caption = "Start New Suspension    ";
    mnuCancel.Caption = "Cancel (don't start new suspension)    ";
    mnuHelp.Caption = "Help    ";

    // `Label1`(1) carries the fixed caption. `Label1`(0), added at the next row, is only moved
    // here and gets no caption.
    Label& nameCaption = Label1.Add(*this, 1);
    nameCaption.Caption = "File Name for New Suspension";
    nameCaption.Move(120, 165, 2655, 255);
    SpecData.Add(*this, 0).Move(2820, 120, 5010, 315);
    Label& categoryCaption = Label1.Add(*this, 0);
    categoryCaption.Move(120, 600, 2655, 255);
    ComboBox& category = cmbSpecData.Add(*this, 0);
    category.Style = kComboDropDownList;
    category.Move(2820, 555, 4095, 315);
    // Only element 1 of `Command2` is created, so `Command2`[0] does not exist here.
    CommandButton& add = Command2.Add(*this, 1);
    add.Caption = "Add";
    add.Move(6990, 555, 840, 315);

    Frame3D1.Move(120, 1050, 7710, 3060);
    // Boxes 0, 2 and 3 go into the frame, each with a `Label2` summary at the same top. Box 1
    // (comments) sits on the form above `Text1`.
    CheckBox& other = Check1.Add(Frame3D1, kKeepOtherSpecs);
    other.Caption = "Other Specs";
    other.Move(120, 300, 1815, 255);
    CommandButton& see = Command1.Add(Frame3D1, 0);
    see.Caption = "See Specs";
    see.Move(360, 660, 1215, 315);
    Label& otherSummary = Label2.Add(Frame3D1, 0);
    otherSummary.WordWrap = true;
    // This summary is 1575 tall, against 435 for the other two, because it fills the space beside
    // the See Specs button.
    otherSummary.Move(2040, 270, 5565, 1575);
    CheckBox& measurements = Check1.Add(Frame3D1, kKeepMeasurements);
    measurements.Caption = "Measurements";
    measurements.Move(120, 1950, 1815, 255);
    Label& measurementsSummary = Label2.Add(Frame3D1, 1);
    measurementsSummary.WordWrap = true;
    measurementsSummary.Move(2040, 1950, 5565, 435);
    CheckBox& steering = Check1.Add(Frame3D1, kKeepSteering);
    steering.Caption = "Steering System ";
    steering.Move(120, 2490, 1815, 255);
    Label& steeringSummary = Label2.Add(Frame3D1, 2);
    steeringSummary.WordWrap = true;
    steeringSummary.Move(2040, 2490, 5565, 435);

    // `kKeepComments` is 1, so this is `Check1`(1), although it is the last box on screen.
    CheckBox& comments = Check1.Add(*this, kKeepComments);
    comments.Caption = "Test Comments";
    comments.Move(120, 4245, 1815, 255);
    Text1.MultiLine = true;
    // The value 2 sets the comments box's scroll-bar mode.
    Text1.ScrollBars = 2;
    Text1.Move(120, 4560, 7710, 1260);

    Label& note = Label3.Add(*this, 2);
    note.Caption = "Once a New Test is started, you can easily erase or modify any of the specs listed above.";
    note.WordWrap = true;
    note.Move(120, 5925, 7710, 255);
    Label& warning = Label3.Add(*this, 1);
    warning.Caption = "Any specs not selected to 'Keep' will be mostly blank when you start the New Test.";
    warning.WordWrap = true;
    warning.ForeColor = QBColor(12);
    warning.Move(120, 6225, 7710, 255);

    CommandButton& cancel = Command3.Add(*this, 0);
    // `Cancel` makes `Command3`(0) the button that answers Esc. Both `Command3` buttons are 255 by
    // 195 and have no caption.
    cancel.Cancel = true;
    cancel.Move(120, 6600, 255, 195);
    Command3.Add(*this, 1).Move(480, 6600, 255, 195);
    // Kept out of sight. The header describes it as the category folders.
    Dir1.Visible = false;

    // Screen order: name, category, Add, Other Specs, See Specs, Measurements (`Check1`[2]),
    // Steering (`Check1`[3]), Comments (`Check1`[1]), `Text1`, then the two `Command3` buttons.
    // For example, `Check1`[1] gets TabIndex 7.
    Control* order[] = {&SpecData[0], &cmbSpecData[0], &Command2[1], &Check1[0],   &Command1[0], &Check1[2],
                        &Check1[3],   &Check1[1],      &Text1,       &Command3[0], &Command3[1]};
    // Indices run from 0 to 10 in array order. Adding a control means inserting it into `order` at
    // its screen position.
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i) order[i]->TabIndex = i;
}

}  // namespace kv
