#pragma once
// Pointer event data and the handler interfaces a component implements to
// receive pointer events from the EventSystem (see EventSystem.h for routing).

#include <glm/glm.hpp>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {

enum class PointerEventKind { Down, Up, Click, Exit, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    glm::vec2 position{0.0f};            // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};               // since the previous event
    glm::vec2 pressPosition{0.0f};       // where the press began
    ObjectHandle pointerPress;           // the object that took the press
    ObjectHandle pointerDrag;            // the object that takes the drag
    ObjectHandle pointerCurrentRaycast;  // the object hit now (may be none)
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Told at the press that a drag may follow (scroll rectangles stop coasting).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace platform
