#pragma once
// The OpenGL 3.3 core renderer. It draws into a frame of its own (a
// framebuffer object the size of the screen), which is then read back as an
// image or shown in a window, so the window and off-screen runs share one path.
//
// A frame:
//   renderer.BeginFrame(width, height);   // binds the frame, clears it black
//   renderer.DrawUI(backgroundList);      // any order of passes, drawn in call order
//   renderer.DrawScene(scene);            // 3D: every camera by depth
//   renderer.DrawUI(canvasList);
//   renderer.EndFrame();
//   renderer.ReadPixels() / SavePng(path) / PresentToWindow(w, h)
//
// Needs a current GL 3.3 core context (OffscreenContext or Window) for its
// whole life; create it after the context and destroy it before.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Texture.h"
#include "platform/render/UIAtlas.h"

namespace platform {

class Camera;
class Drawable;
class RenderMaterial;
class Mesh;
class SpriteRenderer;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int textureUploads = 0;
};

// How a UI command's material shades its texture.
enum class UIMaterialMode : int {
    Default = 0,    // texture times vertex colour
    PureColor = 1,  // "Materials/ImagePureColor": the vertex colour, masked by texture alpha
    Gray = 2,       // "Materials/image_gray_texture_2d": the texture's luminance times colour
};
UIMaterialMode UIMaterialModeOf(std::string_view materialName);

class Renderer {
public:
    // Null (logged) when the shaders cannot be built on the current context.
    static std::unique_ptr<Renderer> Create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // ---- a frame ----
    // Binds the frame (resized to width x height pixels) and clears it to black.
    void BeginFrame(int width, int height);
    // Clears colour, depth and stencil.
    void Clear(const glm::vec4& color);
    // Screen-space UI triangles in list order; alpha-blended over what is there.
    void DrawUI(const UIDrawList& list);
    // The 3D scene through every enabled camera, lowest depth first: each clears
    // as it says, then draws the opaque pass and the transparent pass (back to front).
    void DrawScene();
    void DrawCamera(const Camera& camera);
    // Binds the frame's colour target, without clearing it, for another GL user
    // drawing over the frame (the authoring tools' immediate-mode GUI).
    void BindColorTarget();
    // Finishes the GL work of the frame.
    void EndFrame();

    // ---- results ----
    int width() const { return width_; }
    int height() const { return height_; }
    // The frame's pixels, rows from the top, RGBA8.
    Texture ReadPixels() const;
    bool SavePng(const std::string& path) const;
    // Copies the frame into the default framebuffer of a window of that size,
    // centred and scaled to fit with black bars (the caller swaps buffers).
    void PresentToWindow(int windowWidth, int windowHeight) const;

    const RenderStats& stats() const { return stats_; }

public:
    // One UI vertex as the GPU reads it: the command's texture unit and material ride along.
    struct GpuUIVertex {
        glm::vec2 position;
        glm::vec2 uv;  // in the unit's texture (an atlas page or the texture itself)
        uint8_t color[4];
        uint8_t unit;
        uint8_t mode;
        uint8_t pad[2];
    };

private:
    struct GpuTexture {
        unsigned id = 0;
        uint64_t serial = 0;
        unsigned version = 0;
        int width = 0;
        int height = 0;
        uint64_t lastFrame = 0;
    };

    Renderer() = default;
    bool Init();
    void ResizeTarget(int width, int height);
    unsigned TextureId(const Texture* texture);
    void EvictUnused();
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ibo = 0;
        uint64_t serial = 0;
        unsigned version = 0;
        int indexCount = 0;
        uint64_t lastFrame = 0;
        GpuMesh() = default;
        GpuMesh(const GpuMesh&) = delete;
        GpuMesh& operator=(const GpuMesh&) = delete;
        ~GpuMesh();
    };
    GpuMesh* MeshBuffers(const Mesh& mesh);
    void DrawDrawable(const Drawable& d, const Camera& camera, bool transparentPass);
    void ApplyMaterialState(const RenderMaterial& m, bool transparentPass, int shaderCull);

    int width_ = 0;
    int height_ = 0;
    // Binds the frame with its depth buffer, clearing depth and stencil when a
    // Clear since their last clear has made them stale.
    void BindDepthFrame();

    unsigned fbo_ = 0;       // colour + depth/stencil, for cameras
    unsigned colorFbo_ = 0;  // the same colour alone, for clears and UI
    bool depthStale_ = true;
    unsigned colorBuffer_ = 0;
    unsigned depthBuffer_ = 0;
    unsigned whiteTexture_ = 0;

    // UI shaders by the number of texture units a batch samples and whether
    // any of its commands shades other than by default; built when first needed.
    static constexpr int kUIUnits = 4;
    GlProgram* UIProgram(int units, bool materials);
    struct UISource {
        unsigned texture = 0;
        glm::vec2 offset{0.0f};  // uv in the GL texture = offset + uv * scale
        glm::vec2 scale{1.0f};
    };
    // An atlas page when the texture is small and the command's uv stay within 0..1.
    UISource UITextureSource(const Texture* texture, bool uvInside);

    GlProgram uiPrograms_[kUIUnits][2];
    unsigned uiVao_ = 0;
    unsigned uiVbo_ = 0;
    unsigned uiIbo_ = 0;
    std::size_t uiVboBytes_ = 0;
    std::size_t uiIboBytes_ = 0;
    std::vector<GpuUIVertex> uiVertices_;
    std::vector<uint32_t> uiIndices_;
    std::vector<uint32_t> uiRemap_;  // list vertex -> GPU vertex, for the command in uiRemapOwner_
    std::vector<uint32_t> uiRemapOwner_;
    std::unique_ptr<UIAtlas> uiAtlas_;
    std::shared_ptr<Texture> uiWhite_;  // plain colour samples this, from the atlas

    GlProgram sceneProgram_;
    unsigned spriteVao_ = 0;
    unsigned spriteVbo_ = 0;
    std::unordered_map<const void*, GpuTexture> textures_;
    std::unordered_map<const void*, std::unique_ptr<GpuMesh>> meshes_;
    uint64_t frame_ = 0;
    RenderStats stats_;
};

}  // namespace platform
