#pragma once
// SerializeHelper: the single persistence and cipher service of the game.
//
// Text cipher (the packaged design tables): UTF-8 text, AES-256-ECB with PKCS7 under the
// UTF-8 bytes of `encryptKey`, as one Base64 line.

#include <optional>
#include <string>
#include <string_view>

class SerializeHelper {
public:
    // The per-user data folder the save files live in (absolute path).
    static std::string dataPath;
    // The 32-character cipher key text, a build setting. Never log or show it.
    static std::string encryptKey;
    // Every save file is enciphered.
    static bool useEncrypt;

    // UTF-8 bytes of the text, enciphered, as Base64.
    static std::string EncryptString(std::string_view text);
    // Base64 decoded and deciphered. Empty when the text is not Base64 or the padding
    // of the deciphered data is wrong (a wrong key, a damaged resource).
    static std::optional<std::string> DecryptString(std::string_view base64);
};
