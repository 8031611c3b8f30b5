// encipher_tables: packages the spreadsheet sources of the design tables with the
// game's own SerializeHelper::EncryptXML: each "<sheet>.xml" of the source folder becomes
// the enciphered text resource "<output folder>/<sheet>.txt". Packaged tables whose
// source is gone are removed, so the folder always matches the sources.
// Usage: encipher_tables SOURCE_FOLDER OUTPUT_FOLDER

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/SerializeHelper.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: encipher_tables SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path sources = argv[1];
    const fs::path output = argv[2];
    const int packaged = SerializeHelper::EncryptXML(sources, output);
    if (packaged < 0) return 1;

    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(output, ec)) {
        const fs::path& p = entry.path();
        if (p.extension() == ".txt" && !fs::exists(sources / (p.stem().string() + ".xml")))
            fs::remove(p, ec);
    }
    std::printf("encipher_tables: %d design tables from %s packaged into %s\n", packaged,
                sources.c_str(), output.c_str());
    return 0;
}
