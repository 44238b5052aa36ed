#pragma once
// The behaviour of the comments window `frmDispCmnts`: the three comment blocks of the current
// suspension to read and edit while the results screens are up. Filling the boxes never marks the
// suspension as changed; typing that makes a box differ from its block does at once. OK stores the blocks and keeps
// copies (with `CommentsSaved`) that the results window puts back after it reloads the suspension; Cancel, or the
// window losing the activation, closes it and stores nothing.
//
// The boxes are filled with the whole blocks: a block longer than what can be typed into a box is
// shown and stored whole, so text is never lost by opening the window.

#include <string>

#include "forms/frm_disp_cmnts.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

class CommentsWindow {
  public:
    CommentsWindow(FrmDispCmnts& form, Model& model, Host& host);

    FrmDispCmnts& Form() { return form_; }

    void Activate();
    void Ok();
    void Cancel();

  private:
    // The suspension's comment block that box `box` (0 to 2) shows.
    const std::string& Stored(int box) const;

    FrmDispCmnts& form_;
    Model& m_;
    Host& host_;
    bool closing_ = false;
};

}  // namespace kv
