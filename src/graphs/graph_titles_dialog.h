#pragma once
// The title editor of the graph window (`frmEdtGraph`): the graph title, each test group and each
// graph line get a user's name beside their standard name, and the graph is told to show the
// standard or the user's names.
//
// The list holds item 0, the title, then per group its group item followed by its line items; a
// list line is the label padded to 9 characters, the standard text (longer than 18 characters:
// its first 16 and "..."), all padded to 30, then the new text. An item chosen in the list comes
// into the edit box; the arrow keys and Enter store the edit and step to the neighbouring item
// while the focus stays in the box. Cancel restores the new names as they were when the dialog
// last became active. The dialog closes when it loses activation, unless it has opened a
// dependent window (ChildFormOpen).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/frm_edt_graph.h"
#include "model/model.h"

namespace kv {

class Host;

inline constexpr const char* kTitleEditHint =
    "Pick the item to rename in the list with the mouse.  While you type in the New Name box, the up and down "
    "arrow keys (and Enter) store the name and move to the item above or below.\r\r(This message only shown "
    "once.)";

// One item of the list.
struct GraphTitleItem {
    std::string label;
    std::string standard;
    std::string newText;
};
// The list line of an item.
std::string GraphTitleListLine(const GraphTitleItem& item);

struct GraphDialogLinks {
    // The help window for HelpTopic and HelpPage, modally or not.
    std::function<void(bool modal)> ShowHelp;
    // The first-use tip TipNumber, beside the window.
    std::function<void()> ShowTip;
    // The main window's comments box takes this text.
    std::function<void(const std::string&)> SetMainComments;
};

class GraphTitleEditor {
  public:
    GraphTitleEditor(Model& model, Host& host, FrmEdtGraph& form, GraphDialogLinks links = {});
    GraphTitleEditor(const GraphTitleEditor&) = delete;
    GraphTitleEditor& operator=(const GraphTitleEditor&) = delete;

    // Load, enable and show (not modally).
    void Open();

    int ItemCount() const;
    GraphTitleItem FormatGraphTitleItem(int n) const;

    void Form_Activate();
    void Form_Deactivate();
    void List1_Click();
    void Text1_KeyDown(int& keyCode, int shift);
    void Text1_LostFocus();
    void Command1_Click(int index);

    std::int16_t CurrentTitleItem = -1;
    std::int16_t SkipListClick = 0;
    std::int16_t PendingItemMove = 0;

    GraphDialogLinks& Links() { return links_; }

  private:
    // Where the new text of item n is kept (none beyond the names' slots).
    std::string* NewText(int n);
    void FillGraphTitleList(int save);  // 1 saves the new texts, -1 restores them
    void StoreGraphTitleEdit();

    Model& m_;
    Host& host_;
    FrmEdtGraph& f_;
    GraphDialogLinks links_;
    std::vector<std::string> SavedNewTitles;
};

}  // namespace kv
