#pragma once
class QApplication;

namespace kv::qt {

// Shows the program's windows and runs the event loop until the program ends.
int RunProgram(QApplication& app);

}  // namespace kv::qt
