#pragma once
// Writing live objects back as templates (the authoring tools' "save as template"),
// in the node format Template.h reads: names, active flags, local transforms,
// components with their fields, children.
//
// A component type that can be saved registers its writable fields once, beside its
// PLATFORM_COMPONENT line and under the same type name:
//   PLATFORM_COMPONENT_WRITER(CMeshTrailPlayer, "CMeshTrailPlayer",
//       t.Field("appearIndex", &CMeshTrailPlayer::appearIndex));
// Components of types without a writer are left out: they are run-time helpers a
// component adds to itself at wake-up (sequence managers), or state no file holds.
// Field types are written by FieldWriter<F>; links become paths inside the saved
// tree, and a link to an object outside it is written as null.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace platform {

// The tree being written: answers paths of objects inside it.
class WriteContext {
public:
    explicit WriteContext(const Object& root) : root_(&root) {}
    const Object& root() const { return *root_; }
    // The path of o from the root ("" for the root itself, "a/b" below it); false
    // when o is null or outside the tree.
    bool PathOf(const Object* o, std::string& path) const;

private:
    const Object* root_;
};

template <typename F, typename = void>
struct FieldWriter;

template <typename F>
struct FieldWriter<F, std::enable_if_t<std::is_arithmetic_v<F> || std::is_enum_v<F>>> {
    static Json Write(const F& v, const WriteContext&) {
        if constexpr (std::is_enum_v<F>) {
            return static_cast<long long>(v);
        } else {
            return v;
        }
    }
};

template <>
struct FieldWriter<std::string> {
    static Json Write(const std::string& v, const WriteContext&) { return v; }
};

template <int N, typename T>
struct FieldWriter<glm::vec<N, T, glm::defaultp>> {
    static Json Write(const glm::vec<N, T, glm::defaultp>& v, const WriteContext&) {
        Json j = Json::array();
        for (int i = 0; i < N; ++i) j.push_back(v[i]);
        return j;
    }
};

// Quaternions are written x, y, z, w, as they are read.
template <>
struct FieldWriter<glm::quat> {
    static Json Write(const glm::quat& q, const WriteContext&) { return Json::array({q.x, q.y, q.z, q.w}); }
};

template <typename T>
struct FieldWriter<std::vector<T>> {
    static Json Write(const std::vector<T>& v, const WriteContext& ctx) {
        Json j = Json::array();
        for (const T& e : v) j.push_back(FieldWriter<T>::Write(e, ctx));
        return j;
    }
};

template <>
struct FieldWriter<Handle<Object>> {
    static Json Write(const Handle<Object>& h, const WriteContext& ctx);
};

template <typename T>
struct FieldWriter<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static Json Write(const Handle<T>& h, const WriteContext& ctx);
};

// One savable component type: its field writers by name.
struct ComponentWriterInfo {
    std::string name;
    std::map<std::string, std::function<Json(const Component&, const WriteContext&)>, std::less<>>
        fields;
};

class ComponentWriterRegistry {
public:
    static ComponentWriterRegistry& Instance();
    ComponentWriterInfo& Add(const char* typeName, std::string name);
    // The writer of a component's exact type, or null.
    const ComponentWriterInfo* Of(const Component& c) const;

private:
    std::map<std::string, ComponentWriterInfo, std::less<>> byType_;
};

// Registration helper: ComponentWriter<T>("Name").Field("x", &T::x).
template <typename T>
class ComponentWriter {
public:
    explicit ComponentWriter(std::string name)
        : info_(&ComponentWriterRegistry::Instance().Add(typeid(T).name(), std::move(name))) {
        static_assert(std::is_base_of_v<Component, T>);
    }
    template <typename F, typename C>
    ComponentWriter& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_->fields[name] = [member](const Component& c, const WriteContext& ctx) {
            return FieldWriter<F>::Write(static_cast<const T&>(c).*member, ctx);
        };
        return *this;
    }
    // A field that is not a plain member; a null answer leaves it out.
    ComponentWriter& Getter(const char* name, std::function<Json(const T&, const WriteContext&)> f) {
        info_->fields[name] = [f](const Component& c, const WriteContext& ctx) {
            return f(static_cast<const T&>(c), ctx);
        };
        return *this;
    }

private:
    ComponentWriterInfo* info_;
};

// The template node of a live object and everything below it.
Json TemplateNodeOf(const Object& root);
// Writes TemplateNodeOf(root) as indented JSON through a temporary file; false
// (logged) when the file cannot be written.
bool WriteTemplateFile(const Object& root, const std::string& path);

template <typename T>
Json FieldWriter<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::Write(
    const Handle<T>& h, const WriteContext& ctx) {
    const T* c = h.Get();
    std::string path;
    if (!c || !ctx.PathOf(&c->object(), path)) return nullptr;
    Json j = {{"ref", path}};
    if (const ComponentWriterInfo* info = ComponentWriterRegistry::Instance().Of(*c))
        j["type"] = info->name;
    return j;
}

}  // namespace platform

// Registers the writable fields of a component type; `t` names the registrar.
#define PLATFORM_COMPONENT_WRITER(Class, Name, ...)                                        \
    static const bool PLATFORM_COMPONENT_CAT(Class##_writer_registered_, __LINE__) = [] { \
        ::platform::ComponentWriter<Class> t(Name);                                        \
        __VA_ARGS__;                                                                       \
        return true;                                                                       \
    }()
