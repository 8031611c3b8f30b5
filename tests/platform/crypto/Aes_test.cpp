/*
 * Checks AES-256 in ECB mode against published vectors, then its padding rules and its refusals.
 * Both directions return an optional-like result: bytes on success, empty on bad input. Padding is
 * on unless AesPadding::None is passed, and the tests use that switch to build ciphertext which
 * the padded decryption must reject.
 */
#include "platform/crypto/Aes.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Reads two digits per byte, so "6bc1" gives 0x6b, 0xc1. An odd last digit is dropped, and
// std::stoi throws if a pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

// NIST SP 800-38A, F.1.5 (encrypt) and F.1.6 (decrypt), ECB-AES256.
constexpr std::string_view kNistKey =
    "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr std::string_view kNistPlain =
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710";
constexpr std::string_view kNistCipher =
    "f3eed1bdb5d2a03c064b5a7e3db181f8"
    "591ccb10d410ed26dc5ba74a31362870"
    "b6ed21b99ca6f4f9f153e7b1beafed1d"
    "23304b7a39f9f3ff067d8d8f9e24ecc7";

TEST(AesEcb, NistVectorsEncryptAndDecrypt) {
    Bytes key = FromHex(kNistKey), plain = FromHex(kNistPlain), cipher = FromHex(kNistCipher);
    auto enc = AesEcbEncrypt(key, plain, AesPadding::None);
    ASSERT_TRUE(enc);
    EXPECT_EQ(*enc, cipher);
    auto dec = AesEcbDecrypt(key, cipher, AesPadding::None);
    ASSERT_TRUE(dec);
    EXPECT_EQ(*dec, plain);

    // With padding, ECB keeps every block independent: the same four blocks, then one
    // block of pure padding.
    auto padded = AesEcbEncrypt(key, plain);
    ASSERT_TRUE(padded);
    // The plain text is 64 bytes, already whole blocks, so padding adds a full 16 and the result
    // is 80 bytes.
    ASSERT_EQ(padded->size(), plain.size() + 16);
    EXPECT_EQ(Bytes(padded->begin(), padded->begin() + 64), cipher);
    auto back = AesEcbDecrypt(key, *padded);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
}

TEST(AesEcb, Pkcs7LengthsAndRoundTrip) {
    const std::string key(32, 'k');
    struct Case {
        std::size_t plain, cipher;
    };
    // The pad is 16 - n % 16 bytes, from 1 to 16 and never 0. Thus 15 bytes grow to 16, 16 grow to
    // 32, and 1000 (remainder 8) grow to 1008.
    for (Case c :
         {Case{0, 16}, Case{1, 16}, Case{15, 16}, Case{16, 32}, Case{17, 32}, Case{1000, 1008}}) {
        Bytes plain(c.plain);
        for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
        auto enc = AesEcbEncrypt(KeyBytes(key), plain);
        ASSERT_TRUE(enc) << c.plain;
        EXPECT_EQ(enc->size(), c.cipher) << c.plain;
        auto dec = AesEcbDecrypt(KeyBytes(key), *enc);
        ASSERT_TRUE(dec) << c.plain;
        EXPECT_EQ(*dec, plain) << c.plain;
    }
}

TEST(AesEcb, RefusesBadInputWithoutCrashing) {
    const std::string key(32, 'k');
    const Bytes block(16, 0x41);
    // Wrong key sizes.
    EXPECT_FALSE(AesEcbEncrypt(KeyBytes(std::string(31, 'k')), block));
    EXPECT_FALSE(AesEcbDecrypt(KeyBytes(std::string(33, 'k')), block));
    // Not whole blocks, or nothing at all to decipher.
    EXPECT_FALSE(AesEcbDecrypt(KeyBytes(key), Bytes(15)));
    EXPECT_FALSE(AesEcbDecrypt(KeyBytes(key), Bytes{}));
    EXPECT_FALSE(AesEcbEncrypt(KeyBytes(key), Bytes(17), AesPadding::None));

    // A final block whose padding is wrong: raw-encipher a block ending in a bad pad byte.
    for (std::uint8_t last : {std::uint8_t{0}, std::uint8_t{17}, std::uint8_t{0xff}}) {
        // Valid pad bytes run from 1 to 16, so 0, 17 and 0xff are all out of range. Enciphering
        // with None keeps the bad byte as the true last byte; default padding would add a valid
        // block after it.
        Bytes plain(16, 3);
        plain[15] = last;
        auto raw = AesEcbEncrypt(KeyBytes(key), plain, AesPadding::None);
        ASSERT_TRUE(raw);
        EXPECT_FALSE(AesEcbDecrypt(KeyBytes(key), *raw)) << int(last);
    }
    // Inconsistent padding bytes ("..., 1, 2" claims two bytes of 2).
    Bytes plain(16, 9);
    // The last byte, 2, is within range, so checking it alone would accept this block. The byte
    // before it must be compared as well.
    plain[14] = 1;
    plain[15] = 2;
    auto raw = AesEcbEncrypt(KeyBytes(key), plain, AesPadding::None);
    ASSERT_TRUE(raw);
    EXPECT_FALSE(AesEcbDecrypt(KeyBytes(key), *raw));
}

TEST(AesEcb, WrongKeyDoesNotRecoverThePlainText) {
    const std::string text = "sixteen byte txt and some more";
    auto enc = AesEcbEncrypt(KeyBytes(std::string(32, 'a')), AsBytes(text));
    ASSERT_TRUE(enc);
    auto dec = AesEcbDecrypt(KeyBytes(std::string(32, 'b')), *enc);
    // A wrong key usually leaves invalid padding and no result, but about one time in 256 the
    // garbage ends in a byte of 1 and passes. Success is therefore allowed, as long as the text
    // differs.
    if (dec) {
        EXPECT_NE(std::string(dec->begin(), dec->end()), text);
    }
}

}  // namespace
}  // namespace platform
