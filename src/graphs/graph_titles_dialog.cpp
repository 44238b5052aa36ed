/*
 * Keeps the graph title editor's list and edit box in step with the new names held in GraphState.
 * PlaceOf maps a list index to the title, a group or a line, and to its name slot.
 * FormatGraphTitleItem reads through that map and NewText writes through it, so both follow the
 * same walk. Activation snapshots every new text into SavedNewTitles for Cancel to put back, and
 * each stored edit rebuilds the whole list. Keys in the edit box set PendingItemMove; when the box
 * loses focus, the edit is stored and the list's selection moves to the neighbouring item.
 */
#include "graphs/graph_titles_dialog.h"

#include <algorithm>

#include "platform/conv.h"
#include "platform/host.h"
#include "platform/keys.h"

namespace kv {
namespace {

// Pads with blanks up to n characters; a longer string is returned whole, not cut.
std::string PadTo(std::string s, std::size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

// Where an item of the list lives: 0 the title, 1 a group, 2 a line; its group (0-based) and slot.
struct ItemPlace {
    int kind = 0;
    int group = 0;
    int slot = 0;
    int line = 0;  // 1-based within its group
};

ItemPlace PlaceOf(const GraphState& g, int n) {
    ItemPlace p;
    if (n <= 0) return p;
    const int perGroup = std::max<int>(g.GraphLineCounts[0], 0);
    int k = 0;
    for (int group = 1; group <= g.GraphGroupCount; ++group) {
        if (++k == n) return ItemPlace{1, group - 1, group - 1, 0};
        for (int line = 1; line <= perGroup; ++line) {
            if (++k == n) return ItemPlace{2, group - 1, (group - 1) * perGroup + line - 1, line};
        }
    }
    return ItemPlace{-1, 0, 0, 0};
}

}  // namespace

// Example: "Grp1:" padded to 9, then a 25-character standard cut to 16 characters plus "..." (19
// characters), gives 28 characters; these are padded to 30, then the new text follows.
std::string GraphTitleListLine(const GraphTitleItem& item) {
    std::string standard = item.standard;
    if (standard.size() > 18) standard = standard.substr(0, 16) + "...";
    return PadTo(PadTo(item.label, 9) + standard, 30) + item.newText;
}

GraphTitleEditor::GraphTitleEditor(Model& model, Host& host, FrmEdtGraph& form, GraphDialogLinks links)
    : m_(model), host_(host), f_(form), links_(std::move(links)) {
    f_.OnActivate = [this] { Form_Activate(); };
    f_.OnDeactivate = [this] { Form_Deactivate(); };
    f_.List1.OnClick = [this] { List1_Click(); };
    f_.Text1.OnKeyDown = [this](int& key, int shift) { Text1_KeyDown(key, shift); };
    f_.Text1.OnLostFocus = [this] { Text1_LostFocus(); };
    for (int i = 0; i <= 7; ++i) f_.Command1[i].OnClick = [this, i] { Command1_Click(i); };
}

void GraphTitleEditor::Open() {
    f_.Load();
    f_.Enabled = true;
    f_.Show(ShowMode::Modeless);
}

int GraphTitleEditor::ItemCount() const {
    const GraphState& g = m_.graph;
    // One title item, plus one group item and its lines for each group: 2 groups of 3 lines give 1
    // + 2 × 4 = 9 items, indices 0 to 8, the same range PlaceOf maps.
    return 1 + std::max<int>(g.GraphGroupCount, 0) * (1 + std::max<int>(g.GraphLineCounts[0], 0));
}

GraphTitleItem GraphTitleEditor::FormatGraphTitleItem(int n) const {
    const GraphState& g = m_.graph;
    const ItemPlace p = PlaceOf(g, n);
    switch (p.kind) {
        case 0: return {"Title:", m_.sweep.GraphTitle, g.GraphNewTitle};
        case 1:
            // Slots beyond the name arrays (31 group names, 38 line names) give an empty item.
            if (p.slot > 30) return {};
            return {"Grp" + Str(p.group + 1) + ":", g.GraphGroupNames[p.slot], g.GraphNewGroupNames[p.slot]};
        case 2:
            if (p.slot > 37) return {};
            return {" Itm" + Str(p.line) + ":", g.GraphLineNames[p.slot], g.GraphNewLineNames[p.slot]};
        default: return {};
    }
}

std::string* GraphTitleEditor::NewText(int n) {
    GraphState& g = m_.graph;
    const ItemPlace p = PlaceOf(g, n);
    if (p.kind == 0) return &g.GraphNewTitle;
    if (p.kind == 1 && p.slot <= 30) return &g.GraphNewGroupNames[p.slot];
    if (p.kind == 2 && p.slot <= 37) return &g.GraphNewLineNames[p.slot];
    return nullptr;
}

void GraphTitleEditor::FillGraphTitleList(int save) {
    const int count = ItemCount();
    if (save == 1) {
        SavedNewTitles.clear();
        for (int n = 0; n < count; ++n) SavedNewTitles.push_back(FormatGraphTitleItem(n).newText);
    } else if (save == -1) {
        // Restores only as many items as both the list and the snapshot have, so items added since
        // activation keep their new texts.
        for (int n = 0; n < count && n < static_cast<int>(SavedNewTitles.size()); ++n) {
            if (std::string* t = NewText(n)) *t = SavedNewTitles[static_cast<std::size_t>(n)];
        }
    }
    f_.List1.Clear();
    for (int n = 0; n < count; ++n) f_.List1.AddItem(GraphTitleListLine(FormatGraphTitleItem(n)));
}

void GraphTitleEditor::Form_Activate() {
    f_.Text1.Text = "";
    f_.Text1.Enabled = false;
    // With -1 no item is in the box, so StoreGraphTitleEdit stores nothing until one is chosen;
    // the snapshot taken next is what Cancel restores.
    CurrentTitleItem = -1;
    FillGraphTitleList(1);
    if (m_.graph.TitleEditHintShown == 0) {
        host_.MsgBox(kTitleEditHint);
        m_.graph.TitleEditHintShown = 1;
    }
}

void GraphTitleEditor::Form_Deactivate() {
    // While a dependent window such as help is open, losing activation to it leaves the dialog
    // loaded.
    if (m_.session.ChildFormOpen != 0) return;
    if (f_.Loaded()) f_.Unload();
}

void GraphTitleEditor::StoreGraphTitleEdit() {
    if (CurrentTitleItem == -1) return;
    // The rebuild shows the stored text in its list line at once.
    if (std::string* t = NewText(CurrentTitleItem)) *t = f_.Text1.Text();
    FillGraphTitleList(0);
}

void GraphTitleEditor::List1_Click() {
    PendingItemMove = 0;
    // SkipListClick is raised just before this handler sets ListIndex itself, so a click raised by
    // that set returns here without storing or refocusing again.
    if (SkipListClick == 1) {
        SkipListClick = 0;
        return;
    }
    const int n = f_.List1.ListIndex;
    if (n < 0) return;
    // Stores the edit of the item that is still current before switching. The list is rebuilt, so
    // the selection is set again at the end.
    StoreGraphTitleEdit();
    const GraphTitleItem item = FormatGraphTitleItem(n);
    f_.Label3.Caption = item.standard;
    f_.Text1.Enabled = true;
    // 40 characters for the title, 22 for a group or line name.
    f_.Text1.MaxLength = n == 0 ? 40 : 22;
    f_.Text1.Text = item.newText;
    f_.Text1.SetFocus();
    CurrentTitleItem = static_cast<std::int16_t>(n);
    SkipListClick = 1;
    f_.List1.ListIndex = n;
}

void GraphTitleEditor::Text1_KeyDown(int& keyCode, int /*shift*/) {
    switch (keyCode) {
        case key::Up:
            PendingItemMove = -1;
            // Moving the focus out of the box runs Text1_LostFocus, which stores the edit and
            // steps by PendingItemMove.
            f_.FocusNext(true);
            break;
        case key::Down:
            PendingItemMove = 1;
            f_.FocusNext();
            break;
        // Tab moves the focus by itself; only the step is set here.
        case key::Tab: PendingItemMove = 1; break;
        case key::Return:
            PendingItemMove = 1;
            // Swallows Return so the box takes no keystroke from it.
            keyCode = 0;
            f_.FocusNext();
            break;
        default: break;
    }
}

void GraphTitleEditor::Text1_LostFocus() {
    StoreGraphTitleEdit();
    if (PendingItemMove == 0) return;
    // Cleared so that a click raised by the selection set below is handled in full: the item comes
    // into the box and the box takes the focus.
    SkipListClick = 0;
    int target = CurrentTitleItem + PendingItemMove;
    const int last = f_.List1.ListCount() - 1;
    // Steps are clamped to the list with a beep: Up on the title (item 0) stays on 0.
    if (target > last) {
        target = last;
        host_.Beep();
    }
    if (target < 0) {
        target = 0;
        host_.Beep();
    }
    f_.List1.ListIndex = target;
    PendingItemMove = 0;
}

void GraphTitleEditor::Command1_Click(int index) {
    GraphState& g = m_.graph;
    auto clearEdit = [&] {
        f_.Label3.Caption = "";
        f_.Text1.Text = "";
        f_.Text1.Enabled = false;
    };
    switch (index) {
        case 0:
            // Reset: every new name takes its standard name, and the box is emptied and disabled.
            g.GraphNewTitle = m_.sweep.GraphTitle;
            for (int i = 0; i <= 30; ++i) g.GraphNewGroupNames[i] = g.GraphGroupNames[i];
            for (int i = 0; i <= 32; ++i) g.GraphNewLineNames[i] = g.GraphLineNames[i];
            FillGraphTitleList(0);
            clearEdit();
            CurrentTitleItem = -1;
            SkipListClick = 0;
            break;
        case 1:
            // Clear: every new name is emptied.
            g.GraphNewTitle.clear();
            for (int i = 0; i <= 30; ++i) g.GraphNewGroupNames[i].clear();
            for (int i = 0; i <= 37; ++i) g.GraphNewLineNames[i].clear();
            clearEdit();
            FillGraphTitleList(0);
            SkipListClick = 0;
            break;
        case 2:
        case 3:
            // Button 2 closes with the standard names shown, button 3 with the user's names.
            g.UseNewGraphTitles = index == 3 ? 1 : 0;
            f_.Unload();
            break;
        case 4:
            // Cancel: the new texts snapshotted at activation are put back before closing.
            FillGraphTitleList(-1);
            f_.Unload();
            break;
        case 5:
            // ChildFormOpen is raised while help shows, so the dialog's own deactivation does not
            // unload it.
            m_.session.ChildFormOpen = 1;
            m_.session.HelpTopic = 566;
            m_.session.HelpPage = 0;
            if (links_.ShowHelp) links_.ShowHelp(true);
            m_.session.ChildFormOpen = 0;
            break;
        case 6:
        case 7:
            // Button 6 puts the standard text in the box and button 7 empties it; either change is
            // stored when the box loses focus.
            if (CurrentTitleItem == -1) break;
            f_.Text1.Enabled = true;
            f_.Text1.Text = index == 6 ? f_.Label3.Caption() : std::string();
            f_.Text1.SetFocus();
            break;
        default: break;
    }
}

}  // namespace kv
