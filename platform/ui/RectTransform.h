#pragma once
// The rectangle of a UI object, placed relative to its parent's rectangle.
//
// Stored: anchorMin/anchorMax (fractions of the parent's rectangle), pivot
// (fraction of the own rectangle) and sizeDelta. The position lives in the
// object's Transform (local position = anchor reference point + anchoredPosition),
// so tweens and code that move the Transform move the rectangle too.
//
//   size             = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect             = local, relative to the pivot: xMin = -pivot.x * width
//   anchoredPosition = pivot's offset from the anchor reference point, the point
//                      of the anchors' box at the pivot's fractions
//   offsetMin/Max    = the rectangle's corners' offsets from the anchor corners
//
// Setters keep the other stored values (anchors and pivot keep anchoredPosition);
// when a rectangle's size changes, children keep their anchoredPosition.
// Objects under a canvas need one; graphics and layouts add one when missing.
// When attached, the object's local x and y are taken as its anchored position
// (so a new or templated UI object without a position sits at its anchor point).

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class Mask;

// The UI components of one object, sorted by role (enabled or not).
struct UIParts {
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    Mask* mask = nullptr;
    Canvas* canvas = nullptr;
    struct Element {
        Component* component;
        ILayoutElement* element;
    };
    struct Controller {
        Component* component;
        ILayoutController* controller;
        bool self;
    };
    std::vector<Element> elements;
    std::vector<Controller> controllers;  // self controllers first
    std::vector<std::pair<Component*, ILayoutIgnorer*>> ignorers;
};

class RectTransform : public Component {
public:
    ~RectTransform() override;
    // The rect transform of an object, or null; fast (the canvas asks often).
    static RectTransform* Find(const Object& object);
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The rect transform of an object, added when missing.
    static RectTransform& Of(Object& object);
    // A new object with a rect transform under parent.
    static RectTransform& Create(std::string name, Object* parent);

    // ---- stored values ----
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);

    // ---- derived values ----
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 v);
    glm::vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (1.0f - pivot_); }
    // Moves the lower-left corner; the upper-right one stays.
    void SetOffsetMin(glm::vec2 v);
    // Moves the upper-right corner; the lower-left one stays.
    void SetOffsetMax(glm::vec2 v);

    // Local rectangle, relative to the pivot.
    Rect rect() const;
    // The local rectangle for a given parent size.
    Rect RectForParentSize(glm::vec2 parentSize) const;
    glm::vec2 size() const;
    // Sets the size on one axis keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // "Set rectangle size (w, h)": both axes, anchors kept.
    void SetSize(glm::vec2 size);
    // Anchors this rectangle to one parent edge, inset from it, with a size on that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // ---- hierarchy and space ----
    // The parent's rect transform, or null.
    RectTransform* parentRect() const;
    // The parent's rectangle size, or zero without a parent rect transform.
    glm::vec2 parentSize() const;
    // World corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(glm::vec3 corners[4]) const;
    // Screen-space bounding rectangle (UI world positions are screen pixels).
    Rect WorldRect() const;
    // The screen point in this rectangle's local space (pivot origin); false when the
    // rectangle is seen edge-on.
    bool ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const;
    // True when the screen point falls inside the rectangle through all transforms.
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // The object's UI components, found again when its component list changed.
    const UIParts& parts() const;

    // Bumped whenever the rectangle's size or placement values change here
    // (not when an ancestor changes).
    unsigned rectVersion() const { return rectVersion_; }

protected:
    // The object's local x and y become the anchored position, and children that
    // were placed before this rectangle existed keep theirs.
    void OnAttached() override;

private:
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRect() const;
    // Runs change() keeping anchoredPosition, then lets children follow a new size.
    template <typename F>
    void ChangeKeepingPosition(F&& change);
    void ParentRectChanged(const Rect& oldParent, const Rect& newParent);
    void ChildrenFollow(const Rect& oldRect, const Rect& newRect);
    void SetLocalXY(glm::vec2 p);

    mutable UIParts parts_;
    mutable uint64_t partsKey_ = 0;
    mutable const Object* registeredAs_ = nullptr;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    unsigned rectVersion_ = 0;
};

}  // namespace platform
