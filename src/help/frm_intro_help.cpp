/*
 * Lays out and answers the first-use tip window. TipText gives each tip's words by number, and
 * some tips read the current suspension's name or session text when called. The constructor styles
 * the controls once and sets ShowTip to run on each load. ShowTip resets everything with
 * DesignedLayout, then places, sizes and shows lines for Session::TipNumber before filling in the
 * text. RecordTipAnswer handles the buttons: OK records the answer in TipShown and closes, while
 * Help shows help text and leaves the tip up.
 */
#include "help/frm_intro_help.h"

namespace kv {

namespace {

// The window's designed place, kept by tip 29 and by unlisted numbers; tips 6 to 8 keep its top.
constexpr double kDesignLeft = 2040;
constexpr double kDesignTop = 2100;

// The text of tips 6 to 8, for the option they warn of.
std::string PowerfulOptionText(const char* option) {
    // Tips 6, 7 and 8 share this text and differ only in the option named.
    return std::string("This powerful '") + option +
           "' option can significantly change many of your measurements.  If you are not sure of how this feature "
           "works, click on 'Cancel' when this tip message is gone to return to the Main Screen.  Then save your "
           "current settings by clicking on 'File', then 'Save' at the Main Screen.  Then if you make a mistake you "
           "can 'Open' the original file to get you back to where you were.";
}

}  // namespace

std::string TipText(const Model& model, int tip) {
    // Numbers without a case, such as 1, 3 or 4, give empty text.
    switch (tip) {
        case 0:
            return "Any time you need help on an input:"
                   "\r\r"
                   "    Click on the input box, or"
                   "\r\r"
                   "    Click on the spec name"
                   "\r\r"
                   "And a brief definition is given here with a page # in the manual for more details.";
        case 2:
            return "To start a New Suspension, click on 'File', then 'New Suspension'."
                   "\r\r"
                   "To Open a past Suspension which has been saved, click on 'File', then 'Open'.";
        case 5:
            return "You can click most any calculated output to have a brief definition displayed, with a page # in "
                   "the manual where you can read more details.  (This also works on the Special Calculations Section "
                   "on items like 'Est Idle Vacuum' or 'Dynamic Comp. Ratio'.) "
                   "\r\r"
                   "The next screen shows an example.";
        case 6: return PowerfulOptionText("Move");
        case 7: return PowerfulOptionText("Adjust Ride Height");
        case 8: return PowerfulOptionText("Optimize");
        case 9:
            return "This 'Jacking on Spring' Adjustment assumes Ride Height at the location specified in the 'Other "
                   "Specs' changes the amount you specify here, and the other side's Ride Height does not change."
                   "\r\r"
                   "Note that you may have to actually turn the jacking screw in 1 inch or more to produce a 1/2 inch "
                   "change in Ride Height.  That's due primarily to the spring compressing while you are jacking to "
                   "put additional weight on that corner of the car.";
        case 10:
            return "Tip:  The 'Arrow' buttons (like the one you just clicked on) let you Shift or Zoom the graph left, "
                   "right, up or down.  If you want to Zoom or Shift at a faster rate, hold down the shift key while "
                   "clicking on these buttons.";
        case 11:
            return "You can move this text entry box around using the Up and Down arrow keys, the Enter key, or by "
                   "clicking with the mouse.  Note that if you press the keys TOO FAST the text box may get 'HUNG UP' "
                   "and change some of your entries."
                   "\r\r"
                   "Also, you should press <Enter> after typing in a number BEFORE you click on another part of the "
                   "grid with the mouse.";
        case 14:
            return "Click on a data point on a graph line to display the value of the graph line (show Cursor)."
                   "\r\r"
                   "Click (not near a graph line) and drag the mouse to draw a box around part of the graph to zoom in "
                   "on that part.  Then click the 'Full View' button to display the graph full size.";
        case 18:
            // The name is read at call time, so the tip names whichever suspension is current when
            // it is shown.
            return "Any Specs which you Pick to Keep for this New Suspension will be based on the current Suspension: "
                   "\r\r"
                   "      " +
                   model.specs.CurrentFileName +
                   "\r\r"
                   "If a different Suspension would more closely match this new Suspension (reducing the number of "
                   "changes you will have to make in specs), click on 'Cancel' at the top.  Then click on 'File' and "
                   "'Open' at the Main Screen to select a better Suspension on which to base this New Suspension.";
        case 19:
            return "Changes made to Suspension Comments are temporary and are not saved to the Suspension File.  "
                   "Choosing different tests to graph or Backing out of the Graph Screen will erase them.  Therefore, "
                   "you should print the graph soon after making changes.";
        case 20:
            return "Click on 'Format' at the top, left of the Graph Screen, then select 'Edit Printed Comments and "
                   "Data "
                   "Output' to add or remove comments to the printed graphs, even add tables listing the actual data "
                   "values which were graphed.";
        case 21:
            // The sentence goes on with MsgNewSuspension straight after "When", exactly as the
            // session holds it.
            return "There currently is no Suspension data displayed."
                   "\r\r"
                   "When" +
                   model.session.MsgNewSuspension +
                   "\r\r"
                   "To abort starting this new Suspension, click on 'Cancel (don't start new Suspension)' at the top "
                   "of this screen when this message has been cleared.";
        case 23:
            return "Did you know: Some of these Suspension points can be 'calculated' from other specs.  If the data "
                   "'Type' (2nd column from the left) is 'Input (clc)', you can click on 'Input (clc)' to bring up a "
                   "new input menu.";
        case 24:
            return "Graphing Multiple Tests will graph all tests marked 'Yes' to 'Graph?' in the History Log.  "
                   "Clicking on 'History Log' will allow you more control over which tests are graphed.";
        case 25:
            return "Graphing a Single Suspension will graph only the Current Suspension, the Suspension shown in "
                   "square "
                   "brackets [ ] at the top of the screen, also the Suspension currently shown on the Main Screen.";
        case 28:
            return "Note:  For most screens you can use the arrow keys or enter keys to move between inputs.  However, "
                   "this was not reliable on this particular screen.  On this screen you must use the mouse or the Tab "
                   "and Shift+Tab to move between specs."
                   "\r\r"
                   "Also note the spec 'Suspension to Analyze', the 4th spec under 'General Specs'.  It is a critical "
                   "setting: 'Front Only', 'Rear Only' or 'Front and Rear' decides which ends of the vehicle are "
                   "analyzed, which ends' specs and tabs are shown, and which parts of the program are enabled.";
        case 29:
            return "To see how the Kestrova can display shock and steering sensor data from our Tallowby (or most any) "
                   "Data Logger, click on 'Animate' at the top of this main screen (after this 'tip' message is "
                   "gone).  In the Animate screen, click on the 'Animate' button at the bottom and the program will "
                   "play back all suspension motion as it happened on the track.";
        default: return "";
    }
}

FrmIntroHelp::FrmIntroHelp(Host& host, Model& model) : Form(host, "frmIntroHelp"), model_(model) {
    // A fixed border, with no control box and no minimise or maximise buttons.
    BorderStyle = 3;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    BackColor = kWhite;
    Label1.FontName = "MS Sans Serif";
    Label1.FontBold = true;
    Label1.WordWrap = true;
    Label1.BackStyle = 0;
    Check1.Caption = "Don't show this again";
    Check1.BackColor = kWhite;
    // Index 0 is OK, 1 is No and 2 is Help, the indexes RecordTipAnswer acts on; Help sits between
    // the other two at 3360.
    const char* captions[] = {"OK", "No", "Help"};
    const double lefts[] = {2520, 4200, 3360};
    for (int i = 0; i <= 2; ++i) {
        Command1[i].Caption = captions[i];
        // Every button is 735 by 375 at top 2160; later, only OK and Help are moved down or up by
        // taller.
        Command1[i].Move(lefts[i], 2160, 735, 375);
    }
    Command1[0].Default = true;
    for (LineControl* line : {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7, &Line8}) {
        line->BorderColor = kTipLineColor;
    }
    // The designed layout is set once here, and ShowTip sets it again before each tip.
    DesignedLayout();
    // Each button reports its own index.
    Command1.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { RecordTipAnswer(b.Index()); }; });
    OnLoad = [this] { ShowTip(); };
}

