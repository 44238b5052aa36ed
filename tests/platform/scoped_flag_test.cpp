// The flag of work under way: set inside its scope, clear after it however the scope is left.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/run_fault.h"
#include "platform/scoped_flag.h"

namespace kv {
namespace {

TEST(ScopedFlag, IsSetInsideItsScopeAndClearAfterAReturnOrAnException) {
    bool busy = false;
    bool seen = false;
    auto work = [&](int how) {
        const ScopedFlag guard(busy);
        seen = busy;
        if (how == 1) throw RunFault(FaultCode::Overflow);
        if (how == 2) throw std::runtime_error("x");
    };
    for (int how : {0, 1, 2}) {
        SCOPED_TRACE(how);
        seen = false;
        if (how == 0) {
            work(how);
        } else {
            EXPECT_ANY_THROW(work(how));
        }
        EXPECT_TRUE(seen);
        EXPECT_FALSE(busy);
    }
}

}  // namespace
}  // namespace kv
