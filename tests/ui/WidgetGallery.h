#pragma once
// The widget gallery: pages of real UI templates and widgets laid out on the root
// canvas at the design resolution, for off-screen pictures with pixel probes
// (tests/ui/WidgetGallery_test.cpp) and for a look in a window (ui_gallery PAGE).
// Later screens add their own pages with AddPage.
//
// A Gallery owns the process-wide state of one run: it resets the scene, points
// the assets at a data folder, loads the whole preload list and binds the root
// canvas; pages are built on layer 0 over a plain background.

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Object.h"
#include "platform/ui/Color.h"

class CResources;
class CScrollViewClicker;
class CScrollViewClickerSupport;
namespace platform {
class ScrollRect;
}

namespace gallery {

// The background every page is drawn on.
inline constexpr platform::Color kBackground{0.125f, 0.188f, 0.251f, 1.0f};  // #203040

// A vertical scroll list of item buttons handled by one list support.
struct ClickerList {
    platform::Object* root = nullptr;
    platform::ScrollRect* scroll = nullptr;
    CScrollViewClickerSupport* support = nullptr;
    std::vector<CScrollViewClicker*> items;
};
// count items of itemSize, 10 apart, in a view of viewSize placed at anchored (from
// the parent's centre); each item is a coloured image with a clicker and a caption.
ClickerList BuildClickerList(platform::Object* parent, int count, glm::vec2 viewSize,
                             glm::vec2 anchored, glm::vec2 itemSize = {300, 60});

// The main camera at (0, 0, -10) clearing to clear, and a red unit cube at world.
platform::Object* MainCameraAndRedCube(glm::vec3 world, platform::Color clear);

class Gallery {
public:
    using PageBuilder = std::function<void(Gallery&)>;

    // Resets the process state and loads everything from dataRoot.
    explicit Gallery(const std::string& dataRoot);
    ~Gallery();
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    bool ready() const { return ready_; }
    // Page names, and building one (false for an unknown name).
    static std::vector<std::string> PageNames();
    static void AddPage(const std::string& name, PageBuilder builder);
    bool Build(const std::string& page);

    // Layer 0 of the root canvas, where pages go.
    platform::Object* layer() const;
    // An object of size at anchored (from the layer's centre).
    platform::Object* Place(const std::string& name, glm::vec2 anchored, glm::vec2 size,
                            platform::Object* parent = nullptr);
    // An instance of a preloaded template at anchored.
    platform::Object* PlaceTemplate(const std::string& templ, glm::vec2 anchored,
                                    platform::Object* parent = nullptr);
    // The named objects a page put down, for probes and taps.
    platform::Object* Find(const std::string& name) const;
    void Remember(const std::string& name, platform::Object* o) { named_[name] = o; }

    // Runs whole frames (starts, tweens, layout).
    static void Frames(int n);
    // The frame as drawn off-screen; null (error set) without a GL context.
    std::unique_ptr<platform::Texture> Render(std::string* error = nullptr);

private:
    bool ready_ = false;
    std::map<std::string, platform::Handle<platform::Object>> named_;
};

// RGBA 0..255 at screen point (x, y), y up from the bottom.
glm::ivec4 PixelAt(const platform::Texture& frame, glm::vec2 screen);

}  // namespace gallery
