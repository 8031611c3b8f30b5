/*
 * Collects stateless helpers for parsing, weighted random choice, coordinate text, runtime ids and
 * the frame-rate setting, along with the text form and comparison of CStringId. Integer parsing
 * goes through CDesignNumber. The helpers report bad input in different ways: an exception, a
 * fallback, an empty string, -1 or a sentinel coordinate, so callers must check for the one that
 * applies.
 */
#include "core/CUtil.h"

#include <stdexcept>

#include "core/CDebug.h"
#include "core/CDesignNumber.h"
#include "platform/storage/Preferences.h"

namespace CUtil {

int sRuntimeId = 1000;

namespace {
// Leaves out untouched when the text is not an integer.
bool ParseInt(std::string_view s, int& out) {
    const auto value = CDesignNumber::Int(s);
    if (value) out = *value;
    return value.has_value();
}
}  // namespace

int StrToInt(std::string_view s) {
    // Empty text counts as 0; other text that does not parse throws.
    if (s.empty()) return 0;
    int v = 0;
    if (!ParseInt(s, v)) throw std::invalid_argument("not an integer: '" + std::string(s) + "'");
    return v;
}

int SafeIntPaste(std::string_view s, int fallback) {
    return CDesignNumber::Int(s).value_or(fallback);
}

// Reads one value out of a text of name=value parts separated by semicolons: "count" in
// "id=7;count=3" gives "3". The name "index" is special and gives the content of the first
// non-empty pair of square brackets. A missing or empty value gives an empty string.
std::string GetBlockFuncStringVarValue(std::string_view text, std::string_view varName) {
    if (varName == "index") {
        std::size_t from = 0;
        while (true) {
            const std::size_t open = text.find('[', from);
            if (open == std::string_view::npos) return {};
            const std::size_t close = text.find(']', open + 1);
            if (close == std::string_view::npos) return {};
            // An empty pair is skipped and the search goes on behind it, so "[][4]" gives "4".
            if (close > open + 1) return std::string(text.substr(open + 1, close - open - 1));
            from = close + 1;
        }
    }
    const std::string key = std::string(varName) + "=";
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos) return {};
    const std::size_t start = at + key.size();
    std::size_t end = text.find(';', start);
    // The last value needs no closing semicolon and runs to the end of the text.
    if (end == std::string_view::npos) end = text.size();
    if (end <= start) return {};
    return std::string(text.substr(start, end - start));
}

bool RandomTrueFalse(float bingo, float max) {
    float drawn = 0.0f;
    return RandomTrueFalse(bingo, max, drawn);
}

bool RandomTrueFalse(float bingo, float max, float& drawn) {
    drawn = platform::Random::Range(0.0f, max);
    // The comparison is strict, so a bingo of 0 does not win even on a draw of 0. With bingo 30
    // and max 100 about 30 draws in 100 win.
    return drawn < bingo;
}

// Picks an index with a chance proportional to its weight, or returns -1 when there are no weights
// or their total is not positive.
int RandomIndexByWeights(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    std::vector<long long> sums(weights.size());
    long long total = 0;
    // Running sums turn the weights into adjoining ranges: 2, 0, 3 become 2, 2, 5. A draw of 1
    // picks index 0 and a draw of 2 picks index 2. Index 1 cannot be picked, because its sum does
    // not exceed the one before it.
    for (std::size_t i = 0; i < weights.size(); ++i) sums[i] = total += weights[i];
    if (total <= 0) return -1;
    const int r = platform::Random::Range(0, static_cast<int>(total));
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] > r) return static_cast<int>(i);
    return -1;
}

int RandomIndexByWeights(const std::vector<float>& weights, bool print) {
    if (weights.empty()) return -1;
    std::vector<float> sums(weights.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) sums[i] = total += weights[i];
    // The search needs a sum strictly above the draw, so a total of 0, or a draw equal to the
    // total, ends in -1.
    const float r = platform::Random::Range(0.0f, total);
    if (print) CDebug::LogFormat("RandomIndexByWeights的随机值是{0}", r);
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] > r) return static_cast<int>(i);
    return -1;
}