// Puts back every size and place that ShowTip can change and hides all lines. The taller and wider
// steps add to the current sizes, so without this reset one tip's changes would land on top of the
// last tip's.
void FrmIntroHelp::DesignedLayout() {
    Move(kDesignLeft, kDesignTop, 4680, 2640);
    Label1.Move(120, 120, 4095, 2055);
    Label1.FontSize = 9.75;
    Check1.Move(120, 2280, 2175, 255);
    Command1[0].Top = 2160;
    Command1[2].Top = 2160;
    struct Designed {
        LineControl* line;
        double x1, y1, x2, y2;
        int width;
    };
    // Each line's two ends and its width; all start hidden, and a tip shows only the ones it
    // points with.
    const Designed lines[] = {
        {&Line1, 4680, 770, 3120, 770, 4},   {&Line2, 4680, 1250, 3120, 1250, 4}, {&Line3, 5000, 2760, 4395, 1800, 3},
        {&Line4, 4360, 1800, 4200, 1800, 4}, {&Line5, 0, 1250, 240, 1250, 4},     {&Line6, 4440, 1440, 4720, 720, 3},
        {&Line7, 4440, 1440, 4200, 1440, 4}, {&Line8, 0, 770, 240, 770, 4},
    };
    for (const Designed& d : lines) {
        d.line->X1 = d.x1;
        d.line->Y1 = d.y1;
        d.line->X2 = d.x2;
        d.line->Y2 = d.y2;
        d.line->BorderWidth = d.width;
        d.line->Visible = false;
    }
}

