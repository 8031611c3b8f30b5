#pragma once
// CHistoryData: two history counters of a save slot, saved as "history.dat".

#include "player/CSavedBounds.h"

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

    // Both counters within 0 and their cap.
    bool Validate() const {
        return CSavedBounds::Within(drawCardTimes, 0, CSavedBounds::kMaxCounter) &&
               CSavedBounds::Within(adTimes, 0, CSavedBounds::kMaxCounter);
    }

    friend bool operator==(const CHistoryData&, const CHistoryData&) = default;
};
