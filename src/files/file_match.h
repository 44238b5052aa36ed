#pragma once
// Whether the suspension on screen is the one its file holds.

namespace kv {

struct Model;

// True when the file that `CurrentFilePath` names reads as the suspension in `model`: the file is
// read quietly (no message, nothing of `model` touched) into a copy of it, as an open from the
// library reads it (imported, converted to the units preferred), and the specs (all but the
// analysis' summary texts, specs 0 to 3), the point table as filed, the three comment blocks and
// the head and engine paths are compared. A file that is missing or cannot be used does not match.
bool SuspensionMatchesItsFile(const Model& model);

}  // namespace kv
