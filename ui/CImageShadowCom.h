#pragma once
// A dark drop shadow for an image: the image itself moves by shadowOffset and turns
// black, and a coloured copy of it stays where it was, over it.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

class CImageShadowCom : public platform::Component {
public:
    glm::vec3 shadowOffset{0.0f, -4.0f, 0.0f};

protected:
    void OnStart() override;
};
