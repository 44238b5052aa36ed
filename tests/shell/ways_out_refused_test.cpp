// The whole program on a scripted host, in inches and in metric: every window with typed entries,
// an entry refused beside its box, left by every way out a person takes. Each way that keeps what
// was typed, or takes the person elsewhere, says the refusal in a message box and keeps the
// window, the entry as typed; Cancel keeps nothing and goes without a word.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc_rows.h"
#include "example_program_rig.h"
#include "opened_windows.h"
#include "platform/keys.h"
#include "platform/tab_strip.h"
#include "shell/application.h"

namespace kv::testing_main {
namespace {

using testing_rows::RowCaptioned;

// The page of the tab strip that `box` stands on; -1 when it stands on none.
int PageOfBox(const Control& box) {
    for (const Control* on = &box; on->Container() != nullptr; on = on->Container()) {
        if (const auto* tabs = dynamic_cast<const TabStrip*>(on->Container())) return tabs->PageOf(*on);
    }
    return -1;
}

// Whether every tab strip `box` stands on shows the page it is on.
bool ShownOnItsTab(const Control& box) {
    for (const Control* on = &box; on->Container() != nullptr; on = on->Container()) {
        const auto* tabs = dynamic_cast<const TabStrip*>(on->Container());
        if (tabs != nullptr && !tabs->ShowsChild(*on)) return false;
    }
    return true;
}

enum class Way { Keep, CloseBox, Escape, OtherWindow, Exit, Cancel };
const char* WayName(Way way) {
    switch (way) {
        case Way::Keep: return "OK, Back or the action";
        case Way::CloseBox: return "close box (Alt+F4)";
        case Way::Escape: return "Esc";
        case Way::OtherWindow: return "main window clicked";
        case Way::Exit: return "File > Exit > Yes";
        case Way::Cancel: return "Cancel";
    }
    return "";
}

// A window as the person opens it: its box for the entry, the entry it refuses, and its buttons.
struct Opened {
    Form* form = nullptr;
    TextBox* box = nullptr;
    CommandButton* keep = nullptr;  // OK or the action; none: Back, a menu
    Menu* back = nullptr;
    CommandButton* cancel = nullptr;
    // What the person does in the window after the entry, before leaving it.
    std::function<void()> thenElsewhere;
};

// The person takes `way` out of the window `o`.
void Take(Way way, const Opened& o, FrmMain& main) {
    switch (way) {
        case Way::Keep:
            if (o.keep != nullptr) o.keep->UserClick();
            if (o.back != nullptr) o.back->UserClick();
            break;
        case Way::CloseBox: o.form->UserClose(); break;
        case Way::Escape: o.form->ActiveControl()->UserKeyDown(key::Escape, 0); break;
        case Way::OtherWindow: main.UserActivate(); break;
        case Way::Exit: main.mnuFilExit.UserClick(); break;
        case Way::Cancel: o.cancel->UserClick(); break;
    }
}

class WaysOutRefusedTest : public ::testing::TestWithParam<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    void SetUp() override {
        if (Metric()) rig.SwitchUnits(1);
    }

    // The tool `command` opens, and its row captioned `caption`. A tool that stays the first time
    // another window is taken after it opened (the graph set-up) is clicked again after that.
    Opened CalcTool(Menu& command, const std::string& caption, bool staysOnce = false) {
        command.UserClick();
        FrmCalcData* f = rig.app->CalcMenuWindow();
        if (f == nullptr || !f->Visible()) return {};
        if (staysOnce) {
            rig.app->Main().UserActivate();
            f->UserActivate();
        }
        const int k = RowCaptioned(*f, caption);
        if (k == 0) return {};
        return {f, &f->CalcData[k], &f->Command3, nullptr, &f->Command1, {}};
    }

