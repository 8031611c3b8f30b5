#pragma once
// The layout pass over a tree of rect transforms (see Layout.h for its steps).
//
// In the frame's Layout phase each root canvas runs the pass over its tree; a
// controller is laid out again only when its signature (its settings, own size
// and its children's layout sizes and identities) changed since its last layout,
// so positions written by code or tweens stay until something changes.
// ForceRebuildLayoutImmediate lays out a subtree now, whatever changed, so sizes
// are readable in the same callback.

namespace platform {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The pass over root's active subtree; force lays out every controller.
    static void Run(RectTransform& root, bool force);
};

}  // namespace platform
