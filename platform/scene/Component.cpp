/*
 * Reaches the owning object for shared properties and passes changes of the enabled flag on to the
 * scene.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

const std::string& Component::name() const {
    return object_->name();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // During construction only the flag is stored, with no call into the scene; the same holds
    // below for an object inactive in the hierarchy.
    if (!object_ || destroyed_ || Scene::Current().constructionDepth_ > 0) return;
    if (!object_->activeInHierarchy()) return;
    if (on) {
        Scene::Current().EnableComponent(this);
    } else {
        Scene::Current().DisableComponent(this);
    }
}

}  // namespace platform