    struct Window {
        const char* name;
        const char* typed;
        std::function<Opened()> open;
        std::vector<Way> ways;
    };
    // Every window with typed entries, with the ways out it has.
    std::vector<Window> Windows() {
        return {
            {"Vehicle Specs",
             "70x",
             [&]() -> Opened {
                 main.mnuVehicle.UserClick();
                 FrmHead& head = app.VehicleSpecsForm();
                 head.SSTab1.UserSelectTab(PageOfBox(head.SpecData[0]));
                 return {&head, &head.SpecData[0], nullptr, &head.mnuBack, nullptr, {}};
             },
             {Way::Keep, Way::CloseBox, Way::Escape, Way::OtherWindow, Way::Exit}},
            {"Vehicle Specs, another tab taken before leaving",
             "70x",
             [&]() -> Opened {
                 main.mnuVehicle.UserClick();
                 FrmHead& head = app.VehicleSpecsForm();
                 TabStrip& tabs = head.SSTab1;
                 tabs.UserSelectTab(PageOfBox(head.SpecData[0]));
                 Opened o{&head, &head.SpecData[0], nullptr, &head.mnuBack, nullptr, {}};
                 o.thenElsewhere = [&tabs, &head] {
                     tabs.UserSelectTab(PageOfBox(head.SpecData[0]) == kHeadTabFront ? kHeadTabVehicle : kHeadTabFront);
                 };
                 return o;
             },
             {Way::Keep, Way::CloseBox, Way::OtherWindow, Way::Exit}},
            {"wheel offset tool",
             "4,5",
             [&] { return CalcTool(main.mnuLeftOffset, "Back Spacing"); },
             {Way::Keep, Way::CloseBox, Way::OtherWindow, Way::Exit, Way::Cancel}},
            {"graph set-up",
             "abc",
             [&] { return CalcTool(main.mnuGraph, "1st Start At", true); },
             {Way::Keep, Way::CloseBox, Way::OtherWindow, Way::Exit, Way::Cancel}},
            {"graph set-up, freshly opened",
             "abc",
             [&] { return CalcTool(main.mnuGraph, "1st Start At"); },
             {Way::OtherWindow, Way::CloseBox, Way::Exit}},
            {"animate",
             "3/8 1",
             [&] { return CalcTool(main.mnuAnimate, "1st Move To"); },
             {Way::CloseBox, Way::OtherWindow, Way::Exit, Way::Cancel}},
            {"optimiser",
             "1,5",
             [&] { return CalcTool(main.mnuOptimize, "Max Move Right"); },
             {Way::Keep, Way::CloseBox, Way::OtherWindow, Way::Exit, Way::Cancel}},
            {"Preferences",
             "1,5",
             [&]() -> Opened {
                 FrmPref& pref = OpenPreferencesGains(app);
                 return {&pref, &pref.SpecData[5], &pref.Command1[kPrefOk], nullptr, &pref.Command1[kPrefCancel], {}};
             },
             {Way::Keep, Way::CloseBox, Way::OtherWindow, Way::Exit, Way::Cancel}},
            {"Preferences, another tab taken before leaving",
             "1,5",
             [&]() -> Opened {
                 FrmPref& pref = OpenPreferencesGains(app);
                 Opened o{&pref, &pref.SpecData[5], &pref.Command1[kPrefOk], nullptr, &pref.Command1[kPrefCancel], {}};
                 o.thenElsewhere = [&pref] { pref.SSTab1.UserSelectTab(kPrefTabMainScreen); };
                 return o;
             },
             {Way::CloseBox, Way::OtherWindow, Way::Exit}},
            {"Graph Scales",
             "1,5",
             [&]() -> Opened {
                 FrmGrphscal* scales = OpenGraphScales(app);
                 if (scales == nullptr) return {};
                 return {scales, &scales->Text1[0], &scales->Command1[0], nullptr, nullptr, {}};
             },
             {Way::Keep, Way::OtherWindow, Way::Exit}},
        };
    }

