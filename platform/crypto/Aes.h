#pragma once
// AES-256 in ECB mode (OpenSSL EVP). Save files and design tables use it with PKCS7
// padding; ECB has no initialisation vector, so nothing but the cipher text is stored.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;

enum class AesPadding {
    Pkcs7,  // what every stored file uses
    None,   // raw blocks; the input must be a whole number of blocks
};

// Enciphers `plain`. Empty when the key is not 32 bytes, or with AesPadding::None when
// the input is not a whole number of blocks. PKCS7 always pads: the result is the input
// rounded up to the next whole block, so 0 bytes give 16 and 16 bytes give 32.
std::optional<Bytes> AesEcbEncrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> plain,
                                   AesPadding padding = AesPadding::Pkcs7);

// Deciphers `cipher`. Empty on a wrong key size, a length that is not a whole number of
// blocks, or (PKCS7) a final block whose padding is malformed.
std::optional<Bytes> AesEcbDecrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> cipher,
                                   AesPadding padding = AesPadding::Pkcs7);

// The bytes of a text key (its UTF-8 encoding, as stored).
inline std::span<const std::uint8_t> KeyBytes(std::string_view key) {
    return {reinterpret_cast<const std::uint8_t*>(key.data()), key.size()};
}
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace platform
