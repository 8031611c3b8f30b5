/*
 * Turns short grid texts into parsed grids, meshes and JSON, and checks what comes out at each
 * stage. The texts are built in memory, and the name tiny.txt is a label that parse errors have to
 * carry back. Parsed grids go part by part into BuildPartMesh, and the first test counts on its
 * layout of four vertices in a row for each face. The last test stops at the parser and expects a
 * GridError with the file, the line and a telling message.
 */
#include "voxel_kit/CVoxGrid.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Errors thrown by the parser pass straight through to the caller, which the test of broken grids
// relies on.
vox::Grid Parse(const std::string& text) {
    std::istringstream in(text);
    return vox::ParseGrid(in, "tiny.txt");
}

// Two cells side by side: red at x = 0, blue at x = 1, pivot at the bottom middle.
const char* kTiny =
    "# two cells\n"
    "unit 0.5\n"
    "c R #ff0000\n"
    "c B #0000ff\n"
    "part bar\n"
    "pivot 1 0 0.5\n"
    "layer\n"
    "RB\n";

TEST(VoxGridTest, TwoCellsGiveTheirTenExposedFacesWithFlatNormalsAndColours) {
    const vox::Grid grid = Parse(kTiny);
    ASSERT_EQ(grid.parts.size(), 1u);
    const vox::Mesh mesh = vox::BuildPartMesh(grid, grid.parts[0]);
    // Each cube loses the face it shares with the other: 2 * 5 faces.
    ASSERT_EQ(mesh.vertices.size(), 40u);
    // Ten faces of two triangles with three indexes each make 60, while the corners stay at four
    // per face because neighbouring faces do not share them: each face needs its own normal and
    // colour.
    ASSERT_EQ(mesh.triangles.size(), 60u);
    ASSERT_EQ(mesh.normals.size(), 40u);
    ASSERT_EQ(mesh.colors.size(), 40u);

    // A multiset leaves the order of the faces open but still shows a face that was made twice.
    std::multiset<std::string> faces;
    for (std::size_t f = 0; f < 10; ++f) {
        const glm::vec3 n = mesh.normals[f * 4];
        const glm::vec4 c = mesh.colors[f * 4];
        for (int k = 1; k < 4; ++k) {
            EXPECT_EQ(mesh.normals[f * 4 + k], n);
            EXPECT_EQ(mesh.colors[f * 4 + k], c);
        }
        // A flat face: every corner lies in the plane the normal names.
        float d = glm::dot(mesh.vertices[f * 4], n);
        // The dot product is the plane's distance along the normal: the red left face lies at x =
        // -0.5 with normal -1, which gives the 0.5 in its name below.
        for (int k = 1; k < 4; ++k) EXPECT_FLOAT_EQ(glm::dot(mesh.vertices[f * 4 + k], n), d);
        if (d == 0.0f) d = 0.0f;  // no "-0" in the names below
        // A channel of ff has to come out as exactly 1.0, and a face of another colour gets "?",
        // which matches no expected name.
        const char* colour = c.r == 1.0f ? "R" : (c.b == 1.0f ? "B" : "?");
        std::ostringstream s;
        s << colour << " " << n.x << "," << n.y << "," << n.z << " @" << d;
        faces.insert(s.str());
    }
    // The red cell spans x -0.5..0, the blue one 0..0.5; y 0..0.5; z -0.25..0.25.
    const std::multiset<std::string> expected = {
        "R -1,0,0 @0.5", "R 0,-1,0 @0", "R 0,1,0 @0.5", "R 0,0,-1 @0.25", "R 0,0,1 @0.25",
        "B 1,0,0 @0.5",  "B 0,-1,0 @0", "B 0,1,0 @0.5", "B 0,0,-1 @0.25", "B 0,0,1 @0.25"};
    EXPECT_EQ(faces, expected);

    // Bounds: cell corners less the pivot, times the unit.
    glm::vec3 lo(1e9f), hi(-1e9f);
    // The pivot is given in cells: x runs from 0 to 2, less 1 gives -1 to 1, and times 0.5 gives
    // -0.5 to 0.5.
    for (const glm::vec3& v : mesh.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    EXPECT_EQ(lo, glm::vec3(-0.5f, 0.0f, -0.25f));
    EXPECT_EQ(hi, glm::vec3(0.5f, 0.5f, 0.25f));
}

TEST(VoxGridTest, EveryTriangleIsWoundSoItsFrontLooksAlongItsNormal) {
    // The renderer's front faces follow the meshes' rule: (v1 - v0) x (v2 - v0) points
    // along the outward normal; an L of three cells also has inner corners.
    const vox::Grid grid = Parse(
        "c A #808080\npart l\nlayer\nAA\nA.\nlayer\nA.\n..\n");
    // The text has no unit line, so the edge of 0.1 checked below is the parser's default.
    const vox::Mesh mesh = vox::BuildPartMesh(grid, grid.parts[0]);
    ASSERT_EQ(mesh.triangles.size() % 3, 0u);
    // Without this an empty mesh would pass, since the loop would have nothing to check.
    ASSERT_FALSE(mesh.triangles.empty());
    // Four cells with three shared sides: 24 faces less 2 per shared side.
    EXPECT_EQ(mesh.vertices.size(), (4u * 6u - 6u) * 4u);
    for (std::size_t t = 0; t < mesh.triangles.size(); t += 3) {
        const glm::vec3 a = mesh.vertices[mesh.triangles[t]];
        const glm::vec3 b = mesh.vertices[mesh.triangles[t + 1]];
        const glm::vec3 c = mesh.vertices[mesh.triangles[t + 2]];
        const glm::vec3 n = mesh.normals[mesh.triangles[t]];
        const glm::vec3 cross = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(cross, n), 0.0f) << "triangle " << t / 3;
        // The cross product's length is twice the triangle's area, so half of a 0.1 by 0.1 face
        // gives 0.01 whichever corner comes first.
        EXPECT_FLOAT_EQ(glm::length(cross), 0.01f) << "a cell face of 0.1 halves into two";
    }
}

