/*
 * Turns a text grid into a model template and one mesh file per part. ParseGrid reads statements
 * in a single pass, checking each against the state gathered so far, and throws at the first
 * fault, so the later stages can rely on even rows and known colours. WriteModel then drives the
 * output: ModelTemplateJson names the meshes, BuildPartMesh makes their geometry and MeshJson
 * prints it with rounded numbers. The names in the template and the file names are built
 * separately and must stay in step.
 */
#include "voxel_kit/CVoxGrid.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vox {

// The message reads file:line: text, for example "cat.txt:3: no part"; the two fields keep the
// same values for callers that want them apart.
GridError::GridError(const std::string& f, int l, const std::string& what)
    : std::runtime_error(f + ":" + std::to_string(l) + ": " + what), file(f), line(l) {}

// Any coordinate is allowed, negative ones included. BuildPartMesh relies on this when it asks for
// neighbours beyond the border, which count as empty and so leave the outer faces exposed.
char GridPart::At(int x, int y, int z) const {
    if (y < 0 || y >= static_cast<int>(layers.size())) return '.';
    const auto& layer = layers[y];
    if (z < 0 || z >= static_cast<int>(layer.size())) return '.';
    const std::string& row = layer[z];
    if (x < 0 || x >= static_cast<int>(row.size())) return '.';
    return row[x];
}

// Measures only the first layer and its first row, which is enough because ParseGrid refuses
// ragged parts. Without layers or rows the extents multiply to zero, so loops over them do
// nothing.
glm::ivec3 GridPart::Size() const {
    if (layers.empty() || layers[0].empty()) return {0, static_cast<int>(layers.size()), 0};
    return {static_cast<int>(layers[0][0].size()), static_cast<int>(layers.size()),
            static_cast<int>(layers[0].size())};
}

