/*
 * Implements list and combo boxes over an item vector and a parallel ItemData vector of the same
 * length. ListIndex goes through an interceptor that checks its range, stores it, calls the
 * subclass hook ListIndexStored and raises Click. Internal index shifts use Store, so they raise
 * no Click. ComboBox keeps Text in step with the chosen item. ListBox keeps a per-item selection
 * vector aligned through ItemsShifted.
 */
#include "platform/list_controls.h"

#include <algorithm>
#include <cctype>

#include "platform/run_fault.h"

namespace kv {
namespace {

// The cast to unsigned char keeps std::tolower defined for bytes above 127.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

void CheckItem(int i, int count) {
    if (i < 0 || i >= count) throw RunFault(FaultCode::InvalidCall);
}

}  // namespace

ListControl::ListControl(Control& container, ControlKind kind, std::string name, int index)
    : Control(&container, kind, std::move(name), index), Appearance(this, kWhite) {
    Width.Store(1215);
    Height.Store(1035);
    ListIndex.Intercept([this](int v) {
        // -1 is allowed. Click is raised even when the index does not change.
        if (v < -1 || v >= ListCount()) throw RunFault(FaultCode::InvalidCall);
        ListIndex.Store(v);
        ListIndexStored();
        Raise(OnClick);
    });
}

std::string ListControl::List(int i) const {
    // ComboBox relies on this: with ListIndex -1 its text becomes empty.
    if (i < 0 || i >= ListCount()) return {};
    return items_[static_cast<std::size_t>(i)];
}

std::int32_t ListControl::ItemData(int i) const {
    CheckItem(i, ListCount());
    return item_data_[static_cast<std::size_t>(i)];
}

void ListControl::SetItemData(int i, std::int32_t value) {
    CheckItem(i, ListCount());
    item_data_[static_cast<std::size_t>(i)] = value;
    Touch();
}

void ListControl::UserSelect(int i) {
    // A control that is hidden or disabled on its form ignores the person. Otherwise the value
    // goes through the interceptor, so an index out of range throws.
    if (!VisibleOnForm() || !EnabledOnForm()) return;
    ListIndex = i;
}

void ListControl::AddItem(const std::string& item, std::optional<int> index) {
    int at = ListCount();
    if (Sorted) {
        // upper_bound places the item after those equal to it in any letter case. Adding "b" to
        // "a", "B", "c" gives index 2.
        auto it = std::upper_bound(items_.begin(), items_.end(), item, LessNoCase);
        at = static_cast<int>(it - items_.begin());
    } else if (index) {
        if (*index < 0 || *index > ListCount()) throw RunFault(FaultCode::InvalidCall);
        at = *index;
    }
    items_.insert(items_.begin() + at, item);
    item_data_.insert(item_data_.begin() + at, 0);
    new_index_ = at;
    // The chosen item keeps its selection as it moves down; -1 never matches because at is at
    // least 0. Store raises no Click.
    if (ListIndex >= at) ListIndex.Store(ListIndex + 1);
    ItemsShifted(at, 1);
    Touch();
}

void ListControl::RemoveItem(int i) {
    CheckItem(i, ListCount());
    items_.erase(items_.begin() + i);
    item_data_.erase(item_data_.begin() + i);
    // The selection vector shrinks before ListIndex is adjusted. A removed chosen item leaves no
    // choice, with ListIndexStored but no Click.
    ItemsShifted(i, -1);
    if (ListIndex == i) {
        ListIndex.Store(-1);
        ListIndexStored();
    } else if (ListIndex > i) {
        ListIndex.Store(ListIndex - 1);
    }
    Touch();
}

void ListControl::Clear() {
    const int count = ListCount();
    items_.clear();
    item_data_.clear();
    new_index_ = -1;
    // A delta of minus the old count drops every selection mark.
    ItemsShifted(0, -count);
    ListIndex.Store(-1);
    ListIndexStored();
    Touch();
}

void ListControl::SetList(int i, const std::string& text) {
    CheckItem(i, ListCount());
    items_[static_cast<std::size_t>(i)] = text;
    Touch();
}

ComboBox::ComboBox(Control& container, std::string name, int index)
    : ListControl(container, ControlKind::ComboBox, std::move(name), index) {
    Height.Store(315);
    Text.Intercept([this](std::string v) {
        int match = -1;
        // An exact, case-sensitive match is searched for first.
        for (int i = 0; i < ListCount() && match < 0; ++i) {
            if (items_[static_cast<std::size_t>(i)] == v) match = i;
        }
        if (Style == kComboDropDownList) {
            for (int i = 0; i < ListCount() && match < 0; ++i) {
                if (EqualNoCase(items_[static_cast<std::size_t>(i)], v)) match = i;
            }
            if (match < 0) throw RunFault(FaultCode::InvalidCall);
            // Goes through the interceptor, so Click is raised, and ListIndexStored sets Text to
            // the item's own spelling.
            ListIndex = match;
            return;
        }
        const bool changed = Text.Store(std::move(v));
        // Choosing the matching item (or -1) this way raises no Click. Change is raised only when
        // the text differs.
        ListIndex.Store(match);
        if (changed) Raise(OnChange);
    });
}

void ComboBox::ListIndexStored() { Text.Store(List(ListIndex)); }

void ComboBox::UserEdit(const std::string& text) {
    // A drop-down list has no edit field, so typing is ignored.
    if (Style == kComboDropDownList) return;
    int match = -1;
    for (int i = 0; i < ListCount() && match < 0; ++i) {
        if (items_[static_cast<std::size_t>(i)] == text) match = i;
    }
    const bool changed = Text.Store(text);
    ListIndex.Store(match);
    if (changed) Raise(OnChange);
}

ListBox::ListBox(Control& container, std::string name, int index)
    : ListControl(container, ControlKind::ListBox, std::move(name), index) {
    MultiSelect.Intercept([this](int v) {
        if (v < 0 || v > 2) throw RunFault(FaultCode::InvalidCall);
        // Changing the mode clears every mark; setting the same mode keeps them.
        if (MultiSelect.Store(v)) std::fill(selected_.begin(), selected_.end(), false);
    });
}

void ListBox::ListIndexStored() {
    // In the multiple modes the marks are left as they are; with one item at a time only the
    // chosen item is marked.
    if (MultiSelect != 0) return;
    std::fill(selected_.begin(), selected_.end(), false);
    if (ListIndex >= 0) selected_[static_cast<std::size_t>(ListIndex())] = true;
}

void ListBox::ItemsShifted(int at, int delta) {
    if (delta > 0) {
        selected_.insert(selected_.begin() + at, static_cast<std::size_t>(delta), false);
    } else if (delta < 0) {
        // at - delta is one past the last removed item: Clear of 3 items erases marks 0 to 3. min
        // keeps the end within the vector.
        const auto end = std::min(selected_.size(), static_cast<std::size_t>(at - delta));
        selected_.erase(selected_.begin() + at, selected_.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

bool ListBox::Selected(int i) const {
    if (i < 0 || i >= ListCount()) return false;
    return selected_[static_cast<std::size_t>(i)];
}

void ListBox::SetSelected(int i, bool selected) {
    CheckItem(i, ListCount());
    // With one item at a time, clearing the mark of an item other than the chosen one does
    // nothing.
    if (MultiSelect == 0) {
        if (selected) {
            ListIndex = i;
        } else if (ListIndex == i) {
            ListIndex = -1;
        }
        return;
    }
    selected_[static_cast<std::size_t>(i)] = selected;
    Touch();
    // Store skips ListIndexStored, so the other marks stay, and Click is raised directly.
    ListIndex.Store(i);
    Raise(OnClick);
}

int ListBox::SelCount() const { return static_cast<int>(std::count(selected_.begin(), selected_.end(), true)); }

void ListBox::UserToggle(int i) {
    if (!VisibleOnForm() || !EnabledOnForm()) return;
    if (MultiSelect == 0) {
        ListIndex = i;
    } else {
        // Flips the item's mark, which also makes it current and raises Click.
        SetSelected(i, !Selected(i));
    }
}

}  // namespace kv
