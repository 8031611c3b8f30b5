#pragma once
// The static utility facade. CUtil is a namespace so that each subsystem can
// declare its own share of it in its own header: this one holds the
// foundation's (delegates, text parsing, random helpers, grid coordinates,
// sentinels, the frame-rate preference).

#include <any>
#include <functional>
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random/Random.h"

namespace CUtil {

// ---- delegates (untyped arguments that callers cast back) ----
using NormalCallbackFunc = std::function<void()>;
using NormalCallbackFuncOneParam = std::function<void(std::any)>;
using NormalCallbackFuncTwoParam = std::function<void(std::any, std::any)>;
using NormalCallbackFuncThreeParam = std::function<void(std::any, std::any, std::any)>;
using NormalCallbackFuncOneReturn = std::function<std::any()>;
using NormalCallbackFuncOneParamOneReturn = std::function<std::any(std::any)>;
using NormalCallbackFuncTwoParamOneReturn = std::function<std::any(std::any, std::any)>;
// Move cost of grid cell (x, z); 0 means blocked.
using FindPathGetBlockFunc = std::function<int(int x, int z)>;

// Counter behind GenRuntimeId; starts at 1000 each run.
extern int sRuntimeId;

// ---- text checks and parsing ----
inline bool Valid(std::string_view s) {
    return !s.empty();
}
inline bool ValidString(std::string_view s) {
    return !s.empty();
}
inline bool Invalid(std::string_view s) {
    return s.empty();
}
inline bool InvalidString(std::string_view s) {
    return s.empty();
}
// A design integer (CDesignNumber::Int): 0 for an empty text; a text that is no
// integer ends the operation (throws std::invalid_argument).
int StrToInt(std::string_view s);
// A design integer (CDesignNumber::Int): the fallback for an empty text and for
// a text that is no integer ("1-2", "+", "1.5").
int SafeIntPaste(std::string_view s, int fallback);
// "index": the first non-empty text in "[...]"; other names: the text after
// name + "=" up to ";" or the end. Empty when absent.
std::string GetBlockFuncStringVarValue(std::string_view text, std::string_view varName);

// Enumerations parse by member name through a TryParseEnum(text, T&) found by
// argument-dependent lookup next to the enumeration. A name that is no member
// ends the operation.
template <typename T>
T StringToEnum(std::string_view text) {
    T value{};
    if (!TryParseEnum(text, value))
        throw std::invalid_argument("no enumeration member named '" + std::string(text) + "'");
    return value;
}

// ---- random helpers (the one process-wide generator) ----
// Draws r from [0, max]; true when r < bingo.
bool RandomTrueFalse(float bingo, float max);
bool RandomTrueFalse(float bingo, float max, float& drawn);
// Prefix-sum pick over int weights; r in [0, total). -1 for none.
int RandomIndexByWeights(const std::vector<int>& weights);
// The float form: r in [0, total] with both ends, so r == total answers -1.
int RandomIndexByWeights(const std::vector<float>& weights, bool print);
inline float Rand(float min, float max) {
    return platform::Random::Range(min, max);
}
inline int Rand(int min, int max) {
    return platform::Random::Range(min, max);
}
// A float in [min, max] with a random sign.
float RingRand(float min, float max);

template <typename T>
T RandomGetItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<int>(list.size())))];
}
void ReportRandomGetItemMismatch();
template <typename T>
T RandomGetItem(const std::vector<T>& list, const std::vector<float>& rates) {
    if (list.empty() || rates.size() != list.size()) {
        ReportRandomGetItemMismatch();
        return T{};
    }
    float sum = 0.0f;
    for (float r : rates) sum += r;
    const float r = platform::Random::Range(0.0f, sum);
    float running = 0.0f;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        running += rates[i];
        if (running > r) return list[i];
    }
    return list.front();
}
template <typename T>
T RandomTakeItem(std::vector<T>& list) {
    if (list.empty()) return T{};
    const auto i =
        static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())));
    T item = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return item;
}
template <typename T>
T TakeTopItem(std::vector<T>& list) {
    if (list.empty()) return T{};
    T item = std::move(list.back());
    list.pop_back();
    return item;
}

// ---- coordinates and sentinels ----
inline glm::vec3 HidePosition() {
    return {-55555.0f, -55555.0f, 0.0f};
}
inline std::string HidePositionString() {
    return "-55555_-55555";
}
inline glm::vec3 InvalidPosition() {
    return {-88888.0f, -88888.0f, 0.0f};
}
inline std::string InvalidPositionString() {
    return "-88888_-88888";
}
std::string CombineIntToCoord(int x, int y);
// Exactly two parts around "_", else -88888 and -88888.
void SplitCoordToInt(std::string_view text, int& x, int& y);
glm::vec2 SplitCoordToVector2(std::string_view text);
inline bool IsCordString(std::string_view text) {
    return text.find('_') != std::string_view::npos;
}
int GenRuntimeId();

// ---- path finding ----
// Cells (x, 0, z) from the first step after src to dst over a width x height
// grid whose cell costs come from getBlock (0 blocks). Empty when either end
// lies outside the grid.
std::vector<glm::vec3> FindPath3(int width, int height, const glm::vec3& src, const glm::vec3& dst,
                                 const FindPathGetBlockFunc& getBlock);

// ---- frame rate and scene ----
// From the preference "frame": 1 gives 30, 2 gives 45, 3 gives 60, else 45.
int GetFrameRate();
inline bool IsInMainScene() {
    return true;
}

}  // namespace CUtil

// An icon's identifier triple; text form designId#runtimeId#userdata.
class CStringId {
public:
    std::string runtimeId;
    std::string designId;
    std::any userdata;

    CStringId() = default;
    CStringId(std::string design, std::string runtime, std::any user)
        : runtimeId(std::move(runtime)), designId(std::move(design)), userdata(std::move(user)) {}

    CStringId Clone() const { return *this; }
    std::string ToUIName() const;
    void FromUIName(std::string_view text);
    // Same texts, and the user data is the same object (or both empty).
    bool Equals(const CStringId* other) const;
};

// The global animation clock: a duration s plays in s / speed / speedRate.
class CAniTime {
public:
    static float speed;
    static float speedRate;
    static float Sec(float s) { return s / speed / speedRate; }
    static float Speed(float v) { return speed * v * speedRate; }
    static void SetSpeedRate(float rate) { speedRate = rate; }
};
