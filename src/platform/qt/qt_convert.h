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

namespace kv::qt {

QString ToQt(std::string_view text);
std::string FromQt(const QString& text);
// A caption or message: its CR LF, CR and LF line breaks become LF.
QString ToQtLines(std::string_view text);

QColor ToQColor(Color c);
Color FromQColor(const QColor& c);

// The font of a FontSpec at its size in points.
QFont ToQFont(const FontSpec& font);

// The key code the program's KeyDown and KeyUp handlers receive for a key (0: none).
int KeyCodeOf(const QKeyEvent& event);
// The character code of KeyPress for a key (0: the key types no character of the 8-bit range).
int KeyAsciiOf(const QKeyEvent& event);
// The shift argument: Shift 1, Ctrl 2, Alt 4.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The button argument: left 1, right 2, middle 4.
int ButtonOf(Qt::MouseButton button);
int ButtonsOf(Qt::MouseButtons buttons);

}  // namespace kv::qt
