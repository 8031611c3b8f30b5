/*
 * Picks one of two pop-up templates from the card's type string, creates it on the given layer and
 * hands it the card, so the caller gets a pop-up whose buttons it still has to hook.
 */
#include "collection_ui/CCardCollect_CardDetailByKind.h"

#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "core/CDebug.h"
#include "player/CCardData.h"
#include "ui/CUI.h"

namespace CCardCollect {

CCardCollect_CardDetailBase* ShowCardDetail(const std::shared_ptr<CCardData>& card, int layer,
                                            bool showOperButton) {
    if (!card || !card->ConfigRow()) return nullptr;
    const std::string type = card->type();
    CCardCollect_CardDetailBase* ui = nullptr;
    if (type == "1" || type == "2" || type == "5") {
        auto* hero = CUI::Create<CCardCollect_CardDetail2>(CCardCollect_CardDetail2::kTemplate, layer);
        // Set through the hero pointer because the shared base has no posId; type "5" gets row 1,
        // like type "1".
        if (hero) hero->posId = type == "2" ? 2 : 1;
        ui = hero;
    } else if (type == "3") {
        ui = CUI::Create<CCardCollect_SkillCardDetail>(CCardCollect_SkillCardDetail::kTemplate, layer);
    } else {
        return nullptr;
    }
    if (!ui) {
        CDebug::LogErrorFormat("the detail pop-up of card {0} can not be created", card->cardDId);
        return nullptr;
    }
    // The magic card pop-up reads pCardData in its OnStart, so the card goes in right after
    // creation.
    ui->pCardData = card;
    if (!showOperButton) ui->ShowOperButton(false);
    return ui;
}

}  // namespace CCardCollect
