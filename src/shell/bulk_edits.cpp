/*
 * Each command asks first and stops on any answer but Yes. The conversion works through a
 * FileContext built from the model, host and links, and passes the current file path. The copy
 * writes the current end's PointSpecText cells directly. Neither command draws anything until its
 * hooks.DrawTabs call at the end.
 */
#include "shell/bulk_edits.h"

#include <string>

#include "files/unit_conversion.h"

namespace kv {

void ManuallyConvertMetricEnglish(Model& m, Host& host, FileRoutineLinks& links, const ShellHooks& hooks,
                                  std::int16_t toMetric) {
    host.MsgBox(kConvertUnitsIntro);
    if (host.MsgBox(kUnitsCorrectQuestion, MsgButtons::YesNo, MsgIcon::Question, std::string(kUnitsCorrectTitle)) ==
        MsgAnswer::No) {
        host.MsgBox(kOpeningPreferences);
        Call(hooks.ShowPreferences);
        return;
    }
    const std::string from = toMetric == 1 ? "English" : "Metric";
    const std::string to = toMetric == 1 ? "Metric" : "English";
    const std::string question =
        "Are you ABSOLUTELY sure you want to change the values (numbers) for this suspension from " + from + " to " +
        to + "?";
    if (host.MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, std::string(kChangeNumbersTitle)) !=
        MsgAnswer::Yes) {
        return;
    }
    FileContext ctx{m, host, links};
    // Only toMetric 1 means metric: any other value, 2 included, gives direction 0 and a
    // conversion to English.
    const std::int16_t direction = toMetric == 1 ? 1 : 0;
    // Both ends' row kinds are read before any value changes, so a non-empty problem refuses the
    // whole conversion and leaves every number as it was.
    const EndRowKinds kinds = RowKindsOfEnds(links, m.specs.SpecText);
    if (!kinds.problem.empty()) {
        host.MsgBox(UnknownRowsText(direction, kinds.problem), MsgButtons::OkOnly, MsgIcon::Critical);
        return;
    }
    ConvertFileUnits(ctx, direction, m.specs.CurrentFilePath, kinds, ConversionCause::Command);
    m.specs.MarkChanged();
    Call(hooks.DrawTabs);
}

void CopySpecs(Model& m, Host& host, const ShellHooks& hooks, std::int16_t rightToLeft) {
    const bool toLeft = rightToLeft == 1;
    const std::string source = toLeft ? "Right" : "Left";
    const std::string target = toLeft ? "Left" : "Right";
    const std::string title = "Copy All " + source + " Specs to the " + target + " Side ?";
    const std::string question = "Do you want to have ALL the " + source + " side specs copied to the " + target +
                                 " side (including Tire specs, Camber, Track, etc)?";
    if (host.MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, title) != MsgAnswer::Yes) return;

    const int end = m.session.CurrentEnd;
    auto& cells = m.specs.PointSpecText;
    // Each side's three coordinates sit in three columns. Copying right to left reads columns 0 to
    // 2 into 3 to 5, and the reverse reads 3 to 5 into 0 to 2.
    const int from = toLeft ? 0 : 3;
    const int into = toLeft ? 3 : 0;
    for (int row = 0; row <= 26; ++row) {
        for (int k = 0; k <= 2; ++k) cells(end, row, into + k) = cells(end, row, from + k);
    }
    for (int row = 27; row <= 42; ++row) {
        // The output flag is read at row + 1. Only the first column of each side, 0 or 3, is
        // copied for these rows.
        if (m.session.RowIsOutput[row + 1] != 1 && !HoldsOneValuePerEnd(row)) {
            cells(end, row, into) = cells(end, row, from);
        }
    }
    m.specs.MarkChanged();
    Call(hooks.DrawTabs);
}

}  // namespace kv
