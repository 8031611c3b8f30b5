#pragma once
// One star-gem entry of a stage string (inlaid by an enemy or rewarded), or the result
// of a star-gem draw. Built whole and never changed afterwards; not saved.

#include <string>
#include <utility>

class CXMangElement {
public:
    std::string did;  // star-gem design id (card_star key)
    int cnt = 0;      // number of star gems

    CXMangElement(std::string did_, int cnt_) : did(std::move(did_)), cnt(cnt_) {}

    bool operator==(const CXMangElement&) const = default;
};
