/*
 * Builds and keeps up to date the Qt objects that present each control of a form's model. MakeView
 * picks a ControlView subclass by the control's kind. Each subclass's constructor creates its
 * widget or timer, hands it to the host through Own and connects its signals to handlers that pass
 * user actions to the model through QtHost::Act. Refresh runs a subclass's Update only when the
 * control's revision has moved, or when forced. Update copies geometry, enabled state, look and
 * values from the model, mostly comparing first so unchanged values are not reapplied. SyncShown
 * decides visibility separately, and the destructor unregisters, hides or stops, and deletes later
 * everything the view owns.
 */
#include "platform/qt/control_views.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text_metrics.h"
#include "platform/qt/widgets.h"

namespace kv::qt {
namespace {

// Any value other than kAlignRight or kAlignCenter, unknown ones included, falls back to left
// alignment; vertical centring is added in every case.
Qt::Alignment TextAlignment(int alignment) {
    switch (alignment) {
        case kAlignRight: return Qt::AlignRight | Qt::AlignVCenter;
        case kAlignCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The font and the colours of a control that shows text.
void ApplyLook(QWidget* widget, const Appearance& look, QPalette::ColorRole back, QPalette::ColorRole fore,
               bool fillBackground = false) {
    // The font is set only when it differs, so repeated updates of an unchanged control leave the
    // widget alone.
    const QFont font = ToQFont(look.Font());
    if (widget->font() != font) widget->setFont(font);
    QPalette pal = widget->palette();
    const QColor b = ToQColor(look.BackColor);
    const QColor f = ToQColor(look.ForeColor);
    // The colours of an enabled control; a disabled one keeps the style's greyed colours.
    if (pal.color(QPalette::Active, back) != b || pal.color(QPalette::Active, fore) != f) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, back, b);
            pal.setColor(group, fore, f);
        }
        // The disabled group takes only the background, so a disabled control keeps its background
        // colour while its text stays greyed.
        pal.setColor(QPalette::Disabled, back, b);
        widget->setPalette(pal);
    }
    // This only turns auto-fill on; a call without the flag never turns it off.
    if (fillBackground) widget->setAutoFillBackground(true);
}

// Bundles the converted caption, both colours and the font into one CaptionLook for the widgets
// that draw their own caption.
CaptionLook LookOf(const Appearance& look, const std::string& caption) {
    CaptionLook c;
    c.text = ToQtCaption(caption);
    c.fore = look.ForeColor;
    c.back = look.BackColor;
    c.font = ToQFont(look.Font());
    return c;
}

// A list's items when they differ from what the widget shows.
template <class W>
bool ItemsDiffer(const W* widget, const std::vector<std::string>& items) {
    // The counts are compared first, so the loop can index the vector by the widget's positions
    // without running past its end. Example: the widget shows "a","b" and items are {"a","c"}; the
    // counts match, and the check fails at i = 1.
    if (widget->count() != static_cast<int>(items.size())) return true;
    for (int i = 0; i < widget->count(); ++i) {
        if (widget->itemText(i) != ToQt(items[static_cast<std::size_t>(i)])) return true;
    }
    return false;
}

// ---- Label

class LabelView final : public ControlView {
  public:
    // The label draws through its own LabelWidget; Own ties the widget to this label in the host.
    LabelView(FormView& owner, Label& label, QWidget* parent)
        : ControlView(owner, label), label_(label), widget_(new LabelWidget(Host(), parent)) {
        Own(widget_);
    }
    QWidget* Widget() const override { return widget_; }
    // A plain label lies under the windowed controls of its container; a 3-D panel is a window.
    bool Graphical() const override { return !label_.Panel(); }

  protected:
    void Update() override {
        Place(widget_);
        const CaptionLook look = LookOf(label_, label_.Caption);
        // With AutoSize, the caption is measured and the widget resized before Set, so the look is
        // applied at the new size.
        if (label_.AutoSize) {
            // The label fits its caption (across, or down when it wraps within its width).
            const QFontMetrics fm(look.font);
            // A bordered label adds 4 pixels to both the measured width and the measured height.
            const int border = label_.BorderStyle != 0 ? 4 : 0;
            // TextShowMnemonic measures an ampersand marker as Qt shows it, rather than as a
            // literal character.
            const int flags = Qt::TextShowMnemonic | (label_.WordWrap ? Qt::TextWordWrap : 0);
            // When wrapping, the text is measured inside the current width less the border, at
            // least 1 so a zero-width label still gives a valid rectangle; without wrapping, the
            // width of 100000 leaves each line unbroken.
            const int width = label_.WordWrap ? std::max(1, widget_->width() - border) : 100000;
            const QRect r = fm.boundingRect(QRect(0, 0, width, 100000), flags, look.text);
            // With wrapping only the height follows the text; otherwise both do. Example: a
            // caption measuring 60 by 13 with a border gives a size of 64 by 17.
            widget_->resize(label_.WordWrap ? widget_->width() : r.width() + border, r.height() + border);
        }
        widget_->Set(look, label_.Alignment, label_.BorderStyle != 0, label_.BackStyle != 0);
        // Only the enabled state is copied here; the focus policy is not touched for labels.
        widget_->setEnabled(label_.Enabled);
    }

