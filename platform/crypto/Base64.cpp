#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

// A table rather than comparisons: the design tables check about a megabyte at start-up.
constexpr auto kAlphabet = [] {
    std::array<bool, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) table[c] = true;
    for (int c = '0'; c <= '9'; ++c) table[c] = true;
    table['+'] = table['/'] = true;
    return table;
}();

bool IsAlphabet(char c) {
    return kAlphabet[static_cast<unsigned char>(c)];
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    // EVP_EncodeBlock takes an int length; encode in chunks of whole 3-byte groups.
    constexpr std::size_t kChunk = std::size_t{3} << 20;
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t pos = 0; pos < bytes.size(); pos += kChunk) {
        std::size_t n = std::min(kChunk, bytes.size() - pos);
        std::string part((n + 2) / 3 * 4 + 1, '\0');
        int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(part.data()), bytes.data() + pos,
                                  static_cast<int>(n));
        part.resize(static_cast<std::size_t>(len));
        out += part;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::vector<std::uint8_t>{};
    if (text.size() % 4 != 0) return std::nullopt;

    // OpenSSL's block decoder is lenient about white space and "=" inside the text, so the
    // shape is checked here first.
    std::size_t pad = 0;
    if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i < text.size() - pad; ++i) {
        if (!IsAlphabet(text[i])) return std::nullopt;
    }

    // Decoded straight into the result, in chunks that fit EVP_DecodeBlock's int length.
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    std::size_t written = 0;
    constexpr std::size_t kChunk = std::size_t{4} << 20;
    for (std::size_t pos = 0; pos < text.size(); pos += kChunk) {
        std::size_t n = std::min(kChunk, text.size() - pos);
        int len = EVP_DecodeBlock(out.data() + written,
                                  reinterpret_cast<const unsigned char*>(text.data() + pos),
                                  static_cast<int>(n));
        if (len < 0) return std::nullopt;
        written += static_cast<std::size_t>(len);
    }
    out.resize(written);
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(out.size() - pad);
    return out;
}

}  // namespace platform