void FrmIntroHelp::ShowTip() {
    const Session& s = model_.session;
    // Every tip starts from the designed layout.
    DesignedLayout();
    // The check box starts unchecked for every tip, and No is hidden.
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
    // Window and text widen by separate amounts and the buttons stay where they are: wider(1300,
    // 1700) for tip 18 makes the window 5980 wide and the text 5795.
    const auto wider = [this](double window, double text) {
        Width = Width + window;
        Label1.Width = Label1.Width + text;
    };
    switch (s.TipNumber) {
        case 0:
            Move(315, 385);
            for (LineControl* line : {&Line1, &Line2, &Line3, &Line4}) line->Visible = true;
            Line3.X1 = 4440;
            Label1.Left = 120;
            break;
        case 2:
            Move(1500, 1405);
            Line8.Visible = true;
            // Tip 2 is the only one that replaces the caption.
            Caption = "Important Suspension File Options";
            break;
        case 5:
            Move(2000, 2500);
            wider(800, 1000);
            break;
        case 6:
        case 7:
        case 8:
            // Only the left changes; the top stays at 2100 from the designed layout.
            Left = 3200;
            wider(1400, 1400);
            break;
        case 9:
            Move(1000, 3000);
            // Tips 9 and 21 use a smaller font than the designed 9.75.
            Label1.FontSize = 8.25;
            wider(1000, 1300);
            break;
        case 10: Move(2000, 3000); break;
        case 11:
            Move(2000, 3000);
            wider(2000, 2300);
            break;
        case 14:
            Move(2000, 2500);
            wider(1000, 1300);
            break;
        case 18:
            Move(2300, 2200);
            taller(600);
            wider(1300, 1700);
            break;
        case 21:
            Move(2300, 2200);
            Label1.FontSize = 8.25;
            taller(600);
            wider(1500, 1900);
            break;
        case 23:
            Move(2000, 1400);
            wider(200, 600);
            // Tips 23 to 25 shrink by 600, making the window 2040 high and the text 1455.
            taller(-600);
            break;
        case 24:
        case 25:
            Move(2000, 3400);
            taller(-600);
            break;
        case 28:
            // Tip 28 sits 1000 above the designed top, at 1100, and Line5 drops by 1050. The text
            // moves 300 right and grows 400 wider, and with taller(1600) the window becomes 4240
            // high.
            Move(5000, kDesignTop - 1000);
            Line5.Visible = true;
            Line5.Y1 = Line5.Y1 + 1050;
            Line5.Y2 = Line5.Y2 + 1050;
            wider(400, 400);
            Label1.Left = Label1.Left + 300;
            taller(1600);
            break;
        // Tip 29 keeps the designed place and only widens.
        case 29: wider(1200, 1200); break;
        // Any other number keeps the designed layout.
        default: break;
    }
    // The text comes last, from the same tip number.
    Label1.Caption = TipText(model_, s.TipNumber);
}

// Index 1 (No) does nothing here.
void FrmIntroHelp::RecordTipAnswer(int index) {
    Session& s = model_.session;
    if (index == 0) {
        // OK records 2 when "Don't show this again" is checked and 1 otherwise, in TipShown at
        // this tip's number, then closes the window.
        s.TipShown[s.TipNumber] = Check1.Value() == 1 ? 2 : 1;
        Unload();
    } else if (index == 2) {
        // Help leaves the tip up; tips 6 and 7 get their own help text, and every other tip, 8
        // included, gets the general one.
        const bool repeating = s.TipNumber == 6 || s.TipNumber == 7;
        AppHost().MsgBox(repeating ? kRepeatingTipHelpText : kTipHelpText);
    }
}

}  // namespace kv
