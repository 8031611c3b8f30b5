#pragma once
// Whether an object's widgets take the pointer: their own flag and every
// enclosing canvas group's interactable flag.

namespace platform {

class Object;

// False when a canvas group on the object or above it is not interactable
// (up to a group that ignores its parents).
bool GroupsAllowInteraction(const Object& object);

}  // namespace platform
