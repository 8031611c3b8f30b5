#pragma once
// Routes one pointer (the mouse stands in for touch) to UI objects.
//
// Input arrives through PointerDown / PointerMove / PointerUp (the app driver
// feeds real mouse and touch events; tests call them directly). It is queued
// and routed in the frame's Input phase (or at once by ProcessInput):
//   press    the topmost raycast target under the pointer (see Canvas::RaycastTop,
//            top canvas first) is hit; the first object from it up its parents
//            that handles pointer down receives it and becomes the pressed object
//            (without one, the first that handles click).
//   move     while pressed: objects of the hit chain (hit object and ancestors)
//            that the pointer left receive exit; once the pointer is dragThreshold
//            pixels (Euclidean) from the press, the first object from the press hit
//            up that handles any drag kind receives begin-drag and at once a drag,
//            then a drag on every later move.
//   release  the pressed object receives up wherever the pointer is; then click
//            when the release hits the same click handler as the press and no drag
//            went to another object; then end-drag when a drag is under way.
// An object handles a kind when a component on it implements the kind's
// interface or its PointerListener has an entry of that kind; every handler on
// the chosen object receives the event, each under the callback guard.

#include <glm/glm.hpp>

#include "platform/app/App.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class EventSystem {
public:
    static void PointerDown(glm::vec2 screen);
    static void PointerMove(glm::vec2 screen);
    static void PointerUp(glm::vec2 screen);
    // The app driver's pointer events (install with App::SetPointerSink).
    static void Feed(const PointerEvent& e);
    // Routes the queued input now.
    static void ProcessInput();

    // The present pointer position in screen pixels.
    static glm::vec2 pointerPosition();
    static bool pointerPressed();
    // True in a frame in which the pointer went down (routed in this frame's input).
    static bool pointerWentDownThisFrame();
    // True in a frame in which a held pointer was released (routed in this frame's input).
    static bool pointerWentUpThisFrame();
    static float dragThreshold();
    static void SetDragThreshold(float pixels);

    // The object of the topmost raycast target at a screen point, or null.
    static Object* RaycastObject(glm::vec2 screen);
    // True when a component or listener of the object handles the kind.
    static bool Handles(const Object& object, PointerEventKind kind);
    // The first object from start up its parents that handles the kind.
    static Object* GetHandler(Object* start, PointerEventKind kind);
    // Sends the kind to every handler on the object.
    static void Execute(Object* object, PointerEventKind kind, PointerEventData& e);

    static void ResetForTests();
};

}  // namespace platform