// The pointer leads into the parts vector, so adding a part can invalidate it. Null means no part
// has the name.
const GridPart* Grid::Part(const std::string& name) const {
    for (const GridPart& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

// A dot is refused because it joins key and part in mesh names: key "a.b" with part "c" would give
// the same name as key "a" with part "b.c".
bool IsBadModelName(const std::string& name) {
    return name.empty() || name.find_first_of(".=") != std::string::npos;
}

namespace {

// Dropping "\r" lets files with Windows line ends parse like any others.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool ParseColour(const std::string& text, glm::vec3& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    // Checking the digits first keeps std::stoul from throwing and from accepting a sign or a
    // space. "#FF8000" gives 255, 128, 0 and so about (1, 0.502, 0). On false, out is left
    // unchanged.
    for (std::size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    const unsigned long v = std::stoul(text.substr(1), nullptr, 16);
    out = glm::vec3(static_cast<float>((v >> 16) & 0xff), static_cast<float>((v >> 8) & 0xff),
                    static_cast<float>(v & 0xff)) /
          255.0f;
    return true;
}

// Checks the finished part: one row length, one row count, at least one cell.
void FinishPart(const GridPart& part, const std::string& file, int endLine) {
    // A part without layers is reported at its own "part" line, one with only "." cells at the
    // line where the part ended.
    if (part.layers.empty()) throw GridError(file, part.line, "part " + part.name + " has no layer");
    bool any = false;
    for (const auto& layer : part.layers)
        for (const std::string& row : layer)
            if (row.find_first_not_of('.') != std::string::npos) any = true;
    if (!any) throw GridError(file, endLine, "part " + part.name + " has no cell");
}

}  // namespace

Grid ParseGrid(std::istream& in, const std::string& file) {
    Grid grid;
    GridPart* part = nullptr;
    bool inLayer = false;
    std::size_t rowLength = 0;
    std::size_t rowsPerLayer = 0;
    std::string raw;
    int lineNo = 0;
    // Checks the layer that is ending, and does nothing if none is open. The first layer of a part
    // sets rowsPerLayer and later ones must match it: after a layer of 3 rows, one of 2 throws. It
    // has to run before a new layer is added, since it looks at layers.back().
    const auto closeLayer = [&](int line) {
        if (!part || !inLayer) return;
        const std::size_t rows = part->layers.back().size();
        if (rows == 0) throw GridError(file, line, "empty layer in part " + part->name);
        if (rowsPerLayer == 0) rowsPerLayer = rows;
        else if (rows != rowsPerLayer)
            throw GridError(file, line,
                            "ragged layers: " + std::to_string(rows) + " rows, the first layer has " +
                                std::to_string(rowsPerLayer));
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string head;
        words >> head;
        // Statement words are tested before rows, so a line whose first word is one of them is not
        // read as cells.
        if (head == "unit") {
            float u = 0;
            // The form !(u > 0) also turns away NaN, and isfinite turns away infinity.
            if (!(words >> u) || !(u > 0) || !std::isfinite(u))
                throw GridError(file, lineNo, "unit needs a positive number");
            grid.unit = u;
        } else if (head == "c") {
            std::string sym, colour;
            words >> sym >> colour;
            glm::vec3 c;
            // "." already means an empty cell, and a row starting with "#" would be skipped as a
            // comment, so neither can be a symbol.
            if (sym.size() != 1 || sym == "." || sym == "#" || !ParseColour(colour, c))
                throw GridError(file, lineNo, "palette entry needs \"c X #RRGGBB\"");
            if (grid.palette.count(sym[0]))
                throw GridError(file, lineNo, std::string("colour ") + sym + " defined twice");
            grid.palette[sym[0]] = c;
        } else if (head == "part") {
            // The old part is closed and checked before its state is replaced; the last part gets
            // the same two calls after the loop.
            closeLayer(lineNo);
            if (part) FinishPart(*part, file, lineNo);
            std::string name;
            words >> name;
            std::string extra;
            if (words >> extra) throw GridError(file, lineNo, "part name has a space");
            if (IsBadModelName(name))
                throw GridError(file, lineNo, "bad part name \"" + name + "\" (empty, \".\" or \"=\")");
            // Part names become mesh file names, so a repeated one would make two parts write the
            // same file.
            if (grid.Part(name)) throw GridError(file, lineNo, "part " + name + " repeated");
            grid.parts.push_back(GridPart{name, glm::vec3(0.0f), lineNo, {}});
            // Taken again after each push_back, because the vector may have moved its elements.
            part = &grid.parts.back();
            inLayer = false;
            // Zero means not yet known, so each part sets its own row length and row count.
            rowLength = rowsPerLayer = 0;
        } else if (head == "pivot") {
            if (!part) throw GridError(file, lineNo, "pivot outside a part");
            glm::vec3 p;
            if (!(words >> p.x >> p.y >> p.z)) throw GridError(file, lineNo, "pivot needs X Y Z");
            part->pivot = p;
        } else if (head == "layer") {
            if (!part) throw GridError(file, lineNo, "layer outside a part");
            closeLayer(lineNo);
            part->layers.emplace_back();
            inLayer = true;
        } else {
            if (!inLayer) throw GridError(file, lineNo, "row outside a layer: " + line);
            if (line.find_first_of(" \t") != std::string::npos)
                throw GridError(file, lineNo, "row has a space");
            // Symbols are checked as the row is read, so a colour must be defined above its first
            // use.
            for (char ch : line)
                if (ch != '.' && !grid.palette.count(ch))
                    throw GridError(file, lineNo, std::string("unknown colour ") + ch);
            // The first row fixes the length for the whole part, not just for its layer.
            if (rowLength == 0) rowLength = line.size();
            else if (line.size() != rowLength)
                throw GridError(file, lineNo,
                                "ragged row: " + std::to_string(line.size()) + " cells, expected " +
                                    std::to_string(rowLength));
            part->layers.back().push_back(line);
        }
    }
    closeLayer(lineNo);
    if (part) FinishPart(*part, file, lineNo);
    if (grid.parts.empty()) throw GridError(file, lineNo, "no part");
    return grid;
}

Grid ParseGridFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw GridError(path, 0, "cannot read");
    return ParseGrid(in, path);
}

Mesh BuildPartMesh(const Grid& grid, const GridPart& part, float scale) {
    struct Face {
        glm::ivec3 dir;
        glm::ivec3 a, b;  // edges with a x b = dir, so the front face looks outward
    };
    static const Face kFaces[6] = {
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    };
    Mesh mesh;
    const glm::ivec3 size = part.Size();
    const float unit = grid.unit * scale;
    for (int y = 0; y < size.y; ++y)
        for (int z = 0; z < size.z; ++z)
            for (int x = 0; x < size.x; ++x) {
                const char sym = part.At(x, y, z);
                if (sym == '.') continue;
                // at() throws for a symbol missing from the palette, which matters for grids not
                // made by ParseGrid.
                const glm::vec4 colour(grid.palette.at(sym), 1.0f);
                const glm::ivec3 cell(x, y, z);
                for (const Face& f : kFaces) {
                    const glm::ivec3 n = cell + f.dir;
                    // A filled neighbour hides the face whatever its colour. Only this part is
                    // consulted, so faces touching another part are kept. One lone cell gives 6
                    // faces and 24 vertices, two adjacent cells 10 faces and 40 vertices.
                    if (part.At(n.x, n.y, n.z) != '.') continue;
                    // The face's corner: the cell's low corner, moved to the far side for +dirs.
                    const glm::ivec3 o = cell + glm::max(f.dir, glm::ivec3(0));
                    // For cell (2,0,0) and +x, o is (3,0,0) and the corners are (3,0,0), (3,1,0),
                    // (3,1,1), (3,0,1).
                    const glm::ivec3 corners[4] = {o, o + f.a, o + f.a + f.b, o + f.b};
                    const int first = static_cast<int>(mesh.vertices.size());
                    for (const glm::ivec3& c : corners) {
                        mesh.vertices.push_back((glm::vec3(c) - part.pivot) * unit);
                        mesh.normals.push_back(glm::vec3(f.dir));
                        mesh.colors.push_back(colour);
                    }
                    // Faces share no vertices, so each keeps its own normal and colour; the second
                    // face starts at 4 and adds 4, 5, 6, 4, 6, 7.
                    for (int i : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + i);
                }
            }
    return mesh;
}

namespace {
// Rounded to 1e-5 so values print the same on every machine and read cleanly.
double Round(float v) {
    const double r = std::round(static_cast<double>(v) * 100000.0) / 100000.0;
    // Negative zero equals zero, so this turns it into plain 0: -0.000001 rounds to -0.0 and would
    // otherwise print with a sign.
    return r == 0.0 ? 0.0 : r;
}
nlohmann::json Vec(const glm::vec3& v) {
    return nlohmann::json::array({Round(v.x), Round(v.y), Round(v.z)});
}
}  // namespace

nlohmann::json MeshJson(const Mesh& mesh) {
    nlohmann::json j;
    j["vertices"] = nlohmann::json::array();
    j["normals"] = nlohmann::json::array();
    j["colors"] = nlohmann::json::array();
    for (const auto& v : mesh.vertices) j["vertices"].push_back(Vec(v));
    for (const auto& n : mesh.normals) j["normals"].push_back(Vec(n));
    for (const auto& c : mesh.colors)
        j["colors"].push_back({Round(c.r), Round(c.g), Round(c.b), Round(c.a)});
    j["triangles"] = mesh.triangles;
    return j;
}

nlohmann::json ModelTemplateJson(const std::string& key, const Grid& grid) {
    nlohmann::json root;
    root["name"] = key;
    root["components"] = nlohmann::json::array();
    root["children"] = nlohmann::json::array();
    for (const GridPart& p : grid.parts) {
        nlohmann::json child;
        child["name"] = p.name;
        // The position stays zero because BuildPartMesh has already subtracted the pivot from the
        // vertices.
        child["position"] = Vec(glm::vec3(0.0f));
        child["components"] = nlohmann::json::array(
            {{{"type", "MeshRenderer"},
              {"fields",
               {{"mesh", "VoxOutput/" + key + "." + p.name},
                {"material", "Materials/vox_diffuse"}}}}});
        child["children"] = nlohmann::json::array();
        root["children"].push_back(child);
    }
    return root;
}

// Key "cat" with part "head" gives cat.json and cat.head.mesh.json, and the template refers to the
// latter as VoxOutput/cat.head. Existing files are overwritten, but meshes of parts no longer in
// the grid are not removed.
void WriteModel(const std::string& outDir, const std::string& key, const Grid& grid, float scale) {
    const std::filesystem::path dir = std::filesystem::path(outDir) / "VoxOutput";
    std::filesystem::create_directories(dir);
    const auto write = [](const std::filesystem::path& path, const nlohmann::json& j) {
        std::ofstream out(path);
        out << j.dump() << "\n";
        if (!out) throw std::runtime_error("cannot write " + path.string());
    };
    write(dir / (key + ".json"), ModelTemplateJson(key, grid));
    for (const GridPart& p : grid.parts)
        write(dir / (key + "." + p.name + ".mesh.json"), MeshJson(BuildPartMesh(grid, p, scale)));
}

}  // namespace vox
