#pragma once
// The splash window: shown while the program starts, it closes itself after 3 seconds (1 second on
// a start by the data logger) and hands the program over to the main window, which stays disabled
// until then.

#include <functional>

#include "model/model.h"
#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/picture_box.h"
#include "platform/timer.h"

namespace kv {

inline constexpr int kSplashMilliseconds = 3000;
inline constexpr int kSplashMillisecondsLoggerStart = 1000;

// The program's picture: a front view of a double A-arm corner (arms, upright, wheel, coil-over,
// chassis and the construction of its roll centre), drawn in a user scale over the whole of `p`
// so that it fills the frame at any size.
void DrawSplashPicture(PictureBox& p);

class SplashForm : public Form {
  public:
    // `frmMain` is the main window the splash hands over to.
    SplashForm(Host& host, Model& model, Form& frmMain);

    PictureBox imgSplash{*this, "imgSplash"};  // the program's picture, in the middle
    Label Label2{*this, "Label2"};             // the maker line, along the top
    Label Label1{*this, "Label1"};             // the product line, along the bottom
    Timer Timer1{*this, "Timer1"};             // the close timer

    // Runs once the splash window has closed and enabled the main window: the program's set-up
    // that waits for the main window's first real showing.
    std::function<void()> OnHandedOver;

  private:
    void Form_Load();
    void Timer1_Timer();
    void Form_Unload(int& cancel);

    Model& model_;
    Form& frmMain_;
};

}  // namespace kv
