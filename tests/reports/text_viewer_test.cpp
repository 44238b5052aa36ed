// The text viewer: its text wraps under a vertical scroll bar, and Cancel or the Escape key
// closes it from wherever the focus is.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/scripted_host.h"
#include "reports/anls_rprt.h"

namespace kv {
namespace {

TEST(TextViewerTest, TheTextWrapsAndEscapeOrCancelCloses) {
    ScriptedHost host;
    AnlsRprt viewer(host);
    EXPECT_EQ(viewer.Text1.ScrollBars(), 2);
    EXPECT_TRUE(viewer.Text1.MultiLine());
    EXPECT_EQ(viewer.Command1[1].Caption(), "Cancel");
    // The button lies below the text, both inside the window.
    EXPECT_LE(viewer.Text1.Top() + viewer.Text1.Height(), viewer.Command1[1].Top());
    EXPECT_LE(viewer.Command1[1].Top() + viewer.Command1[1].Height(), viewer.Height());

    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        viewer.Text1.Text = "A feature list line long enough to wrap.\r\nAnother line.";
        viewer.Load();
        viewer.Show();
        viewer.Text1.UserFocus();
        if (way == 0) {
            viewer.Text1.UserKeyDown(key::Escape, 0);
        } else if (way == 1) {
            viewer.Command1[1].UserFocus();
            viewer.Command1[1].UserKeyDown(key::Escape, 0);
        } else {
            viewer.Command1[1].UserClick();
        }
        EXPECT_FALSE(viewer.Loaded());
        EXPECT_TRUE(host.Problems().empty());
    }
    // Another key leaves it open.
    viewer.Load();
    viewer.Show();
    viewer.Text1.UserKeyDown(key::Down, 0);
    EXPECT_TRUE(viewer.Loaded());
}

}  // namespace
}  // namespace kv
