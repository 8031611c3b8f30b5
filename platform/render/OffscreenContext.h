#pragma once
// An OpenGL 3.3 core context with no window, through EGL. Mesa's software
// rasteriser serves it on machines without a display or GPU, so frames can be
// rendered and written to PNG in tests and in headless runs.

#include <memory>
#include <string>

namespace platform {

class OffscreenContext {
public:
    // A new context made current on this thread, or null (reason in *error)
    // when no EGL display or no 3.3 core context can be had.
    static std::unique_ptr<OffscreenContext> Create(std::string* error = nullptr);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool MakeCurrent();
    // The GL_RENDERER string, e.g. "llvmpipe (...)".
    const std::string& rendererName() const { return renderer_; }

private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;  // a small pbuffer when surfaceless contexts are missing
    std::string renderer_;
};

}  // namespace platform
