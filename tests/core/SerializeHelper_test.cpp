#include "core/SerializeHelper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/CGlobalAutoIncId.h"
#include "core/CGlobalRecordId.h"
#include "core/CMain.h"
#include "core/Vector3SerializationSurrogate.h"
#include "design_data/CXmlTable.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using platform::OrderedMap;

// Slot-like records of the shapes the game saves.
struct TestStack {
    static constexpr const char* kRecordType = "TestStack";
    std::string cardDId;
    int quality = 0;
    int count = 0;

    template <typename V>
    void Reflect(V& v) {
        v("cardDId", cardDId);
        v("quality", quality);
        v("count", count);
    }
    friend bool operator==(const TestStack&, const TestStack&) = default;
};

struct TestSlot {
    static constexpr const char* kRecordType = "TestSlot";
    int gold = 1000;
    float tikTokSum = 0;
    OrderedMap<std::string, TestStack> cards;
    std::vector<int> openSystems;
    TestStack favourite;
    platform::DateTime refreshed{2020, 1, 1, 0, 0, 0, 0};
    glm::vec3 camera{0, 0, 0};
    OrderedMap<std::string, int> guided;

    template <typename V>
    void Reflect(V& v) {
        v("gold", gold);
        v("tikTokSum", tikTokSum);
        v("cards", cards);
        v("openSystems", openSystems);
        v("favourite", favourite);
        v("refreshed", refreshed);
        v("camera", camera);
        v("guided", guided);
    }
};

struct OtherRecord {
    static constexpr const char* kRecordType = "OtherRecord";
    int gold = 5;
    template <typename V>
    void Reflect(V& v) {
        v("gold", gold);
    }
};

TestSlot Filled() {
    TestSlot s;
    s.gold = 123456;
    s.tikTokSum = 12.75f;
    s.cards["2003_1"] = {"2003", 1, 2};
    s.cards["1003_0"] = {"1003", 0, 1};
    s.cards["1001_5"] = {"1001", 5, 3};
    s.openSystems = {6, 2, 3};
    s.favourite = {"1003", 4, 1};
    s.refreshed = {2026, 12, 26, 13, 4, 59, 250};
    s.camera = {0.5f, -1.25f, 3e-3f};
    s.guided["新手引导_1"] = 2;
    s.guided["battle"] = 1;
    return s;
}

void ExpectSame(const TestSlot& a, const TestSlot& b) {
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.tikTokSum, b.tikTokSum);
    EXPECT_EQ(a.cards, b.cards);
    EXPECT_EQ(a.openSystems, b.openSystems);
    EXPECT_EQ(a.favourite, b.favourite);
    EXPECT_EQ(a.refreshed, b.refreshed);
    EXPECT_EQ(a.camera, b.camera);
    EXPECT_EQ(a.guided, b.guided);
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class SerializeHelperFiles : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() / ("cardgame-serialize-" + std::to_string(::getpid()) +
                                               "-" + std::to_string(++counter));
        fs::remove_all(folder_);
        SerializeHelper::dataPath = (folder_ / "user").string();
        CMain::logLevel = 3;
    }
    void TearDown() override {
        platform::SetAtomicWriteFailPointForTests(platform::AtomicWriteFailPoint::None);
        SerializeHelper::dataPath = savedPath_;
        SerializeHelper::useEncrypt = true;
        CMain::logLevel = savedLevel_;
        fs::remove_all(folder_);
    }
    fs::path User() const { return folder_ / "user"; }
    // Names in the user folder that start with prefix.
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(User(), ec)) {
            std::string n = e.path().filename().string();
            if (n.rfind(prefix, 0) == 0) names.push_back(n);
        }
        return names;
    }

    fs::path folder_;
    std::string savedPath_ = SerializeHelper::dataPath;
    int savedLevel_ = CMain::logLevel;
};

