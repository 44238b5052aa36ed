#pragma once
// The graph colours dialog's behaviour: it edits the colour table column of one background at a
// time, shows each line's colour number in its colour on that background, loads the default
// colours on request, and on OK stores the use flag, the background and the shown column.
//
// The arrow keys move between the lists and never change a colour. A list without a choice keeps
// the colour the table held (or the line's default when that is no palette colour), so no number
// outside the palette is stored.

#include <cstdint>
#include <functional>

#include "forms/frm_graph_colors.h"
#include "model/model.h"

namespace kv {

class GraphColorsDialog {
  public:
    GraphColorsDialog(Model& model, Host& host, FrmGraphColors& form);

    // Help topic 574, not modally.
    std::function<void()> ShowHelp;

    void Form_Load();
    void ShowGraphColorColumn();
    void RefreshGraphColorPanel();
    void cmbSpecData_Click(int i);
    void cmbSpecData_GotFocus(int i);
    void cmbSpecData_KeyDown(int i, int& keyCode, int shift);
    void cmbSpecData_LostFocus(int i);
    void Label1_Click(int k);
    void Command1_Click(int index);

    std::int16_t CurrentColorList() const { return current_; }

  private:
    // The background of the background list's choice (0, 15 or 7) and its table column.
    std::int16_t ChosenBackground() const;
    static int ColumnOf(std::int16_t background);

    Model& m_;
    FrmGraphColors& f_;
    std::int16_t current_ = 0;  // CurrentColorList
    std::int16_t busy_ = 0;     // ColorPanelBusy
};

}  // namespace kv
