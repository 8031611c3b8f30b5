#pragma once
// Scene paths of the script runner: "CCanvas/layer8/CGkaChooseUI/Close", a root by
// name then children by name; a piece may end in "[K]" to take the K-th (from 0)
// child of that name, for lists whose items share one name. Objects waiting for their
// destruction at the end of the frame are passed over.

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Object;
}

namespace script {

struct PathPiece {
    std::string name;
    int index = -1;  // -1: the first active child of that name, else the first of that name
    bool operator==(const PathPiece&) const = default;
};

// Splits a path into its pieces; false with the reason in *why when it is empty, has an
// empty piece or a bad "[K]".
bool ParsePath(std::string_view text, std::vector<PathPiece>& out, std::string* why);

// The object at the path in the current scene, or null.
platform::Object* FindPath(const std::vector<PathPiece>& path);

// Why a path finds nothing: the first piece missing and the names found there instead.
std::string DescribeMiss(const std::vector<PathPiece>& path);

// Whether an object shows: active in the hierarchy, and neither it nor a parent moved
// off screen by a fake hide.
bool IsShown(const platform::Object& o);

}  // namespace script