TEST_F(SerializeHelperFiles, RecordRoundTripsThroughAnEncipheredFile) {
    const TestSlot in = Filled();
    ASSERT_TRUE(SerializeHelper::ObjectToFile(in, "sav001_card.dat"));
    const fs::path file = User() / "sav001_card.dat";
    ASSERT_TRUE(fs::exists(file)) << "the data folder is created when missing";
    const auto size = fs::file_size(file);
    EXPECT_GE(size, 16u);
    EXPECT_EQ(size % 16, 0u);
    // Nothing of the plain stream is visible.
    EXPECT_EQ(ReadBytes(file).find("TestSlot"), std::string::npos);

    TestSlot out;
    ASSERT_TRUE(SerializeHelper::FileToObject("sav001_card.dat", out));
    ExpectSame(in, out);
    std::vector<std::string> order;
    for (const auto& [k, v] : out.cards) order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"2003_1", "1003_0", "1001_5"}));

    // Writing again replaces the file whole and leaves no temporary file behind.
    TestSlot empty;
    ASSERT_TRUE(SerializeHelper::ObjectToFile(empty, "sav001_card.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator(User()), fs::directory_iterator()), 1);
    TestSlot back = Filled();
    ASSERT_TRUE(SerializeHelper::DecryptFileToObject("sav001_card.dat", back));
    ExpectSame(empty, back);
}

TEST_F(SerializeHelperFiles, OpensslDeciphersASaveFileToCbor) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl tool";
    ASSERT_TRUE(SerializeHelper::ObjectToFile(Filled(), "sav001_char.dat"));
    std::string hex;
    for (unsigned char c : SerializeHelper::encryptKey) hex += fmt::format("{:02x}", c);
    const fs::path in = User() / "sav001_char.dat", out = folder_ / "plain.cbor";
    const std::string command = "openssl enc -d -aes-256-ecb -nosalt -K " + hex + " -in '" +
                                in.string() + "' -out '" + out.string() + "' 2>/dev/null";
    // The command holds the key, so it is never part of a failure message.
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not decipher the file";
    const std::string plain = ReadBytes(out);
    auto tree = platform::serial::FromCbor(
        std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()));
    ASSERT_TRUE(tree);
    ASSERT_TRUE(tree->is_object());
    EXPECT_EQ((*tree)["$type"], "TestSlot");
    for (const char* field : {"gold", "tikTokSum", "cards", "openSystems", "favourite", "refreshed",
                              "camera", "guided"}) {
        EXPECT_TRUE(tree->contains(field)) << field;
    }
    EXPECT_EQ((*tree)["camera"]["x"], 0.5);
}

TEST_F(SerializeHelperFiles, MissingFileLeavesTheRecordAndLogsAtLevelThree) {
    TestSlot record = Filled();
    {
        CDebug::Capture capture;
        EXPECT_FALSE(SerializeHelper::FileToObject("sav009_card.dat", record));
        EXPECT_EQ(capture.Text(),
                  "info: file:" + (User() / "sav009_card.dat").string() + " not exist\n");
    }
    ExpectSame(record, Filled());
    CMain::logLevel = 2;
    CDebug::Capture quiet;
    EXPECT_FALSE(SerializeHelper::FileToObject("sav009_card.dat", record));
    EXPECT_EQ(quiet.Count(), 0);
    EXPECT_FALSE(fs::exists(User())) << "reading creates nothing";
}

