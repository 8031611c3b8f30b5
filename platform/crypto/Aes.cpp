/*
 * Enciphers and deciphers byte spans with AES-256 in ECB mode. Both public functions pass straight
 * to Run, differing only in the direction flag, so the checks and the cipher context handling live
 * in one place. Run rejects bad lengths before touching OpenSSL, feeds the whole input in one
 * update, then lets the final step add or check the padding. Each failure comes back as an empty
 * optional, without a log message.
 */
#include "platform/crypto/Aes.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace platform {
namespace {

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

std::optional<Bytes> Run(bool encrypt, std::span<const std::uint8_t> key,
                         std::span<const std::uint8_t> in, AesPadding padding) {
    if (key.size() != kAesKeySize) return std::nullopt;
    // EVP lengths are int; the margin of 32 leaves room for the padding block the output may gain.
    if (in.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - 32)) {
        return std::nullopt;
    }
    if ((padding == AesPadding::None || !encrypt) && in.size() % kAesBlockSize != 0) {
        return std::nullopt;
    }
    // Zero passes the block test above, but PKCS7 cipher text has at least one block.
    if (!encrypt && padding == AesPadding::Pkcs7 && in.empty()) return std::nullopt;

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr,
                          encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding == AesPadding::Pkcs7 ? 1 : 0);

    // One spare block for padding: 16 bytes enciphered with PKCS7 need 32.
    Bytes out(in.size() + kAesBlockSize);
    int written = 0;
    if (!in.empty() && EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(),
                                        static_cast<int>(in.size())) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return out;
}

}  // namespace

std::optional<Bytes> AesEcbEncrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> plain, AesPadding padding) {
    return Run(true, key, plain, padding);
}

std::optional<Bytes> AesEcbDecrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> cipher, AesPadding padding) {
    return Run(false, key, cipher, padding);
}

}  // namespace platform