float RingRand(float min, float max) {
    const float v = platform::Random::Range(min, max);
    // A second draw decides the sign, so 5 to 10 yields values from 5 to 10 or from -10 to -5,
    // leaving the gap around zero empty.
    return platform::Random::Range(0, 2) == 0 ? -v : v;
}

void ReportRandomGetItemMismatch() {
    CDebug::LogError("RandomGetItem failed, list count != rates count");
}

std::string CombineIntToCoord(int x, int y) {
    return std::to_string(x) + "_" + std::to_string(y);
}

void SplitCoordToInt(std::string_view text, int& x, int& y) {
    // Both outputs start at the sentinel -88888 and keep it unless the whole text is valid.
    x = y = -88888;
    const std::size_t at = text.find('_');
    // Exactly one underscore is accepted: "3_4" passes, while "34" and "3_4_5" do not.
    if (at == std::string_view::npos || text.find('_', at + 1) != std::string_view::npos) return;
    // Parsing into locals prevents a half-written result when only the first number is valid.
    int a = 0, b = 0;
    if (!ParseInt(text.substr(0, at), a) || !ParseInt(text.substr(at + 1), b)) return;
    x = a;
    y = b;
}

glm::vec2 SplitCoordToVector2(std::string_view text) {
    int x = 0, y = 0;
    // Malformed text therefore yields the vector (-88888, -88888).
    SplitCoordToInt(text, x, y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

int GenRuntimeId() {
    // Increments before returning, so the first id is 1001 if sRuntimeId has not been changed from
    // outside.
    return ++sRuntimeId;
}

int GetFrameRate() {
    // An unset preference reads as 0 and falls to the default of 45, the same rate as setting 2.
    switch (platform::Preferences::GetInt("frame", 0)) {
        case 1:
            return 30;
        case 2:
            return 45;
        case 3:
            return 60;
        default:
            return 45;
    }
}

}  // namespace CUtil

namespace {
std::string AnyToText(const std::any& a) {
    if (!a.has_value()) return {};
    // any_cast matches the exact stored type, so strings and C strings need separate tests.
    if (const auto* s = std::any_cast<std::string>(&a)) return *s;
    if (const auto* c = std::any_cast<const char*>(&a)) return *c;
    if (const auto* i = std::any_cast<int>(&a)) return std::to_string(*i);
    return {};
}
}  // namespace

std::string CStringId::ToUIName() const {
    return designId + "#" + runtimeId + "#" + AnyToText(userdata);
}

void CStringId::FromUIName(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find('#', from);
        // Splits at each '#', keeping empty pieces: "a##" gives "a" and two empty parts.
        parts.emplace_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    // Checked before the fields are assigned, so a throw leaves the identifier as it was. Parts
    // after the third are ignored.
    if (parts.size() < 3) throw std::invalid_argument("identifier text needs two '#'");
    designId = parts[0];
    runtimeId = parts[1];
    // The user data comes back as a string whatever it was before: an int 5 written by ToUIName
    // returns as "5", which Equals treats as different from the int.
    userdata = parts[2];
}

bool CStringId::Equals(const CStringId* other) const {
    if (!other) return false;
    if (designId != other->designId || runtimeId != other->runtimeId) return false;
    // With user data on neither side, the two ids decide alone. With it on one side only, the type
    // test below fails.
    if (!userdata.has_value() && !other->userdata.has_value()) return true;
    // Values have no identity here: the same type and text counts as the same object.
    if (userdata.type() != other->userdata.type()) return false;
    return AnyToText(userdata) == AnyToText(other->userdata);
}

float CAniTime::speed = 1.5f;
float CAniTime::speedRate = 1.0f;
