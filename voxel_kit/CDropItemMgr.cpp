/*
 * Keeps the items that drop in each area, plus a map from item to producing area, and turns both
 * into one text and back. A price lookup goes from the item to its producing area and then to that
 * area's entry, giving 0 when a step is missing. Areas point back to their manager through pMgr,
 * so adding or removing an entry also updates the producing map. LoadText fills a scratch manager
 * and moves its maps over at the end, so a rejected text leaves the current data as it was.
 */
#include "voxel_kit/CDropItemMgr.h"

#include <charconv>
#include <optional>

#include "core/CDebug.h"

namespace {

std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be one number in range: "12" passes, while "", " 12", "+12" and "12x" do
    // not.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<float> ParseFloat(std::string_view s) {
    float v = 0.0f;
    // Takes "1.5" as well as "1.5e3". from_chars ignores the locale, so the decimal sign is a
    // point on every machine.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The shortest text that reads back as the same float ("0", "1.5").
std::string FloatText(float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Empty parts are kept: "a,b," gives "a", "b" and "", and an empty text gives one empty part. The
// parts are views, valid while the source text lives.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(sep, from);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(from));
            return parts;
        }
        parts.push_back(s.substr(from, at - from));
        from = at + 1;
    }
}

// Reads "<key>=" then one or more characters up to ";" at pos; advances pos past the ";".
std::optional<std::string_view> Field(std::string_view s, std::size_t& pos, std::string_view key) {
    if (s.substr(pos, key.size()) != key) return std::nullopt;
    const std::size_t from = pos + key.size();
    const std::size_t semi = s.find(';', from);
    // A missing ";" or an empty value fails and leaves pos where it was.
    if (semi == std::string_view::npos || semi == from) return std::nullopt;
    pos = semi + 1;
    return s.substr(from, semi - from);
}

// Views into the searched text, so a Section must not outlive it.
struct Section {
    std::string_view id, level, gold, count, body;
};

// The first section of s followed by "#": the pattern
// areaId=([^;]+);areaDropLv=([^;]+);refDropGold=([^;]+);dropItemCount=([^;]+);([^#]*)#
std::optional<Section> FindSection(std::string_view s) {
    // A failed match moves on to the next "areaId=". In "areaId=;areaId=a1;..." the first has an
    // empty value and is passed over, and the second is tried.
    for (std::size_t start = s.find("areaId="); start != std::string_view::npos;
         start = s.find("areaId=", start + 1)) {
        std::size_t pos = start;
        auto id = Field(s, pos, "areaId=");
        if (!id) continue;
        auto lv = Field(s, pos, "areaDropLv=");
        if (!lv) continue;
        auto gold = Field(s, pos, "refDropGold=");
        if (!gold) continue;
        auto count = Field(s, pos, "dropItemCount=");
        if (!count) continue;
        // The body may be empty, as for an area saved with no entries.
        const std::size_t hash = s.find('#', pos);
        if (hash == std::string_view::npos) continue;
        return Section{*id, *lv, *gold, *count, s.substr(pos, hash - pos)};
    }
    return std::nullopt;
}

// The contents of every "{([^}]+)}" in s, in order.
std::vector<std::string_view> Entries(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while ((i = s.find('{', i)) != std::string_view::npos) {
        const std::size_t close = s.find('}', i + 1);
        if (close == std::string_view::npos) break;
        // An empty pair does not count, and the search goes on after its brace: "{}{a}" yields
        // just "a".
        if (close == i + 1) {
            ++i;
            continue;
        }
        out.push_back(s.substr(i + 1, close - i - 1));
        i = close + 1;
    }
    return out;
}

}  // namespace

// ---- item entry ----

std::string CDropItemNode::ToStr() const {
    // FromStr reads the fields by position, so the order here and the indices there must change
    // together.
    std::string s;
    for (const std::string& part :
         {itemId, itemProduceAreaId, FloatText(fItemPrice), std::to_string(itemPrice), FloatText(fItemPuzzlePrice),
          std::to_string(itemPuzzlePrice), dropAreaId, std::to_string(dropWeight), std::to_string(dropPuzzleGroup)})
        s += part + ",";
    return s;
}

