#pragma once
// Properties of controls, forms and the printer.
//
// A Property<T> reads and assigns like the value it holds (`Label6.Caption = "Side"`,
// `Frame3D3.Height = h - 600`, `if (Check1.Value == 1)`), and it records every change in its
// owner's revision counter, so that a renderer can tell after each event handler which controls it
// must bring up to date. An owner can intercept assignments to a property (to check the value or
// to raise an event, as a list does when code sets its ListIndex); Store() sets the value without
// the interception.
//
// Every property registers itself with its owner under its name, so a renderer or a test can list
// all properties of any control without knowing its type, and adding a property to a control is a
// single member declaration.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kv {

class PropertyBase;

// What owns properties: a control, a form, the printer. Owners are neither copied nor moved
// (properties and handlers refer to them by address).
class PropertyOwner {
  public:
    PropertyOwner() = default;
    PropertyOwner(const PropertyOwner&) = delete;
    PropertyOwner& operator=(const PropertyOwner&) = delete;
    virtual ~PropertyOwner() = default;

    // Counts the changes to this owner's properties and content.
    std::uint64_t Revision() const { return revision_; }
    // Records a change that a renderer must show (properties do it themselves; content such as list
    // items or drawings calls it directly).
    void Touch();

    // The properties in declaration order.
    const std::vector<PropertyBase*>& Properties() const { return properties_; }
    const PropertyBase* FindProperty(std::string_view name) const;
    // "Name=value" lines, one per property, for tests and diagnostics.
    std::string DumpProperties() const;

  protected:
    // Called after every change.
    virtual void Changed() {}

  private:
    friend class PropertyBase;
    std::uint64_t revision_ = 0;
    std::vector<PropertyBase*> properties_;
};

class PropertyBase {
  public:
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;

    const char* Name() const { return name_; }
    // The value as text (numbers with "." whatever the locale; True/False for flags).
    virtual std::string Text() const = 0;
    // Assigns the value of a property of the same type, through the owner's rules (control arrays
    // give a new element the properties of an existing one this way).
    virtual void CopyFrom(const PropertyBase& other) = 0;

  protected:
    PropertyBase(PropertyOwner* owner, const char* name) : owner_(owner), name_(name) {
        owner->properties_.push_back(this);
    }
    ~PropertyBase() = default;
    PropertyOwner* owner_;

  private:
    const char* name_;
};

// Text forms of property values.
std::string PropertyText(bool v);
std::string PropertyText(int v);
std::string PropertyText(std::uint32_t v);
std::string PropertyText(double v);
std::string PropertyText(const std::string& v);
template <class T>
std::string PropertyText(const T&) {
    return "(object)";
}

template <class T>
class Property final : public PropertyBase {
  public:
    using Setter = std::function<void(T)>;

    Property(PropertyOwner* owner, const char* name, T initial = T{})
        : PropertyBase(owner, name), value_(std::move(initial)) {}

    Property& operator=(const Property& other) {
        Set(other.value_);
        return *this;
    }
    Property& operator=(T v) {
        Set(std::move(v));
        return *this;
    }
    // A fractional number given to a whole-number property is rounded to the nearest whole number,
    // halves to even, as the platform converts it.
    template <class U>
    requires(std::is_integral_v<T> && !std::same_as<T, bool> && std::is_floating_point_v<U>) Property& operator=(U v) {
        Set(static_cast<T>(std::nearbyint(v)));
        return *this;
    }
    template <class U>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && std::is_arithmetic_v<U>) Property& operator+=(U d) {
        return *this = value_ + d;
    }
    template <class U>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && std::is_arithmetic_v<U>) Property& operator-=(U d) {
        return *this = value_ - d;
    }
    Property& operator+=(const T& s) requires std::same_as<T, std::string> { return *this = value_ + s; }

    const T& operator()() const { return value_; }
    operator const T&() const { return value_; }
    operator std::string_view() const requires std::same_as<T, std::string> { return value_; }

    // Assigns through the owner's interception, when it has one.
    void Set(T v) {
        if (setter_) {
            setter_(std::move(v));
        } else {
            Store(std::move(v));
        }
    }
    // Sets the value without interception; true when it changed (and the owner was touched).
    bool Store(T v) {
        if (value_ == v) return false;
        value_ = std::move(v);
        owner_->Touch();
        return true;
    }
    // The owner's rule for assignments: it checks the value, calls Store and raises its events.
    void Intercept(Setter setter) { setter_ = std::move(setter); }

    std::string Text() const override { return PropertyText(value_); }
    void CopyFrom(const PropertyBase& other) override {
        if (const auto* p = dynamic_cast<const Property*>(&other)) Set(p->value_);
    }

    friend bool operator==(const Property& a, const T& b) requires std::same_as<T, std::string> {
        return a.value_ == b;
    }
    friend std::string operator+(const Property& a, const T& b) requires std::same_as<T, std::string> {
        return a.value_ + b;
    }
    friend std::string operator+(const T& a, const Property& b) requires std::same_as<T, std::string> {
        return a + b.value_;
    }
    friend std::string operator+(const Property& a, const Property& b) requires std::same_as<T, std::string> {
        return a.value_ + b.value_;
    }

  private:
    T value_;
    Setter setter_;
};

}  // namespace kv
