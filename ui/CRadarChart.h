#pragma once
// An image drawn as a filled polygon around its centre (a radar chart): a fan of
// triangles from the centre through upPoints in order, closing back to the first,
// in the image's colour at alpha 150 of 255.

#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/Image.h"

class CRadarChart : public platform::Image {
public:
    // The corners in the image's local space, in drawing order.
    std::vector<glm::vec3> upPoints;

    void PopulateMesh(platform::UIMesh& mesh) override;
};