TEST_F(SerializeHelperFiles, UnreadableFilesAreRefusedLoggedAndMovedAside) {
    ASSERT_TRUE(SerializeHelper::ObjectToFile(Filled(), "good.dat"));
    const std::string good = ReadBytes(User() / "good.dat");
    ASSERT_GE(good.size(), 64u);
    ASSERT_TRUE(SerializeHelper::ObjectToFile(OtherRecord{}, "other.dat"));
    const std::string foreign = ReadBytes(User() / "other.dat");
    auto flip = [](std::string s, std::size_t at) {
        s[at] = static_cast<char>(s[at] ^ 0x10);
        return s;
    };
    auto plainCbor = SerializeHelper::ObjectToBinary(Filled());

    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not whole blocks", good.substr(0, good.size() - 1)},
        {"last block cut off", good.substr(0, good.size() - 16)},
        {"one block", good.substr(0, 16)},
        {"bit flipped in the middle", flip(good, good.size() / 2)},
        {"bit flipped in the last block", flip(good, good.size() - 3)},
        {"bit flipped in the first block", flip(good, 2)},
        {"foreign record", foreign},
        {"not enciphered", std::string(plainCbor.begin(), plainCbor.end())},
        {"noise", std::string(48, '\x5a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(User() / "sav001_card.dat", c.bytes);
        TestSlot record;
        CMain::logLevel = 1;
        CDebug::Capture capture;
        EXPECT_FALSE(SerializeHelper::DecryptFileToObject("sav001_card.dat", record));
        ExpectSame(record, TestSlot{});
        EXPECT_TRUE(capture.Contains("error: file:" + (User() / "sav001_card.dat").string()))
            << capture.Text();
        EXPECT_FALSE(fs::exists(User() / "sav001_card.dat"));
        auto aside = NamesStartingWith("sav001_card.dat.bad-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(User() / aside[0]), c.bytes) << "kept as it was";
        fs::remove(User() / aside[0]);
        // The next save goes through and reads back.
        ASSERT_TRUE(SerializeHelper::ObjectToFile(Filled(), "sav001_card.dat"));
        ASSERT_TRUE(SerializeHelper::FileToObject("sav001_card.dat", record));
        ExpectSame(record, Filled());
        fs::remove(User() / "sav001_card.dat");
    }
}

// With the game's log gate shut, what a player or designer must know still reaches the
// platform log: a save set aside, a sheet that cannot be read, deciphered or parsed.
TEST_F(SerializeHelperFiles, WhatMustBeKnownReachesThePlatformLogWithTheGateShut) {
    CMain::logLevel = 0;
    fs::create_directories(User());
    const fs::path junk = User() / "junk.xml";
    WriteBytes(junk, "<<not a sheet");
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* message;
    };
    const Case cases[] = {
        {"a save set aside",
         [&] {
             WriteBytes(User() / "sav001_char.dat", std::string(32, 'x'));
             TestSlot record;
             EXPECT_FALSE(SerializeHelper::FileToObject("sav001_char.dat", record));
         },
         "set aside as"},
        {"a sheet that cannot be read",
         [] { EXPECT_FALSE(CXmlTable().Read("XmlTables/no_such_sheet", true)); },
         "design sheet XmlTables/no_such_sheet cannot be read"},
        {"a sheet that cannot be deciphered",
         [&] { EXPECT_FALSE(CXmlTable().ReadByFile(junk.string(), true)); },
         "cannot be deciphered"},
        {"a sheet that is not XML", [&] { EXPECT_FALSE(CXmlTable().ReadByFile(junk.string(), false)); },
         "is not readable XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        c.run();
        EXPECT_TRUE(log.Contains(c.message)) << log.Text();
    }
}

TEST_F(SerializeHelperFiles, SetAsideNeverOverwritesAnEarlierBadFile) {
    fs::create_directories(User());
    for (int i = 0; i < 3; ++i) {
        WriteBytes(User() / "char.dat", std::string(16 + i, 'x'));
        TestSlot record;
        EXPECT_FALSE(SerializeHelper::FileToObject("char.dat", record));
    }
    EXPECT_EQ(NamesStartingWith("char.dat.bad-").size(), 3u);
}

TEST_F(SerializeHelperFiles, ADirectoryInPlaceOfTheFileIsMovedAside) {
    fs::create_directories(User() / "card.dat");
    TestSlot record;
    EXPECT_FALSE(SerializeHelper::FileToObject("card.dat", record));
    EXPECT_EQ(NamesStartingWith("card.dat.bad-").size(), 1u);
    EXPECT_TRUE(SerializeHelper::ObjectToFile(Filled(), "card.dat"));
}

TEST_F(SerializeHelperFiles, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(SerializeHelper::ObjectToFile(Filled(), "sav001_char.dat"));
    const std::string before = ReadBytes(User() / "sav001_char.dat");
    platform::SetAtomicWriteFailPointForTests(platform::AtomicWriteFailPoint::WriteError);
    CDebug::Capture capture;
    EXPECT_FALSE(SerializeHelper::ObjectToFile(TestSlot{}, "sav001_char.dat"));
    platform::SetAtomicWriteFailPointForTests(platform::AtomicWriteFailPoint::None);
    EXPECT_TRUE(capture.Contains("error:"));
    EXPECT_EQ(ReadBytes(User() / "sav001_char.dat"), before);
    TestSlot record;
    ASSERT_TRUE(SerializeHelper::FileToObject("sav001_char.dat", record));
    ExpectSame(record, Filled());
}

// What killed writes leave behind is swept when the folder is opened: only temporary
// files of the game's own names, and only once they are old enough not to be a write
// under way.
TEST_F(SerializeHelperFiles, StaleTemporaryFilesOfTheGamesOwnNamesAreSwept) {
    platform::SetAtomicWriteFailPointForTests(platform::AtomicWriteFailPoint::CrashBeforeRename);
    for (const char* name : {"sav001_card.dat", "sav002_char.dat", "reward_mgr_sav.dat"}) {
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(SerializeHelper::ObjectToFile(Filled(), name));
    }
    platform::SetAtomicWriteFailPointForTests(platform::AtomicWriteFailPoint::None);
    ASSERT_TRUE(SerializeHelper::ObjectToFile(Filled(), "sav001_card.dat"));
    const struct {
        const char* name;
        bool ours;
    } others[] = {{".prefs.json.tmp-abcdef", true},
                  {".global_recordid.tmp-abcdef", true},
                  {".notes.txt.tmp-abcdef", false},
                  {".sav001_card.dat.tmp-young1", true}};
    for (const auto& o : others) std::ofstream(User() / o.name) << "x";
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const auto& e : fs::directory_iterator(User())) {
        if (e.path().filename().string() != ".sav001_card.dat.tmp-young1")
            fs::last_write_time(e.path(), old);
    }
    EXPECT_EQ(NamesStartingWith(".").size(), 13u);

    EXPECT_EQ(SerializeHelper::SweepStaleTempFiles(), 11);
    std::vector<std::string> left = NamesStartingWith(".");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{".notes.txt.tmp-abcdef", ".sav001_card.dat.tmp-young1"}));
    TestSlot record;
    ASSERT_TRUE(SerializeHelper::FileToObject("sav001_card.dat", record));
    ExpectSame(record, Filled());
    EXPECT_EQ(SerializeHelper::SweepStaleTempFiles(), 0);
}

