#include "platform/run_fault.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/checked.h"

namespace kv {
namespace {

// A statement of two assignments whose second faults: the first stays, the second's target keeps
// its value, and the statement after the trap runs.
TEST(SkipOnFault, AbandonsTheStatementWhereItFailedAndGoesOn) {
    double first = 0;
    double second = 7;
    bool nextRan = false;
    const bool ran = SkipOnFault([&] {
        first = 1;
        second = Div(1, 0);
    });
    nextRan = true;
    EXPECT_FALSE(ran);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 7);
    EXPECT_TRUE(nextRan);
    EXPECT_TRUE(SkipOnFault([&] { second = Div(1, 4); }));
    EXPECT_EQ(second, 0.25);
}

TEST(SkipOnFault, HandsTheFaultToTheHandlerOnlyWhenOneIsRaised) {
    int calls = 0;
    int number = 0;
    const auto note = [&](const RunFault& fault) {
        ++calls;
        number = fault.number();
    };
    EXPECT_TRUE(SkipOnFault([] {}, note));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(SkipOnFault([] { Div(1, 0); }, note));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(number, 11);
}

// Only RunFault is trapped: anything else (a run's own end, a logic error) goes to the caller, and
// so does a fault the handler raises. An inner trap takes the fault before an outer one.
TEST(SkipOnFault, LetsOtherExceptionsAndHandlerFaultsThrough) {
    struct OwnEnd {};
    EXPECT_THROW(SkipOnFault([] { throw OwnEnd{}; }), OwnEnd);
    EXPECT_THROW(SkipOnFault([] { throw std::logic_error("x"); }, [](const RunFault&) {}), std::logic_error);
    EXPECT_THROW(SkipOnFault([] { throw RunFault(FaultCode::Overflow); },
                             [](const RunFault&) { throw RunFault(FaultCode::TypeMismatch); }),
                 RunFault);
    int outer = 0;
    EXPECT_TRUE(SkipOnFault([] { SkipOnFault([] { throw RunFault(FaultCode::Overflow); }); },
                            [&](const RunFault&) { ++outer; }));
    EXPECT_EQ(outer, 0);
}

TEST(ValueOrOnFault, GivesTheValueOrTheFallback) {
    EXPECT_TRUE(ValueOrOnFault([] { return Div(1, 4) < 1; }, false));
    EXPECT_FALSE(ValueOrOnFault([] { return Div(1, 0) < 1; }, false));  // a test that faults is not met
    EXPECT_EQ(ValueOrOnFault([]() -> std::string { throw RunFault(FaultCode::SubscriptOutOfRange); }, std::string("-")),
              "-");
    EXPECT_THROW(ValueOrOnFault([]() -> int { throw std::runtime_error("x"); }, 0), std::runtime_error);
}

}  // namespace
}  // namespace kv
