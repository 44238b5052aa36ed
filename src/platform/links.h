#pragma once
// The windows reach each other through links (std::function members) that the program sets when it
// wires itself together. A link left unset is a fault of that wiring: it stops the start with the
// names of what is missing, instead of leaving a command that silently does nothing.

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace kv {

class WiringFault : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

struct NamedLink {
    const char* name;
    bool set;
};

// Throws WiringFault naming `owner` and every link of `links` that is not set.
void RequireLinks(const std::string& owner, std::initializer_list<NamedLink> links);

}  // namespace kv
