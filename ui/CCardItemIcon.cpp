/*
 * Draws the layered icon for currencies, cards and star gems, together with the letter badge in
 * its corner. CCardItemIcon::SetIcon stores the id, tries the currency tests and then the card and
 * gem tables, and the first match decides the frame, picture, stars and badge. Icons are reused,
 * so a branch must also undo what an earlier item left, such as its stars or a visible badge.
 * CQualityMark turns a grade into a sprite through one of two dictionaries, while CCardIcon
 * supplies the texts, selection mark and stars that the item icon builds on.
 */
#include "ui/CCardItemIcon.h"

#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

void ShowSpriteOn(platform::RawImage* raw, const std::shared_ptr<platform::Sprite>& sprite) {
    if (!sprite) return;
    raw->texture = sprite->texture;
    // The sprite's own rectangle of its texture (an atlas page holds many).
    const glm::vec4 uv = sprite->uv();
    // uv holds two corners, while uvRect wants a corner and a size. For example, (0.25, 0.5, 0.5,
    // 0.75) becomes x 0.25, y 0.5, width 0.25, height 0.25.
    raw->uvRect = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
}

}  // namespace

// ---- grade badge ----

CQualityMark::CQualityMark()
    : cardQualityDict{{"1", "sabcd_c"}, {"2", "sabcd_b"},  {"3", "sabcd_a"},
                      {"4", "sabcd_s"}, {"5", "sabcd_ss"}, {"6", "sabcd_sss"}},
      xmangQualityDict{{"1", "sabcd_d"}, {"2", "sabcd_c"},  {"3", "sabcd_b"},  {"4", "sabcd_a"},
                       {"5", "sabcd_s"}, {"6", "sabcd_ss"}, {"7", "sabcd_sss"}} {}

void CQualityMark::SetCardQuality(const std::string& quality) {
    SetQuality(cardQualityDict, quality);
}

// The gem scale starts one letter lower than the card scale, so the same grade gives different
// art: "4" is sabcd_a here but sabcd_s in SetCardQuality.
void CQualityMark::SetXMangQuality(const std::string& quality) {
    SetQuality(xmangQualityDict, quality);
}

void CQualityMark::SetQuality(const std::map<std::string, std::string>& dict,
                              const std::string& quality) {
    if (CUtil::Invalid(quality)) {
        CUtil::RemoveAllChildren(&object());
        return;
    }
    auto it = dict.find(quality);
    platform::Image* img = qualityImg.Get();
    if (it == dict.end() || !img) return;
    img->SetSprite(CResources::SafeGetSprite(it->second));
    // The letters may differ in width, so the image takes the new sprite's own size; GetImageWidth
    // then reports the width of the present letter.
    img->SetNativeSize();
}

float CQualityMark::GetImageWidth() const {
    const platform::Image* img = qualityImg.Get();
    if (!img) return 0.0f;
    // The rect does not include the scale, hence the product. At the 0.4 scale that Badge sets, an
    // image 100 wide counts as 40.
    return img->rectTransform().rect().width * transform().localScale().x;
}

// ---- card icon ----

void CCardIcon::OnAwake() {
    if (platform::RectTransform* star = layerStar.Get()) star->object().SetActive(false);
}

platform::RawImage* CCardIcon::AddRawImageTo(platform::RectTransform* layer, glm::vec2 anchorMin,
                                             glm::vec2 anchorMax) {
    return AddStretched<platform::RawImage>(layer, "Image", anchorMin, anchorMax);
}

platform::RawImage* CCardIcon::AddRawImageTo(platform::RectTransform* layer) {
    return AddRawImageTo(layer, {0, 0}, {1, 1});
}

void CCardIcon::AddRawImageTo(platform::RectTransform* layer, platform::Image*& imageMask,
                              platform::RawImage*& image) {
    AddMasked(layer, "RawImage", imageMask, image);
}

platform::RawImage* CCardIcon::SetRawImageU2D(const std::string& spriteName,
                                              const std::string& maskSpriteName) {
    return SetRawImageU2D(CUI::GetSprite(spriteName), maskSpriteName);
}

