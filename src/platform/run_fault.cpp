/*
 * Maps each FaultCode to its standard message and builds RunFault from it: the one-argument
 * constructor takes that message as its what() text, and the two-argument one takes the caller's
 * text while number() still gives the code.
 */
#include "platform/run_fault.h"

namespace kv {

const char* FaultText(FaultCode code) {
    switch (code) {
        case FaultCode::InvalidCall: return "Invalid procedure call or argument";
        case FaultCode::Overflow: return "Overflow";
        case FaultCode::SubscriptOutOfRange: return "Subscript out of range";
        case FaultCode::DivisionByZero: return "Division by zero";
        case FaultCode::TypeMismatch: return "Type mismatch";
        case FaultCode::BadFileNameOrNumber: return "Bad file name or number";
        case FaultCode::FileNotFound: return "File not found";
        case FaultCode::InputPastEndOfFile: return "Input past end of file";
        case FaultCode::PathFileAccessError: return "Path/File access error";
        case FaultCode::PathNotFound: return "Path not found";
    }
    // A value outside the listed enumerators (an int cast to FaultCode) matches no case and gets
    // this generic text.
    return "Application-defined or object-defined error";
}

RunFault::RunFault(FaultCode code) : std::runtime_error(FaultText(code)), code_(code) {}
// Used where a fault needs its cause added to the standard text, as the file faults do.
RunFault::RunFault(FaultCode code, const std::string& text) : std::runtime_error(text), code_(code) {}

}  // namespace kv
