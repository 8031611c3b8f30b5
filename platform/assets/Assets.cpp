/*
 * Turns resource paths into loaded assets under one data folder and shares each through a cache
 * keyed by kind and path. Each loader follows the same path: look in the cache, Resolve the path
 * to a file, read and check it, then Keep the result. Failures answer null and are not cached, so
 * a later call tries again. Shaders stand apart: they are registered by name, not read from files,
 * and FindShader only looks them up.
 */
#include "platform/assets/Assets.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/assets/Image.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

enum class Kind { Template, Sprite, Atlas, Audio, Text, Material, Mesh };

// The kind is part of the cache key, so a sprite and a text may share one path. Values are stored
// untyped, and the kind alone tells what they are.
struct State {
    std::filesystem::path root = "data";
    std::map<std::pair<Kind, std::string>, std::shared_ptr<const void>> cache;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};

State& S() {
    static State s;
    return s;
}

// The last part of a resource path: the name a loaded resource carries.
std::string BaseName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The cast back from void is unchecked: each Kind must be used with one asset type in both Cached
// and Keep. Constness is cast away too, so callers of the non-const loaders share one mutable
// object, and a change made by one is seen by the others.
template <typename T>
std::shared_ptr<T> Cached(Kind kind, std::string_view path) {
    auto it = S().cache.find({kind, std::string(path)});
    if (it == S().cache.end()) return nullptr;
    return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(it->second));
}

// Passes a null through without storing it, which lets loaders hand over a parser's result
// directly.
template <typename T>
std::shared_ptr<T> Keep(Kind kind, std::string_view path, std::shared_ptr<T> value) {
    if (value) S().cache[{kind, std::string(path)}] = value;
    return value;
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    // The error_code form answers false for a missing or unreachable file where the other form
    // could throw.
    return std::filesystem::is_regular_file(p, ec);
}

// A list of n-number arrays; false for any other shape.
template <int N, typename V>
bool ReadTuples(const nlohmann::json& doc, const char* key, std::vector<V>& out) {
    auto it = doc.find(key);
    // A missing list counts as valid and leaves the output empty; that is how normals, colours and
    // uv stay optional.
    if (it == doc.end()) return true;
    if (!it->is_array()) return false;
    out.reserve(it->size());
    for (const auto& e : *it) {
        // Each tuple must have exactly N entries: with N = 3, [1, 2] fails the whole list. The
        // output may then be partly filled, so the caller has to discard it.
        if (!e.is_array() || e.size() != N) return false;
        V v{};
        for (int i = 0; i < N; ++i) {
            if (!e[i].is_number()) return false;
            v[i] = e[i].get<float>();
        }
        out.push_back(v);
    }
    return true;
}

}  // namespace

void Assets::SetDataRoot(std::filesystem::path root) {
    S().root = std::move(root);
    // Cache keys do not include the root, so old entries would answer for files of the new folder.
    // Assets that callers still hold stay alive, and registered shaders are kept.
    S().cache.clear();
}

const std::filesystem::path& Assets::DataRoot() {
    return S().root;
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view path,
                                                     std::string_view extension) {
    if (path.empty()) {
        LogError("resource path is empty");
        return std::nullopt;
    }
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    // Joining an absolute path to the root would replace the root, so a leading slash or a drive
    // prefix such as "C:" is refused.
    const bool absolute = p.front() == '/' || (p.size() > 1 && p[1] == ':');
    bool escapes = false;
    std::size_t start = 0;
    while (start <= p.size()) {
        const std::size_t end = std::min(p.find('/', start), p.size());
        // Only a whole segment equal to ".." counts: "ui/../card" is refused even though it would
        // stay inside the folder, while "a..b" passes. Backslashes were turned into slashes first
        // so that "ui\..\card" is split the same way.
        if (p.compare(start, end - start, "..") == 0 && end - start == 2) escapes = true;
        start = end + 1;
    }
    if (absolute || escapes) {
        LogError("resource path '{}' leaves the data folder; refused", path);
        return std::nullopt;
    }
    // The extension is appended, never substituted: "card.v2" with ".json" becomes "card.v2.json".
    return S().root / (p + std::string(extension));
}

std::shared_ptr<const Template> Assets::LoadTemplate(std::string_view path) {
    if (auto t = Cached<const Template>(Kind::Template, path)) return t;
    const auto file = Resolve(path, ".json");
    if (!file) return nullptr;
    if (!IsFile(*file)) {
        LogError("template '{}' not found ({})", path, file->string());
        return nullptr;
    }
    return Keep(Kind::Template, path, Template::LoadFile(file->string()));
}