platform::RawImage* CCardIcon::SetRawImageU2D(std::shared_ptr<platform::Sprite> sprite,
                                              const std::string& maskSpriteName) {
    platform::RawImage* raw = NewContent<platform::RawImage>(maskSpriteName, "RawImage");
    // A null sprite leaves the new image without a texture, but the image is still returned, so
    // the caller can fill it later.
    if (raw) ShowSpriteOn(raw, sprite);
    return raw;
}

void CCardIcon::SetBottomText(const std::string& str) {
    TextIn(Clear(layerBottomText), "DefaultArtText", str,
           static_cast<int>(platform::TextAnchor::LowerCenter), {0.1f, 0.075f}, {0.9f, 0.3f});
}

// Gives null when the icon has no such layer or the label cannot be created, so callers must test
// the result before colouring it.
DefaultShadowText* CCardIcon::SetBottomRightText(const std::string& str) {
    platform::RectTransform* rt = Clear(layerBottomRightText);
    if (!rt) return nullptr;
    auto* text = CUI::Create<DefaultShadowText>("DefaultShadowTextLilitaOne", &rt->transform());
    if (!text) return nullptr;
    text->SetText(str);
    text->SetAlignment(platform::TextAnchor::LowerRight);
    text->SetFontSizeMin(15);
    text->SetFontSizeMax(24);
    text->SetFontStyle(platform::Label::FontStyle::Bold);
    Stretch(platform::RectTransform::Of(text->object()), {0.1f, 0.015f}, {0.95f, 0.24f});
    return text;
}

void CCardIcon::ShowSelected() {
    if (platform::RectTransform* rt = Clear(layerSelected))
        CUI::Create("CCardCollect_ItemCheck", &rt->transform());
}

