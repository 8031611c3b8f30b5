/*
 * Drives the design tables as a group and reads text resources below one data folder. The tables
 * keep their own rows in static maps; the code here only calls their load, clear and reset
 * functions in fixed lists, so a new table has to be entered in each list that should cover it.
 * The data root is the one piece of state held here, and it has to be set before resources are
 * looked for. Loading skips a table that already has rows, which is why a reload clears first.
 */
#include "design_data/CDesignData.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "design_data/CDesignTables.h"

std::string CDesignData::dataRoot;

void CDesignData::LoadDesignData() {
    CArtAvatarDesignData::LoadData();
    CCardDesignData::LoadData();
    CCardHeroSkillDesignData::LoadData();
    CCardPackDesignData::LoadData();
    CCardStarDesignData::LoadData();
    CCardQLevelDesignData::LoadData();
    CZSystemGka::LoadData();
    CQSystemGka::LoadData();
    CJSystemGka::LoadData();
    CXSystemGka::LoadData();
    CTSystemGka::LoadData();
    CZSystem4v4Gka::LoadData();
    CZSystem4v4GkaMaster::LoadData();
    CQSystemSpend::LoadData();
    CJSystemSpend::LoadData();
    CDecomposeCard::LoadData();
    CDecomposeXMang::LoadData();
    CZSystemGkaDesign::LoadData();
    CXSystemGkaDesign::LoadData();
    CNewCommerGuideDesignData::LoadData();
    CCardMasterInitDesignData::LoadData();
    CCardMasterUpgradeAttrDesignData::LoadData();
    CCardMasterUpgradeSpendDesignData::LoadData();
    CMatch4v4RewardsDesignData::LoadData();
}

std::vector<std::string> CDesignData::MissingTableResources() {
    // Has to name the same tables as LoadDesignData. Each strFileName already carries its folder,
    // so adding ".txt" gives "XmlTables/card.txt", the form that is returned.
    const std::string* names[] = {&CArtAvatarDesignData::strFileName,
                                  &CCardDesignData::strFileName,
                                  &CCardHeroSkillDesignData::strFileName,
                                  &CCardPackDesignData::strFileName,
                                  &CCardStarDesignData::strFileName,
                                  &CCardQLevelDesignData::strFileName,
                                  &CZSystemGka::strFileName,
                                  &CQSystemGka::strFileName,
                                  &CJSystemGka::strFileName,
                                  &CXSystemGka::strFileName,
                                  &CTSystemGka::strFileName,
                                  &CZSystem4v4Gka::strFileName,
                                  &CZSystem4v4GkaMaster::strFileName,
                                  &CQSystemSpend::strFileName,
                                  &CJSystemSpend::strFileName,
                                  &CDecomposeCard::strFileName,
                                  &CDecomposeXMang::strFileName,
                                  &CZSystemGkaDesign::strFileName,
                                  &CXSystemGkaDesign::strFileName,
                                  &CNewCommerGuideDesignData::strFileName,
                                  &CCardMasterInitDesignData::strFileName,
                                  &CCardMasterUpgradeAttrDesignData::strFileName,
                                  &CCardMasterUpgradeSpendDesignData::strFileName,
                                  &CMatch4v4RewardsDesignData::strFileName};
    std::vector<std::string> missing;
    for (const std::string* name : names) {
        // With an error code the check does not throw; a path that cannot be examined counts as
        // missing, and so does a folder of that name.
        std::error_code ec;
        const std::string file = *name + ".txt";
        if (!std::filesystem::is_regular_file(std::filesystem::path(dataRoot) / file, ec))
            missing.push_back(file);
    }
    return missing;
}

void CDesignData::ReLoadGkaXMLs() {
    // Clearing comes first because LoadData leaves a table with rows alone. If the sheet then
    // cannot be read, the table stays empty, but rows that callers still hold by shared pointer
    // live on.
    CZSystemGka::ClearData();
    CZSystemGka::LoadData();
    CZSystemGkaDesign::ClearData();
    CZSystemGkaDesign::LoadData();
    CQSystemGka::ClearData();
    CQSystemGka::LoadData();
    CJSystemGka::ClearData();
    CJSystemGka::LoadData();
    CXSystemGka::ClearData();
    CXSystemGka::LoadData();
    CTSystemGka::ClearData();
    CTSystemGka::LoadData();
}

std::vector<std::string> CDesignData::GetCardStarConfigList(int quality) {
    std::vector<std::string> ids;
    for (const auto& [key, row] : CCardStarDesignData::arrayDesignData) {
        if (row->GkaOpt == "关卡生成禁止") continue;
        const std::string& text = row->Quality;
        int value = 0;
        // The whole cell must be the number: "3" matches quality 3, while "3a" stops before the
        // end and an empty or overflowing cell sets ec. Such a gem is passed over without a log
        // entry.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size() && value == quality) {
            ids.push_back(row->CardStarId);
        }
    }
    return ids;
}

void CDesignData::SetDataRoot(std::string root) {
    dataRoot = std::move(root);
}

const std::string& CDesignData::GetDataRoot() {
    return dataRoot;
}

std::optional<std::string> CDesignData::LoadTextResource(const std::string& path) {
    std::filesystem::path file = std::filesystem::path(dataRoot) / (path + ".txt");
    // Binary mode keeps the bytes as stored; text mode on Windows would change line ends, and with
    // them any enciphered content.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // An empty file still yields a present, empty string; nullopt is kept for a file that cannot
    // be opened.
    buffer << in.rdbuf();
    return std::move(buffer).str();
}

void CDesignData::ClearAllTables() {
    // Reset is used and not ClearData, because art_avatar and card_arts are declared without
    // ClearData and the call would not compile for them.
    CArtAvatarDesignData::Reset();
    CCardDesignData::Reset();
    CCardHeroSkillDesignData::Reset();
    CCardPackDesignData::Reset();
    CCardStarDesignData::Reset();
    CCardQLevelDesignData::Reset();
    // LoadDesignData does not fill this table again, so it stays empty until something calls its
    // own LoadData.
    CCardArtsDesignData::Reset();
    CZSystemGka::Reset();
    CQSystemGka::Reset();
    CJSystemGka::Reset();
    CXSystemGka::Reset();
    CTSystemGka::Reset();
    CZSystem4v4Gka::Reset();
    CZSystem4v4GkaMaster::Reset();
    CQSystemSpend::Reset();
    CJSystemSpend::Reset();
    CDecomposeCard::Reset();
    CDecomposeXMang::Reset();
    CZSystemGkaDesign::Reset();
    CXSystemGkaDesign::Reset();
    CNewCommerGuideDesignData::Reset();
    CCardMasterInitDesignData::Reset();
    CCardMasterUpgradeAttrDesignData::Reset();
    CCardMasterUpgradeSpendDesignData::Reset();
    CMatch4v4RewardsDesignData::Reset();
}
