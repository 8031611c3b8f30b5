#pragma once
// CGlobalRecordId: the last record id handed out, saved in its own file. Nothing in the
// game calls it yet.

#include <memory>

class CGlobalRecordId {
public:
    static constexpr const char* kRecordType = "CGlobalRecordId";
    static constexpr const char* fileName = "global_recordid";

    int lastRecordId = 1;

    // The single instance, created on first use.
    static CGlobalRecordId& GetInstance();
    static int GetLastId();
    static void SetLastId(int id);
    // Writes the instance, when there is one, to fileName.
    static void Save();
    // Reads fileName into the instance; a new one when the file cannot be read.
    static void Load();
    // Drops the instance (tests).
    static void ResetForTests();

    template <typename V>
    void Reflect(V& v) {
        v("lastRecordId", lastRecordId);
    }

private:
    static std::unique_ptr<CGlobalRecordId>& Instance();
};
