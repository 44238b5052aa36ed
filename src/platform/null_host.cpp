/*
 * Supplies the headless host's answers: a message box resolves to its default button, the clock
 * reads the local system time, and screen and form captures are empty pictures.
 */
#include "platform/null_host.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/display_list.h"

namespace kv {

MsgAnswer DefaultAnswer(const MsgBoxRequest& request) {
    const std::vector<MsgAnswer> buttons = ButtonsOf(request.buttons);
    // The default button number is 1-based and clamped into the box's buttons, so 0 picks the
    // first and a number past the end picks the last; e.g. default 5 on a box of three buttons
    // answers the third.
    const int i = std::clamp(request.defaultButton, 1, static_cast<int>(buttons.size()));
    return buttons[static_cast<std::size_t>(i - 1)];
}

double SystemSecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The sub-second part is the gap between the exact time and the whole-second time_t, clamped
    // below 1 so that 23:59:59 plus a fraction stays under 86400.
    const double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + std::clamp(fraction, 0.0, 0.999);
}

DateTime SystemNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, hence the offsets.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

MsgAnswer NullHost::AskMessage(const MsgBoxRequest& request) { return DefaultAnswer(request); }
double NullHost::SecondsSinceMidnight() { return SystemSecondsSinceMidnight(); }
DateTime NullHost::Now() { return SystemNow(); }

std::shared_ptr<const PictureObject> NullHost::CaptureScreen() { return std::make_shared<PictureObject>(); }
std::shared_ptr<const PictureObject> NullHost::CaptureForm(const Form&) { return std::make_shared<PictureObject>(); }

}  // namespace kv
