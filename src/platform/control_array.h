#pragma once
// A control array: controls of one kind sharing a name, addressed by the program's own index
// (`Label10(8)` is `Label10[8]`). Indexes need not be contiguous (Combo1(0..12) with gaps is
// fine), and elements may lie in different containers.
//
// Elements made with the array (its constructors and Add) are the designed ones. Load makes a new
// element at run time with the property values of the lowest-indexed element (list items and
// cell texts are not copied), hidden, last in the tab order;
// Unload removes such an element again. Wire gives every element, present and future, its event
// handlers:
//
//     Command1.Wire([this](CommandButton& b) { b.OnClick = [this, &b] { Command1_Click(b.Index()); }; });

#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/run_fault.h"

namespace kv {

template <class T>
class ControlArray {
  public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}
    ControlArray(Control& container, std::string name, std::initializer_list<int> indexes) : name_(std::move(name)) {
        for (int i : indexes) Add(container, i);
    }
    // Elements first to last, inclusive.
    ControlArray(Control& container, std::string name, int first, int last) : name_(std::move(name)) {
        for (int i = first; i <= last; ++i) Add(container, i);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;
    ~ControlArray() {
        // Later elements first, as they were made.
        while (!items_.empty()) items_.erase(std::prev(items_.end()));
    }

    const std::string& Name() const { return name_; }

    // A designed element.
    T& Add(Control& container, int index) {
        if (index < 0 || items_.count(index) != 0) throw RunFault(FaultCode::InvalidCall);
        T& c = Make(container, index);
        designed_.insert(index);
        return c;
    }

    // A run-time element, a hidden copy of the lowest-indexed element; Invalid procedure call
    // when the index is taken or the array is empty.
    T& Load(int index) {
        if (index < 0 || items_.count(index) != 0 || items_.empty()) throw RunFault(FaultCode::InvalidCall);
        T& model = *items_.begin()->second;
        T& c = Make(*model.Container(), index, false);
        const auto& from = model.Properties();
        const auto& to = c.Properties();
        for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
            const std::string_view name = to[i]->Name();
            if (name == "Visible" || name == "TabIndex") continue;
            // a value the new element refuses (a list index without items) keeps its default
            SkipOnFault([&] { to[i]->CopyFrom(*from[i]); });
        }
        c.Visible = false;
        if (wire_) wire_(c);
        return c;
    }

    // Removes a run-time element; Invalid procedure call for a designed or missing one.
    void Unload(int index) {
        if (items_.count(index) == 0 || designed_.count(index) != 0) throw RunFault(FaultCode::InvalidCall);
        items_.erase(index);
    }

    // Subscript out of range when there is no such element.
    T& operator[](int index) const {
        auto it = items_.find(index);
        if (it == items_.end()) throw RunFault(FaultCode::SubscriptOutOfRange);
        return *it->second;
    }
    bool Exists(int index) const { return items_.count(index) != 0; }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

    void Wire(std::function<void(T&)> wire) {
        wire_ = std::move(wire);
        for (auto& [i, c] : items_) wire_(*c);
    }

    // Iteration in index order, yielding T&.
    class iterator {
      public:
        using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit iterator(Inner it) : it_(it) {}
        T& operator*() const { return *it_->second; }
        T* operator->() const { return it_->second.get(); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

      private:
        Inner it_;
    };
    iterator begin() const { return iterator(items_.begin()); }
    iterator end() const { return iterator(items_.end()); }

  private:
    T& Make(Control& container, int index, bool wire = true) {
        auto c = std::make_unique<T>(container, name_, index);
        T& ref = *c;
        items_.emplace(index, std::move(c));
        if (wire && wire_) wire_(ref);
        return ref;
    }

    std::string name_;
    std::map<int, std::unique_ptr<T>> items_;
    std::set<int> designed_;
    std::function<void(T&)> wire_;
};

}  // namespace kv
