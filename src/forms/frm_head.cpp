/*
 * Builds the vehicle-specs window: its menus, a three-tab control, and the frames on each tab.
 * Each field is a caption panel plus a text box or list that share one field number. Local helpers
 * set font, size and container, so one call places each control. The front and rear tabs are built
 * by one loop, and the rear adds `kHeadRearOffset` to every field number. Each tab also gets a
 * help box, and the window gets hidden tip lines, off-screen buttons and a hidden print title.
 */
#include "forms/frm_head.h"

namespace kv {

namespace {

constexpr Color kDarkBlue = 0x000080;

// Sets the shared font on any control or the form itself. Bold is the default; the lists, weight
// captions, weight results and comments box pass false.
void Bold(Appearance& a, bool bold = true) {
    a.FontName = "MS Sans Serif";
    a.FontSize = 8.25;
    a.FontBold = bold;
}

// Every pointer line is dark blue and starts hidden. Only its end points and thickness vary.
void PlaceLine(LineControl& line, double x1, double y1, double x2, double y2, int width) {
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    line.BorderWidth = width;
    line.BorderColor = kDarkBlue;
    line.Visible = false;
}

}  // namespace

FrmHead::FrmHead(Host& host) : Form(host, "frmHead") {
    Caption = "Vehicle Specs";
    BorderStyle = 3;
    MinButton = false;
    MaxButton = false;
    KeyPreview = true;
    Bold(*this);
    Move(1020, 705, 8550, 5925);

    mnuBack.Caption = "Back (ok)  ";
    mnuFile.Caption = "File  ";
    mnuNew.Caption = "&New";
    dividerNew.Caption = "-";
    mnuPrint.Caption = "&Print";
    mnuPrintSetup.Caption = "Windows Print Setup";
    mnuHelp.Caption = "Help";

    SSTab1.Move(120, 120, 8295, 5535);
    SSTab1.Tabs = 3;
    SSTab1.SetTabCaption(kHeadTabVehicle, "Vehicle Specs");
    SSTab1.SetTabCaption(kHeadTabFront, " Front Suspension");
    SSTab1.SetTabCaption(kHeadTabRear, "Rear Suspension");
    Bold(SSTab1);

    // After setting caption, font and geometry, Place assigns the frame to the given tab of
    // SSTab1.
    const auto frame = [this](Frame& f, const char* caption, int tab, double left, double top, double width,
                              double height) {
        f.Caption = caption;
        Bold(f);
        f.Move(left, top, width, height);
        SSTab1.Place(f, tab);
    };
    // A caption panel.
    const auto panel = [this](Control& container, int field, const char* caption, double left, double top,
                              double width) {
        Label& l = SpecName.Add(container, field);
        l.Caption = caption;
        l.BorderStyle = 1;
        Bold(l);
        l.Move(left, top, width, 255);
    };
    const auto text = [this](Control& container, int field, double left, double top, double width) {
        TextBox& t = SpecData.Add(container, field);
        Bold(t);
        t.Move(left, top, width, 285);
    };
    const auto list = [this](Control& container, int field, double left, double top, double width,
                             bool visible = true) {
        ComboBox& c = cmbSpecData.Add(container, field);
        // Fields 8 and 9 (chassis number and customer) get the plain drop-down style. Every other
        // list uses the drop-down-list style.
        c.Style = field == 8 || field == 9 ? kComboDropDown : kComboDropDownList;
        Bold(c, false);
        c.Move(left, top, width, 315);
        c.Visible = visible;
    };
    const auto calc = [this](Control& container, int index, const char* caption, double left, double top,
                             double width) {
        // Buttons are indexed by the field they serve, so the index matches the field number, as
        // with 0 for the CG height here.
        CommandButton& b = ClcBttn.Add(container, index);
        b.Caption = caption;
        Bold(b);
        b.Move(left, top, width, 285);
    };

    // ---- "Vehicle Specs"
    frame(SSFrame4, "General Specs", kHeadTabVehicle, 120, 600, 3975, 1815);
    panel(SSFrame4, 0, "Height of C.G., inches", 120, 360, 2175);
    // This box is 795 wide, not 1395 like fields 1 and 2. It ends at 3195, which leaves room for
    // the Calc button at 3240.
    text(SSFrame4, 0, 2400, 360, 795);
    calc(SSFrame4, 0, "Calc", 3240, 360, 615);
    panel(SSFrame4, 1, "% Front Braking", 120, 720, 2175);
    text(SSFrame4, 1, 2400, 720, 1395);
    panel(SSFrame4, 2, "Wheelbase, inches", 120, 1080, 2175);
    text(SSFrame4, 2, 2400, 1080, 1395);
    panel(SSFrame4, 27, "Suspension to Analyze", 120, 1440, 2175);
    list(SSFrame4, 27, 2400, 1440, 1455);

    frame(SSFrame8, "Vehicle Weights", kHeadTabVehicle, 120, 2520, 3975, 2295);
    const char* corners[] = {"Left Front", "Right Front", "Left Rear", "Right Rear"};
    const char* results[] = {"Total Wt", "Rear %", "Left %", "Cross %"};
    // Fields 28 to 31 are the four corner weights, rows 360 apart: corner k is field 28 + k at top
    // 360 + 360k, so the left rear is field 30 at 1080. Beside each, Label1(k) names a result and
    // Label4(k) shows it in a white bordered box.
    for (int k = 0; k <= 3; ++k) {
        const double top = 360 + 360 * k;
        panel(SSFrame8, 28 + k, corners[k], 120, top, 1095);
        text(SSFrame8, 28 + k, 1320, top, 795);
        Label& caption = Label1.Add(SSFrame8, k);
        caption.Caption = results[k];
        caption.Alignment = kAlignRight;
        Bold(caption, false);
        caption.Move(2280, top, 855, 255);
        Label& result = Label4.Add(SSFrame8, k);
        result.BorderStyle = 1;
        result.BackColor = kWhite;
        Bold(result, false);
        result.Move(3240, top, 615, 255);
    }
    calc(SSFrame8, 1, " Calculate Corner Weights from %s", 120, 1860, 3735);

    frame(Frame1, "Identification", kHeadTabVehicle, 4200, 600, 3975, 1095);
    panel(Frame1, 8, "Chassis #", 120, 360, 1215);
    list(Frame1, 8, 1440, 360, 2415);
    panel(Frame1, 9, "Customer", 120, 720, 1215);
    list(Frame1, 9, 1440, 720, 2415);

    frame(SSFrame1, "Comments", kHeadTabVehicle, 4200, 1800, 3975, 1635);
    Text1.MultiLine = true;
    Text1.ScrollBars = 2;
    // The comments box accepts at most 3000 characters.
    Text1.MaxLength = 3000;
    Bold(Text1, false);
    Text1.Move(120, 240, 3735, 1245);

    // ---- The suspension tabs: the same frames for each end, fields of the rear 30 further on.
    struct EndFrames {
        Frame& general;
        Frame& sensors;
        Frame& rideHeight;
        int tab;
        // Field offset: 0 for the front pass, kHeadRearOffset (30) for the rear, so for example
        // the front sway-bar rate is field 6 and the rear one is 36.
        int e;
    };
    for (const EndFrames& end : {EndFrames{Frame3D3, SSFrame2, SSFrame3, kHeadTabFront, 0},
                                 EndFrames{SSFrame5, SSFrame6, SSFrame7, kHeadTabRear, kHeadRearOffset}}) {
        const int e = end.e;
        const bool rear = e != 0;
        Frame& g = end.general;
        frame(g, "General Specs", end.tab, 120, 480, 3975, 4455);
        panel(g, e + 16, "Suspension Type", 120, 360, 3735);
        list(g, e + 16, 120, 680, 3735);
        panel(g, e + 17, "Front or Rear", 120, 1200, 1575);
        // Fields 17 and 19, with their panels, are hidden on both tabs.
        list(g, e + 17, 1800, 1200, 2055, false);
        SpecName[e + 17].Visible = false;
        // Field 18 sits at the same top as hidden field 17. It and field 20 are shown only on the
        // rear tab.
        panel(g, e + 18, "Pnhrd Bar attaches to Frame", 120, 1200, 3735);
        list(g, e + 18, 120, 1560, 3735, rear);
        SpecName[e + 18].Visible = rear;
        panel(g, e + 19, "Include Axle U Joints", 120, 1920, 2655);
        list(g, e + 19, 2880, 1920, 975, false);
        SpecName[e + 19].Visible = false;
        panel(g, e + 20, "Springs Attach To", 120, 2280, 1695);
        list(g, e + 20, 1920, 2280, 1935, rear);
        SpecName[e + 20].Visible = rear;
        const char* kinds[] = {"Steering", "Springs", "Sway Bar"};
        for (int k = 0; k <= 2; ++k) {
            panel(g, e + 3 + k, kinds[k], 120, 2640 + 360 * k, 975);
            // On the rear tab the steering row (k = 0, field 33) has its list hidden here and its
            // panel hidden below. Springs and sway bar show on both tabs.
            list(g, e + 3 + k, 1200, 2640 + 360 * k, 2655, !(rear && k == 0));
        }
        SpecName[e + 3].Visible = !rear;
        panel(g, e + 6, "Sway Bar Rate, lb/in", 120, 3720, 2175);
        text(g, e + 6, 2400, 3720, 795);
        calc(g, e + 6, "Calc", 3240, 3720, 615);
        panel(g, e + 7, "Symetric (Left same as Right)", 120, 4080, 2895);
        list(g, e + 7, 3120, 4080, 735);

        frame(end.sensors, "Data Logger Sensors", end.tab, 4200, 480, 3975, 1155);
        panel(end.sensors, e + 10, "Susp. Travel Sensor", 120, 360, 1935);
        list(end.sensors, e + 10, 2160, 360, 1695);
        panel(end.sensors, e + 11, "Steer Sensor", 120, 720, 1215);
        // The steer sensor (field 11) shows only on the front tab; rear field 41 is hidden with
        // its panel.
        list(end.sensors, e + 11, 1440, 720, 2415, !rear);
        SpecName[e + 11].Visible = !rear;

        frame(end.rideHeight, "Ride Height Measurements", end.tab, 4200, 1680, 3975, 1875);
        for (int k = 0; k <= 3; ++k) {
            // The four ride-height panels start with empty captions.
            panel(end.rideHeight, e + 12 + k, "", 120, 360 + 360 * k, 2775);
            text(end.rideHeight, e + 12 + k, 3000, 360 + 360 * k, 795);
        }
    }

    // ---- The help box of each tab.
    for (int k = kHeadTabVehicle; k <= kHeadTabRear; ++k) {
        // The frame is added under tab k's index, and frame() then places it on tab k. Label2(k)
        // and the short pointer line Line3(k) inside it share that index.
        Frame& f = Frame3D6.Add(SSTab1, k);
        frame(f, " Help ", k, 4200, 3600, 3975, 1755);
        Label& help = Label2.Add(f, k);
        help.BackStyle = 0;
        help.WordWrap = true;
        Bold(help);
        help.Move(120, 180, 3795, 1515);
        PlaceLine(Line3.Add(f, k), 3660, 0, 3680, 360, 3);
    }
    PlaceLine(Line1, 1320, 1680, 2880, 1840, 4);
    PlaceLine(Line2, 2520, 2400, 3600, 2520, 4);
    // Unlike Line1 and Line4, which live in their frames, Line2 belongs to SSTab1 and is assigned
    // to the vehicle tab.
    SSTab1.Place(Line2, kHeadTabVehicle);
    PlaceLine(Line4, 3360, 0, 4440, 120, 4);

    // ---- Outside the tab control.
    for (int i = 0; i <= 1; ++i) {
        CommandButton& b = Command2.Add(*this, i);
        // Both buttons sit at a negative left, outside the window. Button 0 is the Cancel button
        // and so answers the Esc key.
        b.Move(-400, 5880, 255, 255);
    }
    Command2[0].Cancel = true;
    Label3.Alignment = kAlignCenter;
    Label3.Visible = false;
    Bold(Label3);
    // The title spans the form's width at top 5760, just below the tab control's bottom at 5655,
    // and starts hidden.
    Label3.Move(120, 5760, 8175, 375);
}

}  // namespace kv
