#include "forms/refused_entry.h"

#include <cstdint>

#include "model/session.h"
#include "platform/control.h"
#include "platform/run_fault.h"

namespace kv {

bool ReturnFocusToRefusedBox(Session& session, Control& box) {
    if (box.HasFocus()) return true;
    if (!box.CanFocusNow()) return false;
    // Cleared however the hand-back ends.
    struct HandBack {
        std::int16_t& flag;
        ~HandBack() { flag = 0; }
    } handBack{session.SuppressRangeCheck};
    handBack.flag = -1;
    SkipOnFault([&] { box.SetFocus(); });
    return box.HasFocus();
}

}  // namespace kv
