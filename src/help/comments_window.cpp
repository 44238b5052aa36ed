/*
 * Ties the comments form to the suspension's three comment blocks. Activation fills the boxes from
 * the blocks, and typing marks the suspension changed only when a box no longer matches its block.
 * OK copies the boxes back along with saved copies, while Cancel or losing the activation just
 * unloads.
 */
#include "help/comments_window.h"

#include <string>

#include "files/file_names.h"

namespace kv {

CommentsWindow::CommentsWindow(FrmDispCmnts& form, Model& model, Host& host) : form_(form), m_(model), host_(host) {
    form_.OnActivate = [this] { Activate(); };
    form_.OnDeactivate = [this] { Cancel(); };
    form_.Command1[0].OnClick = [this] { Ok(); };
    form_.Command1[2].OnClick = [this] { Cancel(); };
    // A box that now differs from the suspension's comments is an edit; filling a box with them is
    // not, so the window never has a mark to put back.
    for (int i = 0; i <= 2; ++i) {
        form_.Text1[i].OnChange = [this, i] {
            if (form_.Text1[i].Text() != Stored(i)) m_.specs.MarkChanged();
        };
    }
}

// Box 0 is the test comments, box 1 the second block, and any other number the third.
const std::string& CommentsWindow::Stored(int box) const {
    const Specs& sp = m_.specs;
    return box == 0 ? sp.TestComments : box == 1 ? sp.SecondComments : sp.ThirdComments;
}

void CommentsWindow::Activate() {
    Specs& sp = m_.specs;
    form_.Text1[2].Text = sp.ThirdComments;
    form_.Text1[1].Text = sp.SecondComments;
    form_.Text1[0].Text = sp.TestComments;
    std::string folder;
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
    form_.Label2[0].Caption = sp.CurrentFileName;
    // Only box 0 stays visible; boxes 1 and 2 are still filled, so OK stores them back unchanged.
    for (int i = 1; i <= 2; ++i) {
        form_.Label1[i].Visible = false;
        form_.Text1[i].Visible = false;
    }
    host_.DoEvents();
    form_.Caption = "All Comments";
}

void CommentsWindow::Ok() {
    Specs& sp = m_.specs;
    sp.TestComments = form_.Text1[0].Text;
    sp.SecondComments = form_.Text1[1].Text;
    sp.ThirdComments = form_.Text1[2].Text;
    m_.session.CommentsSaved = 1;
    sp.SavedTestComments = sp.TestComments;
    sp.SavedSecondComments = sp.SecondComments;
    sp.SavedThirdComments = sp.ThirdComments;
    Cancel();
}

void CommentsWindow::Cancel() {
    // A Cancel that arrives while this Unload runs returns at once, so the form is unloaded only
    // once.
    if (closing_) return;
    closing_ = true;
    form_.Unload();
    closing_ = false;
}

}  // namespace kv
