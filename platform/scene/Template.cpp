/*
 * Turns JSON documents into live object trees. A Template is a view: a shared document plus a
 * pointer to one node in it, so taking a child copies no JSON. TemplateBuilder creates objects,
 * components and fields in pre-order while constructionDepth_ holds activation back, collects
 * references in a LinkContext, resolves them once the tree is complete and only then activates the
 * root. ComponentRegistry supplies the factories and field readers by type name. A bad component
 * or field is logged and skipped, so the rest is still built.
 */
#include "platform/scene/Template.h"

#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"

namespace platform {

// ---- links ----

void LinkContext::ResolveAll(Object& instanceRoot) {
    for (auto& r : pending_) r(instanceRoot);
    pending_.clear();
}

Object* LinkContext::ResolvePath(Object& instanceRoot, std::string_view path) {
    // Paths are relative to the instance root and leave out its name: panel/icon means its child
    // panel, then icon below that.
    if (path.empty() || path == ".") return &instanceRoot;
    Object* o = instanceRoot.Find(path);
    if (!o || o == &instanceRoot) {
        if (!o) LogWarning("template link '{}' not found under '{}'", path, instanceRoot.name());
    }
    return o;
}

Component* LinkContext::ResolveComponent(Object* object, std::string_view typeName) {
    if (!object) return nullptr;
    const ComponentTypeInfo* info = ComponentRegistry::Instance().Find(typeName);
    if (!info) {
        LogWarning("template link names unknown component type '{}'", typeName);
        return nullptr;
    }
    for (const auto& c : object->components())
        if (info->isInstance(c.get())) return c.get();
    LogWarning("template link: no '{}' on '{}'", typeName, object->name());
    return nullptr;
}

bool FieldCodec<Handle<Object>>::Read(const Json& j, Handle<Object>& out, LinkContext& ctx) {
    if (j.is_null()) {
        out.Reset();
        return true;
    }
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) return false;
    std::string path = j["ref"].get<std::string>();
    // The target may be a node that is not built yet, so the lookup waits for ResolveAll. slot
    // points at the caller's handle, which must stay at the same address until then.
    Handle<Object>* slot = &out;
    ctx.Defer([slot, path](Object& root) { *slot = LinkContext::ResolvePath(root, path); });
    return true;
}

// ---- registry ----

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentTypeInfo* ComponentTypeInfo::Base() const {
    // The name is looked up on each call rather than at registration, so a base type may be
    // registered after the types derived from it.
    if (base || baseType.empty()) return base;
    return ComponentRegistry::Instance().OfTypeName(baseType);
}