// The authoring-time encipher: each spreadsheet source becomes its text resource, which
// the table reader deciphers back to the source text.
TEST_F(SerializeHelperFiles, EncryptXmlPackagesEverySheetSourceOfTheFolder) {
    const fs::path sources = folder_ / "tables", out = folder_ / "XmlTables";
    fs::create_directories(sources);
    const std::string card = "<Workbook><Worksheet ss:Name=\"card\"/></Workbook>";
    const std::string guide = "<Workbook>首次强化开启</Workbook>";
    std::ofstream(sources / "card.xml") << card;
    std::ofstream(sources / "new_commer_guide.xml") << guide;
    std::ofstream(sources / "notes.txt") << "not a sheet";
    CDebug::Capture log;
    EXPECT_EQ(SerializeHelper::EncryptXML(sources, out), 2);
    EXPECT_TRUE(log.Contains("info: file:" + (sources / "card.xml").string() + " encrypted"));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"card.txt", "new_commer_guide.txt"}));
    EXPECT_EQ(SerializeHelper::DecryptString(ReadBytes(out / "card.txt")), card);
    EXPECT_EQ(SerializeHelper::DecryptString(ReadBytes(out / "new_commer_guide.txt")), guide);
    EXPECT_EQ(SerializeHelper::EncryptXML(folder_ / "none", out), -1);
}

TEST_F(SerializeHelperFiles, NamesOutsideTheFolderAreRefused) {
    fs::create_directories(User());
    for (const char* name : {"../escape.dat", "sub/x.dat", "..", "", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SerializeHelper::ObjectToFile(Filled(), name));
        TestSlot record;
        EXPECT_FALSE(SerializeHelper::FileToObject(name, record));
    }
    EXPECT_FALSE(fs::exists(folder_ / "escape.dat"));
}

TEST_F(SerializeHelperFiles, PlainFilesWhenEncryptionIsOff) {
    SerializeHelper::useEncrypt = false;
    ASSERT_TRUE(SerializeHelper::ObjectToFile(Filled(), "plain.dat"));
    const std::string bytes = ReadBytes(User() / "plain.dat");
    auto tree = platform::serial::FromCbor(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["$type"], "TestSlot");
    TestSlot record;
    ASSERT_TRUE(SerializeHelper::FileToObject("plain.dat", record));
    ExpectSame(record, Filled());
    // The enciphered reader does not take a plain file for a save.
    EXPECT_FALSE(SerializeHelper::DecryptFileToObject("plain.dat", record));
}

