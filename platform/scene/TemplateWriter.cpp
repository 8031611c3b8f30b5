/*
 * Turns a live object tree into template JSON and saves it as text. Node walks the tree
 * depth-first and looks up a writer for each component in the registry, which must be filled
 * before a save. One WriteContext goes unchanged through the whole recursion, so links become
 * paths from the saved root, not from the node that holds them.
 */
#include "platform/scene/TemplateWriter.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

// Drops the float noise of Euler conversions (89.99999 -> 90) so saved files read cleanly.
Json Vec3(const glm::vec3& v) {
    Json j = Json::array();
    for (int i = 0; i < 3; ++i) {
        const float r = std::round(v[i] * 1e5f) / 1e5f;
        // Rounding -0.000001 gives -0, which equals 0, so this swaps in a plain 0 and keeps "-0.0"
        // out of the file.
        j.push_back(r == 0.0f ? 0.0f : r);
    }
    return j;
}

Json Node(const Object& o, const WriteContext& ctx) {
    Json node = {{"name", o.name()}};
    if (!o.activeSelf()) node["active"] = false;
    const Transform& t = o.transform();
    node["position"] = Vec3(t.localPosition());
    node["rotation"] = Vec3(t.localEulerAngles());
    node["scale"] = Vec3(t.localScale());
    Json comps = Json::array();
    for (const auto& c : o.components()) {
        const ComponentWriterInfo* info = ComponentWriterRegistry::Instance().Of(*c);
        if (!info) continue;
        Json cj = {{"type", info->name}};
        if (!c->enabled()) cj["enabled"] = false;
        Json fields = Json::object();
        for (const auto& [name, write] : info->fields) {
            Json v = write(*c, ctx);
            // A null answer drops the field, as for a link that leaves the tree. Nulls inside a
            // list stay, so its other elements keep their indexes.
            if (!v.is_null()) fields[name] = std::move(v);
        }
        if (!fields.empty()) cj["fields"] = std::move(fields);
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) node["components"] = std::move(comps);
    if (o.childCount() > 0) {
        Json kids = Json::array();
        for (std::size_t i = 0; i < o.childCount(); ++i) kids.push_back(Node(*o.child(i), ctx));
        node["children"] = std::move(kids);
    }
    return node;
}

}  // namespace

// Climbs from o to the root, then joins the names in reverse: Text under Bar gives the chain Text,
// Bar and the path "Bar/Text". On failure path is left untouched.
bool WriteContext::PathOf(const Object* o, std::string& path) const {
    std::vector<const Object*> chain;
    for (const Object* p = o; p; p = p->parent()) {
        if (p == root_) {
            path.clear();
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                if (!path.empty()) path += '/';
                path += (*it)->name();
            }
            return true;
        }
        chain.push_back(p);
    }
    return false;
}

Json FieldWriter<Handle<Object>>::Write(const Handle<Object>& h, const WriteContext& ctx) {
    std::string path;
    if (!ctx.PathOf(h.Get(), path)) return nullptr;
    return Json{{"ref", path}};
}

ComponentWriterRegistry& ComponentWriterRegistry::Instance() {
    static ComponentWriterRegistry registry;
    return registry;
}

ComponentWriterInfo& ComponentWriterRegistry::Add(const char* typeName, std::string name) {
    // Adding a type again renames its entry and keeps its fields. Map nodes do not move on
    // insertion, so the pointer a ComponentWriter holds stays valid.
    ComponentWriterInfo& info = byType_[typeName];
    info.name = std::move(name);
    return info;
}

const ComponentWriterInfo* ComponentWriterRegistry::Of(const Component& c) const {
    auto it = byType_.find(std::string_view(typeid(c).name()));
    return it == byType_.end() ? nullptr : &it->second;
}

Json TemplateNodeOf(const Object& root) {
    return Node(root, WriteContext(root));
}

bool WriteTemplateFile(const Object& root, const std::string& path) {
    const std::string text = TemplateNodeOf(root).dump(2) + "\n";
    if (!WriteFileAtomic(path, text)) {
        LogError("the template of '{}' cannot be written to '{}'", root.name(), path);
        return false;
    }
    return true;
}

}  // namespace platform
