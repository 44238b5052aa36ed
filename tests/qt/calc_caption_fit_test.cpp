// The captions of the calculation tools on the Qt host, offscreen, in inches and in centimetres:
// every caption panel of an input row and of a result row shows its whole caption on one line,
// with the face that stands in for the dialog face.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "example_app.h"
#include "platform/qt/qt_convert.h"
#include "shell/row_titles.h"
#include "shell/spec_grid_events.h"
#include "shell/start_up_settings.h"

namespace kv::qt {
namespace {

// The captions of `w`'s visible caption panels that need more than one line.
std::vector<std::string> WrappedCaptions(QtHost& host, FrmCalcData& w) {
    std::vector<std::string> wrapped;
    const auto check = [&](Label& label, const std::string& name) {
        QWidget* widget = host.WidgetOf(label);
        if (widget == nullptr || !widget->isVisible() || label.Caption().empty()) return;
        const QFontMetrics fm(ToQFont(label.Font()));
        // A bordered label loses 4 pixels of its width to the border, so the caption is laid out
        // in what remains; std::max keeps that width at least 1 when a widget is narrower than its
        // border.
        const int border = label.BorderStyle != 0 ? 4 : 0;
        // Word wrap in a very tall rectangle gives the height the caption needs at this width;
        // TextShowMnemonic treats an ampersand the way the converted caption shows it.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, widget->width() - border), 100000),
                                        Qt::TextWordWrap | Qt::TextShowMnemonic, ToQtCaption(label.Caption()));
        // A height above one and a half lines means a second line was needed: with a line spacing
        // of 16 the limit is 24, so one line of 16 passes and two lines of 32 are reported.
        if (r.height() > fm.lineSpacing() * 3 / 2) wrapped.push_back(name + ": " + label.Caption());
    };
    // Input captions CalcSpec(1) to CalcSpec(12) and result captions CalcOutName(0) to
    // CalcOutName(6) are measured; hidden or empty ones are skipped above, so only rows the chosen
    // lists show can fail.
    for (int k = 1; k <= 12; ++k) check(w.CalcSpec[k], "CalcSpec(" + std::to_string(k) + ")");
    for (int i = 0; i <= 6; ++i) check(w.CalcOutName[i], "CalcOutName(" + std::to_string(i) + ")");
    return wrapped;
}

TEST(CalcCaptionFitTest, TheAdjustToolsShowWholeCaptionsInBothUnits) {
    // Each unit gets its own ExampleApp under its own name, so the centimetre run starts from a
    // fresh app.
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "centimetres" : "inches");
        ExampleApp x(metric ? "kv-caption-fit-cm" : "kv-caption-fit-in");
        ASSERT_TRUE(x.OpenAndShowMain());
        QtHost& host = x.host;
        Model& m = x.TheModel();
        FrmMain& f = x.Main();
        // The first 40 tips are marked 2, as the cell-edit fixture does to start without tips, so
        // that no tip comes up over a tool.
        for (int tip = 0; tip < 40; ++tip) m.session.TipShown[tip] = 2;
        // The units are set from the changed preference and the row titles are loaded again, so
        // the tools show their centimetre captions.
        if (metric) {
            m.prefs.Preferences[kPrefMetric] = 1;
            SetUnitsFromPreferences(m.prefs);
            LoadRowTitles(m, host, x.install);
        }
        const int S = m.specs.SpecSectionStart[2];
        for (int k : {12, 14}) m.specs.SpecText[S + k] = "20";
        for (int k : {13, 15}) m.specs.SpecText[S + k] = "10";
        struct Tool {
            const char* name;
            // A pointer to a member: (f.*t.item) picks that menu command on this main window.
            Menu FrmMain::*item;
            // choose runs after the tool has opened and sets the list indexes that make the rows
            // to be measured visible.
            std::function<void(FrmCalcData&)> choose;  // the lists that show the tool's rows
        };
        const Tool tools[] = {
            {"shims in/out", &FrmMain::mnuShimLeft,
             [](FrmCalcData& w) {
                 w.Combo1[2].ListIndex = 1;
                 w.Combo1[7].ListIndex = 2;
             }},
            {"shims up/down", &FrmMain::mnuShimRightUp, [](FrmCalcData&) {}},
            {"upper arm", &FrmMain::mnuChangeLeftArm, [](FrmCalcData& w) { w.Combo1[1].ListIndex = 1; }},
            {"ride height", &FrmMain::mnuRideHeight,
             [](FrmCalcData& w) {
                 w.Combo1[1].ListIndex = 4;
                 w.Combo1[2].ListIndex = 0;
             }},
            {"left offset", &FrmMain::mnuLeftOffset, [](FrmCalcData&) {}},
            {"right offset", &FrmMain::mnuRightOffset, [](FrmCalcData&) {}},
            {"optimise", &FrmMain::mnuOptimize, [](FrmCalcData&) {}},
            {"animate", &FrmMain::mnuAnimate, [](FrmCalcData&) {}},
        };
        for (const Tool& t : tools) {
            SCOPED_TRACE(t.name);
            host.Run([&] { (f.*t.item).OnClick(); });
            FrmCalcData* w = x.app->CalcMenuWindow();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->Loaded());
            host.Run([&] { t.choose(*w); });
            host.SyncAll();
            // An empty list means every visible caption fits; a failure names each wrapped caption
            // as "name: caption".
            EXPECT_EQ(WrappedCaptions(host, *w), std::vector<std::string>{});
            // Command1 is clicked as a user would before the next tool is opened, and that next
            // tool must again report a loaded window.
            host.Run([&] { w->Command1.UserClick(); });
        }
    }
}