    ExampleProgramRig rig{"Double A-Arm Front", true};
    Application& app = *rig.app;
    FrmMain& main = app.Main();
};

INSTANTIATE_TEST_SUITE_P(Units, WaysOutRefusedTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(WaysOutRefusedTest, ARefusedEntryWarnsAndKeepsTheWindowAtEveryWayOut) {
    for (const Window& w : Windows()) {
        for (const Way way : w.ways) {
            SCOPED_TRACE(std::string(w.name) + ", " + WayName(way));
            main.UserActivate();
            const Opened o = w.open();
            ASSERT_NE(o.box, nullptr);
            o.box->UserFocus();
            o.box->UserEdit(w.typed);
            o.box->UserKeyDown(key::Tab, 0);
            ASSERT_NE(o.form->ActiveControl(), o.box);
            const std::string refusal = o.box->Refusal();
            ASSERT_FALSE(refusal.empty());
            if (o.thenElsewhere) o.thenElsewhere();
            const std::size_t asked = rig.host.Prompts().size();

            if (way == Way::Exit) rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
            if (way != Way::Cancel) rig.host.ExpectMessage(refusal, MsgAnswer::Ok);
            Take(way, o, main);
            if (way == Way::Cancel) {
                EXPECT_EQ(rig.host.Prompts().size(), asked);
                EXPECT_FALSE(o.form->Loaded());
                rig.ExpectNoProblems();
                continue;
            }
            rig.ExpectNoProblems();
            EXPECT_EQ(rig.host.Prompts().size(), asked + (way == Way::Exit ? 2 : 1));
            EXPECT_EQ(rig.host.Prompts().back().text, refusal);
            EXPECT_TRUE(o.form->Loaded());
            EXPECT_TRUE(o.form->Visible());
            EXPECT_EQ(rig.host.ActiveForm(), o.form);
            // The action puts the focus where its own check says.
            if (way != Way::Keep) {
                EXPECT_EQ(o.form->ActiveControl(), o.box);
                EXPECT_TRUE(ShownOnItsTab(*o.box));
            }
            EXPECT_EQ(o.box->Text(), w.typed);
            EXPECT_TRUE(main.Loaded());
            // The window goes by the program's own close, which asks nothing.
            o.form->Unload();
        }
    }
}

// The entry typed and still in its box (no Tab, no click elsewhere) when the person leaves: the
// first way out says its refusal in a message box and keeps the window with the entry as typed,
// its refusal beside it and the focus in it; each later way out says it again, until Cancel.
TEST_P(WaysOutRefusedTest, AnEntryStillInItsBoxIsKeptAndSaidAgainAtEveryLaterWayOut) {
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        main.UserActivate();
        const Opened o = w.open();
        ASSERT_NE(o.box, nullptr);
        o.box->UserFocus();
        // Typed over whatever the box kept from the window's last opening.
        o.box->UserEdit("");
        o.box->UserEdit(w.typed);
        ASSERT_EQ(o.form->ActiveControl(), o.box);
        ASSERT_EQ(o.box->Refusal(), "");
        if (o.thenElsewhere) o.thenElsewhere();
        std::string refusal;
        for (const Way way : w.ways) {
            if (way == Way::Cancel) continue;
            SCOPED_TRACE(WayName(way));
            const std::size_t asked = rig.host.Prompts().size();
            if (way == Way::Exit) rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
            rig.host.ExpectMessage(refusal, MsgAnswer::Ok);
            Take(way, o, main);
            rig.ExpectNoProblems();
            ASSERT_EQ(rig.host.Prompts().size(), asked + (way == Way::Exit ? 2 : 1));
            if (refusal.empty()) refusal = rig.host.Prompts().back().text;
            EXPECT_EQ(rig.host.Prompts().back().text, refusal);
            EXPECT_EQ(o.box->Refusal(), refusal);
            EXPECT_EQ(o.box->Text(), w.typed);
            EXPECT_TRUE(o.form->Loaded());
            EXPECT_TRUE(o.form->Visible());
            EXPECT_EQ(rig.host.ActiveForm(), o.form);
            if (way != Way::Keep) {
                EXPECT_EQ(o.form->ActiveControl(), o.box);
                EXPECT_TRUE(ShownOnItsTab(*o.box));
            }
        }
        EXPECT_FALSE(refusal.empty());
        if (o.cancel != nullptr) {
            const std::size_t asked = rig.host.Prompts().size();
            o.cancel->UserClick();
            EXPECT_EQ(rig.host.Prompts().size(), asked);
            EXPECT_FALSE(o.form->Loaded());
        } else {
            o.form->Unload();
        }
        rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_main
