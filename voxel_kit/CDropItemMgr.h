#pragma once
// The world kit's drop registry: which map areas drop which items at which
// prices, and which area produces each item, with its line-based drop text.
// The game flow never drops anything; the boot only creates the manager.
//
// Ids are written unescaped, so an id holding one of ",;{}#" or a line break is
// refused wherever it would enter the registry.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/OrderedMap.h"

class CDropItemMgr;

class CDropItemNode {
public:
    std::string itemId;
    std::string itemProduceAreaId;
    float fItemPrice = 0.0f;
    int itemPrice = 0;
    float fItemPuzzlePrice = 0.0f;
    int itemPuzzlePrice = 0;
    std::string dropAreaId;
    int dropWeight = 10;
    int dropPuzzleGroup = 20;

    CDropItemNode(std::string id, std::string areaId) : itemId(std::move(id)), dropAreaId(std::move(areaId)) {}

    // The nine fields, each followed by ",".
    std::string ToStr() const;
    // False, changing nothing, with fewer than nine parts, a number that does not
    // parse or an id the text could not write back.
    bool FromStr(std::string_view str);
};

class CDropItemAreaNode {
public:
    std::string areaId;
    int areaDropLv = 0;
    int refDropGold = 0;
    std::vector<std::shared_ptr<CDropItemNode>> dropItemNodes;
    CDropItemMgr* pMgr = nullptr;

    CDropItemNode* FindDropItemNode(const std::string& itemId) const;
    // False for an item already dropped here or an id the text cannot hold.
    bool AddDropItemNode(const std::string& itemId);
    bool RemoveDropItemNode(const std::string& itemId);
    void UpdateAreaDrop() {}

    // The area's section, without the "#" the manager text puts after it.
    std::string ToStr() const;
    // Reads the first section of str that is followed by "#" and appends its
    // readable entries. False, changing nothing, without such a section or when
    // one of its numbers does not parse.
    bool FromStr(std::string_view str);
};

class CDropItemPrice {};

class CDropItemMgr {
public:
    platform::OrderedMap<std::string, std::string> itemProduceArea;
    platform::OrderedMap<std::string, std::shared_ptr<CDropItemAreaNode>> areaDrops;

    // Whether an id can be written into the drop text.
    static bool IsWritableId(std::string_view id);

    // False, changing nothing, for an item that already has one or an unwritable id.
    bool AddProduceArea(const std::string& itemId, const std::string& areaId);
    // The item's producing area, null when none.
    const std::string* FindProduceArea(const std::string& itemId) const;
    void RemoveProduceArea(const std::string& itemId);
    // False, changing nothing, for a repeated area id or an unwritable one.
    bool AddAreaDropNode(std::shared_ptr<CDropItemAreaNode> areaNode);
    bool AddAreaDropNode(const std::string& areaId);
    CDropItemAreaNode* GetAreaDropNode(const std::string& areaId) const;
    CDropItemNode* GetProduceDropItemNode(const std::string& itemId) const;
    int GetItemPrice(const std::string& itemId) const;
    float GetItemPriceF(const std::string& itemId) const;
    int GetItemPuzzlePrice(const std::string& itemId) const;
    float GetItemPuzzlePriceF(const std::string& itemId) const;
    void UpdateAll();

    // The drop text of the whole manager.
    std::string Save();
    // Empties both tables.
    void Load();
    // Replaces the tables with those of a whole drop text; false, changing
    // nothing, for a text that is not one (markers, produce lines, sections,
    // repeated ids). Unreadable item entries are skipped and logged.
    bool LoadText(std::string_view text);
};
