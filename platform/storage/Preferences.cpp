/*
 * Every accessor reaches the values through Values, which loads the file on first use and again
 * once DataFolder::Root differs from the folder they were read from. Reads are then answered from
 * memory, while a change edits the JSON object and hands the whole of it to Save. A failed write
 * is logged and the change stays in memory.
 */
#include "platform/storage/Preferences.h"

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/DataFolder.h"

namespace platform {
namespace {

using Json = nlohmann::json;

struct PrefsState {
    bool loaded = false;
    std::filesystem::path loadedFrom;  // the data folder the values came from
    Json values = Json::object();
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

bool IsIntValue(const Json& v) {
    // The parser stores non-negative numbers as unsigned, so these are checked first: converting a
    // huge one to int64_t could turn it negative and let it pass the range test below. 3000000000
    // is refused here.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        return i >= INT_MIN && i <= INT_MAX;
    }
    return false;
}

// Values of the folder in use; reloads when the data folder changed since the last read.
Json& Values() {
    PrefsState& s = State();
    if (!s.loaded || s.loadedFrom != DataFolder::Root()) Preferences::Load();
    return s.values;
}

void Save() {
    // The replace handler writes invalid UTF-8 as a replacement character; the default handler
    // would throw out of the setter.
    const std::string text =
        State().values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (!DataFolder::WriteAll(Preferences::kFileName, text)) {
        LogError("Preferences: cannot write {}", Preferences::kFileName);
    }
}

}  // namespace

void Preferences::Load() {
    PrefsState& s = State();
    // Set before reading, so a missing or corrupt file is not read again on every access.
    s.loaded = true;
    s.loadedFrom = DataFolder::Root();
    s.values = Json::object();

    std::string text;
    if (!DataFolder::ReadAll(kFileName, text)) return;  // no file yet: empty
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        LogError("Preferences: {} is corrupt; starting from empty preferences",
                 (s.loadedFrom / kFileName).string());
        return;
    }
    // Values of other kinds are left out of memory, so the next Save drops them from the file too.
    for (auto& [key, value] : parsed.items()) {
        if (IsIntValue(value) || value.is_string()) {
            s.values[key] = std::move(value);
        } else {
            LogWarning("Preferences: ignored value of key \"{}\" (neither integer nor text)", key);
        }
    }
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& values = Values();
    const auto it = values.find(key);
    if (it == values.end() || !IsIntValue(*it)) return fallback;
    return static_cast<int>(it->get<int64_t>());
}

void Preferences::SetInt(std::string_view key, int value) {
    Values()[std::string(key)] = value;
    Save();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& values = Values();
    const auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Values()[std::string(key)] = std::string(value);
    Save();
}

bool Preferences::HasKey(std::string_view key) {
    return Values().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
    Values() = Json::object();
    Save();
}

void Preferences::ResetForTests() {
    State() = PrefsState{};
}

}  // namespace platform
