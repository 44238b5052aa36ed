#include "platform/qt/qt_convert.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/keys.h"

namespace kv::qt {

namespace {

// Whether the bytes hold a character beyond ASCII and are, all of them, well-formed UTF-8 (no
// overlong forms, no surrogates, nothing beyond U+10FFFF).
bool IsUtf8BeyondAscii(std::string_view text) {
    // Stays false for an empty or all-ASCII text, which then goes to fromLatin1; that reads ASCII
    // the same way.
    bool beyond = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        beyond = true;
        std::size_t n;
        char32_t cp;
        // n counts the continuation bytes, and cp starts with the lead byte's payload bits. Lead
        // bytes C0, C1 and F5 to FF, and a stray continuation byte, fall to the else branch and
        // are refused.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte is at i + n, so it must lie inside the text. A lone "\xC3" at
        // the end gives i=0 and n=1, so 1 >= 1 refuses it.
        if (i + n >= text.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Worked example: C3 A9 gives cp = (0x03 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (d & 0x3F);
        }
        // The per-length minimums catch overlong three- and four-byte forms; E0 80 80, for
        // instance, decodes to 0. Two-byte overlongs were already refused by the C2 lower bound,
        // and F4 90 80 80 decodes above 0x10FFFF.
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += n + 1;
    }
    return beyond;
}

}  // namespace

QString ToQt(std::string_view text) {
    const auto size = static_cast<qsizetype>(text.size());
    if (IsUtf8BeyondAscii(text)) return QString::fromUtf8(text.data(), size);
    return QString::fromLatin1(text.data(), size);
}

std::string FromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Each UTF-16 unit gives one byte, so the result has text.size() bytes. A character above
        // U+00FF, and each half of a surrogate pair, becomes '?'.
        out += u < 256 ? static_cast<char>(u) : '?';
    }
    return out;
}

QString ToQtLines(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR followed by LF counts as one break, because the LF is skipped; a lone LF is copied
        // as it is. For example, "a\r\nb\rc" becomes "a\nb\nc".
        if (text[i] == '\r') {
            s += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            s += text[i];
        }
    }
    return ToQt(s);
}

QString ToQtMessage(std::string_view text) {
    const QString lines = ToQtLines(text);
    QString out;
    out.reserve(lines.size() + 16);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QChar c = lines[i];
        out += c;
        // Only a point or sign that starts a number: within a word ("file-2", a path) it stays as typed.
        const bool starts = i == 0 || !lines[i - 1].isLetterOrNumber();
        const bool joins = starts && (c == u'.' || c == u'-' || c == u'+');
        // Worked example: for "-.5", the '-' starts a number and is followed by '.', so a joiner
        // goes after it. The '.' then follows '-', which is not a letter or digit, so it also
        // starts a number and gets a joiner before the '5'.
        if (joins && i + 1 < lines.size() && (lines[i + 1].isDigit() || lines[i + 1] == u'.')) {
            out += QChar(0x2060);  // WORD JOINER: no line break here
        }
    }
    return out;
}

QString ToQtCaption(std::string_view text) {
    const QString lines = ToQtLines(text);
    QString out;
    out.reserve(lines.size() + 4);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QChar c = lines[i];
        if (c != QLatin1Char('&')) {
            out += c;
            continue;
        }
        // "&&" is copied as one pair and the second '&' is skipped; "&F" is kept as an access key
        // mark. A '&' before a space or at the end is doubled, so "A & B" becomes "A && B" and Qt
        // shows it as "A & B".
        const QChar next = i + 1 < lines.size() ? lines[i + 1] : QChar();
        if (next == QLatin1Char('&')) {
            out += QLatin1String("&&");
            ++i;
        } else if (next.isLetterOrNumber()) {
            out += c;
        } else {
            out += QLatin1String("&&");
        }
    }
    return out;
}

