#pragma once
// CCardGameBackGround: the one full-screen background behind every screen, with two
// large panels drifting slowly and endlessly upward. Full-screen panels tint it with a
// preset when they start and bring the default tint back when they close.

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class Graphic;
class RawImage;
class RectTransform;
}  // namespace platform
class CSequenceMgrEx;

class CCardGameBackGround : public platform::Component {
public:
    static constexpr int kDriftHeight = 1280;
    static constexpr float kDriftSpeed = 10.0f;
    static constexpr float kDriftSlide = 250.0f;

    std::vector<platform::Handle<platform::RawImage>> bgImages;
    platform::Handle<platform::RectTransform> tranPanel1;
    platform::Handle<platform::RectTransform> tranPanel2;
    platform::Handle<CSequenceMgrEx> seqMgr;
    glm::u8vec4 orgColor{255, 255, 255, 255};
    int H = 0;
    // Position in the test palette, shared by every instance.
    static int colorIndex;

    void SetColor(glm::u8vec4 color);
    // The image's colour now, in 8-bit channels.
    glm::u8vec4 GetColor() const;
    void SetDefaultColor() { SetColor(orgColor); }
    void SetGreenColor() { SetColor({58, 208, 228, 255}); }
    void SetBlueColor() { SetColor({0, 154, 226, 255}); }
    void SetPurpleColor() { SetColor({49, 27, 123, 255}); }
    void SetPurpleColor2() { SetColor({105, 27, 123, 255}); }
    void SetPurpleColor3() { SetColor({130, 74, 226, 255}); }
    void SetGreenBlueColor() { SetColor({29, 181, 228, 255}); }
    void SetGrayPurple() { SetColor({49, 42, 60, 255}); }
    void SetBagColor() { SetColor({43, 200, 255, 255}); }

    // Starts the drift of both panels.
    void DoMoveAni();
    // One panel climbs from where it is to the top, then laps for ever.
    void Move(platform::Transform& panel);
    void MoveLoop(platform::Transform& panel, glm::vec3 top, glm::vec3 bottom, float speed);
    // A tiled scroll of tile bgImages[index].
    void DoMoveAni2(int index, int xIndex, int yIndex);
    // The next colour of the test palette.
    void SetTestColor();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    platform::Graphic* Image() const;
};
