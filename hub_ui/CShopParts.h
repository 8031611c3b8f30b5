#pragma once
// What the summon shop and the star-gem shop share: the gray buy buttons, the price
// labels, the 3D decoration, the white flash before a result screen, the close, and the
// reward lines of the result lists.

#include <functional>
#include <string>

#include "platform/scene/Object.h"

class CCardRewardData;
class CPanel;
class CSequenceMgrEx;
class DefaultShadowText;

namespace shop_parts {

// The button's image and its first child's image gray or not; its clicker off while gray.
void SetButtonGray(CPanel& panel, int index, bool flag);
// The label red when the balance is short, white otherwise; the text when not empty.
void ShowPrice(DefaultShadowText* label, const std::string& text, bool lacking);
// The decoration template with no parent, 7 units lower, scale 5.5, tilted 20 degrees.
// Null (logged) when the template is missing.
platform::Object* CreateDecoration(const std::string& templateName);
// The flash: the panel at scale 1.5, shown and opaque, grows to 5 in 0.2 s; then it
// fades out in 0.1 s while then runs.
void Flash(CSequenceMgrEx* seqMgr, platform::Object* panel, std::function<void()> then);
// Destroys the shop and its decoration, uncovers the hub, restores the background tint,
// checks for a newly opened system and refreshes the hub's dots.
void CloseShop(CPanel& shop, platform::Object* decoration);
// The shop's look while open: the hub covered and the purple background.
void OpenShop();

// ---- reward lines of the result lists ----
// One line under parent for the reward, popping in after delay seconds.
platform::Object* CreateRewardLine(platform::Transform* parent, const CCardRewardData& reward,
                                   float delay);
// A card line opens the card's detail, a star-gem line the gem pop-up (press scale 0.95).
void AddDetailClicker(platform::Object* line, const CCardRewardData& reward);
// The line's white glow.
void GlowRewardLine(platform::Object* line);
// Every line under parent gives its icons back to the pool.
void RecycleRewardLines(platform::Transform* parent);

}  // namespace shop_parts
