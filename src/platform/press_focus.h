#pragma once
// Where the focus goes when a control that takes none is pressed.

namespace kv {

class Control;

// A press on a control that takes no focus (a label, a spin button's arrow): as the window system
// does, the focus goes to the nearest container that takes it, unless the focus is within that
// container already. The box it leaves is checked first.
void FocusForPress(Control& pressed);

}  // namespace kv
