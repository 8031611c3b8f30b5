// Fuzzes the deciphering of save files and design tables: any bytes as a save file's
// cipher text, and any text as an enciphered table (Base64), give the plain bytes or a
// refusal; what deciphers is read on as a record or a spreadsheet. Enciphering the result
// again gives back the input whenever it was accepted.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "core/SerializeHelper.h"
#include "design_data/CXmlTable.h"
#include "fuzz/FuzzSupport.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto key = platform::KeyBytes(SerializeHelper::encryptKey);
    const std::span<const std::uint8_t> bytes(data, size);

    if (auto plain = platform::AesEcbDecrypt(key, bytes)) {
        auto again = platform::AesEcbEncrypt(key, *plain);
        if (!again || *again != std::vector<std::uint8_t>(bytes.begin(), bytes.end())) std::abort();
        fuzz_support::ForEachSavedRecord([&]<typename T>() {
            T record{};
            if (platform::serial::ReadRecord(*plain, record)) fuzz_support::CheckValid(record);
        });
    }

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::optional<std::string> sheet = SerializeHelper::DecryptString(text)) {
        if (SerializeHelper::DecryptString(SerializeHelper::EncryptString(*sheet)) != sheet)
            std::abort();
        CXmlTable table;
        table.MakeXmlDocument(*sheet);
    }
    return 0;
}
