/*
 * Runs layout in four sweeps: horizontal inputs from the leaves up, horizontal placement from the
 * root down, then the same two for the vertical axis. The subtree is flattened once into a
 * pre-order list, which the input sweeps walk backwards and the placement sweeps forwards. A last
 * loop stores the signatures that a later unforced run compares to decide what it can skip.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/scene/Guard.h"
#include "platform/scene/Object.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// element is null for a controller that reports no layout sizes, and controller is null for a
// plain element, so each sweep tests the pointer it needs.
struct Entry {
    Component* component;
    ILayoutElement* element;
    ILayoutController* controller;
    bool self;
};

// Enabled layout components of the active subtree, objects in pre-order; on one
// object the self controllers come first.
std::vector<Entry> Collect(RectTransform& root) {
    std::vector<Entry> out;
    root.object().WalkPreOrder(false, [&](const Object& o) {
        const RectTransform* rt = RectTransform::Find(o);
        if (!rt) return true;
        const UIParts& parts = rt->parts();
        // Controllers (self ones first), then the plain elements, in list order.
        for (const UIParts::Controller& c : parts.controllers) {
            if (!c.component->IsActiveAndEnabled() || c.component->IsDestroyPending()) continue;
            out.push_back(
                {c.component, dynamic_cast<ILayoutElement*>(c.component), c.controller, c.self});
        }
        for (const UIParts::Element& e : parts.elements) {
            if (!e.component->IsActiveAndEnabled() || e.component->IsDestroyPending()) continue;
            bool isController = false;
            for (const UIParts::Controller& c : parts.controllers)
                isController = isController || c.component == e.component;
            // A component that is both was pushed above with both pointers; a second entry would
            // calculate its inputs twice.
            if (!isController) out.push_back({e.component, e.element, nullptr, false});
        }
        return true;
    });
    return out;
}

template <typename F>
void Each(std::vector<Entry>& entries, bool reverse, const char* what, F&& f) {
    // In reverse, children come before their parents, so a parent's input step reads child sizes
    // that are already up to date.
    const std::size_t n = entries.size();
    for (std::size_t k = 0; k < n; ++k) {
        Entry& e = entries[reverse ? n - 1 - k : k];
        Guarded(what, &e.component->object(), [&] { f(e); });
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Run(root, true);
}

void LayoutRebuilder::Run(RectTransform& root, bool force) {
    std::vector<Entry> entries = Collect(root);
    bool any = false;
    for (const Entry& e : entries) any = any || e.controller;
    if (!any) return;
    std::vector<char> ranH(entries.size(), 0);

    Each(entries, true, "layout input", [](Entry& e) {
        if (e.element) e.element->CalculateLayoutInputHorizontal();
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ILayoutController* c = entries[i].controller;
        if (!c) continue;
        Guarded("layout", &entries[i].component->object(), [&] {
            // Parents come first in the list, so a size a parent has just set already shows in
            // this signature and triggers the child in the same pass.
            if (force || !c->laidOut_ || c->LayoutSignature() != c->lastSignature_) {
                ranH[i] = 1;
                c->SetLayoutHorizontal();
            }
        });
    }
    Each(entries, true, "layout input", [](Entry& e) {
        if (e.element) e.element->CalculateLayoutInputVertical();
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ILayoutController* c = entries[i].controller;
        if (!c) continue;
        Guarded("layout", &entries[i].component->object(), [&] {
            // A controller that ran horizontally must finish its vertical axis, whatever its
            // signature says now.
            if (ranH[i]) {
                c->SetLayoutVertical();
            } else if (c->LayoutSignature() != c->lastSignature_) {
                // Changed by a parent's vertical step: both axes, late.
                c->SetLayoutHorizontal();
                c->SetLayoutVertical();
            }
        });
    }
    // Signatures of the state just produced: the next pass compares against them.
    for (Entry& e : entries) {
        // Done after all placement, since a later controller may still change sizes that an
        // earlier signature covers.
        if (!e.controller) continue;
        Guarded("layout", &e.component->object(), [&] {
            e.controller->lastSignature_ = e.controller->LayoutSignature();
            e.controller->laidOut_ = true;
        });
    }
}

}  // namespace platform
