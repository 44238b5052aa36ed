// The comments window: filling never marks a change, typing does, OK stores the blocks and their
// saved copies, Cancel and leaving the window store nothing, and long comments are never cut.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "help/comments_window.h"
#include "model/model.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

class CommentsWindowTest : public ::testing::Test {
  protected:
    CommentsWindowTest() {
        sp.TestComments = "Baseline setup";
        sp.SecondComments = "second block";
        sp.ThirdComments = "third block";
        sp.CurrentFilePath = "/data/3D-Data/Modifieds/Car 14.DOD";
    }
    void Open() {
        form.Load();
        form.Show();
        host.ActivateForm(form);
    }
    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Specs& sp = model->specs;
    FrmDispCmnts form{host};
    CommentsWindow window{form, *model, host};
};

TEST_F(CommentsWindowTest, OpeningAndCancellingStoreNothing) {
    sp.ChangedForSave = 0;
    Open();
    EXPECT_EQ(form.Caption(), "All Comments");
    EXPECT_EQ(form.Label2[0].Caption(), "Car 14.DOD");
    EXPECT_EQ(sp.CurrentCategory, "Modifieds");
    EXPECT_EQ(form.Text1[0].Text(), "Baseline setup");
    EXPECT_FALSE(form.Text1[1].Visible());
    // Filling the boxes is no edit: nothing is marked, not even for the next working-copy save.
    EXPECT_EQ(sp.SpecsChanged, 0);
    EXPECT_EQ(sp.ChangedForSave, 0);
    form.Text1[0].Text = "Baseline setupX";
    // Typing marks a change as any edit does: the next refresh saves the working copy too.
    EXPECT_EQ(sp.SpecsChanged, 1);
    EXPECT_EQ(sp.ChangedForSave, 1);
    form.Command1[2].UserClick();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(sp.TestComments, "Baseline setup");
    EXPECT_EQ(model->session.CommentsSaved, 0);
}

TEST_F(CommentsWindowTest, OkStoresTheBlocksAndTheirCopies) {
    Open();
    form.Text1[0].Text = "New springs";
    form.Command1[0].UserClick();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(sp.TestComments, "New springs");
    EXPECT_EQ(sp.SecondComments, "second block");
    EXPECT_EQ(model->session.CommentsSaved, 1);
    EXPECT_EQ(sp.SavedTestComments, "New springs");
    EXPECT_EQ(sp.SavedThirdComments, "third block");
}

TEST_F(CommentsWindowTest, LongCommentsStayWholeAndBoxesShareOneLimit) {
    const std::string longText(kCommentsLimit + 500, 'c');
    sp.TestComments = longText;
    Open();
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(form.Text1[i].MaxLength(), kCommentsLimit);
    form.Command1[0].UserClick();
    EXPECT_EQ(sp.TestComments, longText);
    EXPECT_EQ(sp.SavedTestComments, longText);
}

TEST_F(CommentsWindowTest, LeavingTheWindowClosesIt) {
    Open();
    FrmDispCmnts other(host);
    other.Load();
    other.Show();
    host.ActivateForm(other);
    EXPECT_FALSE(form.Loaded());
}

}  // namespace
}  // namespace kv
