#pragma once
// Checked arithmetic for the analysis: every operation that could leave the real numbers raises a
// RunFault instead of producing an infinity or a NaN, so that a failing statement can leave its
// target as it was and no such value ever reaches a result or the screen.

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/run_fault.h"

namespace kv {

// A finite result, or Overflow (an infinity) / InvalidCall (a NaN).
inline double Checked(double v) {
    if (std::isfinite(v)) return v;
    throw RunFault(std::isnan(v) ? FaultCode::InvalidCall : FaultCode::Overflow);
}

// a / b: Division by zero for b = 0 (Overflow for 0 / 0, as the platform reports it).
inline double Div(double a, double b) {
    if (b == 0.0) throw RunFault(a == 0.0 ? FaultCode::Overflow : FaultCode::DivisionByZero);
    return Checked(Checked(a) / b);
}

// Square root; a negative argument is an invalid call.
inline double Sqr(double x) {
    if (!(x >= 0.0)) throw RunFault(FaultCode::InvalidCall);
    return Checked(std::sqrt(x));
}

inline double Atn(double x) { return std::atan(Checked(x)); }
inline double Sin(double x) { return std::sin(Checked(x)); }
inline double Cos(double x) { return std::cos(Checked(x)); }
inline double Tan(double x) { return Checked(std::tan(Checked(x))); }
inline double Exp(double x) { return Checked(std::exp(Checked(x))); }
inline double Log(double x) {
    if (!(x > 0.0)) throw RunFault(FaultCode::InvalidCall);
    return std::log(x);
}
inline double Abs(double x) { return std::fabs(x); }

// The index of a fixed-bounds array; Subscript out of range when outside [lower, upper].
inline std::size_t Index(long long i, long long lower, long long upper) {
    if (i < lower || i > upper) throw RunFault(FaultCode::SubscriptOutOfRange);
    return static_cast<std::size_t>(i - lower);
}

}  // namespace kv