bool CDropItemNode::FromStr(std::string_view str) {
    const auto p = Split(str, ',');
    // ToStr ends its ninth field with a comma, so its own output splits into ten parts, the last
    // one empty. Parts past the ninth are ignored.
    if (p.size() < 9) return false;
    // The numbers are parsed before a member is written, so a false return leaves the node
    // unchanged.
    const auto price = ParseFloat(p[2]);
    const auto iprice = ParseInt(p[3]);
    const auto puzzle = ParseFloat(p[4]);
    const auto ipuzzle = ParseInt(p[5]);
    const auto weight = ParseInt(p[7]);
    const auto group = ParseInt(p[8]);
    if (!price || !iprice || !puzzle || !ipuzzle || !weight || !group) return false;
    // Ids the text could not write back are refused here too.
    if (!CDropItemMgr::IsWritableId(p[0]) || !CDropItemMgr::IsWritableId(p[1]) || !CDropItemMgr::IsWritableId(p[6]))
        return false;
    itemId = p[0];
    itemProduceAreaId = p[1];
    fItemPrice = *price;
    itemPrice = *iprice;
    fItemPuzzlePrice = *puzzle;
    itemPuzzlePrice = *ipuzzle;
    dropAreaId = p[6];
    dropWeight = *weight;
    dropPuzzleGroup = *group;
    return true;
}

// ---- area ----

CDropItemNode* CDropItemAreaNode::FindDropItemNode(const std::string& itemId) const {
    // The returned pointer is borrowed; dropItemNodes owns the node.
    for (const auto& n : dropItemNodes)
        if (n->itemId == itemId) return n.get();
    return nullptr;
}

bool CDropItemAreaNode::AddDropItemNode(const std::string& itemId) {
    if (!CDropItemMgr::IsWritableId(itemId)) {
        CDebug::LogErrorFormat("物品id {0} 含有不能保存的字符", itemId);
        return false;
    }
    if (FindDropItemNode(itemId)) {
        CDebug::LogFormat("已经存在物品{0}的掉落", itemId);
        return false;
    }
    dropItemNodes.push_back(std::make_shared<CDropItemNode>(itemId, areaId));
    if (pMgr) {
        const std::string* produce = pMgr->FindProduceArea(itemId);
        // The first area to add an item becomes its producer: adding "i1" to "a1" and then to "a2"
        // leaves "a1". An empty entry counts as none and is erased first, because AddProduceArea
        // refuses a key that exists.
        if (!produce || produce->empty()) {
            pMgr->itemProduceArea.erase(itemId);
            pMgr->AddProduceArea(itemId, areaId);
        }
    }
    return true;
}

bool CDropItemAreaNode::RemoveDropItemNode(const std::string& itemId) {
    for (auto it = dropItemNodes.begin(); it != dropItemNodes.end(); ++it) {
        if ((*it)->itemId != itemId) continue;
        // The producing entry goes when it names this area, however the node came in.
        if (pMgr) {
            const std::string* produce = pMgr->FindProduceArea(itemId);
            // When another area produces the item, its entry stays. Otherwise no area takes over,
            // and the item's prices read 0 until a producer is added.
            if (produce && *produce == areaId) pMgr->RemoveProduceArea(itemId);
        }
        // Erased last, since itemId may refer to the string inside this node.
        dropItemNodes.erase(it);
        return true;
    }
    CDebug::LogFormat("无法找到需要移除的id {0}", itemId);
    return false;
}

std::string CDropItemAreaNode::ToStr() const {
    // Written without the closing "#", which Save appends and FromStr needs to find the end of the
    // body.
    std::string s = "areaId=" + areaId + ";areaDropLv=" + std::to_string(areaDropLv) +
                    ";refDropGold=" + std::to_string(refDropGold) +
                    ";dropItemCount=" + std::to_string(dropItemNodes.size()) + ";";
    for (const auto& n : dropItemNodes) s += "{" + n->ToStr() + "}";
    return s;
}

bool CDropItemAreaNode::FromStr(std::string_view str) {
    const auto sec = FindSection(str);
    if (!sec) return false;
    const auto lv = ParseInt(sec->level);
    const auto gold = ParseInt(sec->gold);
    const auto count = ParseInt(sec->count);  // read, unused: the entries decide
    // Checked before the members are set, so a bad number leaves the area untouched.
    if (!lv || !gold || !count) {
        CDebug::LogErrorFormat("无法反序列化CDropItemAreaNode {0}", sec->id);
        return false;
    }
    areaId = sec->id;
    areaDropLv = *lv;
    refDropGold = *gold;
    // Entries are appended to what the area already holds, so pass a new area, as LoadText does. A
    // bad entry is logged and skipped without failing the area.
    for (std::string_view entry : Entries(sec->body)) {
        auto node = std::make_shared<CDropItemNode>("", areaId);
        if (!node->FromStr(entry)) {
            CDebug::LogError("无法反序列化CDropItemNode");
            continue;
        }
        dropItemNodes.push_back(std::move(node));
    }
    return true;
}

