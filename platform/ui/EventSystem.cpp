/*
 * Queues pointer input and turns it into press, drag, click and exit callbacks on UI objects.
 * ProcessInput drains the queue in arrival order into Down, Move and Up, which share one static
 * State holding the current press. Down picks the press, click and drag targets once; Move and Up
 * then work from those stored targets, using fresh raycasts for exits and for the click test.
 * Delivery goes through Execute, which looks up the handlers on the chosen object at that moment.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Guard.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerListener.h"

namespace platform {

namespace {

struct Queued {
    enum class Kind { Down, Move, Up } kind;
    glm::vec2 position;
};

// Everything remembered between events. Targets are kept as handles and resolved again at each
// use, because a callback may destroy an object in the middle of a press.
struct State {
    std::vector<Queued> queue;
    glm::vec2 position{0.0f};
    float threshold = 10.0f;
    bool pressed = false;
    int downFrame = -1;  // the frame whose input routed the last press
    int upFrame = -1;    // the frame whose input routed the last release
    PointerEventData data;
    ObjectHandle clickTarget;
    std::vector<ObjectHandle> hovered;
};
State& S() {
    static State s;
    return s;
}

const char* KindName(PointerEventKind k) {
    switch (k) {
        case PointerEventKind::Down:
            return "pointer down";
        case PointerEventKind::Up:
            return "pointer up";
        case PointerEventKind::Click:
            return "pointer click";
        case PointerEventKind::Exit:
            return "pointer exit";
        case PointerEventKind::BeginDrag:
            return "begin drag";
        case PointerEventKind::Drag:
            return "drag";
        case PointerEventKind::EndDrag:
            return "end drag";
    }
    return "pointer event";
}

// Whether a component takes the kind through its interface, and the call.
bool Takes(Component* c, PointerEventKind k) {
    switch (k) {
        case PointerEventKind::Down:
            return dynamic_cast<IPointerDownHandler*>(c);
        case PointerEventKind::Up:
            return dynamic_cast<IPointerUpHandler*>(c);
        case PointerEventKind::Click:
            return dynamic_cast<IPointerClickHandler*>(c);
        case PointerEventKind::Exit:
            return dynamic_cast<IPointerExitHandler*>(c);
        case PointerEventKind::BeginDrag:
            return dynamic_cast<IBeginDragHandler*>(c);
        case PointerEventKind::Drag:
            return dynamic_cast<IDragHandler*>(c);
        case PointerEventKind::EndDrag:
            return dynamic_cast<IEndDragHandler*>(c);
    }
    return false;
}
// The cast results are used unchecked, so Takes must have returned true for the same component and
// kind before this is called.
void Call(Component* c, PointerEventKind k, PointerEventData& e) {
    switch (k) {
        case PointerEventKind::Down:
            dynamic_cast<IPointerDownHandler*>(c)->OnPointerDown(e);
            break;
        case PointerEventKind::Up:
            dynamic_cast<IPointerUpHandler*>(c)->OnPointerUp(e);
            break;
        case PointerEventKind::Click:
            dynamic_cast<IPointerClickHandler*>(c)->OnPointerClick(e);
            break;
        case PointerEventKind::Exit:
            dynamic_cast<IPointerExitHandler*>(c)->OnPointerExit(e);
            break;
        case PointerEventKind::BeginDrag:
            dynamic_cast<IBeginDragHandler*>(c)->OnBeginDrag(e);
            break;
        case PointerEventKind::Drag:
            dynamic_cast<IDragHandler*>(c)->OnDrag(e);
            break;
        case PointerEventKind::EndDrag:
            dynamic_cast<IEndDragHandler*>(c)->OnEndDrag(e);
            break;
    }
}

// Any one of the three kinds is enough to claim the drag, so an object that handles only end-drag
// still keeps its ancestors from getting it.
bool HandlesAnyDrag(const Object& o) {
    return EventSystem::Handles(o, PointerEventKind::BeginDrag) ||
           EventSystem::Handles(o, PointerEventKind::Drag) ||
           EventSystem::Handles(o, PointerEventKind::EndDrag);
}

// Lists the hit object first, then its ancestors up to the root. A null hit gives an empty list,
// which makes Move send exits to everything that was hovered.
std::vector<ObjectHandle> Chain(Object* hit) {
    std::vector<ObjectHandle> out;
    for (Object* o = hit; o; o = o->parent()) out.emplace_back(o);
    return out;
}

void InitializePotentialDrag(Object* target, PointerEventData& e) {
    if (!target) return;
    // Handles are collected before any callback runs, since a handler may add or remove components
    // and upset a loop over the live list.
    std::vector<Handle<Component>> comps;
    for (const auto& c : target->components()) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* p = dynamic_cast<IInitializePotentialDragHandler*>(c))
            Guarded("initialize drag", target, [&] { p->OnInitializePotentialDrag(e); });
    }
}

void Move(glm::vec2 pos) {
    State& s = S();
    s.data.delta = pos - s.position;
    s.position = pos;
    s.data.position = pos;
    // Without a press only the position and delta are tracked: no raycast is done and no events
    // are sent.
    if (!s.pressed) return;
    Object* hit = EventSystem::RaycastObject(pos);
    s.data.pointerCurrentRaycast = hit;
    // Exits for the objects the pointer left.
    std::vector<ObjectHandle> now = Chain(hit);
    for (ObjectHandle& h : s.hovered) {
        // Skips objects that are gone and those still in the new chain. Moving from a button's
        // label to its bare background therefore exits the label but not the button.
        if (!h || std::find(now.begin(), now.end(), h) != now.end()) continue;
        EventSystem::Execute(h.Get(), PointerEventKind::Exit, s.data);
    }
    s.hovered = std::move(now);
    Object* drag = s.data.pointerDrag.Get();
    if (!drag) return;
    if (!s.data.dragging) {
        const glm::vec2 d = pos - s.data.pressPosition;
        // Compares squared lengths to avoid a root. With a threshold of 10, a move of (6, 8) gives
        // 100, which is not below 100, so the drag begins.
        if (d.x * d.x + d.y * d.y < s.threshold * s.threshold) return;
        // Set before the callback so that begin-drag handlers already see the drag as under way.
        s.data.dragging = true;
        EventSystem::Execute(drag, PointerEventKind::BeginDrag, s.data);
    }
    // Resolved again because the begin-drag handler may have destroyed the object.
    if (Object* d = s.data.pointerDrag.Get())
        EventSystem::Execute(d, PointerEventKind::Drag, s.data);
}

void Down(glm::vec2 pos) {
    State& s = S();
    if (s.pressed) return;  // one pointer
    s.position = pos;
    // Starts from fresh data, dropping the targets of the previous press, which Up leaves in
    // place.
    s.data = PointerEventData{};
    s.data.position = s.data.pressPosition = pos;
    Object* hit = EventSystem::RaycastObject(pos);
    s.data.pointerCurrentRaycast = hit;
    s.pressed = true;
    s.downFrame = Time::FrameCount();
    s.hovered = Chain(hit);
    Object* press = EventSystem::GetHandler(hit, PointerEventKind::Down);
    Object* click = EventSystem::GetHandler(hit, PointerEventKind::Click);
    Object* drag = nullptr;
    for (Object* o = hit; o && !drag; o = o->parent())
        if (HandlesAnyDrag(*o)) drag = o;
    // A click-only object still becomes the pressed object, which matters for the comparison with
    // the drag target in Up. It gets no down event, as only press is sent one below.
    s.data.pointerPress = press ? press : click;
    s.clickTarget = click;
    s.data.pointerDrag = drag;
    // Runs for each accepted press, even one that hits nothing and passes null, and before any
    // down handler.
    InputField::OnPress(s.data.pointerPress.Get());
    InitializePotentialDrag(drag, s.data);
    if (press) EventSystem::Execute(press, PointerEventKind::Down, s.data);
}

void Up(glm::vec2 pos) {
    State& s = S();
    if (!s.pressed) {
        s.position = pos;
        return;
    }
    // A release at a new position is first routed as a move, so exits are sent and a drag can
    // still begin. A press at (0, 0) released at (50, 0) with no move between gets begin-drag and
    // drag before the up.
    if (pos != s.position) Move(pos);
    s.data.position = pos;
    Object* hit = EventSystem::RaycastObject(pos);
    s.data.pointerCurrentRaycast = hit;
    if (Object* press = s.data.pointerPress.Get())
        EventSystem::Execute(press, PointerEventKind::Up, s.data);
    // True when the drag belongs to a different object than the press, as when a button inside a
    // scrolling list is dragged: the list scrolls and the button gets no click. An object that
    // handles both can still be clicked after a drag.
    const bool dragAway = s.data.dragging && !(s.data.pointerDrag == s.data.pointerPress);
    Object* click = s.clickTarget.Get();
    // The handler is looked up again from the release point, so letting go over another child of
    // the same click handler still counts.
    if (click && !dragAway && EventSystem::GetHandler(hit, PointerEventKind::Click) == click)
        EventSystem::Execute(click, PointerEventKind::Click, s.data);
    if (s.data.dragging) {
        if (Object* d = s.data.pointerDrag.Get())
            EventSystem::Execute(d, PointerEventKind::EndDrag, s.data);
    }
    // Cleared only after the callbacks, so up, click and end-drag handlers still see the pointer
    // as pressed.
    s.pressed = false;
    s.upFrame = Time::FrameCount();
    s.data.dragging = false;
    s.hovered.clear();
    s.clickTarget.Reset();
}

}  // namespace

void EventSystem::PointerDown(glm::vec2 p) {
    S().queue.push_back({Queued::Kind::Down, p});
}
void EventSystem::PointerMove(glm::vec2 p) {
    S().queue.push_back({Queued::Kind::Move, p});
}
void EventSystem::PointerUp(glm::vec2 p) {
    S().queue.push_back({Queued::Kind::Up, p});
}

void EventSystem::Feed(const PointerEvent& e) {
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            PointerDown(e.position);
            break;
        case PointerEvent::Kind::Move:
            PointerMove(e.position);
            break;
        case PointerEvent::Kind::Up:
            PointerUp(e.position);
            break;
    }
}

void EventSystem::ProcessInput() {
    std::vector<Queued> q;
    // The queue is swapped out first, so input queued by a handler waits for the next call instead
    // of growing the list being walked.
    q.swap(S().queue);
    for (const Queued& e : q) {
        switch (e.kind) {
            case Queued::Kind::Down:
                Down(e.position);
                break;
            case Queued::Kind::Move:
                Move(e.position);
                break;
            case Queued::Kind::Up:
                Up(e.position);
                break;
        }
    }
}

glm::vec2 EventSystem::pointerPosition() {
    return S().position;
}
bool EventSystem::pointerPressed() {
    return S().pressed;
}
bool EventSystem::pointerWentDownThisFrame() {
    // The first test keeps the initial -1 from ever matching a frame number. A press and release
    // routed in one frame make both this and the release query true.
    return S().downFrame >= 0 && S().downFrame == Time::FrameCount();
}
bool EventSystem::pointerWentUpThisFrame() {
    return S().upFrame >= 0 && S().upFrame == Time::FrameCount();
}
float EventSystem::dragThreshold() {
    return S().threshold;
}
void EventSystem::SetDragThreshold(float px) {
    // Negative values become 0, since Move squares the threshold and would read -5 as 5. At 0, the
    // first move after a press starts the drag.
    S().threshold = std::max(0.0f, px);
}

Object* EventSystem::RaycastObject(glm::vec2 screen) {
    auto canvases = Canvas::RootCanvases();
    // RootCanvases is ordered bottom first, so walking it backwards lets the topmost canvas with a
    // hit win.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = (*it)->RaycastTop(screen)) return &g->object();
    return nullptr;
}

bool EventSystem::Handles(const Object& o, PointerEventKind k) {
    if (!o.activeInHierarchy()) return false;
    for (const auto& c : o.components()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
        // A listener is judged by its entries alone, so one without an entry for this kind does
        // not stop the search from reaching a parent.
        if (auto* l = dynamic_cast<const PointerListener*>(c.get())) {
            if (l->Handles(k)) return true;
        } else if (Takes(c.get(), k)) {
            return true;
        }
    }
    return false;
}

Object* EventSystem::GetHandler(Object* start, PointerEventKind k) {
    for (Object* o = start; o; o = o->parent())
        if (Handles(*o, k)) return o;
    return nullptr;
}

void EventSystem::Execute(Object* o, PointerEventKind k, PointerEventData& e) {
    if (!o) return;
    // Works from a snapshot: components added by a handler miss this event, and each one is
    // checked again just before its turn, so one that was disabled or destroyed earlier in the
    // loop is skipped.
    std::vector<Handle<Component>> comps;
    for (const auto& c : o->components()) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* l = dynamic_cast<PointerListener*>(c)) {
            l->Invoke(k, e);
        } else if (Takes(c, k)) {
            Guarded(KindName(k), o, [&] { Call(c, k, e); });
        }
    }
}

void EventSystem::ResetForTests() {
    const float t = 10.0f;
    // Drops queued input and any press in progress without sending up, exit or end-drag.
    S() = State{};
    S().threshold = t;
}

}  // namespace platform