ComponentTypeInfo& ComponentRegistry::Add(std::string name) {
    auto& slot = types_[name];
    if (slot) LogWarning("component type '{}' registered twice; the last one wins", name);
    slot = std::make_unique<ComponentTypeInfo>();
    // name is moved last, since the map lookup and the warning still need it. Replacing an entry
    // frees the old info, so pointers obtained earlier for that name must not be kept.
    slot->name = std::move(name);
    return *slot;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

// ---- templates ----

std::string Template::TextMember(const Json& node, const char* key, std::string fallback) {
    if (!node.is_object()) return fallback;
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string sourceName) {
    auto doc = std::make_shared<Json>(Json::parse(text, nullptr, false));
    if (doc->is_discarded() || !doc->is_object()) {
        LogError("template '{}' is not a JSON object", sourceName);
        return nullptr;
    }
    auto t = std::shared_ptr<Template>(new Template());
    t->doc_ = doc;
    // node_ points into the document, so it is valid only while doc_ keeps that alive; each view
    // stores both.
    t->node_ = doc.get();
    t->source_ = std::move(sourceName);
    return t;
}

std::shared_ptr<const Template> Template::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogError("template file '{}' cannot be read", path);
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

std::shared_ptr<const Template> Template::Child(std::string_view name) const {
    auto it = node_->find("children");
    if (it == node_->end() || !it->is_array()) return nullptr;
    for (const Json& c : *it) {
        if (c.is_object() && TextMember(c, "name", "") == name) {
            auto t = std::shared_ptr<Template>(new Template());
            t->doc_ = doc_;
            t->node_ = &c;
            t->source_ = source_ + "/" + std::string(name);
            return t;
        }
    }
    return nullptr;
}

std::size_t Template::childCount() const {
    auto it = node_->find("children");
    // Entries that are not objects are counted too, and ChildAt answers null for them, so a loop
    // over the count must test each result.
    return it != node_->end() && it->is_array() ? it->size() : 0;
}

std::shared_ptr<const Template> Template::ChildAt(std::size_t index) const {
    auto it = node_->find("children");
    if (it == node_->end() || !it->is_array() || index >= it->size() || !(*it)[index].is_object())
        return nullptr;
    auto t = std::shared_ptr<Template>(new Template());
    t->doc_ = doc_;
    t->node_ = &(*it)[index];
    t->source_ = source_ + "/" + t->name();
    return t;
}

// The view shows the node as written in the template, not the object's present state: later
// changes to the live object are absent from a copy.
std::shared_ptr<const Template> Template::Of(const Object& object) {
    if (!object.templateNode() || !object.templateDocument()) return nullptr;
    auto t = std::shared_ptr<Template>(new Template());
    t->doc_ = object.templateDocument();
    t->node_ = object.templateNode();
    t->source_ = object.name();
    return t;
}

// ---- instantiation ----

class TemplateBuilder {
public:
    static Object* Build(const Template& templ, Object* parent, bool dormant = false) {
        Scene& s = Scene::Current();
        // A counter rather than a flag, since a hook such as OnAttached may start another Build;
        // only the outermost one reaches zero and activates.
        ++s.constructionDepth_;
        LinkContext ctx;
        Object* root = BuildNode(templ.root(), parent, ctx, templ.sourceName(), templ.doc_);
        if (dormant) {
            // Depth is still above zero, so this sets the flag without hooks, and the activation
            // below is skipped. A later SetActive(true) wakes the components.
            root->SetActive(false);
        } else {
            root->SetName(root->name() + "(Clone)");
        }
        // Links are resolved after the last node exists and before activation, so OnAwake can
        // already use them.
        ctx.ResolveAll(*root);
        --s.constructionDepth_;
        if (s.constructionDepth_ == 0 && root->activeInHierarchy()) s.ActivateSubtree(root);
        return root;
    }

private:
    static void ReadVec3(const Json& node, const char* key, glm::vec3& out,
                         const std::string& src) {
        auto it = node.find(key);
        if (it == node.end()) return;
        LinkContext unused;
        if (!FieldCodec<glm::vec3>::Read(*it, out, unused))
            LogWarning("template '{}': '{}' is not three numbers", src, key);
    }

    // The walk starts at the most derived type, so its field hides a base field of the same name.
    // False means the value was rejected; an unknown field throws, which keeps the two outcomes
    // apart.
    static bool SetField(const ComponentTypeInfo* info, Component& c, const std::string& field,
                         const Json& value, LinkContext& ctx) {
        for (const ComponentTypeInfo* t = info; t; t = t->Base()) {
            auto it = t->fields.find(field);
            if (it != t->fields.end()) return it->second(c, value, ctx);
        }
        throw std::invalid_argument("no such field");
    }

    static Object* BuildNode(const Json& node, Object* parent, LinkContext& ctx,
                             const std::string& src, const std::shared_ptr<const Json>& doc) {
        Scene& s = Scene::Current();
        Object* o = s.CreateObject(Template::TextMember(node, "name", "Object"), parent);
        // templateNode_ is a raw pointer into doc; holding the document here keeps it valid after
        // the Template is gone.
        o->templateDoc_ = doc;
        o->templateNode_ = &node;
        if (node.contains("active") && node["active"].is_boolean())
            o->SetActive(node["active"].get<bool>());
        glm::vec3 pos(0.0f), rot(0.0f), scale(1.0f);
        ReadVec3(node, "position", pos, src);
        ReadVec3(node, "rotation", rot, src);
        ReadVec3(node, "scale", scale, src);
        o->transform().SetLocalPosition(pos);
        o->transform().SetLocalEulerAngles(rot);
        o->transform().SetLocalScale(scale);

        // Components are attached before the children exist, so OnAttached sees no children from
        // the template.
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
            for (const Json& cj : *comps) AddComponentFrom(*o, cj, ctx, src);
        }
        if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
            for (const Json& k : *kids)
                if (k.is_object()) BuildNode(k, o, ctx, src, doc);
        }
        return o;
    }

    static void AddComponentFrom(Object& o, const Json& cj, LinkContext& ctx,
                                 const std::string& src) {
        const std::string type = Template::TextMember(cj, "type", "");
        const ComponentTypeInfo* info = ComponentRegistry::Instance().Find(type);
        if (!info || !info->create) {
            LogError("template '{}': unknown component type '{}' on '{}'", src, type, o.name());
            return;
        }
        std::unique_ptr<Component> made;
        Guarded("construct " + type, &o, [&] { made = info->create(); });
        if (!made) return;
        // OnAttached runs inside this call, before enabled and the fields below are read, so it
        // sees the values the component was constructed with.
        Component* c = o.AddComponent(std::move(made));
        if (cj.contains("enabled") && cj["enabled"].is_boolean())
            c->SetEnabled(cj["enabled"].get<bool>());
        auto fields = cj.find("fields");
        if (fields == cj.end() || !fields->is_object()) return;
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            bool ok = false;
            try {
                ok = SetField(info, *c, it.key(), it.value(), ctx);
            } catch (const std::exception&) {
                LogWarning("template '{}': '{}' has no field '{}'", src, type, it.key());
                continue;
            }
            if (!ok) LogWarning("template '{}': bad value for {}.{}", src, type, it.key());
        }
    }
};

Object* Instantiate(const Template& templ, Object* parent) {
    return TemplateBuilder::Build(templ, parent);
}

Object* InstantiateDormant(const Template& templ) {
    return TemplateBuilder::Build(templ, nullptr, true);
}

Object* InstantiateCopy(const Object& original, Object* parent) {
    auto t = Template::Of(original);
    if (!t) {
        LogError("'{}' was not built from a template and cannot be copied", original.name());
        return nullptr;
    }
    return Instantiate(*t, parent);
}

}  // namespace platform

namespace platform {

std::vector<Object*> LoadScene(const Template& scene) {
    std::vector<Object*> roots;
    // The scene node itself creates no object; only its children become roots.
    for (std::size_t i = 0; i < scene.childCount(); ++i) {
        auto child = scene.ChildAt(i);
        if (!child) continue;
        // Outside another build, Instantiate activates each root before the next is built, so
        // OnAwake cannot find later ones yet. It also adds (Clone), which SetName then replaces
        // with the plain name.
        Object* o = Instantiate(*child);
        o->SetName(child->name());
        roots.push_back(o);
    }
    return roots;
}

}  // namespace platform
