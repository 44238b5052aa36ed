#pragma once
// The failure rule of the main window's set-up: within one activation the first failure is shown
// ("Possible Error reading Configuration File." with the error number and the step), later ones
// are silent, except that a settings or preferences file set aside is always said. A settings or
// preferences file that cannot be used is said by its "Error #" box alone, which names the file, the
// cause and where the old one is kept; while the clean-exit marker is probed a failure only records
// that the last run did not end normally.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/item_schema.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

class ConfigReadErrors {
  public:
    // `ReadErrorState` values.
    static constexpr std::int16_t kNoneReported = 0;
    static constexpr std::int16_t kReported = 1;
    static constexpr std::int16_t kProbingMarker = -99;
    static constexpr std::int16_t kMarkerMissing = -98;

    explicit ConfigReadErrors(Host& host) : host_(host) {}

    // 0 no failure reported yet, 1 one was reported, -99 the marker is being probed, -98 the probe
    // failed.
    std::int16_t ReadErrorState = kNoneReported;

    // Applies the rule to one failure at `step` (the step of the set-up, shown after "ERL = ").
    void Report(int number, std::string_view description, int step);
    void Report(const RunFault& fault, int step);
    // A sink for the file readers that reports at `step`.
    ReadFaultSink SinkForStep(int step) {
        return [this, step](const RunFault& fault) { Report(fault, step); };
    }

  private:
    // The "Error #" box: the number and the description.
    void ShowError(int number, std::string_view description);

    Host& host_;
};

}  // namespace kv
