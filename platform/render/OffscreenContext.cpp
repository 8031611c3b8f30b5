/*
 * Creates a windowless OpenGL context through EGL and releases it on destruction. Create opens a
 * display, binds the desktop GL API, picks a config, makes the context and then makes it current,
 * in that order because each step needs the one before. The EGL handles are held as plain void
 * pointers, with null meaning absent.
 */
#include "platform/render/OffscreenContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

namespace platform {
namespace {

// Padding both strings with spaces matches whole names only: "EGL_KHR_image" is not found in a
// list that holds just "EGL_KHR_image_base". A null list counts as having no extensions.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::string all = std::string(" ") + list + " ";
    return all.find(std::string(" ") + name + " ") != std::string::npos;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Surfaceless first (no X, no GPU needed), then the default display.
EGLDisplay OpenDisplay() {
    // Querying with no display returns the client extensions, which can be read before any display
    // is opened. It gives null where EGL lacks them, and HasExtension accepts that.
    const char* clientExts = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExts, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d =
            eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // A display that exists but does not initialise falls through to the default one.
        if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    }
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string* error) {
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        SetError(error, "no EGL display");
        return nullptr;
    }
    // EGL starts out bound to OpenGL ES, and eglCreateContext makes a context for the bound API,
    // so this must come before it.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        eglTerminate(display);
        SetError(error, "EGL has no desktop OpenGL");
        return nullptr;
    }
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed with no match, so the count is checked as well.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0) {
        eglTerminate(display);
        SetError(error, "no EGL config for an OpenGL pbuffer");
        return nullptr;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                     3,
                                     EGL_CONTEXT_MINOR_VERSION,
                                     3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        SetError(error, fmt::format("no OpenGL 3.3 core context (EGL error 0x{:x})",
                                    static_cast<unsigned>(eglGetError())));
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. Once the handles are stored, an
    // early return lets the destructor release them.
    std::unique_ptr<OffscreenContext> self(new OffscreenContext());
    self->display_ = display;
    self->context_ = context;
    if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        // Frames go to framebuffer objects anyway; the pbuffer only makes the context current.
        const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        // On failure this yields EGL_NO_SURFACE, which is null, and MakeCurrent then tries without
        // a surface.
        self->surface_ = eglCreatePbufferSurface(display, config, pbufferAttribs);
    }
    if (!self->MakeCurrent()) {
        SetError(error, "eglMakeCurrent failed");
        return nullptr;
    }
    // glGetString needs a current context, so this follows MakeCurrent.
    if (const GLubyte* name = glGetString(GL_RENDERER))
        self->renderer_ = reinterpret_cast<const char*>(name);
    return self;
}

bool OffscreenContext::MakeCurrent() {
    EGLSurface s = surface_ ? static_cast<EGLSurface>(surface_) : EGL_NO_SURFACE;
    return eglMakeCurrent(static_cast<EGLDisplay>(display_), s, s,
                          static_cast<EGLContext>(context_)) == EGL_TRUE;
}

OffscreenContext::~OffscreenContext() {
    EGLDisplay display = static_cast<EGLDisplay>(display_);
    // Null equals EGL_NO_DISPLAY, so an object that never received a display has nothing to
    // release.
    if (display == EGL_NO_DISPLAY) return;
    // EGL defers destroying a context or surface that is still current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display, static_cast<EGLSurface>(surface_));
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    // The display stays initialised: EGL hands every caller the same one, and
    // terminating it would pull it from under other live contexts.
}

}  // namespace platform