  private:
    Label& label_;
    LabelWidget* widget_;
};

// ---- TextBox

// Multi-line texts: the model's line breaks (CR LF, or CR or LF alone) show as LF; what the person
// types goes back with CR LF.
QString ToEditor(const std::string& text) { return ToQtLines(text); }

// Every LF becomes CR LF, so the model always gets CR LF line ends from the editor. Example:
// "a\nb" becomes "a\r\nb".
std::string FromEditor(const QString& text) {
    std::string out;
    for (char c : FromQt(text)) {
        if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// A position in the editor's text as a position in the model's (each LF stands for CR LF).
int ToModelPosition(const QString& text, int position) {
    // The position is clamped to the text, then one is added for each LF before it, since each LF
    // is two characters in the model. Example: in the editor text "ab\ncd", position 4 (before d)
    // becomes 4 + 1 = 5, which is d in "ab\r\ncd".
    const int n = std::clamp(position, 0, static_cast<int>(text.size()));
    return n + static_cast<int>(text.left(n).count(QLatin1Char('\n')));
}

// Counts the model characters before the position, skipping the CR of each CR LF pair; a position
// past the end counts only to the text's end. Example: "ab\r\ncd" at 5 counts a, b, LF and c,
// giving 4. A position between CR and LF (3) gives 2, the same as 2.
int ToEditorPosition(const std::string& text, int position) {
    int p = 0;
    for (int i = 0; i < position && i < static_cast<int>(text.size()); ++i) {
        if (text[static_cast<std::size_t>(i)] == '\r' && i + 1 < static_cast<int>(text.size()) &&
            text[static_cast<std::size_t>(i) + 1] == '\n') {
            continue;  // CR LF counts once
        }
        ++p;
    }
    return p;
}

// The editor kind, single-line QLineEdit or QPlainTextEdit, is chosen once from MultiLine here;
// only one of the two pointers is ever set.
class TextBoxView final : public ControlView {
  public:
    TextBoxView(FormView& owner, TextBox& text, QWidget* parent)
        : ControlView(owner, text), text_(text), multi_(text.MultiLine) {
        QtHost* host = &Host();
        if (multi_) {
            editor_ = new QPlainTextEdit(parent);
            Own(editor_);
            QPlainTextEdit* e = editor_;
            // The model receives the whole text converted back to CR LF form and the caret
            // converted to a model position.
            QObject::connect(e, &QPlainTextEdit::textChanged, e, [host, e] {
                const std::string value = FromEditor(e->toPlainText());
                const int caret = ToModelPosition(e->toPlainText(), e->textCursor().position());
                host->Act<TextBox>(e, [&](TextBox& t) { t.UserEdit(value, caret); });
            });
            // Selection changes are ignored while the host is updating, so Update's own cursor
            // moves are not written back. They are also ignored while the editor's text differs
            // from the model's, so a selection is never stored against text the model does not
            // hold yet.
            QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, e, [host, e] {
                if (host->Updating()) return;
                auto* t = dynamic_cast<TextBox*>(host->ControlOf(e));
                if (t == nullptr || e->toPlainText() != ToEditor(t->Text())) return;
                const QTextCursor c = e->textCursor();
                const QString all = e->toPlainText();
                const int start = ToModelPosition(all, c.selectionStart());
                t->SelStart.Store(start);
                t->SelLength.Store(ToModelPosition(all, c.selectionEnd()) - start);
            });
        } else {
            line_ = new QLineEdit(parent);
            Own(line_);
            QLineEdit* e = line_;
            // textEdited fires only for the person's edits, not for setText in Update. Single-line
            // text has no line breaks, so the caret position passes unchanged.
            QObject::connect(e, &QLineEdit::textEdited, e, [host, e](const QString& value) {
                const std::string v = FromQt(value);
                const int caret = e->cursorPosition();
                host->Act<TextBox>(e, [&](TextBox& t) { t.UserEdit(v, caret); });
            });
            // Shared by both signals below. With no selection, SelStart is the caret and SelLength
            // is 0, matching how Update reads the widget's selection.
            auto selection = [host, e] {
                if (host->Updating()) return;
                auto* t = dynamic_cast<TextBox*>(host->ControlOf(e));
                if (t == nullptr || e->text() != ToQt(t->Text())) return;
                if (e->hasSelectedText()) {
                    t->SelStart.Store(e->selectionStart());
                    t->SelLength.Store(static_cast<int>(e->selectedText().size()));
                } else {
                    t->SelStart.Store(e->cursorPosition());
                    t->SelLength.Store(0);
                }
            };
            QObject::connect(e, &QLineEdit::selectionChanged, e, selection);
            QObject::connect(e, &QLineEdit::cursorPositionChanged, e, selection);
        }
    }
    QWidget* Widget() const override { return multi_ ? static_cast<QWidget*>(editor_) : line_; }
    // False once the model's MultiLine no longer matches the editor kind built in the constructor.
    bool Fits() const override { return multi_ == text_.MultiLine; }

  protected:
    void Update() override {
        QWidget* w = Widget();
        Place(w);
        UpdateCommon(w);
        ApplyLook(w, text_, QPalette::Base, QPalette::Text);
        if (multi_) {
            // The text is replaced only when it differs, since setPlainText would otherwise reset
            // the cursor and selection on every update.
            const QString shown = ToEditor(text_.Text);
            if (editor_->toPlainText() != shown) editor_->setPlainText(shown);
            editor_->setReadOnly(text_.Locked);
            // Bit 1 of ScrollBars is the horizontal bar and bit 2 the vertical. Example: 3 shows
            // both bars and turns off wrapping; 0 shows neither and wraps at the widget's width.
            const int bars = text_.ScrollBars;
            editor_->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            editor_->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Without a horizontal scroll bar the lines wrap at word boundaries.
            editor_->setLineWrapMode((bars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            // The model's selection is converted to editor positions and applied, anchored at its
            // start, only when it differs. Example: text "ab\r\ncd" with SelStart 1 and SelLength
            // 4 gives start 1 and end ToEditorPosition(5) = 4, selecting "b\nc".
            QTextCursor c = editor_->textCursor();
            const int start = ToEditorPosition(text_.Text, text_.SelStart);
            const int end = ToEditorPosition(text_.Text, text_.SelStart + text_.SelLength);
            if (c.selectionStart() != start || c.selectionEnd() != end) {
                c.setPosition(start);
                c.setPosition(end, QTextCursor::KeepAnchor);
                editor_->setTextCursor(c);
            }
        } else {
            const QString shown = ToQt(text_.Text());
            if (line_->text() != shown) line_->setText(shown);
            line_->setReadOnly(text_.Locked);
            // A MaxLength of zero or less means no model limit, which is shown as QLineEdit's own
            // default of 32767.
            line_->setMaxLength(text_.MaxLength > 0 ? text_.MaxLength : 32767);
            // Any non-empty PasswordChar turns on Qt's password echo; the character itself is not
            // passed on, so Qt's own mask is shown.
            line_->setEchoMode(text_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
            line_->setAlignment(TextAlignment(text_.Alignment));
            const int start = text_.SelStart;
            const int length = text_.SelLength;
            // The widget's selection is read the same way the selection handler stores it, so
            // equal values mean nothing needs to change.
            const int shownStart = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
            const int shownLength = line_->hasSelectedText() ? static_cast<int>(line_->selectedText().size()) : 0;
            if (shownStart != start || shownLength != length) {
                // A zero length just places the caret; setSelection leaves the caret at the
                // selection's end.
                if (length > 0) {
                    line_->setSelection(start, length);
                } else {
                    line_->setCursorPosition(start);
                }
            }
        }
    }

  private:
    TextBox& text_;
    bool multi_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
};

// ---- Combo box and drive list

class ComboView final : public ControlView {
  public:
    // combo_ is null for a drive list or any other ListControl that is not a ComboBox, so such a
    // list is never editable.
    ComboView(FormView& owner, ListControl& list, QWidget* parent)
        : ControlView(owner, list),
          list_(list),
          combo_(dynamic_cast<ComboBox*>(&list)),
          widget_(new QComboBox(parent)) {
        Own(widget_);
        // NoInsert keeps Enter from adding typed text as a new item; the items come only from the
        // model.
        widget_->setInsertPolicy(QComboBox::NoInsert);
        widget_->setMaxVisibleItems(12);
        QtHost* host = &Host();
        QComboBox* w = widget_;
        // activated fires only for the person's choice, not for setCurrentIndex in Update, so the
        // model sees only user selections.
        QObject::connect(w, &QComboBox::activated, w,
                         [host, w](int i) { host->Act<ListControl>(w, [i](ListControl& l) { l.UserSelect(i); }); });
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        Place(widget_);
        UpdateCommon(widget_);
        ApplyLook(widget_, list_, QPalette::Base, QPalette::Text);
        const bool editable = combo_ != nullptr && combo_->Style != kComboDropDownList;
        // The edit field's handler is connected each time the combo turns editable. Removing the
        // completer sends typed text to the model exactly as typed.
        if (widget_->isEditable() != editable) {
            widget_->setEditable(editable);
            if (editable) {
                widget_->setCompleter(nullptr);
                QtHost* host = &Host();
                QLineEdit* edit = widget_->lineEdit();
                QComboBox* w = widget_;
                QObject::connect(edit, &QLineEdit::textEdited, edit, [host, w](const QString& text) {
                    const std::string value = FromQt(text);
                    host->Act<ComboBox>(w, [&](ComboBox& c) { c.UserEdit(value); });
                });
            }
        }
        // A rebuild clears the widget, which also drops the current index; the next step restores
        // it from ListIndex.
        if (ItemsDiffer(widget_, list_.Items())) {
            widget_->clear();
            for (const std::string& item : list_.Items()) widget_->addItem(ToQt(item));
        }
        if (widget_->currentIndex() != list_.ListIndex) widget_->setCurrentIndex(list_.ListIndex);
        // The edit text is set after the index, because choosing an item also replaces the edit
        // text with that item's text.
        if (editable) {
            const QString text = ToQt(combo_->Text());
            if (widget_->currentText() != text) widget_->setEditText(text);
        }
    }

  private:
    ListControl& list_;
    ComboBox* combo_;
    QComboBox* widget_;
};

// ---- List box, folder and file lists

class ListView final : public ControlView {
  public:
    // box_ is non-null only for a ListBox; folder and file lists always use single selection.
    ListView(FormView& owner, ListControl& list, QWidget* parent)
        : ControlView(owner, list), list_(list), box_(dynamic_cast<ListBox*>(&list)), widget_(new QListWidget(parent)) {
        Own(widget_);
        // Uniform item sizes let Qt size every row from one item rather than measuring each.
        widget_->setUniformItemSizes(true);
        QtHost* host = &Host();
        QListWidget* w = widget_;
        // Selection changes are compared with the model, so a change Update makes to match the
        // model finds nothing different and sends nothing.
        QObject::connect(w, &QListWidget::itemSelectionChanged, w, [host, w] {
            host->Act<ListControl>(w, [w](ListControl& l) {
                auto* box = dynamic_cast<ListBox*>(&l);
                if (box != nullptr && box->MultiSelect != 0) {
                    // Each item whose mark the person changed is toggled in the model (Click each).
                    std::vector<int> changed;
                    for (int i = 0; i < w->count() && i < box->ListCount(); ++i) {
                        if (w->item(i)->isSelected() != box->Selected(i)) changed.push_back(i);
                    }
                    for (int i : changed) {
                        // The model's ListCount is read again before each toggle.
                        if (i < box->ListCount()) box->UserToggle(i);
                    }
                    return;
                }
                // With no selected item the row is -1. It is sent only when it differs from
                // ListIndex and lies below ListCount; -1 always passes the second test.
                const int row = w->selectedItems().isEmpty() ? -1 : w->currentRow();
                if (row != l.ListIndex && row < l.ListCount()) l.UserSelect(row);
            });
        });
        QObject::connect(w, &QListWidget::itemDoubleClicked, w,
                         [host, w] { host->Act<ListControl>(w, [](ListControl& l) { l.UserDblClick(); }); });
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        Place(widget_);
        UpdateCommon(widget_);
        ApplyLook(widget_, list_, QPalette::Base, QPalette::Text);
        // MultiSelect 1 lets each click toggle an item, 2 gives Shift and Ctrl extended selection,
        // and any other value gives single selection.
        const int multi = box_ != nullptr ? box_->MultiSelect() : 0;
        const auto mode = multi == 1   ? QAbstractItemView::MultiSelection
                          : multi == 2 ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection;
        if (widget_->selectionMode() != mode) widget_->setSelectionMode(mode);
        const auto& items = list_.Items();
        // The same comparison as ItemsDiffer, written out here because QListWidget reads item text
        // through item(i) rather than itemText.
        bool differ = widget_->count() != static_cast<int>(items.size());
        for (int i = 0; !differ && i < widget_->count(); ++i)
            differ = widget_->item(i)->text() != ToQt(items[static_cast<std::size_t>(i)]);
        if (differ) {
            widget_->clear();
            for (const std::string& item : items) widget_->addItem(ToQt(item));
        }
        // In single selection, a negative ListIndex clears both the marks and the current row;
        // otherwise setCurrentRow both moves to and selects the row.
        if (multi == 0) {
            if (list_.ListIndex < 0) {
                widget_->clearSelection();
                widget_->setCurrentRow(-1);
            } else if (widget_->currentRow() != list_.ListIndex || !widget_->item(list_.ListIndex)->isSelected()) {
                widget_->setCurrentRow(list_.ListIndex);
            }
        } else {
            // In multi-select mode each item's mark is copied from the model, and only differing
            // marks are changed.
            for (int i = 0; i < widget_->count(); ++i) {
                const bool selected = box_->Selected(i);
                if (widget_->item(i)->isSelected() != selected) widget_->item(i)->setSelected(selected);
            }
            if (list_.ListIndex >= 0 && widget_->currentRow() != list_.ListIndex) {
                // NoUpdate moves the current row to ListIndex without changing any item's mark.
                widget_->setCurrentRow(list_.ListIndex, QItemSelectionModel::NoUpdate);
            }
        }
    }

  private:
    ListControl& list_;
    ListBox* box_;
    QListWidget* widget_;
};

// ---- Check box, option button, command button

// A click on a check box, option or command button is the control's Click (which sets its value).
template <class T>
void RelayClick(QtHost& host, QAbstractButton* widget) {
    // clicked fires on a user click or keypress but not on setChecked or setCheckState, so
    // Update's changes do not come back as clicks.
    QtHost* h = &host;
    QObject::connect(widget, &QAbstractButton::clicked, widget,
                     [h, widget] { h->Act<T>(widget, [](T& c) { c.UserClick(); }); });
}

// The look of a check box or option button: the window's colours, the caption on the side its
// Alignment puts it.
template <class T>
void ShowChoice(QAbstractButton* widget, T& choice) {
    // Window roles with filling on let the control's BackColor paint behind the indicator and
    // caption.
    ApplyLook(widget, choice, QPalette::Window, QPalette::WindowText, true);
    widget->setText(ToQtCaption(choice.Caption));
    // Right-to-left layout mirrors the indicator and the caption for kAlignRight.
    widget->setLayoutDirection(choice.Alignment == kAlignRight ? Qt::RightToLeft : Qt::LeftToRight);
}

class CheckView final : public ControlView {
  public:
    CheckView(FormView& owner, CheckBox& check, QWidget* parent)
        : ControlView(owner, check), check_(check), widget_(new QCheckBox(parent)) {
        Own(widget_);
        RelayClick<CheckBox>(Host(), widget_);
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        Place(widget_);
        UpdateCommon(widget_);
        ShowChoice(widget_, check_);
        const int v = check_.Value;
        // The tristate mode is on only while Value is 2. Value 1 shows checked, 2 partly checked,
        // and anything else unchecked.
        widget_->setTristate(v == 2);
        widget_->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }

  private:
    CheckBox& check_;
    QCheckBox* widget_;
};

class OptionView final : public ControlView {
  public:
    OptionView(FormView& owner, OptionButton& option, QWidget* parent)
        : ControlView(owner, option), option_(option), widget_(new QRadioButton(parent)) {
        Own(widget_);
        // The model keeps the options of a container exclusive.
        widget_->setAutoExclusive(false);
        RelayClick<OptionButton>(Host(), widget_);
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        Place(widget_);
        UpdateCommon(widget_);
        ShowChoice(widget_, option_);
        // Any non-zero Value shows the option as checked.
        widget_->setChecked(option_.Value);
    }

  private:
    OptionButton& option_;
    QRadioButton* widget_;
};

class ButtonView final : public ControlView {
  public:
    ButtonView(FormView& owner, CommandButton& button, QWidget* parent)
        : ControlView(owner, button), button_(button), widget_(new QPushButton(parent)) {
        Own(widget_);
        // Enter and Esc are the model's (the form's default and cancel buttons).
        widget_->setAutoDefault(false);
        RelayClick<CommandButton>(Host(), widget_);
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        Place(widget_);
        UpdateCommon(widget_);
        ApplyLook(widget_, button_, QPalette::Button, QPalette::ButtonText);
        widget_->setText(WrappedCaption());
        // Default only marks the button's look; with autoDefault off, Enter is not handled by the
        // widget.
        widget_->setDefault(button_.Default);
    }

  private:
    // A caption wider than the button breaks between words onto further lines, as the platform's
    // buttons do; a single word that does not fit stays whole.
    QString WrappedCaption() const {
        // The room is the button's width less 8 pixels, so Place must run before this, as it does
        // in Update. A zero room, a caption that already has line breaks, or one that fits is
        // returned unchanged.
        const QString text = ToQtCaption(button_.Caption);
        const QFontMetrics metrics(widget_->font());
        const int room = widget_->width() - 8;
        if (room <= 0 || text.contains('\n') || metrics.horizontalAdvance(text) <= room) return text;
        QStringList lines;
        QString line;
        // Words are split on spaces, and runs of spaces collapse to one. Example: with a room of
        // 60, "Save all" (50) fits but adding "files" (90) does not, giving the lines "Save all"
        // and "files".
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + ' ' + word;
            // A word that alone overflows an empty line is kept on it, so it is never split.
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > room) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        if (!line.isEmpty()) lines << line;
        return lines.join('\n');
    }

    CommandButton& button_;
    QPushButton* widget_;
};

// ---- Frame

class FrameView final : public ControlView {
  public:
    // Only the enabled state is copied, not the focus policy. The colours go both to the palette
    // and, through LookOf, to the widget's own caption drawing.
    FrameView(FormView& owner, Frame& frame, QWidget* parent)
        : ControlView(owner, frame), frame_(frame), widget_(new FrameWidget(Host(), parent)) {
        Own(widget_);
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        Place(widget_);
        widget_->setEnabled(frame_.Enabled);
        ApplyLook(widget_, frame_, QPalette::Window, QPalette::WindowText);
        widget_->Set(LookOf(frame_, frame_.Caption), frame_.BorderStyle != 0);
    }

  private:
    Frame& frame_;
    FrameWidget* widget_;
};

// ---- Picture box

class PictureView final : public ControlView {
  public:
    // The widget is bound to the model picture. widget_ is a QPointer, so if the widget is
    // destroyed elsewhere, Update and the destructor see null and do nothing to it.
    PictureView(FormView& owner, PictureBox& picture, QWidget* parent)
        : ControlView(owner, picture), picture_(picture), widget_(new PictureWidget(Host(), parent)) {
        Own(widget_);
        widget_->Bind(&picture_);
        // TextWidth and TextHeight measure with the screen's fonts from now on.
        picture_.SetTextMetrics(Host().ScreenMetrics());
    }
    ~PictureView() override {
        // Unbinding here, before the base destructor schedules deletion, means the widget no
        // longer refers to the picture once this view is gone.
        if (widget_ != nullptr) widget_->Bind(nullptr);
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        if (widget_ == nullptr) return;
        Place(widget_);
        UpdateCommon(widget_);
        // Only the Window colour is set, for all colour groups; Refresh then repaints with the new
        // settings.
        QPalette pal = widget_->palette();
        pal.setColor(QPalette::Window, ToQColor(picture_.BackColor));
        widget_->setPalette(pal);
        widget_->SetBorder(picture_.BorderStyle != 0);
        widget_->Refresh();
    }

  private:
    PictureBox& picture_;
    QPointer<PictureWidget> widget_;
};

// ---- Grid

class GridView final : public ControlView {
  public:
    GridView(FormView& owner, Grid& grid, QWidget* parent)
        : ControlView(owner, grid), grid_(grid), widget_(new GridWidget(Host(), parent)) {
        Own(widget_);
        // The grid widget is given the grid, its form and the owner's known structure, and the
        // destructor unbinds all three.
        widget_->Bind(&grid_, &owner.TheForm(), &owner.KnownStructure());
    }
    ~GridView() override {
        if (widget_ != nullptr) widget_->Bind(nullptr, nullptr, nullptr);
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        if (widget_ == nullptr) return;
        Place(widget_);
        UpdateCommon(widget_);
        ApplyLook(widget_, grid_, QPalette::Base, QPalette::Text);
        widget_->Refresh();
    }

  private:
    Grid& grid_;
    QPointer<GridWidget> widget_;
};

// ---- Scroll bars and spin buttons

class ScrollView final : public ControlView {
  public:
    // The orientation is fixed at construction from the control's kind.
    ScrollView(FormView& owner, ScrollBar& bar, QWidget* parent)
        : ControlView(owner, bar),
          bar_(bar),
          widget_(new QScrollBar(bar.Kind() == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent)) {
        Own(widget_);
        QtHost* host = &Host();
        QScrollBar* w = widget_;
        // Dragging the thumb raises Scroll; the arrows, the track and the end of a drag raise Change.
        QObject::connect(w, &QScrollBar::valueChanged, w, [host, w](int v) {
            // isSliderDown is true while the thumb is held, so moves during a drag go to Scroll
            // and all other moves go to Change.
            const bool dragging = w->isSliderDown();
            host->Act<ScrollBar>(w, [v, dragging](ScrollBar& b) {
                if (dragging) {
                    b.UserScroll(v);
                } else {
                    b.UserChange(v);
                }
            });
        });
        // Releasing the thumb sends its final value as Change, since the drag itself sent only
        // Scroll.
        QObject::connect(w, &QScrollBar::sliderReleased, w, [host, w] {
            const int v = w->value();
            host->Act<ScrollBar>(w, [v](ScrollBar& b) { b.UserChange(v); });
        });
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        Place(widget_);
        UpdateCommon(widget_);
        // QScrollBar needs its minimum not above its maximum, so the range is ordered here and the
        // inversion flags carry the direction. Example: Min 100 and Max 0 give the range 0 to 100,
        // inverted so 100 lies at the left or top.
        const int lo = std::min(bar_.Min(), bar_.Max());
        const int hi = std::max(bar_.Min(), bar_.Max());
        // Min above Max: the bar runs from Min at the left (top) down to Max.
        widget_->setInvertedAppearance(bar_.Min > bar_.Max);
        widget_->setInvertedControls(bar_.Min > bar_.Max);
        widget_->setRange(lo, hi);
        // Steps are at least 1, so zero or negative SmallChange and LargeChange still move the
        // bar.
        widget_->setSingleStep(std::max(1, bar_.SmallChange()));
        widget_->setPageStep(std::max(1, bar_.LargeChange()));
        if (widget_->value() != bar_.Value) widget_->setValue(bar_.Value);
    }

  private:
    ScrollBar& bar_;
    QScrollBar* widget_;
};

class SpinView final : public ControlView {
  public:
    SpinView(FormView& owner, SpinButton& spin, QWidget* parent)
        : ControlView(owner, spin), spin_(spin), widget_(new SpinWidget(Host(), parent)) {
        Own(widget_);
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        Place(widget_);
        UpdateCommon(widget_);
        // Set after UpdateCommon, so the spin button never takes focus whatever Focusable says.
        // Orientation 1 is horizontal; any other value is vertical.
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->SetHorizontal(spin_.Orientation == 1);
    }

  private:
    SpinButton& spin_;
    SpinWidget* widget_;
};

// ---- Tab strip

class TabView final : public ControlView {
  public:
    TabView(FormView& owner, TabStrip& tabs, QWidget* parent)
        : ControlView(owner, tabs), tabs_(tabs), widget_(new TabStripWidget(Host(), parent)) {
        Own(widget_);
    }
    QWidget* Widget() const override { return widget_; }

  protected:
    void Update() override {
        Place(widget_);
        UpdateCommon(widget_);
        ApplyLook(widget_, tabs_, QPalette::Window, QPalette::WindowText);
        // Tabs are removed from or added at the end until the count matches Tabs; captions and
        // visibility are then copied per tab where they differ.
        QTabBar* bar = widget_->Bar();
        while (bar->count() > tabs_.Tabs) bar->removeTab(bar->count() - 1);
        while (bar->count() < tabs_.Tabs) bar->addTab(QString());
        for (int i = 0; i < tabs_.Tabs; ++i) {
            const QString caption = ToQt(tabs_.TabCaption(i));
            if (bar->tabText(i) != caption) bar->setTabText(i, caption);
            if (bar->isTabVisible(i) != tabs_.TabVisible(i)) bar->setTabVisible(i, tabs_.TabVisible(i));
        }
        if (bar->currentIndex() != tabs_.Tab) bar->setCurrentIndex(tabs_.Tab);
        // The bar sits at the top of the strip, across its full width and at the bar's preferred
        // height; update repaints the rest of the strip.
        bar->setGeometry(0, 0, widget_->width(), bar->sizeHint().height());
        widget_->update();
    }

  private:
    TabStrip& tabs_;
    TabStripWidget* widget_;
};

// ---- Timer

class TimerView final : public ControlView {
  public:
    // The QTimer has no parent; Own registers it, and the base destructor stops it and deletes it
    // later. No widget means the base SyncShown never applies to it.
    TimerView(FormView& owner, Timer& timer) : ControlView(owner, timer), timer_(timer), qtimer_(new QTimer()) {
        Own(qtimer_);
        QtHost* host = &Host();
        QTimer* t = qtimer_;
        QObject::connect(t, &QTimer::timeout, t,
                         [host, t] { host->Act<Timer>(t, [](Timer& timer) { timer.Tick(); }); });
    }
    QWidget* Widget() const override { return nullptr; }
    void SyncShown() override {
        if (qtimer_ == nullptr) return;
        // The timer runs only while its form is loaded, Enabled is set and Interval is positive;
        // otherwise an active timer is stopped.
        const bool run = timer_.ParentForm().Loaded() && timer_.Enabled && timer_.Interval > 0;
        if (!run) {
            if (qtimer_->isActive()) qtimer_->stop();
            return;
        }
        // A change of the interval (or a start) begins a new count.
        if (!qtimer_->isActive() || qtimer_->interval() != timer_.Interval) qtimer_->start(timer_.Interval);
    }

  protected:
    // All timer state is handled in SyncShown, so there is nothing to copy here.
    void Update() override {}

  private:
    Timer& timer_;
    QPointer<QTimer> qtimer_;
};

// ---- Line and shape figures

class LineView final : public ControlView {
  public:
    LineView(FormView& owner, LineControl& line, QWidget* parent)
        : ControlView(owner, line), line_(line), widget_(new LineWidget(parent)) {
        Own(widget_);
    }
    QWidget* Widget() const override { return widget_; }
    bool Graphical() const override { return true; }

  protected:
    void Update() override {
        // The line is not placed by Place; its endpoints are divided by TwipsPerPixel instead.
        // Example: with 15 per pixel, an X1 of 1500 becomes 100.
        const double tpp = Host().TwipsPerPixel();
        FigureLook look;
        look.color = line_.BorderColor;
        look.width = line_.BorderWidth;
        look.style = line_.BorderStyle;
        widget_->Set(QPointF(line_.X1 / tpp, line_.Y1 / tpp), QPointF(line_.X2 / tpp, line_.Y2 / tpp), look);
    }

  private:
    LineControl& line_;
    LineWidget* widget_;
};

class ShapeView final : public ControlView {
  public:
    ShapeView(FormView& owner, Shape& shape, QWidget* parent)
        : ControlView(owner, shape), shape_(shape), widget_(new ShapeWidget(parent)) {
        Own(widget_);
    }
    QWidget* Widget() const override { return widget_; }
    bool Graphical() const override { return true; }

  protected:
    void Update() override {
        // A BackStyle other than 0 has the shape paint its BackColor behind the figure.
        Place(widget_);
        FigureLook border;
        border.color = shape_.BorderColor;
        border.width = shape_.BorderWidth;
        border.style = shape_.BorderStyle;
        widget_->Set(shape_.ShapeKind, border, shape_.FillColor, shape_.FillStyle, shape_.BackColor,
                     shape_.BackStyle != 0);
    }

  private:
    Shape& shape_;
    ShapeWidget* widget_;
};

}  // namespace

// ---- ControlView

ControlView::ControlView(FormView& owner, Control& control)
    : owner_(owner),
      control_(control),
      kind_(control.Kind()),
      name_(control.Name()),
      index_(control.Index()),
      container_(control.Container()) {}

void ControlView::Release() {
    // Every owned object is unregistered by the raw pointer it was registered with, even if the
    // object no longer exists.
    for (auto& [raw, object] : owned_) Host().Unregister(raw);
}

ControlView::~ControlView() {
    // Release runs first, so the host no longer maps these objects to the control while they wait
    // for deletion.
    Release();
    for (auto& [raw, object] : owned_) {
        // A null QPointer means the object was already destroyed elsewhere.
        if (object == nullptr) continue;
        if (auto* widget = qobject_cast<QWidget*>(object.data())) widget->hide();
        if (auto* timer = qobject_cast<QTimer*>(object.data())) timer->stop();
        // Widgets are hidden and timers stopped at once, but deletion waits for the event loop, so
        // an object whose signal is being handled when the view is destroyed stays alive until its
        // handler returns.
        object->deleteLater();
    }
}

bool ControlView::Same(const Control& c) const {
    // Two controls count as the same when kind, name, index and container pointer all match the
    // values taken when this view was built.
    return c.Kind() == kind_ && c.Name() == name_ && c.Index() == index_ && c.Container() == container_;
}

QtHost& ControlView::Host() const { return owner_.Host(); }

void ControlView::Own(QObject* object) {
    // The raw pointer is kept beside a guarded pointer so Release can unregister it after the
    // object is gone. Registration lets the signal handlers find this control through the host.
    owned_.emplace_back(object, QPointer<QObject>(object));
    Host().Register(object, &control_);
}

void ControlView::Place(QWidget* widget) const {
    const QtHost& host = Host();
    // Model coordinates are converted by host.Pixels, and a negative width or height becomes 0.
    // The geometry is set only when it differs.
    const QRect r(host.Pixels(control_.Left), host.Pixels(control_.Top), std::max(0, host.Pixels(control_.Width)),
                  std::max(0, host.Pixels(control_.Height)));
    if (widget->geometry() != r) widget->setGeometry(r);
}

void ControlView::UpdateCommon(QWidget* widget) const {
    if (widget->isEnabled() != control_.Enabled) widget->setEnabled(control_.Enabled);
    // Focusable controls take focus by both tab and click; the others never take focus.
    const Qt::FocusPolicy policy = control_.Focusable() ? Qt::StrongFocus : Qt::NoFocus;
    if (widget->focusPolicy() != policy) widget->setFocusPolicy(policy);
}

void ControlView::Refresh(bool force) {
    // revision_ holds the last revision applied, so a refresh with no model change since does
    // nothing unless forced.
    if (!force && control_.Revision() == revision_) return;
    revision_ = control_.Revision();
    Update();
}

void ControlView::SyncShown() {
    QWidget* widget = Widget();
    if (widget == nullptr) return;
    const Control* container = control_.Container();
    // A control is shown when it is Visible and either has no container or its container shows it.
    // isHidden equal to shown means the widget is wrong. Example: Visible with the widget hidden
    // gives true == true, so the widget is shown.
    const bool shown = control_.Visible && (container == nullptr || container->ShowsChild(control_));
    if (widget->isHidden() == shown) widget->setVisible(shown);
}

std::unique_ptr<ControlView> MakeView(FormView& owner, Control& control, QWidget* parent) {
    // Drive lists share ComboView, and folder and file lists share ListView. The timer gets no
    // parent widget, and Form and Menu get no view.
    switch (control.Kind()) {
        case ControlKind::Label: return std::make_unique<LabelView>(owner, static_cast<Label&>(control), parent);
        case ControlKind::TextBox: return std::make_unique<TextBoxView>(owner, static_cast<TextBox&>(control), parent);
        case ControlKind::ComboBox:
        case ControlKind::DriveListBox:
            return std::make_unique<ComboView>(owner, static_cast<ListControl&>(control), parent);
        case ControlKind::ListBox:
        case ControlKind::DirListBox:
        case ControlKind::FileListBox:
            return std::make_unique<ListView>(owner, static_cast<ListControl&>(control), parent);
        case ControlKind::CheckBox: return std::make_unique<CheckView>(owner, static_cast<CheckBox&>(control), parent);
        case ControlKind::OptionButton:
            return std::make_unique<OptionView>(owner, static_cast<OptionButton&>(control), parent);
        case ControlKind::CommandButton:
            return std::make_unique<ButtonView>(owner, static_cast<CommandButton&>(control), parent);
        case ControlKind::Frame: return std::make_unique<FrameView>(owner, static_cast<Frame&>(control), parent);
        case ControlKind::Grid: return std::make_unique<GridView>(owner, static_cast<Grid&>(control), parent);
        case ControlKind::PictureBox:
            return std::make_unique<PictureView>(owner, static_cast<PictureBox&>(control), parent);
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar:
            return std::make_unique<ScrollView>(owner, static_cast<ScrollBar&>(control), parent);
        case ControlKind::SpinButton:
            return std::make_unique<SpinView>(owner, static_cast<SpinButton&>(control), parent);
        case ControlKind::TabStrip: return std::make_unique<TabView>(owner, static_cast<TabStrip&>(control), parent);
        case ControlKind::Timer: return std::make_unique<TimerView>(owner, static_cast<Timer&>(control));
        case ControlKind::Line: return std::make_unique<LineView>(owner, static_cast<LineControl&>(control), parent);
        case ControlKind::Shape: return std::make_unique<ShapeView>(owner, static_cast<Shape&>(control), parent);
        case ControlKind::Form:
        case ControlKind::Menu: return nullptr;
    }
    // Reached only for a kind value outside the cases listed above.
    return nullptr;
}

}  // namespace kv::qt
