/*
 * Opens an SDL window with an OpenGL context, turns SDL events into the game's pointer, text and
 * edit-key callbacks, and shows finished frames. Events flow from PollEvents through HandleEvent,
 * where the raw hook comes first, and pointer positions are mapped into the letterboxed area
 * before the handler runs. Letterbox is the one source of that area: the screen size, both
 * coordinate conversions and the viewport rest on it, so they agree. Create has to succeed before
 * anything that uses the SDL window, and it records the new window as the current one.
 */
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Guard.h"
#include "platform/time/Time.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

// Points at the window created last without owning it; the unique_ptr from Create does. The
// destructor clears it, so it does not outlive its window.
Window*& CurrentWindow() {
    static Window* w = nullptr;
    return w;
}

constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 1280;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

// The smaller of the two scales makes the whole design area fit, and the spare space is halved
// into bars. A 1920 x 1080 drawable gives scale 0.84375, so the box is 608 x 1080 (607.5 rounded
// up) at x = 656. An empty drawable gives a 1 x 1 box, so callers never get a zero size.
glm::ivec4 Letterbox(int drawableWidth, int drawableHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0) return {0, 0, 1, 1};
    const double scale = std::min(static_cast<double>(drawableWidth) / kDesignWidth,
                                  static_cast<double>(drawableHeight) / kDesignHeight);
    const int w = std::clamp(static_cast<int>(std::lround(kDesignWidth * scale)), 1, drawableWidth);
    const int h =
        std::clamp(static_cast<int>(std::lround(kDesignHeight * scale)), 1, drawableHeight);
    return {(drawableWidth - w) / 2, (drawableHeight - h) / 2, w, h};
}

// Scales points to drawable pixels, takes off the bars and flips y. With an 800 x 800 window on a
// 1600 x 1600 drawable the box is 900 x 1600 at x = 350, so the point (400, 200) becomes pixel
// (800, 400) and then screen (450, 1200). Points over the bars are not clamped: they come out
// negative or beyond the box.
glm::vec2 WindowToScreen(glm::vec2 p, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    const float sx = windowSize.x > 0 ? static_cast<float>(drawableSize.x) / static_cast<float>(windowSize.x) : 1.0f;
    const float sy = windowSize.y > 0 ? static_cast<float>(drawableSize.y) / static_cast<float>(windowSize.y) : 1.0f;
    const glm::ivec4 box = Letterbox(drawableSize.x, drawableSize.y);
    // Drawable pixels from the top, then the letterbox's pixels from its bottom.
    const float px = p.x * sx, pyTop = p.y * sy;
    // Taken from the drawable's height and not from box.y, because the two bars can differ by a
    // pixel: at 720 x 1281 box.y is 0 but the box starts 1 pixel from the top.
    const float boxTop = static_cast<float>(drawableSize.y - (box.y + box.w));
    return {px - static_cast<float>(box.x), static_cast<float>(box.w) - (pyTop - boxTop)};
}

// Undoes the steps of WindowToScreen in reverse order. Keep the two in step, since PushPointer
// converts with this one and the event comes back through the other.
glm::vec2 ScreenToWindow(glm::vec2 p, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    const float sx = windowSize.x > 0 ? static_cast<float>(drawableSize.x) / static_cast<float>(windowSize.x) : 1.0f;
    const float sy = windowSize.y > 0 ? static_cast<float>(drawableSize.y) / static_cast<float>(windowSize.y) : 1.0f;
    const glm::ivec4 box = Letterbox(drawableSize.x, drawableSize.y);
    const float boxTop = static_cast<float>(drawableSize.y - (box.y + box.w));
    const float px = p.x + static_cast<float>(box.x);
    const float pyTop = static_cast<float>(box.w) - p.y + boxTop;
    return {px / sx, pyTop / sy};
}

glm::ivec2 FitPortraitWindow(glm::ivec2 usable) {
    // Room for a title bar and a frame, which the usable area does not include.
    constexpr int kDecoration = 48;
    if (usable.x <= 0 || usable.y <= kDecoration) return {kDesignWidth, kDesignHeight};
    // Height leads and width follows from it, multiplying before dividing so the integers keep
    // their precision. A usable area of 1920 x 1040 gives 992 and then 558. If that is too wide,
    // width leads instead: 400 x 1000 gives 400 x 711.
    int h = std::min(kDesignHeight, usable.y - kDecoration);
    int w = h * kDesignWidth / kDesignHeight;
    if (w > usable.x) {
        w = usable.x;
        h = w * kDesignHeight / kDesignWidth;
    }
    return {std::max(w, 1), std::max(h, 1)};
}

