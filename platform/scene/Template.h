#pragma once
// Object templates: JSON files that describe an object tree, and the registry
// of component types a template may name.
//
// A template node:
//   { "name": "CLoadingUI", "active": true,
//     "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],   // local; Euler degrees
//     "components": [ { "type": "CLoadingUI",
//                       "fields": { "speed": 1.5,
//                                   "bar":   {"ref": "Bar"},                       // object
//                                   "label": {"ref": "Bar/Text", "type": "CText"}  // component
//                       } } ],
//     "children": [ ...nodes... ] }
// Links ("ref") are paths of direct children from the instantiated node ("" or
// "." is the node itself); they resolve after the whole tree is built.
//
// A component type registers itself once, in its .cpp:
//   PLATFORM_COMPONENT(CLoadingUI, "CLoadingUI",
//       t.Field("speed", &CLoadingUI::speed);
//       t.Field("bar", &CLoadingUI::bar));
// Field types are read by FieldCodec<F>; specialise it for new value types.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <utility>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {

using Json = nlohmann::json;

// Collects link fields while a template is built and resolves them after.
class LinkContext {
public:
    using Resolver = std::function<void(Object& instanceRoot)>;
    void Defer(Resolver r) { pending_.push_back(std::move(r)); }
    void ResolveAll(Object& instanceRoot);
    // The object at a template-relative path, or null (logged).
    static Object* ResolvePath(Object& instanceRoot, std::string_view path);
    // The component of a registered type name on an object, or null.
    static Component* ResolveComponent(Object* object, std::string_view typeName);

private:
    std::vector<Resolver> pending_;
};

// How a template field value becomes a C++ value. Answers false for a value of
// the wrong shape (the field then keeps its default and a warning is logged).
template <typename F, typename = void>
struct FieldCodec;

template <typename F>
struct FieldCodec<F, std::enable_if_t<std::is_arithmetic_v<F> || std::is_enum_v<F>>> {
    static bool Read(const Json& j, F& out, LinkContext&) {
        if constexpr (std::is_same_v<F, bool>) {
            if (!j.is_boolean()) return false;
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<F>) {
            if (!j.is_number_integer()) return false;
            out = static_cast<F>(j.get<long long>());
        } else {
            if (!j.is_number()) return false;
            out = j.get<F>();
        }
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& out, LinkContext&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static bool Read(const Json& j, glm::vec<N, float, glm::defaultp>& out, LinkContext&) {
        if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) return false;
        for (int i = 0; i < N; ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
};

// Integer vectors ([0, 2, -1]); a fraction is refused.
template <int N>
struct FieldCodec<glm::vec<N, int, glm::defaultp>> {
    static bool Read(const Json& j, glm::vec<N, int, glm::defaultp>& out, LinkContext&) {
        if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) return false;
        for (int i = 0; i < N; ++i) {
            if (!j[i].is_number_integer()) return false;
            out[i] = j[i].get<int>();
        }
        return true;
    }
};

// Quaternions are written x, y, z, w.
template <>
struct FieldCodec<glm::quat> {
    static bool Read(const Json& j, glm::quat& out, LinkContext&) {
        if (!j.is_array() || j.size() != 4) return false;
        for (const Json& e : j)
            if (!e.is_number()) return false;
        out = glm::quat(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        return true;
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& out, LinkContext& ctx) {
        if (!j.is_array()) return false;
        // Links inside the list write into its elements later: size it once, up front.
        out.assign(j.size(), T{});
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<T>::Read(j[i], out[i], ctx)) return false;
        return true;
    }
};

template <>
struct FieldCodec<Handle<Object>> {
    static bool Read(const Json& j, Handle<Object>& out, LinkContext& ctx);
};

template <typename T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Read(const Json& j, Handle<T>& out, LinkContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) return false;
        std::string path = j["ref"].get<std::string>();
        std::string type = j.value("type", std::string());
        Handle<T>* slot = &out;
        ctx.Defer([slot, path, type](Object& root) {
            Object* o = LinkContext::ResolvePath(root, path);
            if (!o) return;
            T* t = nullptr;
            if (type.empty()) {
                t = o->GetComponent<T>();
            } else {
                t = dynamic_cast<T*>(LinkContext::ResolveComponent(o, type));
            }
            *slot = Handle<T>(t);
        });
        return true;
    }
};

