#pragma once
// The layout interfaces and how sizes are read from them.
//
// The layout pass (LayoutRebuilder) runs over a tree in four steps:
//   1. CalculateLayoutInputHorizontal of every layout element, children first;
//   2. SetLayoutHorizontal of every controller, parents first (on one object,
//      self controllers such as ContentSizeFitter before the others);
//   3. and 4. the same for the vertical axis.
// Elements answer min, preferred and flexible sizes; a negative value means
// "no opinion". Where several elements of one object answer, the highest
// layoutPriority wins, and among equals the largest value.

#include <cstdint>
#include <cstring>

namespace platform {

class RectTransform;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// FNV-1a over the values a controller's result depends on.
struct LayoutHash {
    uint64_t value = 1469598103934665603ull;
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value ^= (v >> (i * 8)) & 0xff;
            value *= 1099511628211ull;
        }
    }
    void Add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    void Add(int i) { Add(static_cast<uint64_t>(static_cast<uint32_t>(i))); }
    void Add(bool b) { Add(static_cast<uint64_t>(b ? 1 : 2)); }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Everything the controller's result depends on, read now; the pass lays out
    // a controller again only when this changed since its last layout.
    virtual uint64_t LayoutSignature() const = 0;
    // Forces a new layout in the next pass.
    void SetLayoutDirty() { laidOut_ = false; }

private:
    friend class LayoutRebuilder;
    uint64_t lastSignature_ = 0;
    bool laidOut_ = false;
};

// A controller of its own object's size (laid out before the object's groups).
class ILayoutSelfController : public ILayoutController {};

// An element that can ask its parent group to leave it out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rt, int axis);
    // max(min, preferred).
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    // True when some enabled ignorer on the object asks to be left out.
    static bool IgnoresLayout(const RectTransform& rt);
};

}  // namespace platform
