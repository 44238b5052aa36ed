#pragma once
// Labels, text boxes, check and option buttons, command buttons, frames, and the line and shape
// figures.

#include <functional>
#include <string>

#include "platform/control.h"

namespace kv {

// Alignment values of captions and text.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignCenter = 2;

// A caption; with a border it serves also as the program's captioned 3-D panels.
class Label : public Control, public Appearance {
  public:
    Label(Control& container, std::string name, int index = -1);

    Property<std::string> Caption{this, "Caption", ""};
    Property<int> Alignment{this, "Alignment", kAlignLeft};
    Property<bool> AutoSize{this, "AutoSize", false};
    Property<bool> WordWrap{this, "WordWrap", false};
    Property<int> BorderStyle{this, "BorderStyle", 0};  // 0 none, 1 fixed single
    Property<int> BackStyle{this, "BackStyle", 1};      // 0 transparent, 1 opaque
    // A 3-D panel: a window of its own, so that it lies above the frames and other windowed
    // controls of its container (a plain label lies beneath them).
    Property<bool> Panel{this, "Panel", false};
};

class TextBox : public Control, public Appearance {
  public:
    TextBox(Control& container, std::string name, int index = -1);

    // Setting the text raises Change when it differs; the selection is kept within the text.
    Property<std::string> Text{this, "Text", ""};
    Property<bool> MultiLine{this, "MultiLine", false};
    Property<int> ScrollBars{this, "ScrollBars", 0};  // 0 none, 1 horizontal, 2 vertical, 3 both
    Property<int> MaxLength{this, "MaxLength", 0};    // 0: no limit (applies to typing)
    Property<bool> Locked{this, "Locked", false};
    Property<int> Alignment{this, "Alignment", kAlignLeft};
    Property<std::string> PasswordChar{this, "PasswordChar", ""};
    // The selection: setting SelStart clears SelLength; both are kept within the text.
    Property<int> SelStart{this, "SelStart", 0};
    Property<int> SelLength{this, "SelLength", 0};
    // What is wrong with the entry in the box, said beside the box (never in a window that would
    // take the keys typed for the next box): set by the check of a box left for another, and
    // cleared with any change of the text. Empty: nothing is said.
    Property<std::string> Refusal{this, "Refusal", ""};

    std::string SelText() const;
    // Replaces the selection (raises Change); the caret goes after the new text.
    void SetSelText(const std::string& text);

    std::function<void()> OnChange;

    // The person edited the text (typing, pasting, deleting): the new text, cut to MaxLength, and
    // the caret position; raises Change.
    void UserEdit(const std::string& text, int caret = -1);

    bool Focusable() const override { return true; }
    bool WantsReturn() const override { return MultiLine; }
};

// Value: 0 unchecked, 1 checked, 2 grayed. A change of Value, by code or by a click, raises Click.
class CheckBox : public Control, public Appearance {
  public:
    CheckBox(Control& container, std::string name, int index = -1);

    Property<std::string> Caption{this, "Caption", ""};
    Property<int> Value{this, "Value", 0};
    Property<int> Alignment{this, "Alignment", kAlignLeft};

    // Takes the focus and toggles the value (a grayed box becomes unchecked).
    void UserClick() override;
    bool Focusable() const override { return true; }
};

// Setting Value to true clears the other option buttons of the same container and raises Click
// (also when it was already set); setting it to false raises nothing.
class OptionButton : public Control, public Appearance {
  public:
    OptionButton(Control& container, std::string name, int index = -1);

    Property<std::string> Caption{this, "Caption", ""};
    Property<bool> Value{this, "Value", false};
    Property<int> Alignment{this, "Alignment", kAlignLeft};

    void UserClick() override;
    bool Focusable() const override { return true; }
};

// Default: Enter anywhere on the form presses it; Cancel: Esc presses it. Only one button of a
// form is the default (or the cancel) button: setting one clears the others.
class CommandButton : public Control, public Appearance {
  public:
    CommandButton(Control& container, std::string name, int index = -1);

    Property<std::string> Caption{this, "Caption", ""};
    Property<bool> Default{this, "Default", false};
    Property<bool> Cancel{this, "Cancel", false};

    // Takes the focus (its LostFocus runs first on the control that had it), then Click.
    void UserClick() override;
    bool Focusable() const override { return true; }
};

// A captioned box around other controls (also the program's 3-D frames and panels).
class Frame : public Control, public Appearance {
  public:
    Frame(Control& container, std::string name, int index = -1);

    Property<std::string> Caption{this, "Caption", ""};
    Property<int> BorderStyle{this, "BorderStyle", 1};  // 0 none, 1 fixed single
};

// A straight line figure, from (X1, Y1) to (X2, Y2) in twips of its container (the inherited
// geometry properties are not used).
class LineControl : public Control {
  public:
    LineControl(Control& container, std::string name, int index = -1);

    Property<double> X1{this, "X1", 0.0};
    Property<double> Y1{this, "Y1", 0.0};
    Property<double> X2{this, "X2", 0.0};
    Property<double> Y2{this, "Y2", 0.0};
    Property<Color> BorderColor{this, "BorderColor", kBlack};
    Property<int> BorderWidth{this, "BorderWidth", 1};  // pixels
    Property<int> BorderStyle{this, "BorderStyle", 1};  // 0 transparent, 1 solid, 2 dash, 3 dot
};

// Shape values.
inline constexpr int kShapeRectangle = 0;
inline constexpr int kShapeSquare = 1;
inline constexpr int kShapeOval = 2;
inline constexpr int kShapeCircle = 3;

// A rectangle or oval figure at the control's geometry.
class Shape : public Control {
  public:
    Shape(Control& container, std::string name, int index = -1);

    Property<int> ShapeKind{this, "Shape", kShapeRectangle};
    Property<Color> BorderColor{this, "BorderColor", kBlack};
    Property<int> BorderWidth{this, "BorderWidth", 1};
    Property<int> BorderStyle{this, "BorderStyle", 1};
    Property<Color> FillColor{this, "FillColor", kBlack};
    Property<int> FillStyle{this, "FillStyle", 1};  // 0 solid, 1 transparent
    Property<Color> BackColor{this, "BackColor", kWhite};
    Property<int> BackStyle{this, "BackStyle", 0};  // 0 transparent, 1 opaque
};

}  // namespace kv
