#pragma once
// How a call of the analysis ended, for the callers that act on it (the calculation menu's tools,
// the optimiser, a sweep): one value in place of `SolveStatus`, `RunErrorFlag`, the binding list and
// the iteration warning read apart. The run itself still leaves all of those where they were.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/links_of_no_length.h"

namespace kv {

enum class RunEnding {
    Completed,  // the run went to its end: its display, its batch results or its job's outputs
    ErrorExit,  // the error exit (`SolveStatus` -33): a fault, or a binding in a batch run
    Deferred,   // another run was under way: the request waits and runs after it, unreported
};

// One binding the run recorded: the link that had to stretch to stay connected.
struct RunBinding {
    std::int16_t side = 0;         // 1 right, 2 left; 0 for the whole linkage (status 99)
    std::int16_t solveStatus = 0;  // the location that failed, as `SolveStatus` named it
    std::string location;          // "Upper Control Arm", "Steering Tie Rod", "Linkage", ...
    bool duringGains = false;      // recorded while an interactive run computed its gains

    bool operator==(const RunBinding&) const = default;
};

struct RunSummary {
    RunEnding ending = RunEnding::Completed;
    // `SolveStatus` as the run left it: 0 solved, a location number, 99 or -33.
    std::int16_t solveStatus = 0;
    // The bindings of the end the run finished on, in the order recorded (a steering binding while a
    // steering cell is blank is not one). The reference end solved first does not report its own.
    std::vector<RunBinding> bindings;
    // The tolerance and attempt limit a solve of that end could not meet (".01% in 25"); empty
    // when every solve converged.
    std::string iterationError;
    // The first run-time fault that the run's error rule trapped (0 and empty when none did).
    int faultNumber = 0;
    std::string faultText;
    // The links of the end the run finished on that have no length (links_of_no_length.h), in the
    // order LinksOfNoLength gives them. An independent end with one that was entered and places the
    // end is not solved: the run ends through its error exit.
    std::vector<LinkOfNoLength> noLength;
    // One line saying what ended the run or spoils its results: the first entered link of no length
    // that places the end (PlacingLinks: "No Length: Right Upper Control Arm"), else the first fault
    // ("Division by zero"), else the first binding ("Binding: Left Upper Control Arm"), else the
    // iteration warning ("Error over .01% in 25 attempts occurred."); for a deferred request "Waiting
    // for the run under way". Empty for a clean run.
    std::string message;

    // Completed without an entered link of no length that places the end, a binding, a fault or an
    // iteration warning.
    bool Clean() const {
        return ending == RunEnding::Completed && PlacingLinks(noLength).empty() && bindings.empty() &&
               iterationError.empty() && faultNumber == 0;
    }
};

}  // namespace kv
