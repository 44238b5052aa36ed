#pragma once
// A flag that marks work under way for the life of a scope: set when the scope is entered, cleared
// when it is left, by a return or by an exception alike. It guards a handler against its own
// re-entry from the window events that its work lets through.

namespace kv {

class ScopedFlag {
  public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
};

}  // namespace kv
