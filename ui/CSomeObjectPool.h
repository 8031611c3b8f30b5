#pragma once
// The list-item pool: widgets given back under their class name wait under the
// scene's "ObjectPoolCanvas" until a factory takes one out again (last in,
// first out). Static for the whole run; nothing empties it.

#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/serial/OrderedMap.h"

namespace platform {
class Canvas;
}

class CSomeObjectPool {
public:
    static platform::Handle<platform::Canvas> objectPoolCanvas;
    static platform::OrderedMap<std::string, std::vector<platform::Handle<platform::Object>>> pool;

    static void InitoObjectPool();
    static void RegistClassName(const std::string& className);
    static void Recycle(const std::string& className, platform::Object* go);
    static void RecycleImmediate(const std::string& className, platform::Object* go);
    static platform::Object* GetFromPool(const std::string& className);

private:
    static void Give(const std::string& className, platform::Object* go, bool immediate);
};
