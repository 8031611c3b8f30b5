#pragma once
// Packaged resources by path under the data folder.
//
// A resource path names a file without its extension, with "/" between folders
// ("Txts/prefabsList"); the kind decides the extension:
//   object template   <path>.json        (platform/scene/Template.h)
//   sprite            <path>.png         the whole image as one sprite
//   sprite atlas      <path>.png + <path>.atlas.json   (SpriteAtlas.h)
//   audio clip        <path>.ogg, .wav or .mp3 (the first that exists, in that order,
//                     unless a preferred extension is given)
//   text              <path>.txt         read as bytes (UTF-8 text or enciphered tables)
//   material          <path>.mat.json    {"shader": name, "floats": {..}, "colors": {..},
//                                         "textures": {..}} — the renderer interprets it
//   mesh              <path>.mesh.json   {"vertices": [[x,y,z]..], "triangles": [i..],
//                                         "normals": [[x,y,z]..], "colors": [[r,g,b,a]..],
//                                         "uv": [[u,v]..]} — all but vertices and triangles
//                                         optional; normals, colours and uv one per vertex
// Shaders are not files: the renderer registers the names it can draw with.
//
// A missing or unreadable resource answers null with a log entry, never a
// crash. A path that would leave the data folder (absolute, or with a ".."
// part) is refused the same way. Loaded resources are shared: asking twice
// answers the same object while anyone holds it; UnloadUnused drops what only
// this cache still holds.

#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Template.h"

namespace platform {

struct TextAsset {
    std::string name;
    std::string text;
};

struct Shader {
    std::string name;
};

struct Material {
    std::string name;
    std::string shader;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> colors;
    std::map<std::string, std::string, std::less<>> textures;  // resource paths of sprites
};

class Assets {
public:
    // ---- the data folder ----
    // Where resource paths are looked up; "data" (relative to the working
    // folder) until set.
    static void SetDataRoot(std::filesystem::path root);
    static const std::filesystem::path& DataRoot();
    // The file of a resource path with an extension, or nothing (logged) when the
    // path is empty or would leave the data folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::string_view extension);

    // ---- loading (null when missing or unreadable, logged) ----
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    static std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(std::string_view path);
    // preferredExtension (".wav") is tried first, then .ogg, .wav, .mp3.
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path,
                                                    std::string_view preferredExtension = {});
    static std::shared_ptr<TextAsset> LoadText(std::string_view path);
    static std::shared_ptr<Material> LoadMaterial(std::string_view path);
    // Shared by every user: change a copy, not the loaded mesh. A truncated or
    // malformed file (lists of the wrong length, an index past the vertices) is null.
    static std::shared_ptr<Mesh> LoadMesh(std::string_view path);

    // ---- shaders ----
    static void RegisterShader(std::string name);
    // The registered shader of that name, or null (logged).
    static std::shared_ptr<Shader> FindShader(std::string_view name);

    // ---- lifetime ----
    // Drops every loaded resource nobody else holds; answers how many went.
    static std::size_t UnloadUnused();
    // Resources currently held by the cache.
    static std::size_t LoadedCount();
    // Empties the cache and the shader names, and restores the default data folder.
    static void ResetForTests();
};

}  // namespace platform
