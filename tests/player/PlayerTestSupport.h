/*
 * Turns small default-filled structs into design-table rows and gives each test a clean process to
 * load them in. The Put functions convert numbers to the text the rows hold, then register the row
 * in its table and, for cards, skills and stars, in the group lists and name dictionaries as well.
 * Tables, dictionaries, preferences, the player facade, the data folder root and the log level are
 * all process-wide, so PlayerTest resets them on both sides of a test. Rows therefore have to be
 * put in the test body, after SetUp, and before the player code that looks them up.
 */
#pragma once
// Shared set-up of the player-state tests: a temporary data folder, a fresh facade and
// small design-table fixtures put into the tables in code.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CMain.h"
#include "core/SerializeHelper.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignTables.h"
#include "platform/crypto/Aes.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "player/CPlayerData.h"

namespace player_test {

// Puts one row into a table under key (replacing a row of that key).
template <typename Table, typename Row>
std::shared_ptr<const Row> PutRow(const std::string& key, const Row& row) {
    // One shared, constant row serves both the table and the caller, which can add the returned
    // pointer to a group list without making a second copy.
    auto shared = std::make_shared<const Row>(row);
    Table::PutRow(key, shared);
    return shared;
}

// The defaults make a plain card, so PutCard({.id = "1003"}) is enough for type "1" and quality 2.
// Designated initialisers must follow the order of declaration, so moving a field can break the
// calls.
struct Card {
    std::string id;
    std::string type = "1";
    int quality = 2;  // the card quality index
    std::vector<std::string> attr1 = {"100", "20"};
    std::vector<std::string> attr2 = {};
    std::vector<std::string> attr3 = {};
    std::vector<std::string> skill1 = {};
    std::vector<std::string> passive = {};
    std::set<std::string> fobid = {};
    std::string evoTarget = "";  // a magic card's evolution target
    std::string catalog = "";    // the job
};

inline void PutCard(const Card& c) {
    CCardDesignDataDetail row;
    row.CardId = c.id;
    row.Name = "card" + c.id;
    row.Type = c.type;
    row.Quality = std::to_string(c.quality);
    row.MaxLevel = "3";
    row.Catalog = c.catalog;
    row.AttrLv1 = c.attr1;
    row.AttrLv2 = c.attr2;
    row.AttrLv3 = c.attr3;
    row.SkillConf1 = c.skill1;
    row.PassiveSkillConf = c.passive;
    row.RuleFobid = {c.fobid.begin(), c.fobid.end()};
    auto shared = PutRow<CCardDesignData>(c.id, row);
    // The group list is appended to, while the table row and the dictionary entries are replaced
    // by key. Put an id once per test to keep one group entry for it.
    CCardDesignData::arrayDesignDataGroupBy[row.Type].push_back(shared);
    CCardDesignData::MarkChanged();
    // Quality is held twice, as text in the row and as a number here. Both come from c.quality, so
    // they agree.
    CDataTable::cardQualityDict.insert_or_assign(c.id, c.quality);
    // The name is derived from the id, so different ids cannot collide here: "card1003" leads back
    // to "1003".
    CDataTable::cardCnToCardDid.insert_or_assign(row.Name, c.id);
    // A card without a target gets no entry at all, rather than an entry with an empty target.
    if (!c.evoTarget.empty()) CDataTable::cardEvoDict.insert_or_assign(c.id, c.evoTarget);
}

struct Skill {
    std::string name;
    int level = 1;
    std::string pow = "100";
    std::string round = "";
    std::string extra = "0";
    std::string add = "0";
    std::string replace = "";
    std::string damageType = "normal_dmg";
    std::string behaverType = "";
    std::string param1 = "";
    std::string param2 = "";
};

inline void PutSkill(const Skill& s) {
    CCardHeroSkillDesignDataDetail row;
    // Row key and group key use different separators: a skill named "slash" at level 1 is stored
    // under "slash#1" and grouped under "slash_1".
    row.Index = s.name + "#" + std::to_string(s.level);
    row.SkillName = s.name;
    row.SkillLevel = std::to_string(s.level);
    row.SkillDamageType = s.damageType;
    row.SkillPowAtk = s.pow;
    row.SkillPowAtkRound = s.round;
    row.SkillExtraAtk = s.extra;
    row.SkillAddAtk = s.add;
    row.SkillReplaceAtk = s.replace;
    row.BehaverType = s.behaverType;
    row.BehaverParam1 = s.param1;
    row.BehaverParam2 = s.param2;
    auto p = PutRow<CCardHeroSkillDesignData>(row.Index, row);
    CCardHeroSkillDesignData::arrayDesignDataGroupBy[s.name + "_" + row.SkillLevel].push_back(p);
    CCardHeroSkillDesignData::MarkChanged();
}

// card_qlevel row: HP and attack at upgrade levels 0 to 5.
inline void PutQLevel(const std::string& id, std::array<int, 6> hp, std::array<int, 6> atk) {
    CCardQLevelDesignDataDetail row;
    row.CardId = id;
    // The pointer arrays let one loop fill twelve separately named fields. Position i has to point
    // at the field of level i, as hp[i] and atk[i] are written through it.
    std::string* hps[6] = {&row.Level0_Hp, &row.Level1_Hp, &row.Level2_Hp,
                           &row.Level3_Hp, &row.Level4_Hp, &row.Level5_Hp};
    std::string* atks[6] = {&row.Level0_Atk, &row.Level1_Atk, &row.Level2_Atk,
                            &row.Level3_Atk, &row.Level4_Atk, &row.Level5_Atk};
    for (int i = 0; i < 6; ++i) {
        *hps[i] = std::to_string(hp[i]);
        *atks[i] = std::to_string(atk[i]);
    }
    PutRow<CCardQLevelDesignData>(id, row);
}

// Static tables outlive a test, so a row left here would be seen by the next test in the same
// process. A new fixture that fills another table or dictionary needs its reset added to this
// list.
inline void ClearTables() {
    CCardDesignData::Reset();
    CCardHeroSkillDesignData::Reset();
    CCardQLevelDesignData::Reset();
    CCardMasterInitDesignData::Reset();
    CCardMasterUpgradeAttrDesignData::Reset();
    CCardMasterUpgradeSpendDesignData::Reset();
    CDataTable::cardQualityDict.clear();
    CDataTable::cardEvoDict.clear();
    CDataTable::cardQualityListForDrawCard.clear();
    CDataTable::cardCnToCardDid.clear();
    CDataTable::xmangCnToXMangDid.clear();
    CCardStarDesignData::Reset();
    CZSystemGka::Reset();
    CQSystemGka::Reset();
    CJSystemGka::Reset();
    CXSystemGka::Reset();
    CZSystem4v4Gka::Reset();
    CMatch4v4RewardsDesignData::Reset();
    CQSystemSpend::Reset();
    CJSystemSpend::Reset();
    CDecomposeCard::Reset();
}

struct Star {
    std::string id;
    std::string type = "1";
    int quality = 1;
    std::string target = "";
    std::string effect = "attr_atk";
    std::string p1 = "", p2 = "", p3 = "";
    std::string strengthen = "";
    std::string withJob = "";
    std::string withCard = "";
    std::string gkaOpt = "";
};

// A card_star row, also in its quality group (the star-gem draws read the groups).
inline void PutStar(const Star& s) {
    CCardStarDesignDataDetail row;
    row.CardStarId = s.id;
    row.Name = "star" + s.id;
    row.Type = s.type;
    row.Quality = std::to_string(s.quality);
    row.Target = s.target;
    row.EffectType = s.effect;
    row.Param1 = s.p1;
    row.Param2 = s.p2;
    row.Param3 = s.p3;
    row.ActivateStrengthen = s.strengthen;
    row.ActivateWithJob = s.withJob;
    row.ActivateWithCard = s.withCard;
    row.GkaOpt = s.gkaOpt;
    auto shared = PutRow<CCardStarDesignData>(s.id, row);
    // Stars are grouped by quality, not by type as cards are: a star of quality 3 joins group "3",
    // whatever its type.
    CCardStarDesignData::arrayDesignDataGroupBy[row.Quality].push_back(shared);
    CDataTable::xmangCnToXMangDid.insert_or_assign(row.Name, s.id);
}

// A temporary data folder, empty preferences, a fresh facade and empty tables.
// Writes a record enciphered as the game would, but without the check the game applies
// before writing: how a damaged or foreign file reaches the reader.
template <typename T>
bool WriteUnchecked(const T& record, const std::string& fileName) {
    // Key and serialisation are the ones SerializeHelper supplies, so the file differs from a
    // normal save in its contents alone. A false result means that the encryption or the write
    // failed, not that the record was judged.
    auto cipher = platform::AesEcbEncrypt(platform::KeyBytes(SerializeHelper::encryptKey),
                                          SerializeHelper::ObjectToBinary(record));
    if (!cipher) return false;
    // Building the string from iterators keeps zero bytes in the cipher text, which a conversion
    // from a C string would cut off.
    return platform::WriteFileAtomic(SerializeHelper::FullPath(fileName),
                                     std::string(cipher->begin(), cipher->end()));
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test programs running at once, and the test name separates
        // tests within one program.
        root_ = std::filesystem::temp_directory_path() /
                ("player_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an interrupted run may carry the same name once a process id is reused,
        // so it is emptied first.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // The root is switched before the facade is reset, so file access from here on lands in
        // the temporary folder.
        platform::DataFolder::SetRoot(root_);
        platform::Preferences::ResetForTests();
        CPlayerData::ResetForTests();
        ClearTables();
        savedLogLevel_ = CMain::logLevel;
        CMain::logLevel = 3;
    }
    void TearDown() override {
        // Teardown goes in this order so that the facade is gone before the root is cleared and
        // the folder deleted. Anything the reset might still write would land in the folder about
        // to be removed.
        CPlayerData::ResetForTests();
        ClearTables();
        platform::Preferences::ResetForTests();
        platform::DataFolder::SetRoot({});
        std::filesystem::remove_all(root_);
        CMain::logLevel = savedLogLevel_;
    }

    // Asks for the instance on each call instead of keeping a pointer, because tests clear the
    // player data and load it again midway.
    CPlayerData* Player() { return CPlayerData::GetInstance(); }
    CCardMgr& Cards() { return Player()->GetCardMgr(); }

    std::filesystem::path root_;
    int savedLogLevel_ = 0;
};

}  // namespace player_test