std::shared_ptr<Sprite> Assets::LoadSprite(std::string_view path) {
    if (auto s = Cached<Sprite>(Kind::Sprite, path)) return s;
    const auto file = Resolve(path, ".png");
    if (!file) return nullptr;
    auto tex = LoadImageFile(file->string(), BaseName(path));
    if (!tex) {
        LogError("sprite '{}' is missing or unreadable", path);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    // The name and size are read before the texture is moved into the sprite. The rect covers the
    // whole image, so a 64 x 32 file gives {0, 0, 64, 32}.
    sprite->name = tex->name;
    sprite->rect = {0.0f, 0.0f, float(tex->width), float(tex->height)};
    sprite->texture = std::move(tex);
    return Keep(Kind::Sprite, path, std::move(sprite));
}

std::shared_ptr<SpriteAtlas> Assets::LoadSpriteAtlas(std::string_view path) {
    if (auto a = Cached<SpriteAtlas>(Kind::Atlas, path)) return a;
    const auto page = Resolve(path, ".png");
    const auto index = Resolve(path, ".atlas.json");
    if (!page || !index) return nullptr;
    std::string text;
    // An atlas needs both its files; the index is read first, so a missing one costs no image
    // decoding.
    if (!ReadFile(*index, text)) {
        LogError("sprite atlas '{}': cannot read {}", path, index->string());
        return nullptr;
    }
    auto tex = LoadImageFile(page->string(), BaseName(path));
    if (!tex) return nullptr;
    return Keep(Kind::Atlas, path, SpriteAtlas::Parse(BaseName(path), std::move(tex), text));
}

std::shared_ptr<AudioClip> Assets::LoadAudioClip(std::string_view path,
                                                 std::string_view preferredExtension) {
    // The preferred extension is not part of the key: once a clip is cached, later calls get it
    // whatever extension they prefer.
    if (auto c = Cached<AudioClip>(Kind::Audio, path)) return c;
    std::string order[4] = {std::string(preferredExtension), ".ogg", ".wav", ".mp3"};
    // The first existing file decides. With ".wav" preferred and both .ogg and .wav present, the
    // .wav is taken; if it then fails to load, the others are not tried.
    for (const std::string& ext : order) {
        if (ext.empty()) continue;
        const auto file = Resolve(path, ext);
        // A refused path is refused for every extension, so there is no point in going on.
        if (!file) return nullptr;
        if (!IsFile(*file)) continue;
        return Keep(Kind::Audio, path, AudioClip::LoadFile(file->string(), BaseName(path)));
    }
    LogError("audio clip '{}' not found (.ogg, .wav, .mp3)", path);
    return nullptr;
}

std::shared_ptr<TextAsset> Assets::LoadText(std::string_view path) {
    if (auto t = Cached<TextAsset>(Kind::Text, path)) return t;
    const auto file = Resolve(path, ".txt");
    if (!file) return nullptr;
    auto text = std::make_shared<TextAsset>();
    text->name = BaseName(path);
    if (!ReadFile(*file, text->text)) {
        LogError("text '{}' not found ({})", path, file->string());
        return nullptr;
    }
    return Keep(Kind::Text, path, std::move(text));
}

std::shared_ptr<Material> Assets::LoadMaterial(std::string_view path) {
    if (auto m = Cached<Material>(Kind::Material, path)) return m;
    const auto file = Resolve(path, ".mat.json");
    if (!file) return nullptr;
    std::string text;
    if (!ReadFile(*file, text)) {
        LogError("material '{}' not found ({})", path, file->string());
        return nullptr;
    }
    // With exceptions switched off, malformed text gives a discarded value, which the next check
    // catches along with a wrong shape.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("shader") ||
        !doc["shader"].is_string()) {
        LogError("material '{}': not a material (needs a \"shader\" name)", path);
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    m->name = BaseName(path);
    // Only the shader's name is stored; it is not looked up here, so an unknown name does not fail
    // the load.
    m->shader = doc["shader"].get<std::string>();
    // The three property sections are optional, and an entry of the wrong type is skipped without
    // failing the material: {"gloss": 0.5, "mode": "x"} under "floats" keeps only gloss. A colour
    // needs exactly four numbers.
    if (auto it = doc.find("floats"); it != doc.end() && it->is_object())
        for (const auto& [k, v] : it->items())
            if (v.is_number()) m->floats[k] = v.get<float>();
    if (auto it = doc.find("colors"); it != doc.end() && it->is_object())
        for (const auto& [k, v] : it->items())
            if (v.is_array() && v.size() == 4 &&
                std::all_of(v.begin(), v.end(), [](auto& x) { return x.is_number(); }))
                m->colors[k] = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                v[3].get<float>()};
    if (auto it = doc.find("textures"); it != doc.end() && it->is_object())
        for (const auto& [k, v] : it->items())
            if (v.is_string()) m->textures[k] = v.get<std::string>();
    return Keep(Kind::Material, path, std::move(m));
}

