/*
 * Supplies the text of each first-use tip and drives the tip form through one tip at a time.
 * TipText maps a tip number to its message and returns empty for numbers it does not hold; Show
 * and ShowTip use that emptiness and the TipShown array to decide what appears. Show unloads any
 * tip still up, stores the caller's callback and shows the form modelessly. Its load handler,
 * ShowTip, marks the tip shown, remembers it in shown_ and sizes the window. OK writes the answer
 * for shown_ and unloads, and the unload handler runs the stored callback once.
 */
#include "help/tip_window.h"

#include <utility>

namespace kv {

namespace {

// The text of tips 6 to 8, for the option they warn of.
std::string PowerfulOptionText(const char* option) {
    // Tips 6, 7 and 8 share this message and differ only in the quoted option name.
    return std::string("This powerful '") + option +
           "' option can significantly change many of your measurements.  If you are not sure of how this feature "
           "works, click on 'Cancel' when this tip message is gone to return to the Main Screen.  Then save your "
           "current settings by clicking on 'File', then 'Save' at the Main Screen.  Then if you make a mistake you "
           "can 'Open' the original file to get you back to where you were.";
}

}  // namespace

// Any number without a case here gives an empty string, which callers read as a tip this window
// does not hold.
std::string TipText(const Model& model, int tip) {
    switch (tip) {
        case 0:
            // Paragraphs are separated by two carriage returns, with no line feeds.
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
            // The measuring positions are the end's Ride Height Measurements in the Vehicle Specs window.
            return "This 'Jacking on Spring' Adjustment assumes Ride Height at the location given under 'Ride Height "
                   "Measurements' in Vehicle Specs changes the amount you specify here, and the other side's Ride "
                   "Height does not change."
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
            // The file name is read from the model each time the text is built, so it names the
            // suspension that is current when the tip is laid out.
            return "Any Specs which you Pick to Keep for this New Suspension will be based on the current Suspension: "
                   "\r\r"
                   "      " +
                   model.specs.CurrentFileName +
                   "\r\r"
                   "If a different Suspension would more closely match this new Suspension (reducing the number of "
                   "changes you will have to make in specs), click on 'Cancel' at the top.  Then click on 'File' and "
                   "'Open' at the Main Screen to select a better Suspension on which to base this New Suspension.";
        case 19:
            // Data set 1 is the suspension on the main screen only while no other has been opened
            // since the graph was made.
            return "Changes made to the comments of Data Set 1, while it is the Suspension on the Main Screen, "
                   "change that Suspension's own comments: the Main Screen shows them and they are saved with the "
                   "Suspension."
                   "\r\r"
                   "Changes made to the comments of the other Data Sets are temporary and are not saved to their "
                   "Suspension Files.  Choosing different tests to graph or Backing out of the Graph Screen will "
                   "erase them.  Therefore, you should print the graph soon after making changes.";
        case 20:
            return "Click on 'Format' at the top, left of the Graph Screen, then select 'Edit Printed Comments and "
                   "Data "
                   "Output' to add or remove comments to the printed graphs, even add tables listing the actual data "
                   "values which were graphed.";
        case 21:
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
                   "Also note 'Suspension to Analyze', the 4th item under 'General Specs'.  It is a critical "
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

FirstUseTips::FirstUseTips(Model& model, FrmIntroHelp& form) : m_(model), f_(form) {
    // Each button in the Command1 array reports its own index to RecordTipAnswer. The handler
    // keeps a reference to its button, so the buttons must live as long as this object.
    f_.Command1.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { RecordTipAnswer(b.Index()); }; });
    f_.OnLoad = [this] { ShowTip(); };
    f_.OnUnload = [this](int&) {
        // The callback is taken out before it runs. It therefore runs at most once per tip, and a
        // new callback stored by a Show it triggers is not wiped.
        if (std::function<void()> gone = std::exchange(when_gone_, {})) gone();
    };
}

bool FirstUseTips::Show(std::function<void()> whenGone) {
    const Session& s = m_.session;
    // A tip with no text, or one marked 1 (shown this run) or 2 (never again), is refused with no
    // change to the screen. TipNumber must be a valid index into TipShown.
    if (TipText(m_, s.TipNumber).empty() || s.TipShown[s.TipNumber] != 0) return false;
    // A tip still up gives way (it has been shown): the one asked for now speaks of what the person
    // has just reached, and comes at once.
    f_.Unload();
    // Stored only after the old tip is unloaded, so that unload runs the old tip's callback and
    // not this one.
    when_gone_ = std::move(whenGone);
    // Showing the freshly unloaded form runs its load handler, ShowTip, which lays out tip
    // TipNumber.
    f_.Show(ShowMode::Modeless);
    // Visibility after the show is the result, so a show that leaves the form hidden reports
    // false.
    return f_.Visible();
}

void FirstUseTips::Withdraw(std::int16_t tip) {
    // Does nothing unless the form is loaded, visible and showing this very tip. TipShown is left
    // as ShowTip set it, and the unload still runs the stored callback.
    if (f_.Loaded() && f_.Visible() && shown_ == tip) f_.Unload();
}

void FirstUseTips::ShowTip() {
    Session& s = m_.session;
    // Kept so that the answer goes to this tip even if another window changes TipNumber before OK
    // is clicked.
    shown_ = s.TipNumber;
    // Shown in this run, whatever ends it: no other request brings it back before a restart.
    if (!TipText(m_, shown_).empty()) s.TipShown[shown_] = 1;
    // Every tip starts from the designed layout.
    f_.DesignedLayout();
    // The check box starts cleared and button 1 stays hidden, so only OK (index 0) and Help (index
    // 2) can be clicked.
    f_.Check1.Visible = true;
    f_.Check1.Value = 0;
    f_.Command1[1].Visible = false;
    // Tip 2 later replaces this caption with its own.
    f_.Caption = "Kestrova v" + s.VersionText + " Tip";
    // Taller or shorter: the window, the text and the three controls below it move together.
    const auto taller = [this](double n) {
        // For example, taller(600) adds 600 to the window and label heights and moves Check1, OK
        // and Help down 600; tips 23 to 25 pass -600 to shrink.
        f_.Height = f_.Height + n;
        f_.Label1.Height = f_.Label1.Height + n;
        for (Control* c : {static_cast<Control*>(&f_.Check1), static_cast<Control*>(&f_.Command1[0]),
                           static_cast<Control*>(&f_.Command1[2])}) {
            c->Top = c->Top + n;
        }
    };
    const auto wider = [this](double window, double text) {
        // Window and label widen by separate amounts; tip 18 adds 1300 to the window but 1700 to
        // the label.
        f_.Width = f_.Width + window;
        f_.Label1.Width = f_.Label1.Width + text;
    };
    // Tips without a case here, such as 20, keep the designed position and size.
    switch (s.TipNumber) {
        case 0:
            f_.Move(315, 385);
            for (LineControl* line : {&f_.Line1, &f_.Line2, &f_.Line3, &f_.Line4}) line->Visible = true;
            f_.Line3.X1 = 4440;
            f_.Label1.Left = 120;
            break;
        case 2:
            f_.Move(1500, 1405);
            f_.Line8.Visible = true;
            f_.Caption = "Important Suspension File Options";
            break;
        case 5:
            f_.Move(2000, 2500);
            wider(800, 1000);
            break;
        case 6:
        case 7:
        case 8:
            // Tips 6 to 8 move only sideways and keep the designed top.
            f_.Left = 3200;
            wider(1400, 1400);
            break;
        case 9:
            f_.Move(1000, 3000);
            f_.Label1.FontSize = 8.25;
            wider(1000, 1300);
            break;
        case 10: f_.Move(2000, 3000); break;
        case 11:
            f_.Move(2000, 3000);
            wider(2000, 2300);
            break;
        case 14:
            f_.Move(2000, 2500);
            wider(1000, 1300);
            break;
        case 18:
            f_.Move(2300, 2200);
            taller(600);
            wider(1300, 1700);
            break;
        case 19:
            taller(600);
            wider(1300, 1700);
            break;
        case 21:
            f_.Move(2300, 2200);
            f_.Label1.FontSize = 8.25;
            taller(600);
            wider(1500, 1900);
            break;
        case 23:
            f_.Move(2000, 1400);
            wider(200, 600);
            taller(-600);
            break;
        case 24:
        case 25:
            f_.Move(2000, 3400);
            taller(-600);
            break;
        case 28:
            // Tip 28 sits 1000 above kTipFormTop, moves Line5 down 1050 at both ends, shifts the
            // label right 300 and grows 1600 taller.
            f_.Move(5000, kTipFormTop - 1000);
            f_.Line5.Visible = true;
            f_.Line5.Y1 = f_.Line5.Y1 + 1050;
            f_.Line5.Y2 = f_.Line5.Y2 + 1050;
            wider(400, 400);
            f_.Label1.Left = f_.Label1.Left + 300;
            taller(1600);
            break;
        case 29: wider(1200, 1200); break;
        default: break;
    }
    // The text is set after the layout; for tips 18 and 21 it is built from the model at this
    // moment.
    f_.Label1.Caption = TipText(m_, s.TipNumber);
}

// ShowTip hides index 1, so only 0 (OK) and 2 (Help) arrive; any other index does nothing.
void FirstUseTips::RecordTipAnswer(int index) {
    Session& s = m_.session;
    // The answer is the tip's on the screen, whatever another window asked for meanwhile.
    if (index == 0) {
        // A checked "Don't show this again" stores 2, otherwise 1 is stored; either value makes
        // Show refuse this tip. Unloading then runs the caller's callback.
        s.TipShown[shown_] = f_.Check1.Value() == 1 ? 2 : 1;
        f_.Unload();
    } else if (index == 2) {
        // Tips 6 and 7 get kRepeatingTipHelpText; every other tip gets kTipHelpText.
        const bool repeating = shown_ == 6 || shown_ == 7;
        f_.AppHost().MsgBox(repeating ? kRepeatingTipHelpText : kTipHelpText);
    }
}

}  // namespace kv
