/*
 * Shows a battle word as one picture inside a grid layout that dictates the picture's size. The
 * first component to wake fills a sprite table shared by all instances, and SetChn looks the word
 * up there, replaces the old picture and enlarges the component's rectangle if needed. The font
 * size drives the grid cell, so every change to it must go through UpdateGridLayoutGroup to become
 * visible.
 */
#include "ui/CChnArtText.h"

#include <algorithm>

#include "core/CDebug.h"
#include "core/CResources.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUtilUI.h"

std::vector<std::pair<std::string, std::shared_ptr<platform::Sprite>>> CChnArtText::chnSprites;

namespace {
constexpr const char* kPicture = "chnPicture";
constexpr std::pair<const char*, const char*> kWords[] = {
    {"暴击", "ui2_card_number_extra_baoji"},  {"抵消", "ui2_card_number_extra_dixiao"},
    {"反击", "ui2_card_number_extra_fanji"},  {"连击", "ui2_card_number_extra_lianji"},
    {"闪避", "ui2_card_number_extra_shanbi"},
};
}  // namespace

void CChnArtText::OnAwake() {
    if (chnSprites.empty())
        for (const auto& [word, sprite] : kWords)
            chnSprites.emplace_back(word, CResources::SafeGetSprite(sprite));
    SetUpGrid();
}

void CChnArtText::OnStart() {
    if (!gridLayoutGroup) SetUpGrid();
}

void CChnArtText::SetUpGrid() {
    auto* grid = object().GetComponent<platform::GridLayoutGroup>();
    // An existing grid is reused; one is added only when the object has none.
    gridLayoutGroup = grid ? grid : object().AddComponent<platform::GridLayoutGroup>();
    UpdateGridLayoutGroup();
    gridLayoutGroup->childAlignment = platform::TextAnchor::MiddleCenter;
}

void CChnArtText::UpdateGridLayoutGroup() {
    platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    if (!grid) return;
    // A word has two characters, so the cell is two font sizes wide: 64 gives 128 by 64.
    grid->cellSize = {2.0f * fontSize, static_cast<float>(fontSize)};
    grid->spacing = {0, 0};
}

void CChnArtText::SetChn(const std::string& word, int size) {
    const auto it = std::find_if(chnSprites.begin(), chnSprites.end(),
                                 [&](const auto& e) { return e.first == word; });
    if (it == chnSprites.end()) {
        CDebug::LogErrorFormat("CChnArtText has no art for the word: {0}", word);
        return;
    }
    // 1.
    chn = word;
    if (size > 0) fontSize = size;
    UpdateGridLayoutGroup();
    // 2.
    CUtil::RemoveAllChildren(&object());
    auto& rt = platform::RectTransform::Of(object());
    // The present size is the lower limit for the new one, so the rectangle grows but never
    // shrinks. At 100 by 80, a size of 64 makes it 128 by 80.
    const glm::vec2 wh = rt.rect().size();
    // 3.
    platform::Image* picture = CUtil::NewImage(kPicture, &object());
    picture->SetSprite(it->second);
    picture->color = col;
    picture->raycastTarget = false;
    // 4. A call with no size keeps the present one.
    rt.SetSize({std::max(wh.x, 2.0f * size), std::max(wh.y, static_cast<float>(size))});
}

void CChnArtText::SetColor(const platform::Color& c) {
    // Kept as well as applied, because SetChn creates a new picture each time and colours it from
    // col.
    col = c;
    // The name test leaves other images below this object in their own colour.
    for (platform::Image* img : object().GetComponentsInChildren<platform::Image>(true))
        if (img->object().name() == kPicture) img->color = c;
}

void CChnArtText::SetFontSize(int size) {
    fontSize = size;
    // Only the cell follows; the rectangle keeps its size until SetChn is called with a size.
    UpdateGridLayoutGroup();
}

void CChnArtText::Clean() {
    CUtil::RemoveAllChildren(&object());
}

float CChnArtText::GetWidth() const {
    return platform::RectTransform::Of(object()).rect().width;
}

PLATFORM_COMPONENT(CChnArtText, "CChnArtText", t.Field("fontSize", &CChnArtText::fontSize));
