#pragma once
// Text voxel grids and the meshes made from them at build time (tools/make_vox).
//
// A grid file, one statement a line ("#" starts a comment line, blank lines skip):
//   unit U            edge of one cell in world units (default 0.1)
//   c X #RRGGBB       palette: the one-character symbol X draws in that colour
//   part NAME         starts a part (a direct child of the model)
//   pivot X Y Z       the part's origin, in cells (default 0 0 0)
//   layer             starts the next layer of the part, bottom-up (y = 0, 1, ...)
//   ROW               a row of cells of the current layer, x = 0, 1, ... left to
//                     right; the first row is the back (z = 0), later rows lie
//                     toward the front (+z); "." is an empty cell
// Every row of a part has one length and every layer of a part one row count.

#include <glm/glm.hpp>

#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vox {

// A fault in a grid file, naming the file and the line.
struct GridError : std::runtime_error {
    GridError(const std::string& file, int line, const std::string& what);
    std::string file;
    int line;
};

struct GridPart {
    std::string name;
    glm::vec3 pivot{0.0f};
    int line = 0;                                      // line of its "part" statement
    std::vector<std::vector<std::string>> layers;      // [y][z] -> row of x symbols
    char At(int x, int y, int z) const;                // '.' outside
    glm::ivec3 Size() const;
};

struct Grid {
    float unit = 0.1f;
    std::map<char, glm::vec3> palette;                 // colours in 0..1
    std::vector<GridPart> parts;
    const GridPart* Part(const std::string& name) const;
};

// Reads a grid; throws GridError naming fileName and the line of the fault.
Grid ParseGrid(std::istream& in, const std::string& fileName);
Grid ParseGridFile(const std::string& path);

struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<int> triangles;
};

// The exposed faces of a part, 4 vertices each with its flat normal and palette
// colour, two triangles wound so the renderer's front face looks outward; vertex
// positions are (cell - pivot) * unit. Cells, then faces (-x, +x, -y, +y, -z, +z),
// in a fixed order, so the same grid always makes the same mesh.
Mesh BuildPartMesh(const Grid& grid, const GridPart& part, float scale = 1.0f);

// The mesh file format read by platform::Assets::LoadMesh.
nlohmann::json MeshJson(const Mesh& mesh);
// The model template "VoxOutput/<key>": a root with a direct child per part,
// its pivot at the root's origin, drawing "VoxOutput/<key>.<part>" with "Materials/vox_diffuse".
nlohmann::json ModelTemplateJson(const std::string& key, const Grid& grid);
// Writes the template and its meshes under outDir/VoxOutput.
void WriteModel(const std::string& outDir, const std::string& key, const Grid& grid,
                float scale = 1.0f);

// True for a key or part name the lookups can split ("." or "=" in it) or that is empty.
bool IsBadModelName(const std::string& name);

}  // namespace vox
