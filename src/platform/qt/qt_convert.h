#pragma once
// Conversions between the control model's values and Qt's: texts, colours, fonts, key codes, shift
// states and mouse buttons.
//
// The program's texts are 8-bit (the bytes of its files, read as Latin-1): they are shown as
// Latin-1, except a text that holds characters beyond ASCII and is well-formed UTF-8 throughout,
// which is shown as UTF-8: the file and folder names of this system are UTF-8, and a Latin-1 text
// is practically never well-formed UTF-8. What the person types goes back as Latin-1 ('?' for
// anything outside), so a view tells an edit from the model's text by comparing shown texts
// (ToQt of the model's) rather than converted ones.
// A line break inside a caption or message is CR, CR LF or LF; Qt shows LF.

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/text_metrics.h"

class QKeyEvent;
class QMouseEvent;

namespace kv::qt {

QString ToQt(std::string_view text);
std::string FromQt(const QString& text);
// A caption or message: its CR LF, CR and LF line breaks become LF.
QString ToQtLines(std::string_view text);
// A message's text as a message box shows it: line breaks as ToQtLines, and no number split across
// two lines when the box wraps it (a word joiner after a point or a sign that starts a number, so
// that " .254" or "-.5" is never broken after its point or sign; one within a word, as in a
// file's name "lap-2", is left as it stands).
QString ToQtMessage(std::string_view text);
// A control's caption as Qt shows it with access keys: line breaks as ToQtLines; "&" before a
// letter or digit marks the access key, "&&" is one "&", and any other "&" ("4 Link & Panhard
// Bar", a caption ending in "&") is shown as it stands.
QString ToQtCaption(std::string_view text);

QColor ToQColor(Color c);
Color FromQColor(const QColor& c);

// The font of a FontSpec at its size in points. The one place where faces are chosen: the dialog
// face the windows were designed in ("MS Sans Serif"), which this system lacks, is drawn in an
// installed sans-serif face at the size at which text takes the room the designed face took, so
// that every caption fits the width it was given.
QFont ToQFont(const FontSpec& font);

// The face that stands in for the dialog face, and the factor applied to its point size.
struct DialogFace {
    QString family;
    double scale = 1;
};
const DialogFace& DialogFaceStandIn();
// Chooses the stand-in once, for a screen of `logicalDpi` dots per inch; any thread may call it
// (the start chooses it while the program builds its forms), DialogFaceStandIn waits for it.
void ChooseDialogFace(double logicalDpi);
// The primary screen's logical dots per inch (96 without a screen); read it on the GUI thread.
double ScreenLogicalDpi();
// The measure of the designed face: the specs grid's title column, 154 pixels wide, holds this
// row title in it at 8.25 points on a 96-dpi screen, in 149 pixels besides the cell's margins.
inline constexpr const char* kDialogFaceSample = "Front View Instant Center Height, in";
inline constexpr double kDialogFaceSampleWidth = 149;

// The key code the program's KeyDown and KeyUp handlers receive for a key (0: none).
int KeyCodeOf(const QKeyEvent& event);
// The character code of KeyPress for a key (0: the key types no character of the 8-bit range).
int KeyAsciiOf(const QKeyEvent& event);
// The shift argument: Shift 1, Ctrl 2, Alt 4.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The button argument: left 1, right 2, middle 4.
int ButtonOf(Qt::MouseButton button);
int ButtonsOf(Qt::MouseButtons buttons);

// A mouse event as the control's MouseDown, MouseMove and MouseUp handlers receive it: the button
// pressed or released (for a move, the buttons held), the shift state, and the position in twips
// from the control's corner.
struct MouseArgs {
    int button = 0;
    int shiftState = 0;
    double x = 0;
    double y = 0;
};
MouseArgs MouseArgsOf(const QMouseEvent& event, double twipsPerPixel);

}  // namespace kv::qt