// Red sits in bits 16 to 23, green in bits 8 to 15 and blue in bits 0 to 7, so 0x336699 becomes
// QColor(0x33, 0x66, 0x99). FromQColor packs the channels back the same way and drops alpha.
QColor ToQColor(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

Color FromQColor(const QColor& c) {
    return (static_cast<Color>(c.red()) << 16) | (static_cast<Color>(c.green()) << 8) | static_cast<Color>(c.blue());
}

namespace {

// A hint for the faces this system may not have, so that the substitute is of the same kind.
std::string Lower(const std::string& name) {
    std::string lower;
    for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return lower;
}

// Monospace names are checked first. A name holding both "sans" and "serif", such as "MS Sans
// Serif", falls through to SansSerif, while "Times New Roman" gets Serif.
QFont::StyleHint HintFor(const std::string& name) {
    const std::string lower = Lower(name);
    if (lower.find("courier") != std::string::npos || lower.find("mono") != std::string::npos ||
        lower.find("fixedsys") != std::string::npos) {
        return QFont::TypeWriter;
    }
    if (lower.find("times") != std::string::npos || lower.find("serif") != std::string::npos) {
        if (lower.find("sans") == std::string::npos) return QFont::Serif;
    }
    return QFont::SansSerif;
}

bool IsDialogFace(const std::string& name) {
    const std::string lower = Lower(name);
    return lower == "ms sans serif" || lower == "microsoft sans serif" || lower == "ms shell dlg" ||
           lower == "ms shell dlg 2";
}

DialogFace MeasureDialogFace(double dpi) {
    // Faces of the usual sans-serif shape, those made to Arial's widths first.
    static constexpr const char* kStandIns[] = {"Arial",    "Liberation Sans",       "Nimbus Sans", "Helvetica",
                                                "FreeSans", "DejaVu Sans Condensed", "DejaVu Sans"};
    // The first installed face in kStandIns order wins; when none is installed, the system's
    // general font is used.
    const QStringList installed = QFontDatabase::families();
    DialogFace face;
    for (const char* name : kStandIns) {
        if (installed.contains(QLatin1String(name), Qt::CaseInsensitive)) {
            face.family = QLatin1String(name);
            break;
        }
    }
    if (face.family.isEmpty()) face.family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // The sample's width at the designed size, hinted as the screen draws it, down to the designed
    // width; a face that is narrow enough keeps its size.
    const double room = kDialogFaceSampleWidth * dpi / 96.0;
    const QString sample = QString::fromLatin1(kDialogFaceSample);
    const auto width = [&](double scale) {
        QFont f(face.family);
        f.setPointSizeF(8.25 * scale);
        return QFontMetricsF(f).horizontalAdvance(sample);
    };
    // The ratio is a first guess, e.g. 149 / 160 = 0.93125 for a sample 160 pixels wide. Hinting
    // keeps widths from scaling exactly with size, so the loop steps down by 0.005 until the
    // sample fits, stopping near 0.6.
    face.scale = std::min(1.0, room / width(1.0));
    while (face.scale > 0.6 && width(face.scale) > room) face.scale -= 0.005;
    return face;
}

// The first ChooseDialogFace call fixes the dpi; later calls change nothing, and a concurrent
// caller waits until the measuring ends.
std::once_flag dialogFaceChosen;
DialogFace dialogFace;

}  // namespace

void ChooseDialogFace(double logicalDpi) {
    std::call_once(dialogFaceChosen, [logicalDpi] { dialogFace = MeasureDialogFace(logicalDpi); });
}

double ScreenLogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

const DialogFace& DialogFaceStandIn() {
    ChooseDialogFace(ScreenLogicalDpi());
    return dialogFace;
}

QFont ToQFont(const FontSpec& font) {
    const double size = font.size > 0 ? font.size : 8.25;
    QFont f;
    if (IsDialogFace(font.name)) {
        const DialogFace& face = DialogFaceStandIn();
        f = QFont(face.family);
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(size * face.scale);
    } else {
        f = QFont(ToQt(font.name));
        f.setStyleHint(HintFor(font.name));
        f.setPointSizeF(size);
    }
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

int KeyCodeOf(const QKeyEvent& event) {
    const int k = event.key();
    const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
    // Qt numbers A to Z and 0 to 9 by their ASCII codes. Keypad digits move to 96 to 105, so
    // keypad 7 gives 103, and F3 gives key::F1 + 2.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // 65 to 90, as the platform numbers them
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return key::F1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return key::Back;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::Return;
        case Qt::Key_Shift: return key::Shift;
        case Qt::Key_Control: return key::Control;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return key::Escape;
        case Qt::Key_Space: return key::Space;
        case Qt::Key_PageUp: return key::PageUp;
        case Qt::Key_PageDown: return key::PageDown;
        case Qt::Key_End: return key::End;
        case Qt::Key_Home: return key::Home;
        case Qt::Key_Left: return key::Left;
        case Qt::Key_Up: return key::Up;
        case Qt::Key_Right: return key::Right;
        case Qt::Key_Down: return key::Down;
        case Qt::Key_Print: return 44;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return key::Delete;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        // A keypad operator and the main-row key get different codes. A key's shifted and
        // unshifted characters share one code, as Colon and Semicolon both give 186.
        case Qt::Key_Asterisk: return keypad ? 106 : 56;
        case Qt::Key_Plus: return keypad ? 107 : 187;
        case Qt::Key_Minus: return keypad ? 109 : 189;
        case Qt::Key_Period: return keypad ? 110 : 190;
        case Qt::Key_Slash: return keypad ? 111 : 191;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return 186;
        case Qt::Key_Equal: return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less: return 188;
        case Qt::Key_Underscore: return 189;
        case Qt::Key_Greater: return 190;
        case Qt::Key_Question: return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 222;
        // Unmapped keys give 0, and KeyEvent then skips UserKeyDown and UserKeyUp for them.
        default: return 0;
    }
}

int KeyAsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
        // These four keys answer by their code whatever text the event carries. Backtab is not
        // among them, so Shift+Tab is decided by its text.
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::Return;
        case Qt::Key_Escape: return key::Escape;
        case Qt::Key_Backspace: return key::Back;
        case Qt::Key_Tab: return key::Tab;
        default: break;
    }
    const QString text = event.text();
    if (text.size() != 1) return 0;
    const char16_t u = text[0].unicode();
    // NUL, DEL and anything above U+00FF give 0, as does text of more than one unit, for example a
    // surrogate pair.
    if (u == 0 || u > 255 || u == 127) return 0;
    return u;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int s = 0;
    if (modifiers & Qt::ShiftModifier) s |= shift::Shift;
    if (modifiers & Qt::ControlModifier) s |= shift::Ctrl;
    if (modifiers & Qt::AltModifier) s |= shift::Alt;
    return s;
}

int ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return mouse::Left;
        case Qt::RightButton: return mouse::Right;
        case Qt::MiddleButton: return mouse::Middle;
        default: return 0;
    }
}

int ButtonsOf(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton) b |= mouse::Left;
    if (buttons & Qt::RightButton) b |= mouse::Right;
    if (buttons & Qt::MiddleButton) b |= mouse::Middle;
    return b;
}

MouseArgs MouseArgsOf(const QMouseEvent& event, double twipsPerPixel) {
    MouseArgs args;
    // A move has no single button, so it reports the mask of buttons held; a press or release
    // reports the one button that changed.
    args.button = event.type() == QEvent::MouseMove ? ButtonsOf(event.buttons()) : ButtonOf(event.button());
    args.shiftState = ShiftOf(event.modifiers());
    // The position is in pixels from the widget's corner; at 15 twips per pixel, 10 pixels become
    // 150 twips.
    args.x = event.position().x() * twipsPerPixel;
    args.y = event.position().y() * twipsPerPixel;
    return args;
}

}  // namespace kv::qt
