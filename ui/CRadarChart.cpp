/*
 * Rebuilds the mesh from nothing on each call, with the centre as vertex 0 and the corners from
 * vertex 1 on.
 */
#include "ui/CRadarChart.h"

#include "platform/scene/Template.h"

void CRadarChart::PopulateMesh(platform::UIMesh& mesh) {
    // 1.
    mesh.Clear();
    if (upPoints.empty()) return;
    // 2.
    platform::Color c = color;
    c.a = 150.0f / 255.0f;
    mesh.AddVertex({0, 0}, {0, 0}, c);
    for (const glm::vec3& p : upPoints) mesh.AddVertex(glm::vec2(p), {0, 0}, c);
    // 3.
    const uint32_t n = static_cast<uint32_t>(upPoints.size());
    // Four corners give (0,1,2), (0,2,3), (0,3,4) and, wrapping round, (0,4,1).
    for (uint32_t i = 1; i <= n; ++i) mesh.AddTriangle(0, i, i == n ? 1 : i + 1);
}

PLATFORM_COMPONENT(CRadarChart, "CRadarChart", t.Base<platform::Image>();
                   t.Field("upPoints", &CRadarChart::upPoints));
