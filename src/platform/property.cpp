/*
 * Implements the owner's change counting, lookup of properties by name, and the text forms that
 * Text and DumpProperties print.
 */
#include "platform/property.h"

#include <charconv>

namespace kv {

void PropertyOwner::Touch() {
    // The revision rises before Changed runs, so an override already sees the new count.
    ++revision_;
    Changed();
}

const PropertyBase* PropertyOwner::FindProperty(std::string_view name) const {
    for (const PropertyBase* p : properties_) {
        // Searches in declaration order, so if two properties share a name the first declared
        // wins.
        if (name == p->Name()) return p;
    }
    return nullptr;
}

std::string PropertyOwner::DumpProperties() const {
    std::string out;
    for (const PropertyBase* p : properties_) {
        out += p->Name();
        out += '=';
        out += p->Text();
        out += '\n';
    }
    return out;
}

std::string PropertyText(bool v) { return v ? "True" : "False"; }
std::string PropertyText(int v) { return std::to_string(v); }
std::string PropertyText(std::uint32_t v) { return std::to_string(v); }

std::string PropertyText(double v) {
    char buf[64];
    // to_chars gives the shortest text that reads back as the same double, with a '.' in any
    // locale; e.g. 0.1 prints as 0.1.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string PropertyText(const std::string& v) {
    std::string out;
    for (char c : v) {
        // Carriage returns and line feeds are escaped so that each property stays on its one line
        // of DumpProperties.
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace kv
