#pragma once
// A run-time fault of the program's own arithmetic or data access: the error number and text that
// a message box shows ("Err = ..."). Procedures that trap their errors catch it, leave the failing
// statement's target as it was, and go on as their own rule says.

#include <stdexcept>
#include <string>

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

}  // namespace kv
