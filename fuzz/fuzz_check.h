// A fuzz target's assertion: a failed one names its line before it aborts, so a run's log says
// which property the input broke.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace kv_fuzz {

inline void Check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (ok) return;
    std::fprintf(stderr, "check failed at %s:%d\n", file, line);
    std::abort();
}

}  // namespace kv_fuzz
