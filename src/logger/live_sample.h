#pragma once
// The live link's sample callback, `OnAdvData`: each sample that the data logger's server sends on
// the advise loop is stored as text into row 1 of the animation arrays, marked as not solved for
// both ends, and releases exactly one frame of the animation that the analysis run is waiting in.
//
// A sample is `SampleCount` IEEE-754 doubles of 8 bytes each, little-endian, in the order of the
// channel-order text the client gave the server: the time, then each channel the client found, in
// this order: distance, engine speed, steering, left-front, right-front, left-rear and right-rear
// shock.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/model.h"

namespace kv {

// The acknowledgement of a stored sample (DDE_FACK); the server sends the next sample only after it.
inline constexpr std::uint32_t kDdeFack = 0x8000;
// The answer for a sample that was not stored (DDE_FNOTPROCESSED).
inline constexpr std::uint32_t kDdeNotProcessed = 0;

// Stores one sample. `sampleValues` is the client's sample buffer, sized to `SampleCount`. Each
// present channel goes, as its text (Str: 15 significant digits, a leading blank when not
// negative), into its cell of `AnimChannelData` (time into channel 0 of both ends; steering into
// channel 3, the left shocks into channel 2 and the right shocks into channel 1 of their end) and
// distance and engine speed into columns 0 and 1 of `AnimTimeData`, all in row 1, the live link's
// one row. Then channel 0 of `AnimPointData` of row 1 becomes -1001 for both ends, and `StepGo`
// and `StepOnce` become 1. Returns kDdeFack.
//
// A sample is refused, with nothing stored, `sampleValues` as it was and no frame released
// (kDdeNotProcessed), when no live animation runs (the advise loop is off, the animation is off,
// or its arrays are not the live link's single row), when it carries fewer bytes than
// `SampleCount` values, or when one of its values is not a finite number (NaN or an infinity: no
// text of a value stands for one, and the readers would take it for -1 or 1). `refusal`, when
// given, says which.
enum class SampleRefusal { None, NoLiveAnimation, Short, NotFinite };
std::uint32_t OnAdvData(Model& model, std::vector<double>& sampleValues, std::span<const std::uint8_t> data,
                        SampleRefusal* refusal = nullptr);

}  // namespace kv
