#pragma once
// Controls that take the Tab key themselves: for them a Tab without Shift reaches their KeyDown
// (as any other key does) instead of moving the focus to the next control. A cell editor that
// moves on to the next cell on Tab is one.

namespace kv {

class Control;

void SetTakesTab(const Control& control, bool takes);
bool TakesTab(const Control& control);

}  // namespace kv
