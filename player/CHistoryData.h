#pragma once
// CHistoryData: two history counters of a save slot, saved as "history.dat".

class CHistoryData {
public:
    static constexpr const char* kRecordType = "CHistoryData";

    int drawCardTimes = 0;  // star-gem shop draws
    int adTimes = 0;        // adverts viewed

    template <typename V>
    void Reflect(V& v) {
        v("drawCardTimes", drawCardTimes);
        v("adTimes", adTimes);
    }

    friend bool operator==(const CHistoryData&, const CHistoryData&) = default;
};
