#pragma once
// The codes a caller hands the analysis run (`CalculateSuspension`): the run mode and the
// calculation job. Stored in the caller's Integer variables under these names.

#include <cstdint>

namespace kv {

// `runMode`: an interactive run of the shown end, or a batch run (a sweep point, an optimiser
// candidate, a calculation-menu job) whose first call loads the end's specs and whose later calls of
// the same batch reuse them. A batch run is any mode above kRunInteractive.
inline constexpr std::int16_t kRunInteractive = 0;
inline constexpr std::int16_t kRunBatchFirst = 1;
inline constexpr std::int16_t kRunBatchNext = 2;

// `calcJob`: none, or the preview and the apply of a calculation-menu change: a shim, upper-arm or
// strut change (1, 2), or a ride-height change (3, 4).
inline constexpr std::int16_t kJobNone = 0;
inline constexpr std::int16_t kJobPreviewChange = 1;
inline constexpr std::int16_t kJobApplyChange = 2;
inline constexpr std::int16_t kJobPreviewRideHeight = 3;
inline constexpr std::int16_t kJobApplyRideHeight = 4;

}  // namespace kv
