// Hiding and showing the tabs of a tab strip.
#include <gtest/gtest.h>

#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/run_fault.h"
#include "platform/scripted_host.h"
#include "platform/tab_strip.h"

namespace kv {
namespace {

TEST(TabStripTest, HiddenTabsCannotBeChosenAndHidingTheSelectedOneMovesOn) {
    ScriptedHost host;
    Form form(host, "frmTabs");
    TabStrip tabs(form, "SSTab1");
    tabs.Tabs = 3;
    int clicks = 0;
    tabs.OnClick = [&] { ++clicks; };
    form.Show();
    EXPECT_TRUE(tabs.TabVisible(2));

    tabs.SetTabVisible(1, false);
    EXPECT_FALSE(tabs.TabVisible(1));
    // Tab 1 is hidden, so this choice is refused: the selection stays at tab 0 and no Click is
    // raised, which leaves clicks at 0.
    tabs.UserSelectTab(1);
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_EQ(clicks, 0);

    tabs.UserSelectTab(2);
    EXPECT_EQ(tabs.Tab(), 2);
    // Hiding the selected tab selects the first tab still shown.
    tabs.SetTabVisible(1, true);
    tabs.SetTabVisible(0, false);
    // Hiding tab 0 leaves the selection alone; hiding tab 2, the selected one, moves it to tab 1
    // and records 2 as the previous tab.
    tabs.SetTabVisible(2, false);
    EXPECT_EQ(tabs.Tab(), 1);
    EXPECT_EQ(tabs.PreviousTab(), 2);

    bool outOfRange = false;
    try {
        // With Tabs set to 3 the indexes run 0 to 2, so 3 must fault with SubscriptOutOfRange.
        tabs.SetTabVisible(3, true);
    } catch (const RunFault& fault) {
        outOfRange = fault.code() == FaultCode::SubscriptOutOfRange;
    }
    EXPECT_TRUE(outOfRange);
}

}  // namespace
}  // namespace kv
