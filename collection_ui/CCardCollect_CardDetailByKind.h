#pragma once
// The rule every card list follows when a card is tapped: a hero (type "1" or "2") or a
// super hero ("5") opens the hero card pop-up, row 2 for a back-row hero and 1 otherwise;
// a magic card ("3") opens the magic card pop-up; other kinds open nothing.

#include <memory>

class CCardCollect_CardDetailBase;
class CCardData;

namespace CCardCollect {

// The pop-up opened for card on that canvas layer (9, or 11 from reward items), its
// button bar hidden for read-only lists; null for a card of another kind or without a
// card-table row, and when the template is missing (logged).
CCardCollect_CardDetailBase* ShowCardDetail(const std::shared_ptr<CCardData>& card, int layer,
                                            bool showOperButton);

}  // namespace CCardCollect