TEST_F(SerializeHelperFiles, ListsAndDeletesMatchingFilesDirectlyInTheFolder) {
    EXPECT_TRUE(SerializeHelper::GetSaveFiles("*").empty()) << "no folder yet";
    SerializeHelper::DeleteSaveFiles("*");

    fs::create_directories(User() / "sav001_dir.dat");
    fs::create_directories(User() / "nested");
    for (const char* name : {"sav001_char.dat", "sav001_card.dat", "sav002_char.dat",
                             "sav001_char.dat.bak", "prefs.json", "nested/sav001_x.dat"}) {
        WriteBytes(User() / name, "x");
    }
    WriteBytes(folder_ / "sav001_outside.dat", "outside");
    fs::create_symlink(folder_ / "sav001_outside.dat", User() / "sav001_link.dat");

    const std::string u = User().string() + "/";
    EXPECT_EQ(SerializeHelper::GetSaveFiles("sav001_*.dat"),
              (std::vector<std::string>{u + "sav001_card.dat", u + "sav001_char.dat"}));
    EXPECT_EQ(SerializeHelper::GetSaveFiles("sav00?_char.dat"),
              (std::vector<std::string>{u + "sav001_char.dat", u + "sav002_char.dat"}));
    for (const char* pattern : {"nested/*", "*/sav001_x.dat", "../*", "nothing*"}) {
        EXPECT_TRUE(SerializeHelper::GetSaveFiles(pattern).empty()) << pattern;
    }

    {
        CDebug::Capture capture;
        SerializeHelper::DeleteSaveFiles("nothing*");
        SerializeHelper::DeleteSaveFiles("nested/*");
        EXPECT_EQ(capture.Count(), 0);
    }
    CDebug::Capture capture;
    SerializeHelper::DeleteSaveFiles("sav001_*.dat");
    EXPECT_EQ(capture.Text(), "info: file:" + u + "sav001_card.dat deleted\ninfo: file:" + u +
                                  "sav001_char.dat deleted\n");
    EXPECT_FALSE(fs::exists(User() / "sav001_char.dat"));
    EXPECT_TRUE(fs::exists(User() / "sav002_char.dat"));
    EXPECT_TRUE(fs::exists(User() / "sav001_char.dat.bak"));
    EXPECT_TRUE(fs::exists(User() / "nested/sav001_x.dat"));
    EXPECT_TRUE(fs::is_directory(User() / "sav001_dir.dat"));
    EXPECT_TRUE(fs::is_symlink(User() / "sav001_link.dat"));
    EXPECT_EQ(ReadBytes(folder_ / "sav001_outside.dat"), "outside");
}

TEST_F(SerializeHelperFiles, GlobalIdHoldersSaveAndLoad) {
    CGlobalAutoIncId::ResetForTests();
    EXPECT_EQ(CGlobalAutoIncId::GenId(), 1);
    EXPECT_EQ(CGlobalAutoIncId::GenId(), 2);
    CGlobalAutoIncId::Save();
    EXPECT_TRUE(fs::exists(User() / "global_autoid.dat"));
    CGlobalAutoIncId::ResetForTests();
    CGlobalAutoIncId::Load();
    EXPECT_EQ(CGlobalAutoIncId::GetInstance().autoIncId, 2);
    EXPECT_EQ(CGlobalAutoIncId::GenId(), 3);
    fs::remove(User() / "global_autoid.dat");
    CGlobalAutoIncId::Load();
    EXPECT_EQ(CGlobalAutoIncId::GetInstance().autoIncId, 0);
    CGlobalAutoIncId::ResetForTests();

    CGlobalRecordId::ResetForTests();
    EXPECT_EQ(CGlobalRecordId::GetLastId(), 1);
    CGlobalRecordId::SetLastId(41);
    CGlobalRecordId::Save();
    EXPECT_TRUE(fs::exists(User() / "global_recordid"));
    CGlobalRecordId::SetLastId(7);
    CGlobalRecordId::Load();
    EXPECT_EQ(CGlobalRecordId::GetLastId(), 41);
    CGlobalRecordId::ResetForTests();
    CGlobalRecordId::Save();  // no instance: writes nothing new
    fs::remove(User() / "global_recordid");
    CGlobalRecordId::ResetForTests();
    CGlobalRecordId::Save();
    EXPECT_FALSE(fs::exists(User() / "global_recordid"));
}

