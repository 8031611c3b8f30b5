/*
 * Runs registered draw callbacks as one Dear ImGui frame on top of a window's picture, and lets
 * the GUI claim input events first. Attach creates the ImGui context and both backends, then
 * installs OnEvent and OnOverlay as the window's hooks; Detach takes all that down again.
 * Callbacks live apart from the attachment in one static state, so they can be added before Attach
 * and survive Detach. While none is registered, both hooks return at once and the GUI costs
 * nothing.
 */
#include "platform/gui/ImGuiOverlay.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <map>
#include <vector>

#include "backends/imgui_impl_opengl3.h"
#include "backends/imgui_impl_sdl.h"
#include "platform/log/Log.h"
#include "platform/ui/Font.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

// Keys count up from 1 and are not reused after removal, so a stale key cannot remove a newer
// callback. The map's key order makes callbacks run in the order they were added.
struct OverlayState {
    std::map<int, ImGuiOverlay::Draw> draws;
    int nextKey = 1;
    // Not owned; non-null exactly while attached. Detach calls through it, so the window must
    // still exist then.
    Window* window = nullptr;
    int framesDrawn = 0;
};

OverlayState& State() {
    static OverlayState s;
    return s;
}

bool IsMouseEvent(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL;
}

bool IsKeyEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT ||
           type == SDL_TEXTEDITING;
}

// True keeps the event from the game. ImGui is given the event either way, so its view of the
// mouse and keys stays current even when the game gets it too.
bool OnEvent(const void* raw) {
    OverlayState& s = State();
    if (s.draws.empty()) return false;
    const SDL_Event* ev = static_cast<const SDL_Event*>(raw);
    ImGui_ImplSDL2_ProcessEvent(ev);
    const ImGuiIO& io = ImGui::GetIO();
    if (IsMouseEvent(ev->type)) return io.WantCaptureMouse;
    if (IsKeyEvent(ev->type)) return io.WantCaptureKeyboard || io.WantTextInput;
    return false;
}

void OnOverlay() {
    OverlayState& s = State();
    if (s.draws.empty()) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // A callback may remove itself (its tool closed): run over a copy.
    std::vector<ImGuiOverlay::Draw> draws;
    // A callback added during the frame first runs in the next one; one removed by an earlier
    // callback still runs this time.
    for (const auto& [key, draw] : s.draws) draws.push_back(draw);
    for (const auto& draw : draws) draw();
    ImGui::Render();
    // ImGui draws into whatever framebuffer is bound, so bind the window's own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ++s.framesDrawn;
}

// ASCII and the common simplified Chinese characters of the system's CJK face.
void LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    auto face = Font::Default();
    // Without a face file the atlas stays empty and ImGui falls back on its built-in font.
    if (!face || face->path().empty()) return;
    if (!io.Fonts->AddFontFromFileTTF(face->path().c_str(), 18.0f, nullptr,
                                      io.Fonts->GetGlyphRangesChineseSimplifiedCommon()))
        LogWarning("the GUI font '{}' could not be read", face->path());
}

}  // namespace

int ImGuiOverlay::Add(Draw draw) {
    OverlayState& s = State();
    const int key = s.nextKey++;
    s.draws.emplace(key, std::move(draw));
    return key;
}

void ImGuiOverlay::Remove(int key) {
    State().draws.erase(key);
}

std::size_t ImGuiOverlay::Count() {
    return State().draws.size();
}

bool ImGuiOverlay::Attach(Window& window) {
    // Must come first: it needs the old context and backends still in place to shut them down.
    Detach();
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Stops ImGui from keeping window positions in an ini file on disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    LoadFont();
    if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.sdlWindow()),
                                      window.glContext())) {
        ImGui::DestroyContext();
        LogError("the GUI cannot use the window");
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        LogError("the GUI renderer cannot start");
        return false;
    }
    // Reached only once both backends run. The failure paths above undo their own steps and leave
    // window null, so a later Detach does nothing.
    OverlayState& s = State();
    s.window = &window;
    s.framesDrawn = 0;
    window.SetRawEventHook(OnEvent);
    window.SetOverlayHook(OnOverlay);
    return true;
}

void ImGuiOverlay::Detach() {
    OverlayState& s = State();
    if (!s.window) return;
    // Unhook before the shutdown, so that no event or frame reaches a destroyed context.
    s.window->SetRawEventHook(nullptr);
    s.window->SetOverlayHook(nullptr);
    s.window = nullptr;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiOverlay::Attached() {
    return State().window != nullptr;
}

int ImGuiOverlay::FramesDrawn() {
    return State().framesDrawn;
}

}  // namespace platform
