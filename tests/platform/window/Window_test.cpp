/*
 * Checks the window layer from pure geometry up to a real SDL window. The geometry tests feed
 * tables of sizes to the functions that fit the design aspect and convert between window points
 * and screen pixels. The window tests push synthetic events into SDL's queue, and nothing reaches
 * the handlers until PollEvents drains it, so each test pushes, polls and then inspects what was
 * recorded. Window coordinates start at the top left and screen coordinates at the bottom left,
 * which is why the expected y values are flipped.
 */
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

// The box is the largest 720:1280 area that fits, centred. For 720 x 1000 the scale is 1000 /
// 1280, so the width is 562.5, rounded to 563, and the left bar is (720 - 563) / 2, cut to 78. An
// empty window still gets a 1 x 1 box, so its size is never zero.
TEST(Letterbox, KeepsTheDesignAspectCentred) {
    const struct {
        int w, h;
        glm::ivec4 box;
    } cases[] = {
        {720, 1280, {0, 0, 720, 1280}},     // the design size
        {360, 640, {0, 0, 360, 640}},       // half
        {1000, 1280, {140, 0, 720, 1280}},  // too wide: bars left and right
        {720, 1000, {78, 0, 563, 1000}},    // too narrow in height: scaled down
        {720, 1600, {0, 160, 720, 1280}},   // too tall: bars above and below
        {0, 0, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(Letterbox(c.w, c.h), c.box) << c.w << "x" << c.h;
}

// A point is scaled from window units to drawable pixels, moved by the letterbox corner and
// flipped in y. In the last row (180, 320) doubles to (360, 640), and 1280 - 640 leaves y at 640.
// Points on a bar are not clamped: x 100 with a bar of 140 gives -40, which is what lets the
// reverse conversion return the same point.
TEST(Letterbox, WindowPointsBecomeScreenPixelsFromTheBottom) {
    const struct {
        glm::vec2 point;
        glm::ivec2 window, drawable;
        glm::vec2 screen;
    } cases[] = {
        {{0, 0}, {720, 1280}, {720, 1280}, {0, 1280}},
        {{720, 1280}, {720, 1280}, {720, 1280}, {720, 0}},
        {{140, 0}, {1000, 1280}, {1000, 1280}, {0, 1280}},     // the bar's edge
        {{100, 640}, {1000, 1280}, {1000, 1280}, {-40, 640}},  // on the left bar
        {{360, 160}, {720, 1600}, {720, 1600}, {360, 1280}},
        {{180, 320}, {360, 640}, {720, 1280}, {360, 640}},  // high-density display
    };
    for (const auto& c : cases) {
        const glm::vec2 s = WindowToScreen(c.point, c.window, c.drawable);
        EXPECT_FLOAT_EQ(s.x, c.screen.x);
        EXPECT_FLOAT_EQ(s.y, c.screen.y);
        // And back: the window point of that screen position.
        const glm::vec2 w = ScreenToWindow(c.screen, c.window, c.drawable);
        EXPECT_FLOAT_EQ(w.x, c.point.x);
        EXPECT_FLOAT_EQ(w.y, c.point.y);
    }
}

// A window on SDL's off-screen video driver: real events, no display needed.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver has to be chosen before the window is created, since SDL reads this variable
        // when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Screen::ResetForTests();
        WindowOptions options;
        options.width = 360;
        options.height = 640;
        std::string error;
        window_ = Window::Create(options, &error);
        // Where no off-screen window can be made, the test is skipped instead of failed. The body
        // then does not run but TearDown does, and resetting the empty pointer there does nothing.
        if (!window_) GTEST_SKIP() << "no window: " << error;
        window_->SetPointerHandler([this](const PointerEvent& e) { pointer_.push_back(e); });
    }
    void TearDown() override {
        // The window goes first, while the recording list its handler writes to is still alive; as
        // a member, pointer_ would be destroyed before window_.
        window_.reset();
        Screen::ResetForTests();
    }
    // Motion and button events keep their coordinates in different members of the SDL_Event union,
    // so the type decides which one is filled. Coordinates are window points from the top left.
    // SDL copies the event into its queue, so the local may go out of scope.
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as
    // points.
    static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    std::unique_ptr<Window> window_;
    std::vector<PointerEvent> pointer_;
};

