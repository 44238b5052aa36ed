// The about window and the commands tutorial.
#include <gtest/gtest.h>

#include "help/about_window.h"
#include "help/windows_commands.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

// Open loads the form and fills its caption and label. The print button sends one document whose
// page holds a single picture op and leaves the window open; only OK closes it.
TEST(AboutWindowTest, ShowsTheProgramAndPrintsItself) {
    ScriptedHost host;
    FrmAbout form(host);
    AboutWindow about(host, form);
    about.Open();
    EXPECT_TRUE(form.Loaded());
    EXPECT_EQ(form.Label2.Caption(), "Kestrova v1.1");
    EXPECT_EQ(form.Label2.FontSize(), 12);
    EXPECT_FALSE(form.ControlBox());
    EXPECT_EQ(form.Caption(), "About Kestrova");
    EXPECT_FALSE(form.Image1.Drawing().Empty());  // the program's picture
    form.SSCommand1.UserClick();
    ASSERT_EQ(host.TestPrinter().Documents().size(), 1u);
    const DisplayList& page = host.TestPrinter().Documents()[0][0];
    ASSERT_EQ(page.Ops().size(), 1u);
    EXPECT_EQ(page.Ops()[0].kind, DrawOpKind::Picture);
    EXPECT_TRUE(form.Loaded());
    form.cmdOK.UserClick();
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(host.Problems().empty());
}

// ExpectModal runs the lambda while the modal window is up, so its checks see the window as filled
// on opening. The Command2 click ends the modal call, after which the form is unloaded.
TEST(WindowsCommandsTest, TheMockUpIsFilledAsDesignedAndChangesNothing) {
    ScriptedHost host;
    FrmCmmdIntro form(host);
    WindowsCommands commands(form);
    host.ExpectModal("frmCmmdIntro", [&](Form&) {
        EXPECT_EQ(form.Caption(), "Summary of Windows Commands");
        EXPECT_EQ(form.cmbSpecData[0].Text(), "Use Specs Below");
        EXPECT_EQ(form.cmbSpecData[1].ListCount(), 6);
        EXPECT_EQ(form.cmbSpecData[1].Text(), "3 Advance");
        EXPECT_EQ(form.SpecData[7].Text(), ".028");
        EXPECT_FALSE(form.SpecData[7].Enabled());
        EXPECT_EQ(form.Label1[0].Caption(), "106");
        // The text box holds the sample sentence seven times over, checked by length only.
        EXPECT_EQ(form.Text1.Text().size(), 7 * std::string("You can type most anything into a Text Input box like "
                                                            "this.  ")
                                                    .size());
        EXPECT_EQ(form.Label2[2].Caption().rfind("Combo Box:  Click on down arrow", 0), 0u);
        // Trying the controls out changes only the window; OK (its cancel button) does nothing.
        form.cmbSpecData[1].UserSelect(0);
        form.Command1[0].UserClick();
        EXPECT_TRUE(form.Loaded());
        form.Command2.UserClick();
    });
    commands.Show();
    EXPECT_FALSE(form.Loaded());
    // Opened again it shows the designed content.
    host.ExpectModal("frmCmmdIntro", [&](Form&) {
        // Item 0 was chosen in the first opening, yet the combo reads "3 Advance" again, so each
        // Show refills the designed content.
        EXPECT_EQ(form.cmbSpecData[1].Text(), "3 Advance");
        form.Command2.UserClick();
    });
    commands.Show();
    EXPECT_TRUE(host.Problems().empty());
}

}  // namespace
}  // namespace kv