TEST(VoxGridTest, TheSameGridAlwaysMakesTheSameFilesAndTheTemplateNamesItsParts) {
    // The second part uses R without a palette line of its own, because colours belong to the
    // whole grid.
    const std::string text = std::string(kTiny) + "part cap\npivot 0 -1 0\nlayer\nR\n";
    const vox::Grid a = Parse(text);
    const vox::Grid b = Parse(text);
    // Comparing the dumped text also catches a change in the order of vertices or in how numbers
    // are written.
    EXPECT_EQ(vox::MeshJson(vox::BuildPartMesh(a, a.parts[0])).dump(),
              vox::MeshJson(vox::BuildPartMesh(b, b.parts[0])).dump());
    const nlohmann::json t = vox::ModelTemplateJson("tiny", a);
    EXPECT_EQ(t["name"], "tiny");
    ASSERT_EQ(t["children"].size(), 2u);
    EXPECT_EQ(t["children"][0]["name"], "bar");
    EXPECT_EQ(t["children"][1]["name"], "cap");
    // Each part keeps its pivot at the model's origin.
    EXPECT_EQ(t["children"][1]["position"], nlohmann::json::array({0.0, 0.0, 0.0}));
    const auto& fields = t["children"][0]["components"][0]["fields"];
    EXPECT_EQ(fields["mesh"], "VoxOutput/tiny.bar");
    EXPECT_EQ(fields["material"], "Materials/vox_diffuse");
    const nlohmann::json m = vox::MeshJson(vox::BuildPartMesh(a, a.parts[0]));
    EXPECT_EQ(m["colors"][0], nlohmann::json::array({1.0, 0.0, 0.0, 1.0}));
}

TEST(VoxGridTest, BrokenGridsAreRefusedNamingTheirLine) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* says;
    };
    const std::string head = "unit 0.1\nc A #102030\n";  // lines 1-2
    const std::vector<Case> cases = {
        {"unknown colour", head + "part p\nlayer\nAA\nAZ\n", 6, "unknown colour Z"},
        {"ragged row", head + "part p\nlayer\nAA\nA\n", 6, "ragged row"},
        {"ragged layer", head + "part p\nlayer\nAA\nAA\nlayer\nAA\npart q\nlayer\nA\n", 9, "ragged layers"},
        {"dot in a name", head + "part a.b\nlayer\nA\n", 3, "bad part name"},
        {"equals in a name", head + "part a=b\nlayer\nA\n", 3, "bad part name"},
        {"repeated part", head + "part p\nlayer\nA\npart p\nlayer\nA\n", 6, "repeated"},
        {"bad colour", "c A #12345\n", 1, "palette"},
        {"symbol twice", "c A #123456\nc A #654321\n", 2, "twice"},
        {"row before a layer", head + "part p\nAA\n", 4, "row outside a layer"},
        {"part without cells", head + "part p\nlayer\n..\npart q\nlayer\nA\n", 6, "no cell"},
        {"no part at all", head, 2, "no part"},
        {"bad unit", "unit -1\n", 1, "unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const vox::GridError& e) {
            EXPECT_EQ(e.file, "tiny.txt");
            EXPECT_EQ(e.line, c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("tiny.txt:" + std::to_string(c.line) + ": ", 0), 0u);
        }
    }
}

}  // namespace
