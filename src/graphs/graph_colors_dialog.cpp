/*
 * Lets the user pick a palette colour from 0 to 15 for each of 48 graph lines per background, and
 * whether the colour table is used. Form_Load fills the lists, ShowGraphColorColumn loads the
 * table column of the chosen background into them, and RefreshGraphColorPanel previews them on
 * that background. Command1_Click index 0 writes the lists back to that column; the other indices
 * close, open help or reset the lists to defaults. busy_ stops list changes made by code from
 * reloading the column, and the session revert flag lets arrow keys move between lists without
 * changing them.
 */
#include "graphs/graph_colors_dialog.h"

#include "model/graph_colors.h"
#include "platform/conv.h"
#include "platform/keys.h"

namespace kv {

GraphColorsDialog::GraphColorsDialog(Model& model, Host& /*host*/, FrmGraphColors& form) : m_(model), f_(form) {
    f_.OnLoad = [this] { Form_Load(); };
    f_.OnActivate = [this] { m_.session.ChildFormOpen = 0; };
    // Losing activation unloads the dialog unless help set ChildFormOpen to 1 (Command1 index 2);
    // activating clears it again.
    f_.OnDeactivate = [this] {
        if (m_.session.ChildFormOpen != 1 && f_.Loaded()) f_.Unload();
    };
    auto wire = [this](int i) {
        ComboBox& list = f_.cmbSpecData[i];
        list.OnClick = [this, i] { cmbSpecData_Click(i); };
        list.OnGotFocus = [this, i] { cmbSpecData_GotFocus(i); };
        list.OnKeyDown = [this, i](int& key, int shift) { cmbSpecData_KeyDown(i, key, shift); };
        // Enter moves to the next control and is swallowed.
        list.OnKeyPress = [this](int& ascii) {
            if (ascii == key::Return) {
                f_.FocusNext(false);
                ascii = 0;
            }
        };
        list.OnLostFocus = [this, i] { cmbSpecData_LostFocus(i); };
        f_.SpecName[i].OnClick = [this, i] {
            if (f_.cmbSpecData[i].CanFocusNow()) f_.cmbSpecData[i].SetFocus();
        };
    };
    for (int i = 0; i < 48; ++i) wire(i);
    // The use and background lists get the same handlers as the 48 line lists.
    wire(kColorUseList);
    wire(kColorBackList);
    for (int k = 0; k < 16; ++k) f_.Label1[k].OnClick = [this, k] { Label1_Click(k); };
    for (Frame* frame : {&f_.Frame3D1, &f_.Frame3D4}) {
        frame->OnClick = [this] {
            if (f_.Command2.CanFocusNow()) f_.Command2.SetFocus();
        };
    }
    for (int i = 0; i < 4; ++i) f_.Command1[i].OnClick = [this, i] { Command1_Click(i); };
}

// Columns follow the background list order: black 0 is column 1, light gray 7 is column 3, and
// anything else, such as white 15, is column 2.
int GraphColorsDialog::ColumnOf(std::int16_t background) { return background == 0 ? 1 : background == 7 ? 3 : 2; }

std::int16_t GraphColorsDialog::ChosenBackground() const {
    const int item = f_.cmbSpecData[kColorBackList].ListIndex;
    // List item 0 is Black, 1 White, 2 Light Gray; a ListIndex of -1 falls through to white.
    return item == 0 ? 0 : item == 2 ? 7 : 15;
}

void GraphColorsDialog::Form_Load() {
    // busy_ stays 1 while the lists are filled, so a Click from the background list cannot load
    // the column early.
    busy_ = 1;
    ComboBox& use = f_.cmbSpecData[kColorUseList];
    use.Clear();
    use.AddItem("No");
    use.AddItem("Yes");
    use.ListIndex = m_.prefs.UseGraphColorTable == 1 ? 1 : 0;
    ComboBox& back = f_.cmbSpecData[kColorBackList];
    back.Clear();
    back.AddItem("Black");
    back.AddItem("White");
    back.AddItem("Light Gray");
    back.ListIndex = m_.graph.GraphBackColor == 0 ? 0 : m_.graph.GraphBackColor == 7 ? 2 : 1;
    for (int k = 0; k < 16; ++k) {
        f_.Label1[k].ForeColor = QBColor(k);
        f_.Label1[k].Caption = Str(k);
    }
    for (int i = 0; i < 48; ++i) {
        f_.SpecName[i].Caption = "Line" + Str(i + 1);
        ComboBox& list = f_.cmbSpecData[i];
        list.Clear();
        // The items are the numbers 0 to 15, so a list's ListIndex is its colour number.
        for (int k = 0; k < 16; ++k) list.AddItem(Str(k));
    }
    busy_ = 0;
    ShowGraphColorColumn();
    RefreshGraphColorPanel();
}

void GraphColorsDialog::ShowGraphColorColumn() {
    if (busy_ == 1) return;
    busy_ = 1;
    // ListIndex + 1 matches what ColumnOf gives for the same choice; with no selection (-1) the
    // column is 0 and nothing is loaded.
    const int column = f_.cmbSpecData[kColorBackList].ListIndex + 1;
    if (column >= 1 && column <= 3) {
        for (int line = 1; line <= 48; ++line) {
            const std::int16_t v = m_.prefs.GraphColorTable(column, line);
            if (v < 0 || v > 15) continue;  // not a palette colour: the list keeps what it showed
            ComboBox& list = f_.cmbSpecData[line - 1];
            list.ForeColor = QBColor(v);
            list.ListIndex = v;
        }
    }
    busy_ = 0;
}

void GraphColorsDialog::RefreshGraphColorPanel() {
    // Item 0 of the use list is No: the line lists are disabled but keep their choices.
    const bool on = f_.cmbSpecData[kColorUseList].ListIndex != 0;
    const Color back = QBColor(ChosenBackground());
    for (int k = 0; k < 16; ++k) f_.Label1[k].BackColor = back;
    f_.Frame3D1.Enabled = on;
    for (int i = 0; i < 48; ++i) {
        f_.SpecName[i].Enabled = on;
        ComboBox& list = f_.cmbSpecData[i];
        list.Enabled = on;
        list.BackColor = back;
        if (list.ListIndex >= 0 && list.ListIndex <= 15) list.ForeColor = QBColor(list.ListIndex);
    }
}

void GraphColorsDialog::cmbSpecData_Click(int i) {
    // The flag is set while an arrow key leaves a list; any selection change that causes is
    // ignored here and undone in LostFocus.
    if (m_.session.RevertListFlag == 1) return;
    if (i == kColorBackList && busy_ == 0) ShowGraphColorColumn();
    RefreshGraphColorPanel();
}

void GraphColorsDialog::cmbSpecData_GotFocus(int i) {
    current_ = static_cast<std::int16_t>(i);
    m_.session.RevertListFlag = 0;
    m_.session.SuppressRangeCheck = 0;
}

void GraphColorsDialog::cmbSpecData_KeyDown(int i, int& keyCode, int /*shift*/) {
    if (keyCode != key::Shift) m_.session.RevertListFlag = 0;
    // Up and Down move between lists instead of through items: the current index is saved and the
    // revert flag set before focus moves.
    if (keyCode == key::Up || keyCode == key::Down) {
        m_.session.RevertListFlag = 1;
        m_.session.PrevListIndex = static_cast<std::int16_t>(f_.cmbSpecData[i].ListIndex());
        f_.FocusNext(keyCode == key::Up);
    }
}

void GraphColorsDialog::cmbSpecData_LostFocus(int i) {
    if (m_.session.RevertListFlag != 1) return;
    f_.cmbSpecData[i].ListIndex = m_.session.PrevListIndex;
    m_.session.RevertListFlag = 0;
}

void GraphColorsDialog::Label1_Click(int k) {
    // A swatch sets a line list only; current_ is the list focused last.
    if (current_ < 48) f_.cmbSpecData[current_].ListIndex = k;
}

void GraphColorsDialog::Command1_Click(int index) {
    switch (index) {
        case 0: {
            m_.prefs.UseGraphColorTable = f_.cmbSpecData[kColorUseList].ListIndex == 1 ? 1 : 0;
            const std::int16_t background = ChosenBackground();
            const int column = ColumnOf(background);
            m_.graph.GraphBackColor = background;
            for (int line = 1; line <= 48; ++line) {
                const int chosen = f_.cmbSpecData[line - 1].ListIndex;
                std::int16_t& cell = m_.prefs.GraphColorTable(column, line);
                // A list with no selection keeps its cell, unless the cell is outside the palette,
                // in which case it gets the line's default for this background.
                if (chosen >= 0 && chosen <= 15) {
                    cell = static_cast<std::int16_t>(chosen);
                } else if (cell < 0 || cell > 15) {
                    cell = ReduceGraphColor(DefaultGraphLineColor(background, static_cast<std::int16_t>(line)));
                }
            }
            f_.Unload();
            break;
        }
        case 1: f_.Unload(); break;
        case 2:
            // Keeps the dialog loaded while help has the focus (see OnDeactivate).
            m_.session.ChildFormOpen = 1;
            m_.session.HelpTopic = 574;
            m_.session.HelpPage = 0;
            if (ShowHelp) ShowHelp();
            break;
        default: {
            // Resets only the lists; nothing is saved until index 0.
            const std::int16_t background = ChosenBackground();
            for (int line = 1; line <= 48; ++line) {
                f_.cmbSpecData[line - 1].ListIndex =
                    ReduceGraphColor(DefaultGraphLineColor(background, static_cast<std::int16_t>(line)));
            }
            break;
        }
    }
}

}  // namespace kv
