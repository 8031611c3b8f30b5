#pragma once
// The value tree records are mapped to before they are written: JSON values whose objects
// keep their members in insertion order. Written and read as CBOR.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::serial {

using Tree = nlohmann::ordered_json;

// Bounds on what a reader accepts, so a damaged or hostile file costs bounded time and
// memory. The defaults leave ample room for the largest save (a full card collection).
struct Limits {
    std::size_t maxBytes = 8u << 20;        // the whole encoded stream
    std::size_t maxDepth = 32;              // nested lists, maps and records
    std::size_t maxElements = 1u << 20;     // items in one list
    std::size_t maxMembers = 256;           // members of one object (record fields)
    std::size_t maxStringBytes = 1u << 20;  // one text
    std::size_t maxValues = 1u << 21;       // values in the whole tree
};

// Encodes a tree as CBOR.
std::vector<std::uint8_t> ToCbor(const Tree& tree);

// Decodes one CBOR item that spans all of `bytes`, enforcing `limits` while parsing (the
// size before anything is read, depth and counts as they arrive). Byte strings, tags,
// duplicate object keys and texts that are not UTF-8 are refused. On failure answers
// nullopt and, when `error` is given, says why.
std::optional<Tree> FromCbor(std::span<const std::uint8_t> bytes, const Limits& limits = {},
                             std::string* error = nullptr);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace platform::serial
