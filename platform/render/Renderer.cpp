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

// UI vertices are expanded per command with the texture unit and material mode
// of their command, so commands of up to kUIUnits textures and any materials
// share one draw call; only a change of clip rect or a fifth texture splits.
constexpr int kUIUnits = 4;

const char* kUIVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uvec2 aUnitMode;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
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

// Samples the vertex's unit with an if-chain: GLSL 3.30 cannot index sampler arrays.
std::string UIFragmentSource() {
    std::string src = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
flat in uint vUnit;
flat in uint vMode;
out vec4 fragColor;
)";
    for (int u = 0; u < kUIUnits; ++u) src += fmt::format("uniform sampler2D uTexture{};\n", u);
    src += "void main() {\n    vec4 t;\n";
    for (int u = 0; u < kUIUnits; ++u) {
        if (u + 1 < kUIUnits)
            src += fmt::format("    {}if (vUnit == {}u) t = textureLod(uTexture{}, vUV, 0.0);\n",
                               u ? "else " : "", u, u);
        else
            src +=
                fmt::format("    {}t = textureLod(uTexture{}, vUV, 0.0);\n", u ? "else " : "", u);
    }
    src += R"(    if (vMode == 1u) {
        fragColor = vec4(vColor.rgb, vColor.a * t.a);
    } else if (vMode == 2u) {
        float g = dot(t.rgb, vec3(0.299, 0.587, 0.114));
        fragColor = vec4(vec3(g), t.a) * vColor;
    } else {
        fragColor = t * vColor;
    }
}
)";
    return src;
}

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Textures and meshes not drawn for this many frames give their GPU memory back.
constexpr uint64_t kEvictAfterFrames = 300;

glm::ivec4 ScissorOf(const glm::vec4& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.z));
    const int y1 = static_cast<int>(std::lround(r.y + r.w));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

UIMaterialMode UIMaterialModeOf(std::string_view materialName) {
    if (materialName == "Materials/ImagePureColor") return UIMaterialMode::PureColor;
    if (materialName == "Materials/image_gray_texture_2d") return UIMaterialMode::Gray;
    return UIMaterialMode::Default;
}

std::unique_ptr<Renderer> Renderer::Create() {
    RegisterRenderShaders();
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->Init()) return nullptr;
    return r;
}

bool Renderer::Init() {
    if (!uiProgram_.Build("ui", kUIVertex, UIFragmentSource().c_str())) return false;
    glUseProgram(uiProgram_.id());
    for (int unit = 0; unit < kUIUnits; ++unit)
        glUniform1i(uiProgram_.Uniform(fmt::format("uTexture{}", unit).c_str()), unit);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Renderer::GpuUIVertex),
                          reinterpret_cast<void*>(offsetof(Renderer::GpuUIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Renderer::GpuUIVertex),
                          reinterpret_cast<void*>(offsetof(Renderer::GpuUIVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Renderer::GpuUIVertex),
                          reinterpret_cast<void*>(offsetof(Renderer::GpuUIVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 2, GL_UNSIGNED_BYTE, sizeof(Renderer::GpuUIVertex),
                           reinterpret_cast<void*>(offsetof(Renderer::GpuUIVertex, unit)));
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return glGetError() == GL_NO_ERROR;
}

Renderer::~Renderer() {
    meshes_.clear();
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
    if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
}

void Renderer::ResizeTarget(int width, int height) {
    if (fbo_ && width == width_ && height == height_) return;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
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
}

void Renderer::BeginFrame(int width, int height) {
    ++frame_;
    stats_ = {};
    ResizeTarget(std::max(1, width), std::max(1, height));
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    Clear({0, 0, 0, 1});
}

void Renderer::Clear(const glm::vec4& color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

unsigned Renderer::TextureId(const Texture* texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0 ||
        texture->pixels.size() != static_cast<std::size_t>(texture->width) * texture->height * 4)
        return whiteTexture_;
    GpuTexture& t = textures_[texture];
    t.lastFrame = frame_;
    const bool fresh = t.id == 0 || t.serial != texture->serial.value();
    if (!fresh && t.version == texture->version) return t.id;
    if (t.id == 0) glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh || t.width != texture->width || t.height != texture->height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->pixels.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width, texture->height, GL_RGBA,
                        GL_UNSIGNED_BYTE, texture->pixels.data());
    }
    const GLint filter = texture->filterLinear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.serial = texture->serial.value();
    t.version = texture->version;
    t.width = texture->width;
    t.height = texture->height;
    ++stats_.textureUploads;
    return t.id;
}