// One registered component type: how to make it and how to set its fields.
struct ComponentTypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component*)> isInstance;
    std::map<std::string, std::function<bool(Component&, const Json&, LinkContext&)>, std::less<>>
        fields;
    const ComponentTypeInfo* base = nullptr;  // fields of a registered base class
    // The base's C++ type name, so a base registered later (in another file's
    // static initialisation) is still found.
    std::string baseType;
    const ComponentTypeInfo* Base() const;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();
    ComponentTypeInfo& Add(std::string name);
    const ComponentTypeInfo* Find(std::string_view name) const;
    // The registered info of a C++ type, if registered.
    template <typename T>
    const ComponentTypeInfo* Of() const {
        auto it = byType_.find(typeid(T).name());
        return it == byType_.end() ? nullptr : it->second;
    }
    void MapType(const char* typeName, const ComponentTypeInfo* info) { byType_[typeName] = info; }
    const ComponentTypeInfo* OfTypeName(std::string_view typeName) const {
        auto it = byType_.find(typeName);
        return it == byType_.end() ? nullptr : it->second;
    }

private:
    std::map<std::string, std::unique_ptr<ComponentTypeInfo>, std::less<>> types_;
    std::map<std::string, const ComponentTypeInfo*, std::less<>> byType_;
};

// Registration helper: ComponentType<T>("Name").Field("x", &T::x).Base<B>();
template <typename T>
class ComponentType {
public:
    explicit ComponentType(std::string name)
        : info_(&ComponentRegistry::Instance().Add(std::move(name))) {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info_->create = [] { return std::unique_ptr<Component>(new T()); };
        }
        info_->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        ComponentRegistry::Instance().MapType(typeid(T).name(), info_);
    }
    template <typename F, typename C>
    ComponentType& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_->fields[name] = [member](Component& c, const Json& j, LinkContext& ctx) {
            return FieldCodec<F>::Read(j, static_cast<T&>(c).*member, ctx);
        };
        return *this;
    }
    // A custom setter for a field that is not a plain member.
    ComponentType& Setter(const char* name, std::function<bool(T&, const Json&, LinkContext&)> f) {
        info_->fields[name] = [f](Component& c, const Json& j, LinkContext& ctx) {
            return f(static_cast<T&>(c), j, ctx);
        };
        return *this;
    }
    // Template fields of a registered base class also apply to this type.
    template <typename B>
    ComponentType& Base() {
        base_ = typeid(B).name();
        info_->base = ComponentRegistry::Instance().Of<B>();
        info_->baseType = base_;
        return *this;
    }

private:
    ComponentTypeInfo* info_;
    const char* base_ = nullptr;
};

// A parsed template, or one node inside it (for instantiating a sub-tree).
class Template {
public:
    // Parses JSON text; null (logged) when it is not a valid template.
    static std::shared_ptr<const Template> Parse(std::string_view text, std::string sourceName);
    static std::shared_ptr<const Template> LoadFile(const std::string& path);

    const std::string& sourceName() const { return source_; }
    const Json& root() const { return *node_; }
    // The root's "name"; "" when it is missing or not a text.
    const std::string name() const { return TextMember(*node_, "name", ""); }
    // A member of a template node that should be a text, or fallback when it is missing or
    // of another kind (a damaged template must not throw).
    static std::string TextMember(const Json& node, const char* key, std::string fallback);
    // The direct child node of this template's root with that name, as a template.
    std::shared_ptr<const Template> Child(std::string_view name) const;
    // The i-th child node of this template's root, as a template; null past the end.
    std::shared_ptr<const Template> ChildAt(std::size_t index) const;
    std::size_t childCount() const;
    // The node a live object was built from, as a template; null for an object
    // made in code.
    static std::shared_ptr<const Template> Of(const Object& object);

private:
    friend class TemplateBuilder;
    std::shared_ptr<const Json> doc_;
    const Json* node_ = nullptr;
    std::string source_;
};

// Builds an instance of a template under parent (null: a root). The instance
// keeps the template root's local values and is named "<name>(Clone)". All
// wake-ups run before this returns: objects in pre-order, components in order.
Object* Instantiate(const Template& templ, Object* parent = nullptr);

// Builds an inactive root instance whose components never wake or start while
// it stays inactive, and which draws nothing: its authored fields can be read
// as they are in the file. Named like the template root, without "(Clone)".
Object* InstantiateDormant(const Template& templ);

// A new instance of the template node a live object was built from (its authored
// values, not its current ones) under parent; null (logged) for an object made in code.
Object* InstantiateCopy(const Object& original, Object* parent = nullptr);

// Builds a scene description: each child of the template root becomes a root
// object of the scene under its own name, in order. Answers the roots made.
std::vector<Object*> LoadScene(const Template& scene);

}  // namespace platform

#define PLATFORM_COMPONENT_CAT2(a, b) a##b
#define PLATFORM_COMPONENT_CAT(a, b) PLATFORM_COMPONENT_CAT2(a, b)
// Registers a component type under a template name; `t` names the registrar.
#define PLATFORM_COMPONENT(Class, Name, ...)                                       \
    static const bool PLATFORM_COMPONENT_CAT(Class##_registered_, __LINE__) = [] { \
        ::platform::ComponentType<Class> t(Name);                                  \
        __VA_ARGS__;                                                               \
        return true;                                                               \
    }()
