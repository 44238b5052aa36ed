/*
 * Joins the names of the unset links, in the given order and comma-separated, and throws one
 * WiringFault that names them after the owner.
 */
#include "platform/links.h"

namespace kv {

void RequireLinks(const std::string& owner, std::initializer_list<NamedLink> links) {
    std::string missing;
    for (const NamedLink& link : links) {
        if (link.set) continue;
        if (!missing.empty()) missing += ", ";
        missing += link.name;
    }
    if (!missing.empty()) throw WiringFault(owner + ": no target for " + missing);
}

}  // namespace kv
