#include "core/SerializeHelper.h"

#include "BuildSettings.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

std::string SerializeHelper::dataPath;
std::string SerializeHelper::encryptKey = buildsettings::kCipherKey;
bool SerializeHelper::useEncrypt = true;

std::string SerializeHelper::EncryptString(std::string_view text) {
    auto cipher = platform::AesEcbEncrypt(platform::KeyBytes(encryptKey), platform::AsBytes(text));
    if (!cipher) return {};
    return platform::Base64Encode(*cipher);
}

std::optional<std::string> SerializeHelper::DecryptString(std::string_view base64) {
    auto cipher = platform::Base64Decode(base64);
    if (!cipher) return std::nullopt;
    auto plain = platform::AesEcbDecrypt(platform::KeyBytes(encryptKey), *cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}
