/*
 * Draws 2D UI lists into an off-screen framebuffer and reads the result back or copies it to a
 * window. A frame runs from BeginFrame, which sizes and clears the target, through the drawing
 * calls to EndFrame, which frees GPU copies left unused for long. DrawUI first merges a list into
 * shared vertex and index arrays, resolving textures through the atlas or TextureId, then draws
 * them batch by batch with a shader variant from UIProgram. Two framebuffers share one colour
 * buffer, and depthStale_ carries a pending depth clear from the one without depth to the one with
 * it. The frame counter stamps cached textures and meshes, so eviction relies on BeginFrame
 * running once a frame.
 */
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/log/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderMaterial.h"

namespace platform {
namespace {

// A buffer offset as OpenGL takes it, in a pointer argument.
const void* GlOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// UI vertices are copied per command with the texture unit and material mode
// of their command, so commands of up to Renderer::kUIUnits textures and any
// materials share one draw call; only a change of clip rect or one more
// texture than there are units splits. Small textures share atlas pages, so a
// batch usually needs one unit.

// Screen-space UI has w = 1: screen-linear interpolation gives what perspective
// interpolation would, without its divide at every pixel.
const char* kUIVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uvec2 aUnitMode;
uniform vec2 uScreen;
noperspective out vec2 vUV;
noperspective out vec4 vColor;
flat out uint vUnit;
flat out uint vMode;
void main() {
    vUV = aUV;
    vColor = aColor;
    vUnit = aUnitMode.x;
    vMode = aUnitMode.y;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Samples the vertex's unit with an if-chain (GLSL 3.30 cannot index sampler
// arrays) and applies the material's mode. The shader for one unit and the
// default material is a single lookup times the colour with no flat inputs,
// which a software rasteriser runs much faster, quads as rectangles.
std::string UIFragmentSource(int units, bool materials) {
    std::string src = R"(#version 330 core
noperspective in vec2 vUV;
noperspective in vec4 vColor;
flat in uint vUnit;
flat in uint vMode;
out vec4 fragColor;
)";
    for (int u = 0; u < units; ++u) src += fmt::format("uniform sampler2D uTexture{};\n", u);
    src += "void main() {\n    vec4 t;\n";
    // With units = 2 this writes "if (vUnit == 0u)" for uTexture0 and a bare "else" for uTexture1.
    // The last unit needs no test, so t is assigned on whichever path runs.
    for (int u = 0; u < units; ++u) {
        const std::string lookup = fmt::format("t = textureLod(uTexture{}, vUV, 0.0);", u);
        if (units == 1)
            src += "    " + lookup + "\n";
        else if (u + 1 < units)
            src += fmt::format("    {}if (vUnit == {}u) {}\n", u ? "else " : "", u, lookup);
        else
            src += "    else " + lookup + "\n";
    }
    // The literals 1u and 2u have to match UIMaterialMode::PureColor and Gray, since DrawUI stores
    // the enum value in the vertex's mode byte.
    if (materials) {
        src += R"(    if (vMode == 1u) {
        fragColor = vec4(vColor.rgb, vColor.a * t.a);
    } else if (vMode == 2u) {
        // Grey of the tinted colour, so a tinted image greys too.
        vec4 c = t * vColor;
        fragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);
    } else {
        fragColor = t * vColor;
    }
}
)";
    } else {
        src += "    fragColor = t * vColor;\n}\n";
    }
    return src;
}

// Clamps before scaling, so 1.2 gives 255 and -0.1 gives 0 instead of wrapping in the cast. Rounds
// to nearest: 0.5 becomes 127.5 and then 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Textures and meshes not drawn for this many frames give their GPU memory back.
constexpr uint64_t kEvictAfterFrames = 300;

// Takes x, y, width, height and rounds the two edges, not the size, so that rects sharing an edge
// still meet in whole pixels. With x = 10.4 and width 10.3 the edges 10.4 and 20.7 become 10 and
// 21, a width of 11, and a neighbour starting at 20.7 starts at 21. A negative size becomes 0,
// because glScissor rejects negative ones; DrawUI skips commands whose rect ends up empty.
glm::ivec4 ScissorOf(const glm::vec4& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.z));
    const int y1 = static_cast<int>(std::lround(r.y + r.w));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Matches the whole name, case included; any other name, the empty one too, shades as Default.
// DrawUI calls this for the commands it batches, and a result other than Default moves the whole
// batch to the shader with material modes.
UIMaterialMode UIMaterialModeOf(std::string_view materialName) {
    if (materialName == "Materials/ImagePureColor") return UIMaterialMode::PureColor;
    if (materialName == "Materials/image_gray_texture_2d") return UIMaterialMode::Gray;
    return UIMaterialMode::Default;
}

