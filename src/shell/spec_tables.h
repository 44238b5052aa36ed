#pragma once
// The spec tables and shared texts that the main window sets up when it loads: where each spec
// section starts, the kind and unit kind of every spec number, three message texts and the first
// two grid headings.

#include "model/model.h"

namespace kv {

// Writes, in this order: the section starts with the specs kinds and unit kinds, then
// `MsgBeginnerNoSave`, `MsgPrintComment`, `MsgNewSuspension` and `GridHeadings` 0 ("Location")
// and 1 ("Type"). Reads nothing; safe to call again (the values are constants of the program).
void InitSpecTables(Model& m);

}  // namespace kv
