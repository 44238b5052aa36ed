#include "files/history_log.h"

#include <cmath>

#include "files/file_names.h"
#include "platform/conv.h"

namespace kv {

std::string HistoryLevelCode(std::string_view specText) {
    const double v = Val(specText);
    // Beyond the 16-bit range the rounding to a whole number cannot be made; such a value lies far
    // above 2 or far below 0, which gives the code its sign would.
    const double n = std::fabs(v) < 32767.5 ? static_cast<double>(CInt(v)) : v;
    if (n > 2) return "3";
    if (n >= 1) return "2";
    return "1";
}

void PushCurrentToHistory(Model& m, std::int16_t mode) {
    History& h = m.history;
    Specs& sp = m.specs;
    const int k = mode == kPushRefreshCurrent ? 0 : 1;
    if (k == 1) {
        // Every entry moves down one slot; the move stops at the record's last slot.
        for (int i = kHistorySlots - 2; i >= 1; --i) h.CopySlot(i, i + 1);
    }
    std::string folder;
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);

    const auto spec = [&](int number) -> const std::string& { return sp.SpecText[number]; };
    const int s2 = sp.SpecSectionStart[2];
    const int s3 = sp.SpecSectionStart[3];
    const int s4 = sp.SpecSectionStart[4];
    h.HistoryGraphTitle[k] = LCase(sp.CurrentFileName);
    if (k == 1) h.HistoryGraphPick[1] = h.GraphLastSuspension;
    h.HistorySaveMark[k] = 0;
    h.HistoryColumn1[k] = spec(s2 + 24);
    h.HistoryColumn12[k] = m.session.CalcSettingsText[0];
    h.HistoryColumn0[k] = sp.EngineFilePath;
    h.HistoryColumn4[k] = HistoryLevelCode(spec(s2 + 10));
    h.HistoryColumn2[k] = HistoryLevelCode(spec(s2 + 0));
    h.HistoryColumn3[k] = spec(s2 + 1);
    h.HistoryColumn5[k] = spec(s2 + 11);
    h.HistoryColumn7[k] = Str((Val(spec(s2 + 20)) + 1) * 2);
    h.HistoryColumn6[k] = spec(s3 + 2);
    h.HistoryFilePath[k] = sp.CurrentFilePath;
    h.HistoryColumn8[k] = spec(s4 + 35);
    h.HistoryColumn9[k] = spec(s4 + 36);
    h.HistoryColumn10[k] = spec(s4 + 37);
    h.HistoryColumn11[k] = spec(s4 + 38);
    h.HistorySaveMark[0] = 0;
}

}  // namespace kv