// ---- manager ----

bool CDropItemMgr::IsWritableId(std::string_view id) {
    // These are the separators and line breaks of the saved text; an id such as "a,b" would come
    // back as two fields. An empty id passes.
    return id.find_first_of(",;{}#\n\r") == std::string_view::npos;
}

bool CDropItemMgr::AddProduceArea(const std::string& itemId, const std::string& areaId) {
    if (!IsWritableId(itemId) || !IsWritableId(areaId)) {
        CDebug::LogErrorFormat("产地 {0},{1} 含有不能保存的字符", itemId, areaId);
        return false;
    }
    // An existing producer is not overwritten; it has to be removed first.
    if (itemProduceArea.contains(itemId)) {
        CDebug::LogErrorFormat("物品{0}已经有产地", itemId);
        return false;
    }
    itemProduceArea.insert_or_assign(itemId, areaId);
    return true;
}

// Null means no entry, which differs from an entry with an empty area. The pointer leads into the
// map, so do not keep it across a removal or a load.
const std::string* CDropItemMgr::FindProduceArea(const std::string& itemId) const {
    auto it = itemProduceArea.find(itemId);
    return it == itemProduceArea.end() ? nullptr : &it->second;
}

void CDropItemMgr::RemoveProduceArea(const std::string& itemId) {
    const std::string* area = FindProduceArea(itemId);
    // Entries with an empty area stay; AddDropItemNode erases those itself.
    if (area && !area->empty()) itemProduceArea.erase(itemId);
}

bool CDropItemMgr::AddAreaDropNode(std::shared_ptr<CDropItemAreaNode> areaNode) {
    if (!areaNode) return false;
    if (!IsWritableId(areaNode->areaId)) {
        CDebug::LogErrorFormat("区域id {0} 含有不能保存的字符", areaNode->areaId);
        return false;
    }
    if (areaDrops.contains(areaNode->areaId)) {
        CDebug::LogErrorFormat("区域{0}已经存在", areaNode->areaId);
        return false;
    }
    areaNode->pMgr = this;
    // Copied before areaNode is moved, so the key does not depend on the pointer being handed
    // over. Changing areaId later does not move the node to another key.
    const std::string id = areaNode->areaId;
    areaDrops.insert_or_assign(id, std::move(areaNode));
    return true;
}

bool CDropItemMgr::AddAreaDropNode(const std::string& areaId) {
    auto node = std::make_shared<CDropItemAreaNode>();
    node->areaId = areaId;
    return AddAreaDropNode(std::move(node));
}

CDropItemAreaNode* CDropItemMgr::GetAreaDropNode(const std::string& areaId) const {
    auto it = areaDrops.find(areaId);
    return it == areaDrops.end() ? nullptr : it->second.get();
}

// Prices come from the producing area's entry; entries for the same item in other areas are not
// consulted.
CDropItemNode* CDropItemMgr::GetProduceDropItemNode(const std::string& itemId) const {
    const std::string* area = FindProduceArea(itemId);
    if (!area) return nullptr;
    CDropItemAreaNode* node = GetAreaDropNode(*area);
    return node ? node->FindDropItemNode(itemId) : nullptr;
}

int CDropItemMgr::GetItemPrice(const std::string& itemId) const {
    const CDropItemNode* n = GetProduceDropItemNode(itemId);
    // A result of 0 can mean a missing producer or entry as well as a stored price of 0.
    return n ? n->itemPrice : 0;
}

float CDropItemMgr::GetItemPriceF(const std::string& itemId) const {
    const CDropItemNode* n = GetProduceDropItemNode(itemId);
    return n ? n->fItemPrice : 0.0f;
}

int CDropItemMgr::GetItemPuzzlePrice(const std::string& itemId) const {
    const CDropItemNode* n = GetProduceDropItemNode(itemId);
    return n ? n->itemPuzzlePrice : 0;
}

