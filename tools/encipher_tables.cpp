// encipher_tables: packages the spreadsheet sources of the design tables. Each
// "<sheet>.xml" is enciphered with the game's key (AES-256-ECB, PKCS7) and written as
// one Base64 line to "<output folder>/<sheet>.txt", the text resource "XmlTables/<sheet>".
// Packaged tables whose source is gone are removed, so the folder always matches the
// sources. Usage: encipher_tables OUTPUT_FOLDER SHEET.xml...

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "BuildSettings.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/storage/AtomicFile.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: encipher_tables OUTPUT_FOLDER SHEET.xml...\n");
        return 2;
    }
    const fs::path output = argv[1];
    std::error_code ec;
    fs::create_directories(output, ec);
    if (ec) {
        std::fprintf(stderr, "encipher_tables: cannot create %s: %s\n", output.c_str(),
                     ec.message().c_str());
        return 1;
    }

    std::set<std::string> packaged;
    for (int i = 2; i < argc; ++i) {
        const fs::path source = argv[i];
        std::string text;
        if (!platform::ReadFile(source, text)) {
            std::fprintf(stderr, "encipher_tables: cannot read %s\n", source.c_str());
            return 1;
        }
        auto cipher = platform::AesEcbEncrypt(platform::KeyBytes(buildsettings::kCipherKey),
                                              platform::AsBytes(text));
        if (!cipher) {
            std::fprintf(stderr, "encipher_tables: cannot encipher %s\n", source.c_str());
            return 1;
        }
        const std::string name = source.stem().string() + ".txt";
        if (!platform::WriteFileAtomic(output / name, platform::Base64Encode(*cipher))) {
            return 1;
        }
        packaged.insert(name);
        std::printf("file:%s encrypted\n", source.c_str());
    }

    for (const auto& entry : fs::directory_iterator(output, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".txt" && !packaged.count(name))
            fs::remove(entry.path(), ec);
    }
    return 0;
}
