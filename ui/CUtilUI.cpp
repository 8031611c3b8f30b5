#include "ui/CUtilUI.h"

#include "platform/scene/Scene.h"

namespace CUtil {

void RemoveAllChildren(platform::Object* parent) {
    RemoveAllChildrenWithout(parent, nullptr);
}

void RemoveAllChildrenNoImmediate(platform::Object* parent) {
    RemoveAllChildren(parent);
}

void RemoveAllChildrenImmediate(platform::Object* parent) {
    if (!parent) return;
    for (std::size_t i = parent->childCount(); i-- > 0;) {
        if (i < parent->childCount()) platform::DestroyImmediate(parent->child(i));
    }
}

void RemoveAllChildrenWithout(platform::Object* parent, const platform::Object* kept) {
    if (!parent) return;
    for (std::size_t i = parent->childCount(); i-- > 0;) {
        platform::Object* c = parent->child(i);
        if (c != kept) platform::Destroy(c);
    }
}

void RemoveChild(platform::Object* child) {
    if (child) platform::Destroy(child);
}

}  // namespace CUtil