std::shared_ptr<Mesh> Assets::LoadMesh(std::string_view path) {
    if (auto m = Cached<Mesh>(Kind::Mesh, path)) return m;
    const auto file = Resolve(path, ".mesh.json");
    if (!file) return nullptr;
    std::string text;
    if (!ReadFile(*file, text)) {
        LogError("mesh '{}' not found ({})", path, file->string());
        return nullptr;
    }
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("vertices") ||
        !doc.contains("triangles")) {
        LogError("mesh '{}': not a mesh (needs \"vertices\" and \"triangles\")", path);
        return nullptr;
    }
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uv;
    if (!ReadTuples<3>(doc, "vertices", vertices) || !ReadTuples<3>(doc, "normals", normals) ||
        !ReadTuples<4>(doc, "colors", colors) || !ReadTuples<2>(doc, "uv", uv)) {
        LogError("mesh '{}': a vertex list holds something other than number tuples", path);
        return nullptr;
    }
    const auto& tj = doc["triangles"];
    std::vector<int> triangles;
    if (tj.is_array()) {
        triangles.reserve(tj.size());
        for (const auto& i : tj) {
            // Stopping early leaves the list shorter than the source, which the size comparison
            // below turns into a failure: [0, 1, "2"] gives 2 indices against 3. A value written
            // as 1.0 is not an integer either.
            if (!i.is_number_integer()) break;
            triangles.push_back(i.get<int>());
        }
    }
    if (!tj.is_array() || triangles.size() != tj.size() || triangles.size() % 3 != 0) {
        LogError("mesh '{}': triangles must be whole index triples", path);
        return nullptr;
    }
    // Valid indices run from 0 to the vertex count minus one; with 4 vertices, 4 is already
    // refused.
    for (int i : triangles) {
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
            LogError("mesh '{}': triangle index {} is outside the {} vertices", path, i,
                     vertices.size());
            return nullptr;
        }
    }
    // Optional lists must be empty or hold one entry for each vertex. This has to run before the
    // vertices are moved into the mesh, as it compares with their count.
    const auto perVertex = [&](std::size_t n, const char* what) {
        if (n == 0 || n == vertices.size()) return true;
        LogError("mesh '{}': {} {} for {} vertices", path, n, what, vertices.size());
        return false;
    };
    if (!perVertex(normals.size(), "normals") || !perVertex(colors.size(), "colours") ||
        !perVertex(uv.size(), "uv")) {
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = BaseName(path);
    // Vertices and triangles go in first, because RecalculateNormals takes no arguments and must
    // work from what the mesh holds.
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetColors(std::move(colors));
    mesh->SetUVs(std::move(uv));
    if (normals.empty()) {
        mesh->RecalculateNormals();
    } else {
        mesh->SetNormals(std::move(normals));
    }
    return Keep(Kind::Mesh, path, std::move(mesh));
}

void Assets::RegisterShader(std::string name) {
    auto shader = std::make_shared<Shader>();
    shader->name = name;
    // Registering a name again replaces the entry; holders of the earlier shader keep their own
    // object.
    S().shaders[std::move(name)] = std::move(shader);
}

std::shared_ptr<Shader> Assets::FindShader(std::string_view name) {
    auto it = S().shaders.find(name);
    if (it == S().shaders.end()) {
        LogError("shader '{}' is not known", name);
        return nullptr;
    }
    return it->second;
}

std::size_t Assets::UnloadUnused() {
    // A use count of 1 means that only the cache still holds the asset. Whatever a caller keeps
    // stays cached, and the result is the number of entries dropped.
    return std::erase_if(S().cache,
                         [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t Assets::LoadedCount() {
    return S().cache.size();
}

void Assets::ResetForTests() {
    S().cache.clear();
    S().shaders.clear();
    S().root = "data";
}

}  // namespace platform
