// Points the battle's detail dialog at the collection screens' card pop-ups: the dialog
// sits on a lower floor and reaches them only through its hooks.

#include "battle_view/CCardBattle_CardDetail.h"
#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "voxel_kit/CUtilVox.h"
#include "player/CCardData.h"

namespace {

const bool kWired = [] {
    auto& hooks = CCardBattle_CardDetail::Hooks();
    hooks.create = [](const std::string& name, platform::Transform* parent) {
        return CUtil::SafeInstantiateResource(name, parent);
    };
    hooks.setPosId = [](platform::Object* o, int posId) {
        if (auto* p = o->GetComponent<CCardCollect_CardDetail2>()) p->posId = posId;
    };
    hooks.setBattleType = [](platform::Object* o, int battleType) {
        if (auto* p = o->GetComponent<CCardCollect_CardDetail2>()) p->battleType = battleType;
    };
    hooks.fillHero = [](platform::Object* o, const std::shared_ptr<CCardData>& card, int posId,
                        int level) {
        auto* p = o->GetComponent<CCardCollect_CardDetail2>();
        if (!p) return;
        p->pCardData = card;
        p->posId = posId;
        p->ShowOperButton(false);
        p->level = level;
    };
    hooks.fillSkill = [](platform::Object* o, const std::shared_ptr<CCardData>& card) {
        auto* p = o->GetComponent<CCardCollect_SkillCardDetail>();
        if (!p) return;
        p->pCardData = card;
        p->ShowOperButton(false);
    };
    return true;
}();

}  // namespace