float CDropItemMgr::GetItemPuzzlePriceF(const std::string& itemId) const {
    const CDropItemNode* n = GetProduceDropItemNode(itemId);
    return n ? n->fItemPuzzlePrice : 0.0f;
}

void CDropItemMgr::UpdateAll() {
    for (auto& [id, area] : areaDrops) area->UpdateAreaDrop();
}

std::string CDropItemMgr::Save() {
    // Runs before the text is built, so what it changes in the areas reaches the output.
    UpdateAll();
    // LoadText compares with this exact spelling, so both literals must change together or saved
    // text stops loading.
    std::string s = "PROCUCEAREA_START\n";
    for (const auto& [item, area] : itemProduceArea) s += item + "," + area + ";";
    s += "\nPRODUCEAREA_END\n";
    s += "AREA_DROP_START\n";
    // An area without an id is left out, since Field would refuse the empty value on reading.
    for (const auto& [id, area] : areaDrops)
        if (!area->areaId.empty()) s += area->ToStr() + "#\n";
    s += "AREA_DROP_END\n";
    return s;
}

void CDropItemMgr::Load() {
    // Just empties the manager; reading text is the work of LoadText.
    itemProduceArea.clear();
    areaDrops.clear();
}

bool CDropItemMgr::LoadText(std::string_view text) {
    constexpr std::string_view kProduceStart = "PROCUCEAREA_START\n", kProduceEnd = "\nPRODUCEAREA_END\n",
                               kAreaStart = "AREA_DROP_START\n", kAreaEnd = "AREA_DROP_END\n";
    auto fail = [](const char* what) {
        CDebug::LogErrorFormat("掉落文本无法读取: {0}", what);
        return false;
    };
    if (!text.starts_with(kProduceStart)) return fail("缺少PROCUCEAREA_START");
    // The end marker starts with the newline that Save writes after the entries, so an empty map
    // gives an empty produce part.
    const std::size_t produceEnd = text.find(kProduceEnd, kProduceStart.size());
    if (produceEnd == std::string_view::npos) return fail("缺少PRODUCEAREA_END");
    std::string_view rest = text.substr(produceEnd + kProduceEnd.size());
    if (!rest.starts_with(kAreaStart) || !rest.ends_with(kAreaEnd)) return fail("缺少AREA_DROP_START/END");
    // The two markers cannot overlap, so a rest that passes both tests is long enough for this
    // subtraction.
    std::string_view areas = rest.substr(kAreaStart.size(), rest.size() - kAreaStart.size() - kAreaEnd.size());

    CDropItemMgr fresh;
    const std::string_view produce = text.substr(kProduceStart.size(), produceEnd - kProduceStart.size());
    if (!produce.empty()) {
        if (!produce.ends_with(';')) return fail("产地行");
        // The last ";" is cut off first, because it would leave an empty part that fails the pair
        // test: "i1,a1;i2,a1;" gives two pairs.
        for (std::string_view e : Split(produce.substr(0, produce.size() - 1), ';')) {
            const auto kv = Split(e, ',');
            // One bad pair, an empty item id or a repeated item rejects the whole text.
            if (kv.size() != 2 || kv[0].empty() || kv[0].find('\n') != std::string_view::npos ||
                !fresh.AddProduceArea(std::string(kv[0]), std::string(kv[1])))
                return fail("产地行");
        }
    }
    while (!areas.empty()) {
        // Ids cannot contain "#", so the first "#" with a newline ends the section.
        const std::size_t end = areas.find("#\n");
        if (end == std::string_view::npos) return fail("区域段");
        auto area = std::make_shared<CDropItemAreaNode>();
        // Keeps the "#" that FindSection looks for.
        const std::string_view section = areas.substr(0, end + 1);
        // FindSection would skip leading junk, so the start is tested here. A repeated area id
        // also fails the load.
        if (!section.starts_with("areaId=") || !area->FromStr(section) || !fresh.AddAreaDropNode(area))
            return fail("区域段");
        areas.remove_prefix(end + 2);
    }
    itemProduceArea = std::move(fresh.itemProduceArea);
    areaDrops = std::move(fresh.areaDrops);
    // The areas still point to the local manager, which dies on return.
    for (auto& [id, area] : areaDrops) area->pMgr = this;
    return true;
}
