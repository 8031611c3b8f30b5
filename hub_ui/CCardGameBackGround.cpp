/*
 * Tints the shared background and keeps two panels climbing over it without end. Waking stores the
 * authored colour and creates the sequence manager, and starting places the panels and queues
 * their motion; the order matters, because without a manager the motion methods return at once.
 * Each panel makes one climb from its starting place, then a callback hands it over to an endless
 * lap from bottom to top. The tile scroll follows the same plan on each axis. Delayed callbacks
 * hold handles, since a panel or the background may be gone when they run.
 */
#include "hub_ui/CCardGameBackGround.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/CMain.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Template.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

int CCardGameBackGround::colorIndex = 0;

namespace {

constexpr glm::u8vec4 kTestPalette[] = {
    {229, 77, 66, 255},  {243, 123, 29, 255}, {251, 189, 8, 255}, {141, 198, 63, 255},
    {57, 181, 74, 255},  {28, 187, 180, 255}, {0, 129, 255, 255}, {103, 57, 182, 255},
    {156, 38, 176, 255}, {224, 57, 151, 255}};

uint8_t Channel(float v) {
    // Rounds instead of cutting off, so a channel that comes out as 57.9999 gives 58, not 57. The
    // clamp holds a value such as 1.2 at 255, where 306 would not fit the byte.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

platform::Graphic* CCardGameBackGround::Image() const {
    return object().GetComponent<platform::Graphic>();
}

void CCardGameBackGround::OnAwake() {
    // This has to be read before any tint is applied, because SetDefaultColor restores exactly
    // this value.
    orgColor = GetColor();
    seqMgr = CSequenceMgrEx::Create(&object());
}

void CCardGameBackGround::OnStart() {
    DoMoveAni();
}

void CCardGameBackGround::OnDestroy() {
    // Another background may have been registered in the meantime, and its pointer must stay.
    if (CMain::backGround == this) CMain::backGround = nullptr;
}

void CCardGameBackGround::SetColor(glm::u8vec4 color) {
    if (platform::Graphic* g = Image())
        g->color = platform::Color::FromBytes(color.r, color.g, color.b, color.a);
}

glm::u8vec4 CCardGameBackGround::GetColor() const {
    platform::Graphic* g = Image();
    if (!g) return {255, 255, 255, 255};
    return {Channel(g->color.r), Channel(g->color.g), Channel(g->color.b), Channel(g->color.a)};
}

void CCardGameBackGround::DoMoveAni() {
    // Move reads H for both ends of the path, so it is set first.
    H = kDriftHeight;
    if (platform::RectTransform* p1 = tranPanel1.Get()) Move(p1->object().transform());
    if (platform::RectTransform* p2 = tranPanel2.Get()) {
        platform::Transform& t = p2->object().transform();
        glm::vec3 p = t.localPosition();
        // Starts the second panel one H lower, half a lap behind. With both authored at y 0, the
        // first reaches the top after 1280 / 10 = 128 s and the second after 256 s; a full lap is
        // 2560 / 10 = 256 s, so they stay 1280 apart.
        p.y -= static_cast<float>(H);
        t.SetLocalPosition(p);
        Move(t);
    }
}

void CCardGameBackGround::Move(platform::Transform& panel) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    const glm::vec3 now = panel.localPosition();
    const glm::vec3 top(now.x + kDriftSlide, static_cast<float>(H), 0.0f);
    const glm::vec3 bottom(now.x, -static_cast<float>(H), 0.0f);
    // The time comes from the distance left, so the first climb rises at the same speed as the
    // laps.
    const float seconds = (static_cast<float>(H) - now.y) / kDriftSpeed;
    platform::Handle<platform::Object> target(&panel.object());
    platform::Handle<CCardGameBackGround> self(this);
    // The laps are queued from the callback, because they start at the bottom and not at the
    // panel's present place.
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOLocalMove(panel, top, seconds)->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([self, target, top, bottom] {
            CCardGameBackGround* bg = self.Get();
            platform::Object* o = target.Get();
            if (bg && o) bg->MoveLoop(o->transform(), top, bottom, kDriftSpeed);
        });
}

void CCardGameBackGround::MoveLoop(platform::Transform& panel, glm::vec3 top, glm::vec3 bottom,
                                   float speed) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    // A speed of zero or less would give the lap an infinite or negative duration.
    if (!mgr || speed <= 0.0f) return;
    platform::Handle<platform::Object> target(&panel.object());
    // The jump to the bottom is part of the sequence, so each repeat makes it again before
    // climbing.
    mgr->Auto()
        ->AppendCallback([target, bottom] {
            if (platform::Object* o = target.Get()) o->transform().SetLocalPosition(bottom);
        })
        ->Append(CTweenSafe::SafeDOLocalMove(panel, top, (top.y - bottom.y) / speed)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->SetLoops(-1, 0);
}

// Moves the tile xIndex widths and yIndex heights from its current place, then laps over a span
// that ends at that target. The axes run in separate sequences because their times differ, and an
// index of 0 leaves its axis still.
void CCardGameBackGround::DoMoveAni2(int index, int xIndex, int yIndex) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr || index < 0 || index >= static_cast<int>(bgImages.size())) return;
    platform::RawImage* tile = bgImages[index].Get();
    if (!tile) return;
    platform::RectTransform& rect = platform::RectTransform::Of(tile->object());
    platform::Transform& t = tile->object().transform();
    const float w = rect.rect().width, h = rect.rect().height;
    constexpr float kSpeedX = 10.0f, kSpeedY = 20.0f;
    platform::Handle<platform::Object> target(&tile->object());
    platform::Handle<CCardGameBackGround> self(this);
    if (w > 0.0f && xIndex != 0) {
        const float x = t.localPosition().x + w * static_cast<float>(xIndex);
        // A tile 720 wide with xIndex 1 takes 72 s here; each later lap covers 2160 in 216 s. The
        // absolute value keeps the time positive for a negative index.
        const float seconds = std::abs(w * static_cast<float>(xIndex)) / kSpeedX;
        mgr->Auto()
            ->Append(CTweenSafe::SafeDOLocalMoveX(t, x, seconds)->SetEase(CTweenSafe::EASE_LINEAR))
            ->AppendCallback([self, target, x, w] {
                CCardGameBackGround* bg = self.Get();
                platform::Object* o = target.Get();
                CSequenceMgrEx* m = bg ? bg->seqMgr.Get() : nullptr;
                if (!o || !m) return;
                glm::vec3 p = o->transform().localPosition();
                p.x = x - 3.0f * w;
                o->transform().SetLocalPosition(p);
                m->Auto()
                    ->Append(CTweenSafe::SafeDOLocalMoveX(o->transform(), x, 3.0f * w / kSpeedX)
                                 ->SetEase(CTweenSafe::EASE_LINEAR))
                    ->SetLoops(-1, 0);
            });
    }
    if (h > 0.0f && yIndex != 0) {
        const float y = t.localPosition().y + h * static_cast<float>(yIndex);
        const float seconds = std::abs(h * static_cast<float>(yIndex)) / kSpeedY;
        mgr->Auto()
            ->Append(CTweenSafe::SafeDOLocalMoveY(t, y, seconds)->SetEase(CTweenSafe::EASE_LINEAR))
            ->AppendCallback([self, target, y, h] {
                CCardGameBackGround* bg = self.Get();
                platform::Object* o = target.Get();
                CSequenceMgrEx* m = bg ? bg->seqMgr.Get() : nullptr;
                if (!o || !m) return;
                glm::vec3 p = o->transform().localPosition();
                // Four heights back, so the lap ends at y again: with h 1280 that is 5120 at speed
                // 20, or 256 s.
                p.y = y - 4.0f * h;
                o->transform().SetLocalPosition(p);
                m->Auto()
                    ->Append(CTweenSafe::SafeDOLocalMoveY(o->transform(), y, 4.0f * h / kSpeedY)
                                 ->SetEase(CTweenSafe::EASE_LINEAR))
                    ->SetLoops(-1, 0);
            });
    }
}

void CCardGameBackGround::SetTestColor() {
    constexpr int n = static_cast<int>(std::size(kTestPalette));
    // Wraps before the palette is read: after the tenth colour the index is 10, and the next call
    // starts again at 0.
    if (colorIndex >= n || colorIndex < 0) colorIndex = 0;
    SetColor(kTestPalette[colorIndex]);
    ++colorIndex;
}

// Only the handles a template supplies are registered; seqMgr and orgColor are filled in OnAwake.
PLATFORM_COMPONENT(CCardGameBackGround, "CCardGameBackGround",
                   t.Field("bgImages", &CCardGameBackGround::bgImages);
                   t.Field("tranPanel1", &CCardGameBackGround::tranPanel1);
                   t.Field("tranPanel2", &CCardGameBackGround::tranPanel2));