TEST(SerializeHelperMemory, BinaryCloneAndXmlRoundTrip) {
    const TestSlot in = Filled();
    auto binary = SerializeHelper::ObjectToBinary(in);
    auto fromBinary = SerializeHelper::BinaryToObject<TestSlot>(binary);
    ASSERT_TRUE(fromBinary);
    ExpectSame(*fromBinary, in);
    EXPECT_FALSE(SerializeHelper::BinaryToObject<TestSlot>({}));
    EXPECT_FALSE(SerializeHelper::BinaryToObject<OtherRecord>(binary));

    TestSlot clone = SerializeHelper::CloneObject(in);
    ExpectSame(clone, in);
    clone.cards["1003_0"].count = 99;
    EXPECT_EQ(in.cards.at("1003_0").count, 1);

    auto xml = SerializeHelper::ObjectToXml(in);
    const std::string text(xml.begin(), xml.end());
    EXPECT_NE(text.find("<text name=\"$type\">TestSlot</text>"), std::string::npos) << text;
    EXPECT_NE(text.find("新手引导_1"), std::string::npos);
    auto fromXml = SerializeHelper::XmlToObject<TestSlot>(xml);
    ASSERT_TRUE(fromXml);
    ExpectSame(*fromXml, in);
    EXPECT_FALSE(SerializeHelper::XmlToObject<OtherRecord>(xml));
    const std::string broken = text.substr(0, text.size() / 2);
    EXPECT_FALSE(SerializeHelper::XmlToObject<TestSlot>(
        std::span(reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size())));
}

TEST(Vector3SerializationSurrogate, StoresThreeNamedFloats) {
    auto tree = Vector3SerializationSurrogate::GetObjectData({1.5f, -2.0f, 0.25f});
    std::vector<std::string> names;
    for (const auto& [k, v] : tree.items()) names.push_back(k);
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z"}));
    glm::vec3 v{};
    ASSERT_TRUE(Vector3SerializationSurrogate::SetObjectData(tree, v));
    EXPECT_EQ(v, glm::vec3(1.5f, -2.0f, 0.25f));
    glm::vec3 kept{7, 8, 9};
    EXPECT_FALSE(Vector3SerializationSurrogate::SetObjectData(platform::serial::Tree("x"), kept));
    EXPECT_EQ(kept, glm::vec3(7, 8, 9));
}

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

namespace {

// The build enciphers every data/tables/<sheet>.xml into the text resource
// XmlTables/<sheet>.txt of the staged data folder.
TEST(PackagedTables, EverySheetIsPackagedEncipheredOnOneLine) {
    const fs::path sources =
        (fs::path(CARDGAME_TEST_FIXTURES) / ".." / ".." / "data" / "tables").lexically_normal();
    const fs::path packaged = fs::path(CARDGAME_TEST_DATA) / "XmlTables";
    std::vector<std::string> sheets;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(sources, ec)) {
        if (e.path().extension() == ".xml") sheets.push_back(e.path().stem().string());
    }
    for (const auto& e : fs::directory_iterator(packaged, ec)) {
        EXPECT_TRUE(fs::exists(sources / (e.path().stem().string() + ".xml")))
            << "packaged table without a source: " << e.path().filename();
    }
    if (sheets.empty()) GTEST_SKIP() << "no table sources";
    for (const std::string& sheet : sheets) {
        SCOPED_TRACE(sheet);
        const fs::path txt = packaged / (sheet + ".txt");
        ASSERT_TRUE(fs::exists(txt));
        const std::string line = ReadBytes(txt);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        auto text = SerializeHelper::DecryptString(line);
        ASSERT_TRUE(text);
        EXPECT_TRUE(*text == ReadBytes(sources / (sheet + ".xml"))) << "stale or wrong table";
    }
}

}  // namespace
