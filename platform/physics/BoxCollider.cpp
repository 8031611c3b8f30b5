/*
 * Keeps a process-wide list of enabled box colliders, which ray casts walk. Enabling adds a
 * collider and disabling removes it; the destructor removes it too, so the list does not keep a
 * pointer to a dead one.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/render/ComponentSet.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

ComponentSet<BoxCollider>& Colliders() {
    static ComponentSet<BoxCollider> set;
    return set;
}

}  // namespace

PLATFORM_COMPONENT(BoxCollider, "BoxCollider", t.Field("center", &BoxCollider::center);
                   t.Field("size", &BoxCollider::size));

BoxCollider::~BoxCollider() {
    Colliders().Remove(this);
}

void BoxCollider::OnEnable() {
    Colliders().Add(this);
}

void BoxCollider::OnDisable() {
    Colliders().Remove(this);
}

const std::vector<BoxCollider*>& BoxCollider::allColliders() {
    return Colliders().items();
}

}  // namespace platform