void Renderer::DrawUI(const UIDrawList& list) {
    if (list.commands.empty() || list.indices.empty() || list.vertices.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_.id());
    glUniform2f(uiProgram_.Uniform("uScreen"), static_cast<float>(width_),
                static_cast<float>(height_));

    // Pass 1: expand the commands into batches of one clip state and <= kUIUnits textures.
    struct Batch {
        std::size_t first = 0;
        std::size_t count = 0;
        bool clip = false;
        glm::ivec4 scissor{0};
        const Texture* units[kUIUnits] = {};
        int unitCount = 0;
    };
    std::vector<Batch> batches;
    uiVertices_.clear();
    const std::size_t indexTotal = list.indices.size();
    const std::size_t vertexTotal = list.vertices.size();
    for (const UIDrawCommand& cmd : list.commands) {
        const std::size_t start = cmd.firstIndex;
        const std::size_t end = std::min<std::size_t>(start + cmd.indexCount, indexTotal);
        if (start >= end) continue;
        const glm::ivec4 scissor = cmd.clip ? ScissorOf(cmd.clipRect) : glm::ivec4(0);
        if (cmd.clip && (scissor.z == 0 || scissor.w == 0)) continue;
        Batch* b = batches.empty() ? nullptr : &batches.back();
        if (b && (b->clip != cmd.clip || b->scissor != scissor)) b = nullptr;
        int unit = -1;
        if (b) {
            for (int u = 0; u < b->unitCount; ++u)
                if (b->units[u] == cmd.texture) unit = u;
            if (unit < 0 && b->unitCount == kUIUnits) b = nullptr;
        }
        if (!b) {
            batches.push_back({});
            b = &batches.back();
            b->first = uiVertices_.size();
            b->clip = cmd.clip;
            b->scissor = scissor;
        }
        if (unit < 0) {
            unit = b->unitCount++;
            b->units[unit] = cmd.texture;
        }
        const uint8_t mode = static_cast<uint8_t>(UIMaterialModeOf(cmd.material));
        for (std::size_t i = start; i < end; ++i) {
            const uint32_t index = list.indices[i];
            if (index >= vertexTotal) continue;
            const UIVertex& v = list.vertices[index];
            uiVertices_.push_back(
                {v.position,
                 v.uv,
                 {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                 static_cast<uint8_t>(unit),
                 mode,
                 {0, 0}});
        }
        b->count = uiVertices_.size() - b->first;
    }
    if (uiVertices_.empty()) return;

    // Pass 2: one upload, one draw per batch.
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, uiVertices_.size() * sizeof(GpuUIVertex), uiVertices_.data(),
                 GL_STREAM_DRAW);
    const Texture* bound[kUIUnits] = {};
    bool boundAny[kUIUnits] = {};
    bool scissorOn = false;
    glm::ivec4 scissorNow{-1};
    for (const Batch& b : batches) {
        if (b.count < 3) continue;
        for (int u = 0; u < b.unitCount; ++u) {
            if (boundAny[u] && bound[u] == b.units[u]) continue;
            glActiveTexture(GL_TEXTURE0 + u);
            glBindTexture(GL_TEXTURE_2D, TextureId(b.units[u]));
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
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(b.count / 3);
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void Renderer::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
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

void Renderer::EndFrame() {
    EvictUnused();
    glFlush();
}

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
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const float scale = std::min(static_cast<float>(windowWidth) / width_,
                                 static_cast<float>(windowHeight) / height_);
    const int w = static_cast<int>(std::lround(width_ * scale));
    const int h = static_cast<int>(std::lround(height_ * scale));
    const int x = (windowWidth - w) / 2;
    const int y = (windowHeight - h) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                      w == width_ && h == height_ ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform
