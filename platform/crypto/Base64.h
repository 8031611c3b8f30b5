#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), as the packaged
// design tables store their cipher text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Strict decode: the text must be whole groups of four alphabet characters with "=" only
// as padding at the very end. Leading and trailing ASCII white space (a trailing line
// break of a text file) is ignored. Empty on anything else.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace platform
