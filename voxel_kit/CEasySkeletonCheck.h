#pragma once
// The load check of a character template, over its dormant prototype: list
// lengths against the frame count, usable ranges, a shoot item for the attacks,
// unique and well-formed names and keys, depend counterparts, avatar entries.
// Each fault is logged as "<key>: <object path> <Component>.<field> <what>".

#include <string>
#include <vector>

#include "platform/scene/Object.h"

class CEasySkeletonCheck {
public:
    // The faults found (each also logged as an error); empty for a sound template.
    static std::vector<std::string> Check(const std::string& key, const platform::Object& root);
};
