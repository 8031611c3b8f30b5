/*
 * Covers the mesh's data rules and the world bounds of the renderer that shows it. The mesh tests
 * work on plain values and need no scene: bounds follow the vertices, refused triangles leave the
 * mesh as it was, and the setters tried raise a version number. The last test places a mesh in a
 * scene and resets that scene itself, as there is no fixture to do it.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

void ExpectNear(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(Mesh, BoundsHoldEveryVertex) {
    Mesh m;
    // Without vertices the box has zero size, and Clear returns to the same state.
    EXPECT_EQ(m.bounds().size(), glm::vec3(0.0f));
    m.SetVertices({{1, 2, 3}, {-1, 0, 5}, {0, 4, 4}});
    ExpectNear(m.bounds().min(), {-1, 0, 3});
    ExpectNear(m.bounds().max(), {1, 4, 5});
    ExpectNear(m.bounds().size(), {2, 4, 2});
    ExpectNear(m.bounds().center, {0, 2, 4});
    m.Clear();
    EXPECT_EQ(m.bounds().size(), glm::vec3(0.0f));
    EXPECT_TRUE(m.vertices().empty());
}

TEST(Mesh, RefusesBadTriangleLists) {
    Mesh m;
    m.name = "trail";
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    // Taken after the good list is set, so the check at the end shows that a refusal changes
    // neither the triangles nor the version.
    const unsigned version = m.version();
    const struct {
        std::vector<int> triangles;
        const char* message;
    } bad[] = {{{0, 1}, "not a multiple of 3"},
               {{0, 1, 3}, "outside the 3 vertices"},
               {{0, -1, 2}, "outside"}};
    for (const auto& b : bad) {
        // A capture for each case, scoped to the loop body, ties the message to this call.
        LogCapture log;
        EXPECT_FALSE(m.SetTriangles(b.triangles));
        EXPECT_TRUE(log.Contains(b.message)) << log.Text();
        EXPECT_TRUE(log.Contains("trail"));
    }
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m.version(), version);
}

TEST(Mesh, EverySetterBumpsTheVersion) {
    Mesh m;
    unsigned v = m.version();
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_GT(m.version(), v);
    v = m.version();
    m.SetUVs({{0, 0}, {0, 1}, {1, 0}});
    EXPECT_GT(m.version(), v);
    v = m.version();
    m.SetColors({glm::vec4(1), glm::vec4(1), glm::vec4(1)});
    EXPECT_GT(m.version(), v);
    v = m.version();
    m.SetNormals({glm::vec3(1), glm::vec3(1), glm::vec3(1)});
    EXPECT_GT(m.version(), v);
    Mesh copy = m;
    // The copy may hold the same data, but its serial must tell it apart from the source.
    EXPECT_NE(copy.serial(), m.serial());
}

TEST(Mesh, NormalsFaceWhereTheWindingIsClockwise) {
    Mesh m;
    // Clockwise seen from -z (a viewer in front): the normal points at the viewer.
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.SetTriangles({0, 1, 2});
    // For this triangle the cross product of (0, 1, 0) and (1, 0, 0) is (0, 0, -1); swapping two
    // indices would turn it round.
    m.RecalculateNormals();
    ASSERT_EQ(m.normals().size(), 3u);
    for (const glm::vec3& n : m.normals()) ExpectNear(n, {0, 0, -1});
}

TEST(Mesh, RendererBoundsFollowTheWorldMatrix) {
    Scene::ResetForTests();
    Object* parent = Scene::Current().CreateObject("parent");
    parent->transform().SetLocalScale({2, 2, 2});
    Object* o = Scene::Current().CreateObject("part", parent);
    o->transform().SetLocalPosition({1, 0, 0});
    o->transform().SetLocalScale({1, 3, 1});
    auto* r = o->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->bounds().size(), glm::vec3(0.0f));  // no mesh yet
    auto mesh = std::make_shared<Mesh>();
    // Two opposite corners of a unit cube are enough, since the bounds need no triangles.
    mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    r->mesh = mesh;
    // Mesh size times world scale, as the 3D size helper computes it.
    ExpectNear(mesh->bounds().size() * o->transform().lossyScale(), {2, 6, 2});
    ExpectNear(r->bounds().size(), {2, 6, 2});
    // The parent's scale also stretches the child's offset: 1 * 2 = 2 along x.
    ExpectNear(r->bounds().center, {2, 0, 0});
    // Turned a quarter about y, the box swaps its x and z extents.
    o->transform().SetLocalScale({1, 1, 3});
    o->transform().SetLocalEulerAngles({0, 90, 0});
    // The world scale is now (2, 2, 6), and the turn lays the 6 along x.
    ExpectNear(r->bounds().size(), {6, 2, 2});
    Scene::ResetForTests();
}

}  // namespace
}  // namespace platform
