/*
 * A picture box starts at 1215 by 1215 twips with a cleared drawing. It intercepts Width, Height
 * and BackColor so that the canvas mapping and its display list follow each change.
 */
#include "platform/picture_box.h"

namespace kv {

PictureBox::PictureBox(Control& container, std::string name, int index)
    : Control(&container, ControlKind::PictureBox, std::move(name), index), Canvas(this, kButtonFace, FontSpec{}) {
    Width.Store(1215);
    Height.Store(1215);
    drawing_.Clear(BackColor);
    DeviceResized();
    // Only a real change of size rescales, because Store returns false for an equal value.
    Width.Intercept([this](double v) {
        if (Width.Store(v)) DeviceResized();
    });
    Height.Intercept([this](double v) {
        if (Height.Store(v)) DeviceResized();
    });
    // A BackColor assignment clears the drawing even when the colour is unchanged, and Touch
    // records the cleared content for the renderer.
    BackColor.Intercept([this](Color v) {
        BackColor.Store(v);
        drawing_.Clear(v);
        Touch();
    });
}

std::pair<double, double> PictureBox::FromTwips(double xTwips, double yTwips) const {
    const ScaleMapping m = Mapping();
    return {m.XFromTwips(xTwips), m.YFromTwips(yTwips)};
}

}  // namespace kv
