/*
 * Fills one row: a text setter that does nothing without a label, and a tap binding that logs an
 * error without a button.
 */
#include "battle_view/CCardBattle_LoseSuggestNode.h"

#include "core/CDebug.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/CImageClicker.h"

void CCardBattle_LoseSuggestNode::SetText(const std::string& text) {
    if (platform::RichText* t = suggestText.Get()) t->SetText(text);
}

void CCardBattle_LoseSuggestNode::SetCallback(CUtil::NormalCallbackFunc func) {
    platform::Image* image = button.Get();
    if (!image) {
        CDebug::LogError("CCardBattle_LoseSuggestNode: no button");
        return;
    }
    CImageClicker* c = image->object().GetComponent<CImageClicker>();
    // An existing clicker is reused, so calling again adds no second component.
    if (!c) c = image->object().AddComponent<CImageClicker>();
    c->SetScale(0.9f);
    // The closure owns a copy of func and does not refer to this node.
    c->SetCallback(
        [func](std::any, std::vector<std::any>&) {
            if (func) func();
        },
        nullptr);
}

PLATFORM_COMPONENT(CCardBattle_LoseSuggestNode, "CCardBattle_LoseSuggestNode",
                   t.Field("suggestText", &CCardBattle_LoseSuggestNode::suggestText);
                   t.Field("button", &CCardBattle_LoseSuggestNode::button));
