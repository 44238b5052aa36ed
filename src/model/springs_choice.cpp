/*
 * Reads one end's suspension-type and springs texts out of the flat SpecText block. HoldEndSprings
 * rewrites a springs choice that the end's type cannot hold.
 */
#include "model/springs_choice.h"

#include <string>

#include "platform/conv.h"

namespace kv {

namespace {

// Each end owns kEndBlockSize texts starting at kEndBlockStart, and item picks one text within
// that end's block.
std::string& EndSpec(Specs& specs, int end, int item) {
    return specs.SpecText[kEndBlockStart + kEndBlockSize * end + item];
}
const std::string& EndSpec(const Specs& specs, int end, int item) {
    return specs.SpecText[kEndBlockStart + kEndBlockSize * end + item];
}

}  // namespace

int EndSuspensionType(const Specs& specs, int end) {
    const double type = Val(EndSpec(specs, end, kSpecSuspType));
    // A type outside 0 to kTypeIndependentRear gives -1, and LastSpringsItem treats that as no
    // type and offers every item.
    return type >= 0 && type <= kTypeIndependentRear ? CInt(type) : -1;
}

double EndSpringsSpec(const Specs& specs, int end) { return Val(EndSpec(specs, end, kSpecSprings)); }

std::optional<double> HoldEndSprings(Specs& specs, int end) {
    const double springs = EndSpringsSpec(specs, end);
    if (HoldsSprings(EndSuspensionType(specs, end), springs)) return std::nullopt;
    EndSpec(specs, end, kSpecSprings) = std::to_string(kSpringsCoilAndShock);
    return springs;
}

}  // namespace kv