std::unique_ptr<Renderer> Renderer::Create() {
    RegisterRenderShaders();
    // The constructor is private, so std::make_unique could not call it. If Init fails, the
    // destructor runs on a half-built object, which is why it tests ids for 0 before deleting
    // them.
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->Init()) return nullptr;
    return r;
}

// Returns the cached variant or builds it, null when the build fails. units must lie in
// 1..kUIUnits because it indexes the table as units - 1; a batch meets this, as it gets its first
// texture as soon as it is created.
GlProgram* Renderer::UIProgram(int units, bool materials) {
    GlProgram& p = uiPrograms_[units - 1][materials ? 1 : 0];
    if (p.id()) return &p;
    if (!p.Build("ui", kUIVertex, UIFragmentSource(units, materials).c_str())) return nullptr;
    // glUniform1i writes to the program in use, so the new one has to be made current first.
    // Sampler numbers stay with the program, so setting them once here is enough: uTexture2 reads
    // unit 2 from then on.
    glUseProgram(p.id());
    for (int unit = 0; unit < units; ++unit)
        glUniform1i(p.Uniform(fmt::format("uTexture{}", unit).c_str()), unit);
    return &p;
}

bool Renderer::Init() {
    // The general shader up front, so a context that cannot build it fails here.
    if (!UIProgram(kUIUnits, true)) return false;
    uiAtlas_ = std::make_unique<UIAtlas>();
    uiWhite_ = Texture::Make("white", 1, 1);
    // Four bytes for 1 x 1 pixels, the size UITextureSource and TextureId require before they
    // accept a texture's pixels.
    uiWhite_->pixels = {255, 255, 255, 255};

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // The index buffer binding is stored in the bound vertex array, so it must happen while uiVao_
    // is bound. DrawUI later gets uiIbo_ back just by binding uiVao_.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Renderer::GpuUIVertex),
                          GlOffset(offsetof(Renderer::GpuUIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Renderer::GpuUIVertex),
                          GlOffset(offsetof(Renderer::GpuUIVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Renderer::GpuUIVertex),
                          GlOffset(offsetof(Renderer::GpuUIVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 2, GL_UNSIGNED_BYTE, sizeof(Renderer::GpuUIVertex),
                           GlOffset(offsetof(Renderer::GpuUIVertex, unit)));
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and this texture has level 0 alone; without a
    // filter that ignores mipmaps it would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return glGetError() == GL_NO_ERROR;
}

// Makes GL calls, so the context must still be current. Clearing meshes_ runs the GpuMesh
// destructors, which delete their own buffers.
Renderer::~Renderer() {
    meshes_.clear();
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
    if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (uiIbo_) glDeleteBuffers(1, &uiIbo_);
    uiAtlas_.reset();
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colorFbo_) glDeleteFramebuffers(1, &colorFbo_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
}

// Allocates on the first call and after a change of size, otherwise returns at once. The object
// names are kept and only their storage is replaced. New storage has undefined contents, so a
// Clear has to follow, as in BeginFrame. An incomplete framebuffer is logged and the frame goes
// on.
void Renderer::ResizeTarget(int width, int height) {
    if (fbo_ && width == width_ && height == height_) return;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenFramebuffers(1, &colorFbo_);
        glGenRenderbuffers(1, &colorBuffer_);
        glGenRenderbuffers(1, &depthBuffer_);
    }
    width_ = width;
    height_ = height;
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        LogError("render target {}x{} is incomplete", width, height);
    // Attaching the same colour renderbuffer here as in fbo_ lets UI and cameras draw over each
    // other's output without a copy between them.
    glBindFramebuffer(GL_FRAMEBUFFER, colorFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        LogError("colour target {}x{} is incomplete", width, height);
}

// Counting starts at 1, since frame_ is 0 until the first call. Sizes below 1 become 1, which
// keeps the divisions by the frame size in the UI shader and in PresentToWindow away from zero.
// The statistics restart here, so they can still be read after EndFrame.
void Renderer::BeginFrame(int width, int height) {
    ++frame_;
    stats_ = {};
    ResizeTarget(std::max(1, width), std::max(1, height));
    Clear({0, 0, 0, 1});
}

// Colour only; the depth and stencil buffers are cleared when a camera first
// needs them. Passes without depth draw into a frame without a depth buffer,
// which lets a software rasteriser take its faster 2D paths.
void Renderer::Clear(const glm::vec4& color) {
    glBindFramebuffer(GL_FRAMEBUFFER, colorFbo_);
    glViewport(0, 0, width_, height_);
    // A scissor rect would limit glClear to its area, so the test is switched off first.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    depthStale_ = true;
}

// Carries out the depth clear that Clear or a DepthOnly camera asked for. While depthStale_ is
// false the buffers keep their contents, so a second camera that clears nothing is tested against
// the depth of the first.
void Renderer::BindDepthFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    if (!depthStale_) return;
    // glClear leaves depth alone while depth writes are masked, and DrawUI ends with them masked.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    depthStale_ = false;
}

// Returns the GL name for a texture, uploading its pixels if they are new or changed. A null
// texture, an empty size or a pixel count other than width x height x 4 gives the white texture,
// so the upload does not read past the pixels. An upload leaves the texture bound on the active
// unit, so callers have to bind what they need afterwards.
unsigned Renderer::TextureId(const Texture* texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0 ||
        texture->pixels.size() != static_cast<std::size_t>(texture->width) * texture->height * 4)
        return whiteTexture_;
    GpuTexture& t = textures_[texture];
    t.lastFrame = frame_;
    // Entries are keyed by address, which a later texture may reuse after the first is destroyed.
    // A different serial shows this and forces a full upload, even when version and size happen to
    // agree.
    const bool fresh = t.id == 0 || t.serial != texture->serial.value();
    if (!fresh && t.version == texture->version) return t.id;
    if (t.id == 0) glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh || t.width != texture->width || t.height != texture->height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->pixels.data());
    } else {
        // Same texture and same size, but a new version: the pixels are replaced in the existing
        // storage, without a new allocation.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width, texture->height, GL_RGBA,
                        GL_UNSIGNED_BYTE, texture->pixels.data());
    }
    // Filtered textures get mipmaps so that sprites drawn small in the world do
    // not sparkle; one level a lookup keeps a lookup's cost. UI passes read level 0.
    if (texture->filterLinear) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture->filterLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture->filterLinear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.serial = texture->serial.value();
    t.version = texture->version;
    t.width = texture->width;
    t.height = texture->height;
    ++stats_.textureUploads;
    return t.id;
}

