/*
 * Hands out rising ids from one lazily created instance that can be saved to and replaced from a
 * file.
 */
#include "core/CGlobalAutoIncId.h"

#include "core/SerializeHelper.h"

std::unique_ptr<CGlobalAutoIncId>& CGlobalAutoIncId::Instance() {
    static std::unique_ptr<CGlobalAutoIncId> instance;
    return instance;
}

CGlobalAutoIncId& CGlobalAutoIncId::GetInstance() {
    if (!Instance()) Instance() = std::make_unique<CGlobalAutoIncId>();
    return *Instance();
}

int CGlobalAutoIncId::GenId() {
    return ++GetInstance().autoIncId;
}

void CGlobalAutoIncId::Save() {
    // Tests the pointer directly, since GetInstance would create an empty instance and write it.
    if (Instance()) SerializeHelper::ObjectToFile(*Instance(), fileName);
}

void CGlobalAutoIncId::Load() {
    // Replaces the whole instance, so counting resumes from the file: a saved 7 makes the next id
    // 8.
    auto loaded = std::make_unique<CGlobalAutoIncId>();
    SerializeHelper::FileToObject(fileName, *loaded);
    Instance() = std::move(loaded);
}

void CGlobalAutoIncId::ResetForTests() {
    Instance().reset();
}
