#pragma once
// A picture box: a container control that is also a drawing surface (canvas.h). Its display list
// keeps everything drawn since the last Cls, in user coordinates; the GUI replays it onto a
// persistent image. Its drawing area is the control's Width by Height in twips; a standard scale
// follows a change of size, a user scale stays. Setting BackColor clears the drawing, as on the
// platform.

#include <memory>
#include <string>
#include <utility>

#include "platform/canvas.h"
#include "platform/control.h"

namespace kv {

class PictureBox : public Control, public Canvas {
  public:
    PictureBox(Control& container, std::string name, int index = -1);

    Property<bool> AutoRedraw{this, "AutoRedraw", false};
    Property<int> BorderStyle{this, "BorderStyle", 1};  // 0 none, 1 fixed single
    // A picture shown under the drawing (a screen capture kept for printing).
    Property<std::shared_ptr<const PictureObject>> Picture{this, "Picture", nullptr};

    const DisplayList& Drawing() const { return drawing_; }

    bool Focusable() const override { return true; }
    // Mouse positions in the user scale.
    std::pair<double, double> FromTwips(double xTwips, double yTwips) const override;

  protected:
    double DeviceWidth() const override { return Width; }
    double DeviceHeight() const override { return Height; }
    DisplayList& Target() override { return drawing_; }

  private:
    DisplayList drawing_;
};

}  // namespace kv