// Chooses where a command samples from: an atlas page with an offset and scale, or the texture
// itself with the identity mapping. Coordinates outside 0..1 rule the atlas out, because there
// they would reach the neighbours on the page. If Place gives no page, texture stays 0 and the
// command falls back to TextureId.
Renderer::UISource Renderer::UITextureSource(const Texture* texture, bool uvInside) {
    const bool usable =
        texture && texture->width > 0 && texture->height > 0 &&
        texture->pixels.size() == static_cast<std::size_t>(texture->width) * texture->height * 4;
    if (!usable) texture = uiWhite_.get();  // one colour: any uv reads the same
    UISource s;
    if (UIAtlas::Fits(*texture) && (uvInside || !usable)) {
        const UIAtlas::Placement p = uiAtlas_->Place(*texture, frame_, &stats_.textureUploads);
        s.texture = p.texture;
        s.offset = p.offset;
        s.scale = p.scale;
    }
    if (!s.texture) s.texture = TextureId(texture);
    return s;
}

void Renderer::DrawUI(const UIDrawList& list) {
    if (list.commands.empty() || list.indices.empty() || list.vertices.empty()) return;

    // Pass 1: copy the commands' vertices into batches of one clip state and
    // <= kUIUnits GPU textures. A vertex shared by a command's triangles is
    // copied once; triangles with an index past the vertices are dropped.
    struct Batch {
        std::size_t first = 0;  // in uiIndices_
        std::size_t count = 0;
        bool clip = false;
        glm::ivec4 scissor{0};
        unsigned units[kUIUnits] = {};
        int unitCount = 0;
        bool materials = false;
    };
    std::vector<Batch> batches;
    uiVertices_.clear();
    uiIndices_.clear();
    const std::size_t indexTotal = list.indices.size();
    const std::size_t vertexTotal = list.vertices.size();
    uiRemap_.resize(vertexTotal);
    // Owner 0 marks a vertex not copied yet. The counter is raised before a command uses it, so
    // the first command is 1, and moving to the next one invalidates the whole remap table without
    // clearing it.
    uiRemapOwner_.assign(vertexTotal, 0);
    uint32_t owner = 0;
    glm::vec4 lastColor{1.0f};
    uint8_t lastBytes[4] = {255, 255, 255, 255};
    for (const UIDrawCommand& cmd : list.commands) {
        ++owner;
        const std::size_t start = cmd.firstIndex;
        std::size_t end = std::min<std::size_t>(start + cmd.indexCount, indexTotal);
        if (start >= end) continue;
        // Cuts an incomplete last triangle: 8 remaining indices become 6. The loop below reads
        // three at a time and would otherwise run past the end.
        end -= (end - start) % 3;
        const glm::ivec4 scissor = cmd.clip ? ScissorOf(cmd.clipRect) : glm::ivec4(0);
        if (cmd.clip && (scissor.z == 0 || scissor.w == 0)) continue;
        // One coordinate outside 0..1 decides for the whole command, since it samples from a
        // single source. Indices past the vertices are passed over here, as their triangles are
        // dropped later.
        bool uvInside = true;
        for (std::size_t i = start; i < end && uvInside; ++i) {
            const uint32_t index = list.indices[i];
            if (index >= vertexTotal) continue;
            const glm::vec2 uv = list.vertices[index].uv;
            uvInside = uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f;
        }
        const UISource source = UITextureSource(cmd.texture, uvInside);
        // Only the newest batch can take the command. Joining an earlier one would change the
        // drawing order, and with blending the picture too.
        Batch* b = batches.empty() ? nullptr : &batches.back();
        if (b && (b->clip != cmd.clip || b->scissor != scissor)) b = nullptr;
        int unit = -1;
        if (b) {
            for (int u = 0; u < b->unitCount; ++u)
                if (b->units[u] == source.texture) unit = u;
            // The batch has no free unit for a new texture: with 4 units in use, a fifth texture
            // starts the next batch, while a command using one of those four still joins.
            if (unit < 0 && b->unitCount == kUIUnits) b = nullptr;
        }
        if (!b) {
            batches.push_back({});
            b = &batches.back();
            b->first = uiIndices_.size();
            b->clip = cmd.clip;
            b->scissor = scissor;
        }
        if (unit < 0) {
            unit = b->unitCount++;
            b->units[unit] = source.texture;
        }
        const UIMaterialMode mode = UIMaterialModeOf(cmd.material);
        b->materials = b->materials || mode != UIMaterialMode::Default;
        // The vertices are copied per command even when two commands share them in the list,
        // because the unit, mode and atlas mapping written into them belong to the command.
        for (std::size_t i = start; i < end; i += 3) {
            const uint32_t* tri = &list.indices[i];
            if (tri[0] >= vertexTotal || tri[1] >= vertexTotal || tri[2] >= vertexTotal) continue;
            for (int k = 0; k < 3; ++k) {
                const uint32_t index = tri[k];
                if (uiRemapOwner_[index] != owner) {
                    const UIVertex& v = list.vertices[index];
                    uiRemapOwner_[index] = owner;
                    // The position the vertex is about to take in uiVertices_, so it must be read
                    // before the push_back.
                    uiRemap_[index] = static_cast<uint32_t>(uiVertices_.size());
                    // Runs of vertices mostly share one colour.
                    if (v.color != lastColor) {
                        lastColor = v.color;
                        for (int c = 0; c < 4; ++c) lastBytes[c] = ToByte(v.color[c]);
                    }
                    uiVertices_.push_back({v.position,
                                           source.offset + v.uv * source.scale,
                                           {lastBytes[0], lastBytes[1], lastBytes[2], lastBytes[3]},
                                           static_cast<uint8_t>(unit),
                                           static_cast<uint8_t>(mode),
                                           {0, 0}});
                }
                uiIndices_.push_back(uiRemap_[index]);
            }
        }
        // Counted from the batch's first index, so it covers the commands merged earlier too. It
        // can stay 0 when the triangles were dropped, and pass 2 skips such a batch.
        b->count = uiIndices_.size() - b->first;
    }
    if (uiIndices_.empty()) return;

    // Pass 2: one upload into buffers that only ever grow, one draw per batch.
    glBindFramebuffer(GL_FRAMEBUFFER, colorFbo_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque frame stays opaque. Half-transparent over
    // alpha 1 gives 0.5 + 1 * 0.5 = 1; using source alpha there as well would give 0.25 + 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(uiVao_);
    const std::size_t vertexBytes = uiVertices_.size() * sizeof(GpuUIVertex);
    const std::size_t indexBytes = uiIndices_.size() * sizeof(uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    if (vertexBytes > uiVboBytes_) {
        // Grows by at least half to make reallocation rare: from 1000 bytes, a need of 1100
        // allocates 1500 and a need of 4000 allocates 4000.
        uiVboBytes_ = std::max(vertexBytes, uiVboBytes_ * 3 / 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVboBytes_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), uiVertices_.data());
    if (indexBytes > uiIboBytes_) {
        uiIboBytes_ = std::max(indexBytes, uiIboBytes_ * 3 / 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIboBytes_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes),
                    uiIndices_.data());
    // Starts with nothing known to be bound, because uploads in pass 1 and other passes have
    // changed the texture bindings.
    unsigned bound[kUIUnits] = {};
    bool boundAny[kUIUnits] = {};
    bool scissorOn = false;
    // ScissorOf yields no negative width, so -1 differs from any real rect and the first clipped
    // batch sets its own.
    glm::ivec4 scissorNow{-1};
    const GlProgram* programNow = nullptr;
    for (const Batch& b : batches) {
        if (b.count < 3) continue;
        GlProgram* program = UIProgram(b.unitCount, b.materials);
        // The general variant was built in Init, so it can stand in when a special one fails. Its
        // extra samplers are not selected, since the vertices name only units below unitCount.
        if (!program) program = UIProgram(kUIUnits, true);
        if (program != programNow) {
            glUseProgram(program->id());
            // Set at every switch of program, as the value is kept per program and the frame may
            // have been resized since this one last ran.
            glUniform2f(program->Uniform("uScreen"), static_cast<float>(width_),
                        static_cast<float>(height_));
            programNow = program;
        }
        for (int u = 0; u < b.unitCount; ++u) {
            if (boundAny[u] && bound[u] == b.units[u]) continue;
            glActiveTexture(GL_TEXTURE0 + u);
            glBindTexture(GL_TEXTURE_2D, b.units[u]);
            bound[u] = b.units[u];
            boundAny[u] = true;
        }
        if (b.clip != scissorOn) {
            if (b.clip)
                glEnable(GL_SCISSOR_TEST);
            else
                glDisable(GL_SCISSOR_TEST);
            scissorOn = b.clip;
        }
        if (b.clip && b.scissor != scissorNow) {
            glScissor(b.scissor.x, b.scissor.y, b.scissor.z, b.scissor.w);
            scissorNow = b.scissor;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       GlOffset(b.first * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(b.count / 3);
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void Renderer::EvictUnused() {
    // The test keeps the unsigned subtraction from wrapping during the first 300 frames.
    if (frame_ > kEvictAfterFrames) uiAtlas_->EvictOlderThan(frame_ - kEvictAfterFrames);
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Something last drawn in frame 10 survives frame 310, a difference of 300, and goes in
        // frame 311. The key is not dereferenced, so the Texture itself may already be gone.
        if (frame_ - it->second.lastFrame > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second->lastFrame > kEvictAfterFrames)
            it = meshes_.erase(it);
        else
            ++it;
    }
}

// Rebinding matters after a camera pass, which leaves the framebuffer with depth bound.
void Renderer::BindColorTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, colorFbo_);
    glViewport(0, 0, width_, height_);
}

void Renderer::EndFrame() {
    EvictUnused();
    glFlush();
}

// Gives an empty 0 x 0 image before the first frame. Works from the CPU copy row by row because
// OpenGL delivers the bottom row first: with a height of 3, row 0 of the image comes from row 2 as
// read.
Texture Renderer::ReadPixels() const {
    Texture image;
    image.name = "frame";
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
    if (!fbo_) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> upsideDown(image.pixels.size());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::copy_n(upsideDown.data() + (height_ - 1 - y) * row, row,
                    image.pixels.data() + y * row);
    return image;
}

bool Renderer::SavePng(const std::string& path) const {
    return WritePng(path, ReadPixels());
}

void Renderer::PresentToWindow(int windowWidth, int windowHeight) const {
    if (!fbo_ || windowWidth <= 0 || windowHeight <= 0) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test would cut both the clear and the blit below.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The smaller ratio makes the whole frame fit. An 800 x 600 frame in a 1600 x 900 window has
    // ratios 2 and 1.5, so it is drawn at 1200 x 900 from x = 200, with the black of the clear
    // left on both sides.
    const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(width_),
                                 static_cast<float>(windowHeight) / static_cast<float>(height_));
    const int w = static_cast<int>(std::lround(static_cast<float>(width_) * scale));
    const int h = static_cast<int>(std::lround(static_cast<float>(height_) * scale));
    const int x = (windowWidth - w) / 2;
    const int y = (windowHeight - h) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                      w == width_ && h == height_ ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform
