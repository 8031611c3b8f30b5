/*
 * Keeps one lazily created record behind an owning pointer; reading or setting the id creates it,
 * while saving with no record writes nothing.
 */
#include "core/CGlobalRecordId.h"

#include "core/SerializeHelper.h"

std::unique_ptr<CGlobalRecordId>& CGlobalRecordId::Instance() {
    static std::unique_ptr<CGlobalRecordId> instance;
    return instance;
}

CGlobalRecordId& CGlobalRecordId::GetInstance() {
    if (!Instance()) Instance() = std::make_unique<CGlobalRecordId>();
    return *Instance();
}

int CGlobalRecordId::GetLastId() {
    return GetInstance().lastRecordId;
}

void CGlobalRecordId::SetLastId(int id) {
    GetInstance().lastRecordId = id;
}

void CGlobalRecordId::Save() {
    if (Instance()) SerializeHelper::ObjectToFile(*Instance(), fileName);
}

void CGlobalRecordId::Load() {
    // Filled as a separate object, so the current record is replaced only after the read returns.
    auto loaded = std::make_unique<CGlobalRecordId>();
    SerializeHelper::FileToObject(fileName, *loaded);
    Instance() = std::move(loaded);
}

void CGlobalRecordId::ResetForTests() {
    Instance().reset();
}
