#pragma once
// CCardSystemOpenMgr: the game systems the player has opened, saved as "cardsysopen.dat".
//
// Systems 1 and 5 are always open; the others open one at a time as the main line's
// last cleared stage reaches the thresholds of the new-player guide sheet.

#include <vector>

class CCardSystemOpenSaveData {
public:
    static constexpr const char* kRecordType = "CCardSystemOpenSaveData";
    static constexpr const char* saveFileName = "cardsysopen.dat";

    std::vector<int> openSystems;  // in the order they opened

    template <typename V>
    void Reflect(V& v) {
        v("openSystems", openSystems);
    }
    // Only the systems that open by progress, each once.
    bool Validate() const {
        for (std::size_t i = 0; i < openSystems.size(); ++i) {
            int s = openSystems[i];
            if (s != 2 && s != 3 && s != 4 && s != 6) return false;
            for (std::size_t j = 0; j < i; ++j) {
                if (openSystems[j] == s) return false;
            }
        }
        return true;
    }
    friend bool operator==(const CCardSystemOpenSaveData&,
                           const CCardSystemOpenSaveData&) = default;
};

class CCardSystemOpenMgr {
public:
    CCardSystemOpenSaveData cardSysOpenSaveData;
    bool isSaveData = false;

    bool IsSystemOpen(int systemIndex) const;
    // Appends the system when it is not open; raises no flag.
    void AddSystemOpen(int systemIndex);
    // Opens the first system in order whose threshold is reached; the systems this call
    // opened (empty or one). A threshold row the sheet lacks is logged and never reached.
    std::vector<int> CheckSystemOpen();

    bool LoadData();
    bool TrySaveData();
    void SaveDataToFile();
    void SaveData() { isSaveData = true; }
};
