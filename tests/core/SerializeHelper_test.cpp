#include "core/SerializeHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

namespace {

TEST(SerializeHelperText, RoundTripsChineseAndOtherTexts) {
    for (std::string_view text :
         {"", "a", "0123456789abcdef", "记得在xml表格的最后加一列字段(必填字段)",
          "<Workbook><Row><Cell><Data>卡牌</Data></Cell></Row></Workbook>\r\n\t",
          "\xf0\x9f\x83\x8f mixed 中文 text"}) {
        std::string enc = SerializeHelper::EncryptString(text);
        EXPECT_EQ(enc.find('\n'), std::string::npos);
        auto dec = SerializeHelper::DecryptString(enc);
        ASSERT_TRUE(dec) << text;
        EXPECT_EQ(*dec, text);
    }
}

TEST(SerializeHelperText, CipherTextIsWholeBlocksUnderTheKey) {
    auto bytes = platform::Base64Decode(SerializeHelper::EncryptString(""));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 16u);
    bytes = platform::Base64Decode(SerializeHelper::EncryptString(std::string(16, 'x')));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 32u);
    // A different key cannot read it back.
    auto plain = platform::AesEcbDecrypt(platform::KeyBytes(std::string(32, '#')), *bytes);
    if (plain) {
        EXPECT_NE(std::string(plain->begin(), plain->end()), std::string(16, 'x'));
    }
}

TEST(SerializeHelperText, BadInputAnswersFailure) {
    // Not Base64 at all, broken groups, and Base64 of data that is not whole blocks.
    for (std::string_view bad : {"not base64!", "QUJD=", "QUJDRA", "QUJD"}) {
        EXPECT_FALSE(SerializeHelper::DecryptString(bad)) << bad;
    }
    // Whole blocks whose final block does not carry valid padding under the key.
    auto block = platform::AesEcbEncrypt(platform::KeyBytes(SerializeHelper::encryptKey),
                                         platform::AsBytes(std::string(15, 'a') + '\x00'),
                                         platform::AesPadding::None);
    ASSERT_TRUE(block);
    EXPECT_FALSE(SerializeHelper::DecryptString(platform::Base64Encode(*block)));
    // Truncating a valid cipher text by one block loses the padding block.
    std::string enc = SerializeHelper::EncryptString(std::string(20, 'z'));
    auto bytes = platform::Base64Decode(enc);
    ASSERT_TRUE(bytes);
    bytes->resize(16);
    auto cut = SerializeHelper::DecryptString(platform::Base64Encode(*bytes));
    if (cut) {
        EXPECT_NE(*cut, std::string(20, 'z'));
    }
}

}  // namespace
