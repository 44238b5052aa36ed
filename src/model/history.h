#pragma once
// The history log of recent suspensions: 17 parallel arrays of slots 0 to 100. Slot 0 mirrors the
// suspension open now, slot 1 is the last suspension added for comparison, older entries follow.
// A slot is empty when its `HistoryFilePath` is empty (all texts empty, both marks 0).

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/bounded_array.h"

namespace kv {

inline constexpr int kHistorySlots = 101;       // slots 0 to 100
inline constexpr int kHistorySlotsFiled = 100;  // slots 0 to 99 are kept in the settings file

struct History {
    template <class T>
    using Slots = BoundedArray<T, 0, kHistorySlots - 1>;

    // In the order in which the settings file keeps a slot's 17 values.
    Slots<std::string> HistoryColumn0;  // engine-file path
    Slots<std::string> HistoryColumn1;
    Slots<std::string> HistoryColumn2;
    Slots<std::string> HistoryColumn3;
    Slots<std::string> HistoryColumn4;
    Slots<std::string> HistoryColumn5;
    Slots<std::string> HistoryColumn7;
    Slots<std::string> HistoryColumn6;
    Slots<std::string> HistoryFilePath;
    Slots<std::int16_t> HistorySaveMark;   // 1: kept by Clear History
    Slots<std::int16_t> HistoryGraphPick;  // 1: graphed
    Slots<std::string> HistoryGraphTitle;  // group name on graphs
    Slots<std::string> HistoryColumn8;
    Slots<std::string> HistoryColumn9;
    Slots<std::string> HistoryColumn10;
    Slots<std::string> HistoryColumn11;
    Slots<std::string> HistoryColumn12;

    // Slots in use, 0 to `HistoryRows` - 1: 25 + 25 x preference 2 (see RowsForPreference).
    std::int16_t HistoryRows = 25;
    // 1 when the suspension now open was opened to be added to the graph as the last suspension.
    std::int16_t GraphLastSuspension = 0;
    // Number of suspensions kept in the log, from preference 3.
    std::int16_t HistoryLogSize = 0;
    // Pressure to which the history window's CFM columns are corrected, from preference 3.
    double CfmCorrectionPressure = 0.0;
    // How the history window was opened.
    std::int16_t HistoryWindowState = 0;
    std::int16_t HistoryFromGraph = 0;
    // 1 once the history window has said that the current suspension is always graphed.
    std::int16_t CurrentGraphNoticeShown = 0;
    // The column of the history window's last click (column 0 for a press on the path column).
    std::int16_t PickedGridCol = 0;

    // The number of slots in use for preference 2's list index: 25 + 25 x index, but never more
    // than the record's 101 slots (larger indexes would walk past the end of the record).
    static std::int16_t RowsForPreference(std::int16_t index) {
        return static_cast<std::int16_t>(std::min(25 + 25 * static_cast<int>(index), kHistorySlots));
    }

    // The number of suspensions kept in the log for preference 3's list index, the number the list
    // shows: 10, 15, 20, 25, 28, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100 for 0 to 14, never more than
    // the slots the settings file keeps nor less than 0.
    static std::int16_t LogSizeForPreference(std::int16_t index) {
        const int p = index;
        int size;
        if (p <= 3) {
            size = 5 * p + 10;
        } else if (p == 4) {
            size = 28;
        } else if (p <= 9) {
            size = 5 * p + 5;
        } else {
            size = 10 * p - 40;
        }
        return static_cast<std::int16_t>(std::clamp(size, 0, kHistorySlotsFiled));
    }

    // Slot `to` takes all 17 values of slot `from`.
    template <class I, class J>
    void CopySlot(I from, J to) {
        (void)HistoryFilePath[from], (void)HistoryFilePath[to];  // both in range before any copy
        ForEachArray([&](auto& a) { a[to] = a[from]; });
    }
    // Slot `slot` becomes empty: all texts empty, both marks 0.
    template <class I>
    void ClearSlot(I slot) {
        ForEachArray([&](auto& a) { a[slot] = {}; });
    }

  private:
    template <class F>
    void ForEachArray(F f) {
        f(HistoryColumn0), f(HistoryColumn1), f(HistoryColumn2), f(HistoryColumn3);
        f(HistoryColumn4), f(HistoryColumn5), f(HistoryColumn7), f(HistoryColumn6);
        f(HistoryFilePath), f(HistorySaveMark), f(HistoryGraphPick), f(HistoryGraphTitle);
        f(HistoryColumn8), f(HistoryColumn9), f(HistoryColumn10), f(HistoryColumn11);
        f(HistoryColumn12);
    }
};

}  // namespace kv
