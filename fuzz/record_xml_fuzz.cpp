// Fuzzes the records' XML form: any text read as every saved record type through
// SerializeHelper::XmlToObject; the bytes as CBOR, when they are a record, are written
// as XML and read back the same. A record read from XML passes its checks.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/SerializeHelper.h"
#include "fuzz/FuzzSupport.h"
#include "platform/serial/XmlTree.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    fuzz_support::ForEachSavedRecord([&]<typename T>() {
        if (auto record = SerializeHelper::XmlToObject<T>(bytes)) fuzz_support::CheckValid(*record);
        T fromCbor{};
        if (!platform::serial::ReadRecord(bytes, fromCbor)) return;
        const auto xml = SerializeHelper::ObjectToXml(fromCbor);
        auto back = SerializeHelper::XmlToObject<T>(xml);
        if (!back) std::abort();
        if (SerializeHelper::ObjectToBinary(*back) != SerializeHelper::ObjectToBinary(fromCbor))
            std::abort();
    });
    return 0;
}
