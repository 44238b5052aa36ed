#pragma once
// List boxes and combo boxes.
//
// Setting ListIndex, from code or by the person, raises Click, also when the index does not change;
// the program relies on this to run a list's Click handling from code. -1 means no item chosen;
// any other value outside the items is an invalid procedure call.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace kv {

class ListControl : public Control, public Appearance {
  public:
    Property<int> ListIndex{this, "ListIndex", -1};
    // Items are kept in order without regard to letter case (AddItem ignores its index).
    Property<bool> Sorted{this, "Sorted", false};

    int ListCount() const { return static_cast<int>(items_.size()); }
    // The text of item i; empty outside the items.
    std::string List(int i) const;
    const std::vector<std::string>& Items() const { return items_; }
    // The index of the item added last.
    int NewIndex() const { return new_index_; }
    // A number kept with each item; Invalid procedure call outside the items.
    std::int32_t ItemData(int i) const;
    void SetItemData(int i, std::int32_t value);

    // The person chooses item i (-1: none): ListIndex, with its Click.
    void UserSelect(int i);

    bool Focusable() const override { return true; }

  protected:
    ListControl(Control& container, ControlKind kind, std::string name, int index);
    void AddItem(const std::string& item, std::optional<int> index = {});
    void RemoveItem(int i);
    void Clear();
    void SetList(int i, const std::string& text);
    // Called after ListIndex was stored, before Click.
    virtual void ListIndexStored() {}
    // Called after items were inserted or removed at position i (delta +1 or -1).
    virtual void ItemsShifted(int, int) {}

    std::vector<std::string> items_;
    std::vector<std::int32_t> item_data_;
    int new_index_ = -1;
};

// Style values of a combo box.
inline constexpr int kComboDropDown = 0;      // an edit field with a drop-down list
inline constexpr int kComboSimple = 1;        // an edit field with a list always shown
inline constexpr int kComboDropDownList = 2;  // a drop-down list, no free text

class ComboBox : public ListControl {
  public:
    ComboBox(Control& container, std::string name, int index = -1);

    Property<int> Style{this, "Style", kComboDropDown};
    // The text shown: the chosen item, or what was typed. In a drop-down list, setting it chooses
    // the item of that text (Click), and a text that is no item is an invalid procedure call; in
    // the other styles it sets the edit field (Change) and chooses the item of exactly that text,
    // if any, without Click.
    Property<std::string> Text{this, "Text", ""};

    using ListControl::AddItem;
    using ListControl::Clear;
    using ListControl::RemoveItem;
    using ListControl::SetList;

    std::function<void()> OnChange;

    // The person typed into the edit field.
    void UserEdit(const std::string& text);

  private:
    void ListIndexStored() override;
};

class ListBox : public ListControl {
  public:
    ListBox(Control& container, std::string name, int index = -1);

    // 0 one item at a time, 1 simple multiple selection, 2 extended multiple selection.
    Property<int> MultiSelect{this, "MultiSelect", 0};

    using ListControl::AddItem;
    using ListControl::Clear;
    using ListControl::RemoveItem;
    using ListControl::SetList;

    // The chosen item's text.
    std::string Text() const { return List(ListIndex); }
    bool Selected(int i) const;
    // With one item at a time this chooses the item (or none); with multiple selection it marks
    // the item and makes it the current one. Either raises Click.
    void SetSelected(int i, bool selected);
    int SelCount() const;

    // The person toggles the selection of item i in a multiple-selection list.
    void UserToggle(int i);

  private:
    void ListIndexStored() override;
    void ItemsShifted(int at, int delta) override;
    std::vector<bool> selected_;
};

}  // namespace kv