TEST(CalcCaptionFitTest, TheSpecCalculatorsShowWholeCaptionsInBothUnits) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "centimetres" : "inches");
        ExampleApp x(metric ? "kv-calc-fit-cm" : "kv-calc-fit-in");
        ASSERT_TRUE(x.OpenAndShowMain());
        QtHost& host = x.host;
        Model& m = x.TheModel();
        FrmMain& f = x.Main();
        for (int tip = 0; tip < 40; ++tip) m.session.TipShown[tip] = 2;
        if (metric) {
            m.prefs.Preferences[kPrefMetric] = 1;
            SetUnitsFromPreferences(m.prefs);
            LoadRowTitles(m, host, x.install);
        }
        // gridRow returns a click on column 1 of the given row in type mode; row is copied, while
        // f and m are captured by reference and outlive every call.
        const auto gridRow = [&](int row) {
            return [&f, &m, row] {
                f.Grid1.Row = row;
                f.Grid1.Col = 1;
                m.session.GridClickMode = kGridClickType;
                f.Grid1.OnClick();
            };
        };
        struct Tool {
            const char* name;
            std::function<void()> open;
            std::vector<std::pair<int, int>> lists;  // each choice in turn: list, item
        };
        const Tool tools[] = {
            {"spring", gridRow(31), {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
            {"tire size", gridRow(35), {{1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}},
            {"tire width", gridRow(36), {{1, 2}, {2, 0}}},
            {"anti-roll bar",
             [&] {
                 // The anti-roll bar calculator is opened from the vehicle specs form, which is
                 // shown first.
                 x.app->VehicleSpecsForm().Show();
                 x.app->VehicleSpecs().OpenSpecCalculator(6);
             },
             {{1, 2}, {2, 1}}},
        };
        for (const Tool& t : tools) {
            SCOPED_TRACE(t.name);
            host.Run(t.open);
            FrmCalcData* w = x.app->CalcMenuWindow();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->Loaded());
            for (const std::pair<int, int>& choice : t.lists) {
                const int list = choice.first;
                const int item = choice.second;
                SCOPED_TRACE("list " + std::to_string(list) + " item " + std::to_string(item));
                // The choices are made one at a time, and captions are checked after each one,
                // because each choice can show other rows.
                host.Run([&] { w->Combo1[list].ListIndex = item; });
                host.SyncAll();
                EXPECT_EQ(WrappedCaptions(host, *w), std::vector<std::string>{});
            }
            host.Run([&] { w->Command1.UserClick(); });
        }
    }
}

}  // namespace
}  // namespace kv::qt