// 360 x 640 has the design aspect, so there are no bars and the tests below can convert positions
// using the height of 640 alone.
TEST_F(WindowTest, SetsTheScreenToItsLetterbox) {
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_EQ(window_->viewport(), glm::ivec4(0, 0, 360, 640));
}

TEST_F(WindowTest, MouseBecomesThePointerWithItsOriginBottomLeft) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    PushMouse(SDL_MOUSEMOTION, 110, 50);
    // Four events go in but three come out: a press while the pointer is already down is
    // swallowed, so the receiver sees one Down for each Up.
    PushMouse(SDL_MOUSEBUTTONDOWN, 110, 50);  // already down: no second press
    PushMouse(SDL_MOUSEBUTTONUP, 120, 60);
    EXPECT_TRUE(window_->PollEvents());
    ASSERT_EQ(pointer_.size(), 3u);
    EXPECT_EQ(pointer_[0].kind, PointerEvent::Kind::Down);
    // The y axis is flipped within the 640 high window: 640 - 40 = 600.
    EXPECT_EQ(pointer_[0].position, glm::vec2(100, 600));
    EXPECT_EQ(pointer_[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(pointer_[1].position, glm::vec2(110, 590));
    EXPECT_EQ(pointer_[2].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(pointer_[2].position, glm::vec2(120, 580));
}

// PushPointer undoes the conversion that polling applies: a Down at (100, 600) is queued as a
// mouse press at window point (100, 40) and comes back at (100, 600). Positions must survive both
// ways exactly, as they are compared without a tolerance.
TEST_F(WindowTest, PushedPointerEventsComeBackThroughTheMousePath) {
    const PointerEvent sent[] = {
        {PointerEvent::Kind::Down, {100, 600}, 0},
        {PointerEvent::Kind::Move, {110, 590}, 0},
        {PointerEvent::Kind::Up, {120, 580}, 0},
    };
    for (const PointerEvent& e : sent) EXPECT_TRUE(window_->PushPointer(e));
    window_->PollEvents();
    ASSERT_EQ(pointer_.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pointer_[i].kind, sent[i].kind) << i;
        EXPECT_EQ(pointer_[i].position, sent[i].position) << i;
    }
}

// The finger that goes down first owns the pointer until it lifts. Events of finger 8 are dropped
// by their id, even its release, which must not end the press of finger 7.
TEST_F(WindowTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger
    PushFinger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    PushFinger(SDL_FINGERUP, 7, 0.75f, 0.5f);
    window_->PollEvents();
    ASSERT_EQ(pointer_.size(), 3u);
    EXPECT_EQ(pointer_[0].kind, PointerEvent::Kind::Down);
    // 0.5 of 360 is 180, and 0.25 from the top is (1 - 0.25) * 640 = 480 from the bottom.
    EXPECT_EQ(pointer_[0].position, glm::vec2(180, 480));
    EXPECT_EQ(pointer_[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(pointer_[1].position, glm::vec2(180, 320));
    EXPECT_EQ(pointer_[2].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(pointer_[2].position, glm::vec2(270, 320));
}

TEST_F(WindowTest, TextAndEditKeysArriveWhileTextInputIsOn) {
    std::string typed;
    std::vector<EditKey> keys;
    window_->SetTextHandler([&](std::string_view t) { typed += t; });
    window_->SetEditKeyHandler([&](EditKey k) { keys.push_back(k); });
    auto pushKey = [](SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    };
    auto pushText = [](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copying at most one byte less than the buffer leaves the last byte at the zero set by
        // the initialiser, so the text is always terminated.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    };
    EXPECT_FALSE(window_->textInputActive());
    pushKey(SDLK_BACKSPACE);  // no input field: not an edit
    // Polling here also empties the queue, so this backspace cannot turn up among the keys checked
    // after text input starts.
    window_->PollEvents();
    EXPECT_TRUE(keys.empty());

    window_->StartTextInput();
    EXPECT_TRUE(window_->textInputActive());
    pushText("卡牌");
    pushText("42");
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_RETURN);
    pushKey(SDLK_a);  // a plain key: its text comes as text input
    window_->PollEvents();
    EXPECT_EQ(typed, "卡牌42");
    EXPECT_EQ(keys, (std::vector<EditKey>{EditKey::Backspace, EditKey::Enter}));
    window_->StopTextInput();
    EXPECT_FALSE(window_->textInputActive());
}

TEST_F(WindowTest, ClipboardRoundTripsUtf8) {
    ASSERT_TRUE(Window::SetClipboardText("复制 copy"));
    EXPECT_EQ(Window::ClipboardText(), "复制 copy");
}

TEST_F(WindowTest, AQuitRequestEndsPolling) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // PollEvents returns false to tell the main loop to stop, and closeRequested keeps the request
    // readable afterwards.
    EXPECT_FALSE(window_->PollEvents());
    EXPECT_TRUE(window_->closeRequested());
}

// The renderer draws through the context the window made, so the window must exist first. The
// frame is read back after Present, so presenting must leave the rendered pixels readable.
// Clearing to red makes the first byte 255 and the second 0.
TEST_F(WindowTest, RendersAndPresentsThroughItsOwnContext) {
    auto renderer = Renderer::Create();
    ASSERT_NE(renderer, nullptr);
    renderer->BeginFrame(Screen::width(), Screen::height());
    renderer->Clear({1, 0, 0, 1});
    renderer->EndFrame();
    window_->Present(*renderer);
    const Texture frame = renderer->ReadPixels();
    EXPECT_EQ(frame.width, 360);
    EXPECT_EQ(frame.pixels[0], 255);
    EXPECT_EQ(frame.pixels[1], 0);
}

// The first window fits the display's usable area at 9:16, title bar included, and is
// never larger than the design size.
TEST(FitPortraitWindow, FitsTheUsableAreaAtNineBySixteen) {
    // 48 pixels of height are kept for the title bar before fitting: 1053 - 48 = 1005, and 1005 *
    // 9 / 16 is 565 after rounding down. When the width is the limit, 500 * 16 / 9 gives 888. A
    // display that reports no size gets the design size.
    const struct {
        glm::ivec2 usable;
        glm::ivec2 window;
    } cases[] = {
        {{1920, 1053}, {565, 1005}},  // a 1080-high screen below a panel
        {{1280, 1024}, {549, 976}},   // a 1024-high screen
        {{2560, 1400}, {720, 1280}},  // room for the design size
        {{3840, 2112}, {720, 1280}},  // never larger than the design size
        {{500, 2000}, {500, 888}},    // narrow: the width decides
        {{0, 0}, {720, 1280}},        // unknown display
    };
    for (const auto& c : cases) {
        const glm::ivec2 got = FitPortraitWindow(c.usable);
        EXPECT_EQ(got, c.window) << c.usable.x << "x" << c.usable.y;
        // Cross-multiplying tests the 9:16 ratio in whole numbers. The slack of 16 is one pixel of
        // width, enough for rounding: 565 * 16 = 9040 against 1005 * 9 = 9045.
        EXPECT_LE(got.x * 16, got.y * 9 + 16) << c.usable.x << "x" << c.usable.y;
        EXPECT_GE(got.x * 16, got.y * 9 - 16) << c.usable.x << "x" << c.usable.y;
        // The unknown display has no area to fit into, so the bounds hold only for real sizes.
        if (c.usable.x > 0) {
            EXPECT_LE(got.y, c.usable.y - 48);
            EXPECT_LE(got.x, c.usable.x);
        }
    }
}

}  // namespace
}  // namespace platform
