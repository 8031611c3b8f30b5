/*
 * Finds scene objects by a textual path. ParsePath cuts the text into pieces of a name and an
 * optional index; FindPath starts among the current scene's roots and goes down one piece at a
 * time, with Pick choosing the object at each level. DescribeMiss repeats that walk with the same
 * Pick, so it stops at the piece where FindPath failed and can tell what was there. IsShown is a
 * separate test on an object already found.
 */
#include "app/script/ScenePath.h"

#include <charconv>

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "ui/CUI.h"

namespace script {

bool ParsePath(std::string_view text, std::vector<PathPiece>& out, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    out.clear();
    // One leading slash is dropped, so "/A/B" equals "A/B"; "A//B" and "A/" still fail below on
    // their empty piece.
    if (!text.empty() && text.front() == '/') text.remove_prefix(1);
    if (text.empty()) return fail("an empty path");
    while (true) {
        const std::size_t slash = text.find('/');
        std::string_view piece = text.substr(0, slash);
        PathPiece p;
        if (!piece.empty() && piece.back() == ']') {
            // Searching from the right takes the last bracket: "Item[2]" gives name "Item" and
            // index 2, and "A[1][2]" gives name "A[1]" and index 2.
            const std::size_t open = piece.rfind('[');
            if (open == std::string_view::npos) return fail("a ']' without '[' in '" + std::string(piece) + "'");
            const std::string_view digits = piece.substr(open + 1, piece.size() - open - 2);
            int k = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
            // "Item[]" leaves no digits and is refused here. A negative index must be refused too,
            // since -1 in PathPiece means that none was written.
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || k < 0)
                return fail("a bad index in '" + std::string(piece) + "' (a whole number from 0)");
            p.index = k;
            piece = piece.substr(0, open);
        }
        if (piece.empty()) return fail("an empty name in the path");
        p.name = std::string(piece);
        out.push_back(std::move(p));
        if (slash == std::string_view::npos) break;
        text.remove_prefix(slash + 1);
    }
    return true;
}

namespace {

// The child of a piece among objects (roots or children), by the piece's rule.
template <typename At>
platform::Object* Pick(std::size_t count, At at, const PathPiece& piece) {
    // The first match in order, kept in case none of that name is active.
    platform::Object* first = nullptr;
    int seen = 0;
    for (std::size_t i = 0; i < count; ++i) {
        platform::Object* o = at(i);
        if (!o || o->IsDestroyPending() || o->name() != piece.name) continue;
        // An index counts inactive objects as well. With three children "Item", the first of them
        // inactive, "Item[0]" takes the inactive one while plain "Item" takes the second.
        if (piece.index >= 0) {
            if (seen++ == piece.index) return o;
            continue;
        }
        if (o->activeInHierarchy()) return o;
        if (!first) first = o;
    }
    return piece.index >= 0 ? nullptr : first;
}

}  // namespace

platform::Object* FindPath(const std::vector<PathPiece>& path) {
    if (path.empty()) return nullptr;
    const platform::Scene& scene = platform::Scene::Current();
    platform::Object* at = Pick(
        scene.rootCount(), [&](std::size_t i) { return scene.root(i); }, path.front());
    // The choice at each level is final: when the chosen object lacks the next piece the search
    // ends in null, even if a sibling of the same name has it.
    for (std::size_t k = 1; at && k < path.size(); ++k) {
        platform::Object* parent = at;
        at = Pick(
            parent->childCount(), [&](std::size_t i) { return parent->child(i); }, path[k]);
    }
    return at;
}

std::string DescribeMiss(const std::vector<PathPiece>& path) {
    constexpr std::size_t kMostNames = 24;
    const platform::Scene& scene = platform::Scene::Current();
    std::vector<std::string> names;
    std::string at;
    platform::Object* parent = nullptr;
    for (std::size_t k = 0; k < path.size(); ++k) {
        platform::Object* next =
            k == 0 ? Pick(scene.rootCount(), [&](std::size_t i) { return scene.root(i); }, path[k])
                   : Pick(parent->childCount(), [&](std::size_t i) { return parent->child(i); }, path[k]);
        if (!next) {
            // Lists what the failing level holds, up to 24 names; the closing ", ..." tells that
            // there were more.
            const std::size_t count = k == 0 ? scene.rootCount() : parent->childCount();
            for (std::size_t i = 0; i < count && names.size() < kMostNames; ++i) {
                const platform::Object* o = k == 0 ? scene.root(i) : parent->child(i);
                if (o) names.push_back(o->name());
            }
            std::string piece = path[k].name;
            if (path[k].index >= 0) piece += "[" + std::to_string(path[k].index) + "]";
            std::string list;
            for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
            if (count > names.size()) list += ", ...";
            return "no '" + piece + "' " + (k == 0 ? std::string("among the roots") : "under '" + at + "'") +
                   " (there: " + (list.empty() ? std::string("nothing") : list) + ")";
        }
        at += (k == 0 ? "" : "/") + next->name();
        parent = next;
    }
    // Reached when each piece resolves at the time of this call.
    return "found";
}

bool IsShown(const platform::Object& o) {
    if (!o.activeInHierarchy()) return false;
    // Active state already takes the parents into account, but a fake hide is asked of one object
    // at a time, so the walk goes from the object up to its root.
    for (const platform::Object* p = &o; p; p = p->parent())
        if (CUI::IsFakeHided(p)) return false;
    return true;
}

}  // namespace script
