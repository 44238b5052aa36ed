#pragma once
// The optimiser's search, `FindOptimum`: an exhaustive search over a grid of trial moves of one
// group of pick-up points of the current end (or of shim changes on one side's upper arm), each
// trial judged by running the analysis over a grid of roll and dive steps and scored by the
// chosen criterion; the best trial is offered to the person, who may apply it or keep the
// suspension as it was.
//
// Inputs are the optimiser tool's rows of the calculation menu (see optimiser_tool.cpp), read once
// when the search starts. The search runs on the user-interface thread and lets pending events run
// after every trial; while it runs only the menu's Cancel button (and its Esc key and close box,
// which do the same) is live: it asks the search to stop, and the search asks before it stops.
// Every other window, command and input of the program takes no input until the search ends.
//
// Contract:
// - On return `OptimizeState` is 0 when a trial was applied to the point table (the menu then
//   closes) and -5 when nothing was applied (the menu stays open with its choices as they were).
// - On every way out but an accepted trial the point table's rows are as they were before the
//   search, also when the analysis raised a fault or the person stopped the search.
// - A trial whose linkage binds at any motion step (or whose shim change fails) is never offered.
//   When no trial could be compared with the suspension as it is (each one bound at some step, or
//   had no figure there), the search says so (`OptimumNoneComparedText`), never that it found no
//   better condition.
// - The suspension as it was is scored by the same rule as the trial it is compared with: where it
//   has no figure at a motion step (its linkage binds there), both are scored over the steps they
//   both have, and the offer says so; with too few such steps left the offer has no percentage.
// - Trials run in a fixed order (X, then Y, then Z from the largest value down); of trials with the
//   same score the first one tried stays the best.
// - Each axis runs in whole increments from 0 out to the limits typed for its two ways; a limit that
//   is not a whole number of increments is tried as it stands (the last step cut short), so no trial
//   offered or applied moves further than a limit.

#include <cstdint>
#include <string>

namespace kv {

class CalcMenu;

void FindOptimum(CalcMenu& menu);

// A motion range of the optimiser's lists: "No ..." for none, else "a to b" (text may follow b).
// The steps run by whole units from `from` towards `to`, both included.
struct OptimumRange {
    double from = 0;
    double to = 0;
};
// The roll range runs from a down to minus the number after "to"; the dive range from c to d.
OptimumRange ReadRollRange(const std::string& item);
OptimumRange ReadDiveRange(const std::string& item);

// The messages of the search, as the person sees them.
inline constexpr const char* kOptimumTooMany =
    "You have requested too many combinations.  Choose a larger 'Increment' and try again.";
inline constexpr const char* kOptimumNoneBetter = "The program found NO condition better than what you have.";
// No trial of the `tried` could be compared with the suspension as it is, as each had a motion
// step without a figure; `bound` of them bound at a step. Says that every trial bound when all did.
std::string OptimumNoneComparedText(std::int64_t tried, std::int64_t bound);
inline constexpr const char* kOptimumStopQuestion = "Do you want to stop 'Finding Optimum'?";
inline constexpr const char* kOptimumStopTitle = "Stop 'Finding Optimum'?";
inline constexpr const char* kOptimumUseTitle = "Use New Settings?";

}  // namespace kv