void CCardIcon::ShowStar(int quality) {
    platform::RectTransform* rt = layerStar.Get();
    if (!rt) return;
    if (quality <= 0) {
        rt->object().SetActive(false);
        return;
    }
    // The layer may still be hidden from wake-up or from an earlier call with 0, so it is switched
    // on again here.
    rt->object().SetActive(true);
    // Without this, the stars of a reused icon would add up: 3 and then 2 would leave five.
    CUtil::RemoveAllChildren(&rt->object());
    for (int i = 0; i < quality; ++i) {
        platform::Image* star = CUtil::NewImage("Star", &rt->object());
        star->SetSprite(CResources::SafeGetSprite("ui2_star"));
        // The stars are decoration and must not catch the clicks meant for what lies beneath them.
        star->raycastTarget = false;
        star->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

// ---- item icon ----

void CCardItemIcon::SetIcon(const std::string& did) {
    // The empty runtimeId means that a card set through this overload shows no stars; use the
    // CStringId overload to pass a star count.
    SetIcon(CStringId(did, std::string(), std::any()));
}

void CCardItemIcon::ShowCurrency(const std::string& spriteName) {
    SetBackgroundU2D("ui2_item_frame2");
    SetImageU2D(spriteName, std::string());
    ShowStar(0);
    // Only a badge that already exists is hidden; none is created for a currency. It stays
    // attached, ready for the next card or gem.
    if (CQualityMark* q = qualityMark.Get()) CUI::FakeHideTransform(&q->object());
}

void CCardItemIcon::ShowNothing() {
    Clear(layerContent);
    ShowStar(0);
    if (CQualityMark* q = qualityMark.Get()) CUI::FakeHideTransform(&q->object());
}

void CCardItemIcon::SetIcon(const CStringId& param_sid) {
    sid = param_sid;
    // Refers to the stored copy and not to the parameter, so d stays valid as long as sid is not
    // assigned again.
    const std::string& d = sid.designId;
    if (CUtil::IsGoldItem(d)) {
        ShowCurrency(CUtil::GetGoldItemSpriteName());
        return;
    }
    if (d == "101") {
        // Nothing of this id is drawn; a pooled icon must not keep its last item.
        ShowNothing();
        return;
    }
    if (CUtil::IsDiamondItem(d)) return ShowCurrency(CUtil::GetDiamondItemSpriteName());
    if (CUtil::IsVitStoneItem(d)) return ShowCurrency(CUtil::GetVitStoneItemSpriteName());
    if (CUtil::IsSoulStoneItem(d)) return ShowCurrency(CUtil::GetSoulStoneItemSpriteName());
    if (CUtil::IsStarStoneItem(d)) return ShowCurrency(CUtil::GetStarStoneItemSpriteName());
    if (CUtil::IsMasterExpItem(d)) return ShowCurrency(CUtil::GetMasterExpItemSpriteName());
    // For a card, runtimeId carries the star count as text: "3" draws three stars.
    if (auto card = CCardDesignData::GetData(d)) {
        SetBackgroundU2D("ui2_item_frame2");
        if (platform::Image* img = SetImageU2D(CUtil::SafeGetCharacterImage(d), std::string()))
            img->transform().SetLocalScale(glm::vec3(1.3f));
        // A card without a star count shows none, whatever the icon showed before.
        ShowStar(CUtil::ValidString(sid.runtimeId) ? CUtil::SafeIntPaste(sid.runtimeId, 0) : 0);
        // An earlier currency may have fake-hidden the badge, and setting a grade does not show it
        // again. On a fresh icon there is nothing to show yet; the next call creates the badge.
        if (CQualityMark* q = qualityMark.Get()) CUI::FakeShowTransform(&q->object());
        SetCardQualityMark(card->Quality);
        return;
    }
    if (auto gem = CCardStarDesignData::GetData(d)) {
        SetBackgroundU2D("ui2_item_frame2");
        SetImageU2D(gem->Sprite, std::string());
        if (CQualityMark* q = qualityMark.Get()) CUI::FakeShowTransform(&q->object());
        SetCardStarQualityMark(gem->Quality);
        ShowStar(0);
        return;
    }
    ShowNothing();
}

// Creates the badge on first use and keeps it in qualityMark, so later grades only change its
// sprite. Returns null when the resources are not there or the object has no CQualityMark; both
// callers then leave the grade out.
CQualityMark* CCardItemIcon::Badge() {
    if (CQualityMark* q = qualityMark.Get()) return q;
    CResources* res = CMain::resources;
    platform::Object* o = res ? res->InstantiateResource("CQualityMark", &transform()) : nullptr;
    CQualityMark* q = o ? o->GetComponent<CQualityMark>() : nullptr;
    if (!q) return nullptr;
    platform::RectTransform& rt = platform::RectTransform::Of(*o);
    // Anchors and pivot all sit at the top right corner, so the zero offset puts the badge's
    // corner on the icon's corner. The shift by 4 to the left has to follow, because setting the
    // offset places the badge anew. Scaling works around the pivot, so the shrunken badge stays in
    // that corner.
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetOffsetMax({0, 0});
    o->transform().SetLocalPosition(o->transform().localPosition() + glm::vec3(-4, 0, 0));
    o->transform().SetLocalScale(glm::vec3(0.4f));
    qualityMark = q;
    return q;
}

void CCardItemIcon::SetCardQualityMark(const std::string& quality) {
    if (CQualityMark* q = Badge()) q->SetCardQuality(quality);
}

void CCardItemIcon::SetCardStarQualityMark(const std::string& quality) {
    if (CQualityMark* q = Badge()) q->SetXMangQuality(quality);
}

// Adds the star layer to the shared layer fields, so that both icon classes register the same
// list. qualityMark is not in it, since Badge fills that at run time.
#define CARDGAME_CARD_LAYERS(T)      \
    CARDGAME_LAYERED_ICON_FIELDS(T); \
    t.Field("layerStar", &T::layerStar)

PLATFORM_COMPONENT(CQualityMark, "CQualityMark", t.Field("qualityImg", &CQualityMark::qualityImg));
PLATFORM_COMPONENT(CCardIcon, "CCardIcon", CARDGAME_CARD_LAYERS(CCardIcon));
PLATFORM_COMPONENT(CCardItemIcon, "CCardItemIcon", CARDGAME_CARD_LAYERS(CCardItemIcon));
