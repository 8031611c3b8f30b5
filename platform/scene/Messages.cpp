/*
 * Looks up handlers by name along a chain of class tables and keeps one process-wide set of
 * registered names.
 */
#include "platform/scene/Messages.h"

#include <set>

#include "platform/log/Log.h"

namespace platform {
namespace {
// Built on first use, so tables registering during static initialisation find it ready whatever
// the order.
std::set<std::string, std::less<>>& KnownNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}
}  // namespace

const MessageTable::Handler* MessageTable::Find(std::string_view name) const {
    // Starts at the most derived table, so its entry hides a base entry of the same name.
    for (const MessageTable* t = this; t; t = t->base)
        for (const auto& [n, h] : t->entries)
            if (n == name) return &h;
    return nullptr;
}

namespace detail {
void RegisterMessageName(std::string_view name) {
    KnownNames().emplace(name);
}
void WarnMessageArgument(std::string_view name) {
    LogWarning("message '{}' received an argument of another type; using a default", name);
}
}  // namespace detail

bool IsKnownMessage(std::string_view name) {
    return KnownNames().contains(name);
}

}  // namespace platform