bool Window::DisplayFound() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Without a display named, SDL's own tries only print their failures.
    const auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    // With no driver asked for and neither display variable set, the answer is false before SDL is
    // started at all.
    if (!(asked && *asked) && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (SDL_strcasecmp(driver, "offscreen") == 0 ||
                                      SDL_strcasecmp(driver, "dummy") == 0);
    // An invisible driver counts only if it is the very one asked for; SDL falling back to it
    // unasked is the same as finding no display.
    const bool found = driver && (!invisible || (asked && SDL_strcasecmp(asked, driver) == 0));
    // A display found stays open for the window: closing and reopening the X connection
    // at once sometimes finds the X driver unavailable on a busy machine.
    if (!found) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return found;
}

glm::ivec2 Window::UsableDisplayArea() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {0, 0};
    SDL_Rect r{};
    const bool ok = SDL_GetDisplayUsableBounds(0, &r) == 0;
    // SDL counts subsystem starts, so this gives back only the one taken above and leaves video up
    // if DisplayFound or a window still holds it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok ? glm::ivec2(r.w, r.h) : glm::ivec2(0, 0);
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    // Touches are handled as fingers; no mouse events are made up from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SetError(error, std::string("SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // Held for the life of the process: SDL would unload the GL driver with the
    // last window, and drivers do not all take being loaded again.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) {
        SetError(error, std::string("SDL OpenGL: ") + SDL_GetError());
        return nullptr;
    }
    // These attributes shape the next window and context, so they must be set before both are
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* w =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!w) {
        SetError(error, std::string("SDL window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
        // The reason is read before the cleanup calls, which could replace SDL's last error.
        SetError(error, std::string("OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<Window> self(new Window());
    self->window_ = w;
    self->context_ = c;
    // The swap interval applies to the current context, so this has to come before it.
    self->MakeCurrent();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_StopTextInput();  // SDL starts with text input on; only input fields want it
    self->UpdateScreenSize();
    CurrentWindow() = self.get();
    return self;
}

Window::~Window() {
    // A newer window may have taken the place already; then its pointer must stay.
    if (CurrentWindow() == this) CurrentWindow() = nullptr;
    // The context goes first, while the window it was made for still exists.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    // The video subsystem stays up with the GL driver it loaded (see Create).
}

bool Window::MakeCurrent() {
    return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_),
                              static_cast<SDL_GLContext>(context_)) == 0;
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return {w, h};
}

void Window::UpdateScreenSize() {
    const glm::ivec4 box = viewport();
    // In the box, z is the width and w the height. This runs on resize events and again in
    // Present, and Screen is written only when the size really changed.
    if (box.z != Screen::width() || box.w != Screen::height()) Screen::SetSize(box.z, box.w);
}

void Window::DeliverPointer(PointerEvent::Kind kind, glm::vec2 windowPoint) {
    if (!onPointer_) return;
    PointerEvent e;
    e.kind = kind;
    e.position = WindowToScreen(windowPoint, windowSize(), drawableSize());
    Guarded("pointer event", nullptr, [&] { onPointer_(e); });
}

// Goes through SDL's queue so that a made-up event meets the same hook and filters as a real one.
// Nothing reaches the handler until PollEvents runs, and positions are rounded to whole window
// points on the way.
bool Window::PushPointer(const PointerEvent& event) {
    const glm::vec2 w = ScreenToWindow(event.position, windowSize(), drawableSize());
    const Sint32 x = static_cast<Sint32>(std::lround(w.x)), y = static_cast<Sint32>(std::lround(w.y));
    // Zeroing leaves the mouse id at 0, which is not SDL_TOUCH_MOUSEID, so HandleEvent does not
    // drop the event as one made from a touch.
    SDL_Event ev{};
    const Uint32 id = SDL_GetWindowID(static_cast<SDL_Window*>(window_));
    if (event.kind == PointerEvent::Kind::Move) {
        ev.type = SDL_MOUSEMOTION;
        ev.motion.windowID = id;
        ev.motion.state = mouseDown_ ? SDL_BUTTON_LMASK : 0;
        ev.motion.x = x;
        ev.motion.y = y;
    } else {
        const bool down = event.kind == PointerEvent::Kind::Down;
        ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        ev.button.windowID = id;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        ev.button.clicks = 1;
        ev.button.x = x;
        ev.button.y = y;
    }
    return SDL_PushEvent(&ev) == 1;
}

bool Window::PollEvents() {
    const int sleep = Time::NeverSleep() ? 1 : 0;
    // The stored setting starts at -1, which matches neither state, so the first poll applies one;
    // after that SDL is called only when the setting changes.
    if (sleep != sleepSetting_) {
        if (sleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
        sleepSetting_ = sleep;
    }
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) HandleEvent(&ev);
    return !closeRequested_;
}

Window* Window::Current() {
    return CurrentWindow();
}

void Window::HandleEvent(const void* raw) {
    // A hook that answers true ends the handling here for any event, including quit and resize, so
    // it should claim only what it really uses.
    if (onRawEvent_ && onRawEvent_(raw)) return;
    const SDL_Event& ev = *static_cast<const SDL_Event*>(raw);
    switch (ev.type) {
        case SDL_QUIT:
            // Only noted here; the window stays open until its owner destroys it, and each later
            // PollEvents answers false.
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                ev.window.event == SDL_WINDOWEVENT_RESIZED)
                UpdateScreenSize();
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            // Lets through only real changes, so the handler sees presses and releases in turn. A
            // release whose press the hook kept is dropped, as is a second press without a
            // release.
            if (down == mouseDown_) break;
            mouseDown_ = down;
            DeliverPointer(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                           {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
            break;
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            DeliverPointer(PointerEvent::Kind::Move,
                           {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const long long id = static_cast<long long>(ev.tfinger.fingerId);
            if (ev.type == SDL_FINGERDOWN) {
                // A finger becomes the pointer only when no other finger is and the mouse button
                // is up; it then stays the pointer until it lifts. Motion and lifting of other
                // fingers fail the id check below.
                if (finger_ != -1 || mouseDown_) break;
                finger_ = id;
            } else if (id != finger_) {
                break;
            }
            // Finger positions are fractions of the window.
            const glm::ivec2 size = windowSize();
            // A touch at 0.5 across a 450 point wide window lands at 225, the same units as mouse
            // positions, so DeliverPointer can treat both alike.
            const glm::vec2 p{ev.tfinger.x * static_cast<float>(size.x), ev.tfinger.y * static_cast<float>(size.y)};
            const PointerEvent::Kind kind = ev.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                            : ev.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                      : PointerEvent::Kind::Move;
            if (ev.type == SDL_FINGERUP) finger_ = -1;
            DeliverPointer(kind, p);
            break;
        }
        case SDL_TEXTINPUT:
            if (onText_) Guarded("text input", nullptr, [&] { onText_(ev.text.text); });
            break;
        case SDL_KEYDOWN: {
            // Outside text input these keys are not passed on, so they edit only while a field has
            // focus.
            if (!onEditKey_ || !SDL_IsTextInputActive()) break;
            EditKey key;
            switch (ev.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    key = EditKey::Backspace;
                    break;
                case SDLK_DELETE:
                    key = EditKey::Delete;
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    key = EditKey::Enter;
                    break;
                case SDLK_LEFT:
                    key = EditKey::Left;
                    break;
                case SDLK_RIGHT:
                    key = EditKey::Right;
                    break;
                case SDLK_HOME:
                    key = EditKey::Home;
                    break;
                case SDLK_END:
                    key = EditKey::End;
                    break;
                case SDLK_ESCAPE:
                    key = EditKey::Escape;
                    break;
                default:
                    // Returns because no EditKey stands for this key; going on would pass an unset
                    // value to the handler.
                    return;
            }
            Guarded("edit key", nullptr, [&] { onEditKey_(key); });
            break;
        }
        default:
            break;
    }
}

void Window::StartTextInput() {
    SDL_StartTextInput();
}

void Window::StopTextInput() {
    SDL_StopTextInput();
}

bool Window::textInputActive() const {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

std::string Window::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocates the text for the caller, so it is copied and then released with SDL's own
    // function.
    SDL_free(text);
    return out;
}

bool Window::SetClipboardText(std::string_view utf8) {
    // A string_view need not end in a zero byte, which SDL's C interface relies on, hence the
    // copy.
    return SDL_SetClipboardText(std::string(utf8).c_str()) == 0;
}

void Window::Present(const Renderer& renderer) {
    // Another context may have become current since the last frame, and drawing and the overlay
    // both need this window's.
    MakeCurrent();
    UpdateScreenSize();
    const glm::ivec2 d = drawableSize();
    // Gets the whole drawable and not just the letterboxed box, so the renderer can cover the bars
    // as well. The overlay draws afterwards to end up on top, and the swap comes last.
    renderer.PresentToWindow(d.x, d.y);
    if (onOverlay_) onOverlay_();
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

}  // namespace platform
