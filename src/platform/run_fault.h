#pragma once
// A run-time fault of the program's own arithmetic or data access: the error number and text that
// a message box shows ("Err = ..."). Procedures that trap their errors catch it, leave the failing
// statement's target as it was, and go on as their own rule says.

#include <stdexcept>
#include <string>
#include <utility>

namespace kv {

// The error numbers the program reports.
enum class FaultCode : int {
    InvalidCall = 5,          // "Invalid procedure call or argument" (square root of a negative, ...)
    Overflow = 6,             // "Overflow"
    SubscriptOutOfRange = 9,  // "Subscript out of range"
    DivisionByZero = 11,      // "Division by zero"
    TypeMismatch = 13,        // "Type mismatch"
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    InputPastEndOfFile = 62,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

class RunFault : public std::runtime_error {
  public:
    explicit RunFault(FaultCode code);
    RunFault(FaultCode code, const std::string& text);
    FaultCode code() const noexcept { return code_; }
    int number() const noexcept { return static_cast<int>(code_); }

  private:
    FaultCode code_;
};

// The standard text of an error number.
const char* FaultText(FaultCode code);

// ---- The trap for a failing statement
// The program's rule inside a procedure that traps its errors: a statement that raises a RunFault is
// abandoned where it failed and the next statement runs. A statement that assigns a computed value
// faults while computing it, so its target keeps what it held; a statement of several assignments
// keeps those it made before the fault. Only RunFault is trapped: any other exception (a run's own
// end, a logic error) passes through untouched. Traps nest: the innermost one takes the fault.
//
// Owners that do something with every fault they trap (set a run's error flag, keep the text for a
// message) bind their handler once in a small helper of their own that calls `SkipOnFault`. A
// procedure that gives up on a fault (reports its text and returns) catches RunFault itself.

// Runs `statement`; a RunFault it raises is passed over. True when the statement ran through.
template <class Statement>
bool SkipOnFault(Statement&& statement) {
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const RunFault&) {
        return false;
    }
}

// Runs `statement`; a RunFault it raises is handed to `onFault(const RunFault&)` and goes no further.
// True when the statement ran through. A fault raised by the handler itself is not trapped here.
template <class Statement, class Handler>
bool SkipOnFault(Statement&& statement, Handler&& onFault) {
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const RunFault& fault) {
        std::forward<Handler>(onFault)(fault);
        return false;
    }
}

// The value of `expression`, or `fallback` when working it out raises a RunFault (so a test that
// faults counts as false when the fallback is false).
template <class Expression, class T>
T ValueOrOnFault(Expression&& expression, T fallback) {
    try {
        return std::forward<Expression>(expression)();
    } catch (const RunFault&) {
        return fallback;
    }
}

}  // namespace kv
