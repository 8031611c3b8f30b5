#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, portrait, resizable.
// The picture keeps the design aspect (720 x 1280) and is scaled to fit the
// window with black bars; the screen (ui/Screen.h) is that letterboxed area,
// so pointer positions and frames are in its pixels, origin bottom-left.
//
// Each frame, on the main thread:
//   window->PollEvents();            // pointer, text and edit-key callbacks run here
//   ... run the scene; render with a Renderer at Screen::width() x height() ...
//   window->Present(renderer);       // letterboxes the frame and swaps buffers
//
// The mouse (left button) and the first finger on a touch screen are the one
// pointer; other fingers are ignored.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/app/App.h"

namespace platform {

class Renderer;

struct WindowOptions {
    std::string title = "cardgame";
    int width = 450;  // window size in screen points
    int height = 800;
    bool resizable = true;
    bool vsync = false;  // the frame pacer holds the rate
};

// Keys that edit the text of an input field.
enum class EditKey { Backspace, Delete, Enter, Left, Right, Home, End, Escape };

// x, y, width, height of the design-aspect area centred in a drawable of that size.
glm::ivec4 Letterbox(int drawableWidth, int drawableHeight);
// The first window's size for a display whose usable area (without panels) is that
// large: the largest 9:16 size that fits it with room for the window's title bar, and
// no larger than the 720 x 1280 design size.
glm::ivec2 FitPortraitWindow(glm::ivec2 usableArea);
// A window position (points, origin top-left) as a screen position (pixels of
// the letterboxed area, origin bottom-left). windowSize and drawableSize differ
// on high-density displays.
glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);
// The reverse: a screen position as a window position.
glm::vec2 ScreenToWindow(glm::vec2 screenPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);

class Window {
public:
    using PointerHandler = std::function<void(const PointerEvent&)>;
    using TextHandler = std::function<void(std::string_view utf8)>;
    using EditKeyHandler = std::function<void(EditKey)>;

    // Whether SDL found a display to open windows on. Its off-screen and dummy video
    // drivers show nothing, so they count only when SDL_VIDEODRIVER asks for them.
    static bool DisplayFound();
    // The usable area of the first display (points); zero when unknown.
    static glm::ivec2 UsableDisplayArea();
    // Opens the window and makes its GL context current; null (reason in *error)
    // when there is no display or no 3.3 core context. Sets the screen size.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {},
                                          std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event: pointer, text, edit keys, resizes (which
    // update the screen size) and the close request. Also applies the
    // screen-sleep setting of Time. Answers false once closing was asked for.
    bool PollEvents();
    bool closeRequested() const { return closeRequested_; }

    void SetPointerHandler(PointerHandler h) { onPointer_ = std::move(h); }
    void SetTextHandler(TextHandler h) { onText_ = std::move(h); }
    void SetEditKeyHandler(EditKeyHandler h) { onEditKey_ = std::move(h); }

    // Text input (an input field has focus): typed and composed text arrives
    // through the text handler, editing keys through the edit-key handler.
    void StartTextInput();
    void StopTextInput();
    bool textInputActive() const;

    static std::string ClipboardText();
    static bool SetClipboardText(std::string_view utf8);

    // The open window, or null (headless, or before the first window).
    static Window* Current();
    // Sees every SDL event first (an immediate-mode GUI); true keeps it from the game.
    using RawEventHook = std::function<bool(const void* sdlEvent)>;
    void SetRawEventHook(RawEventHook h) { onRawEvent_ = std::move(h); }
    // Draws over the presented frame, before the buffers swap.
    using OverlayHook = std::function<void()>;
    void SetOverlayHook(OverlayHook h) { onOverlay_ = std::move(h); }
    void* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

    // Window size in points and the GL drawable in pixels.
    glm::ivec2 windowSize() const;
    glm::ivec2 drawableSize() const;
    // The letterboxed screen inside the drawable.
    glm::ivec4 viewport() const { return Letterbox(drawableSize().x, drawableSize().y); }

    // Queues the mouse events of a pointer event (screen position) on the window, so the
    // next PollEvents handles them as the mouse's own; false when SDL refused them.
    bool PushPointer(const PointerEvent& event);

    bool MakeCurrent();
    // Shows the renderer's frame letterboxed and swaps buffers.
    void Present(const Renderer& renderer);

private:
    Window() = default;
    void UpdateScreenSize();
    void HandleEvent(const void* sdlEvent);
    void DeliverPointer(PointerEvent::Kind kind, glm::vec2 windowPoint);

    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    bool closeRequested_ = false;
    bool mouseDown_ = false;
    long long finger_ = -1;  // the finger that is the pointer, or -1
    int sleepSetting_ = -1;  // last applied screen-sleep state
    PointerHandler onPointer_;
    TextHandler onText_;
    RawEventHook onRawEvent_;
    OverlayHook onOverlay_;
    EditKeyHandler onEditKey_;
};

}  // namespace platform
