#pragma once
// One card entry of a stage string: an enemy card or a reward card. Built whole by
// the stage-string parser and never changed afterwards; not saved.

#include <string>
#include <utility>

class CCardElement {
public:
    std::string did;  // card design id (card sheet key)
    int star = 0;     // upgrade level; a reward card is credited at it
    int cnt = 0;      // number of copies

    CCardElement(std::string did_, int star_, int cnt_)
        : did(std::move(did_)), star(star_), cnt(cnt_) {}

    std::string DumpString() const { return {}; }

    bool operator==(const CCardElement&) const = default;
};
