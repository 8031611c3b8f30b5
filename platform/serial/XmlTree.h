#pragma once
// A value tree as a small XML document, for readers that want records in text form.
// Each value is one element named after its kind, members of an object carry their name
// in a "name" attribute:
//
//   <object>
//     <text name="$type">CCharData</text>
//     <int name="gold">1000</int>
//     <list name="openSystems"><int>2</int><int>6</int></list>
//     <object name="pos"><float name="x">1.5</float> ...</object>
//     <null name="owned"/>
//   </object>
//
// Kinds: null, bool ("true"/"false"), int, float (shortest text that reads back exactly),
// text, list, object.

#include <optional>
#include <string>
#include <string_view>

#include "platform/serial/Tree.h"

namespace platform::serial {

std::string ToXml(const Tree& tree);

// Reads the form above within `limits` (size first, then depth and counts); nullopt, with
// the reason in `error`, for anything else.
std::optional<Tree> FromXml(std::string_view xml, const Limits& limits = {},
                            std::string* error = nullptr);

}  // namespace platform::serial
