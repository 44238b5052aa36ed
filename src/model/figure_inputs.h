#pragma once
// The inputs besides the points that a result channel is worked from (the wheelbase, the CG height),
// and which of them the suspension leaves empty: the one decision by which a sweep writes a channel
// without its inputs as a NoInput cell and by which a graph or a report says why it has no figure.

#include <cstdint>
#include <string>

#include "model/analysis_values.h"
#include "model/sweep_results.h"

namespace kv {

// A set of inputs, one bit each.
enum FigureInput : std::uint8_t {
    kNoFigureInputs = 0,
    kInputCGHeight = 1,
    kInputWheelbase = 2,
};
using FigureInputs = std::uint8_t;

// The inputs channel `channel` is worked from: the anti-dive and anti-squat from the CG height and
// the wheelbase, the Ackermann error from the wheelbase; none for the others.
constexpr FigureInputs ChannelInputs(int channel) {
    if (channel == kChannelAntiDive || channel == kChannelAntiSquat) return kInputCGHeight | kInputWheelbase;
    if (channel == kChannelAckermannError) return kInputWheelbase;
    return kNoFigureInputs;
}

// Those of `needed` that `v` leaves empty (HasWheelbase, HasCGHeight).
inline FigureInputs EmptyInputs(const AnalysisValues& v, FigureInputs needed) {
    FigureInputs empty = kNoFigureInputs;
    if ((needed & kInputCGHeight) != 0 && !HasCGHeight(v)) empty |= kInputCGHeight;
    if ((needed & kInputWheelbase) != 0 && !HasWheelbase(v)) empty |= kInputWheelbase;
    return empty;
}

// The inputs named as the Vehicle Specs window captions their boxes: "Height of C.G.",
// "Wheelbase", "Height of C.G. and Wheelbase"; empty for none.
inline std::string FigureInputNames(FigureInputs inputs) {
    std::string names;
    if ((inputs & kInputCGHeight) != 0) names = "Height of C.G.";
    if ((inputs & kInputWheelbase) != 0) names += (names.empty() ? "" : " and ") + std::string("Wheelbase");
    return names;
}

// Why a figure worked from `needed` has none where `empty` of them are empty: "it is worked from the
// Height of C.G. and Wheelbase, and the Vehicle Specs leave the Wheelbase empty".
inline std::string EmptyInputsText(FigureInputs needed, FigureInputs empty) {
    return "it is worked from the " + FigureInputNames(needed) + ", and the Vehicle Specs leave the " +
           FigureInputNames(empty) + " empty";
}

}  // namespace kv
