#pragma once
// CGlobalAutoIncId: a process-wide rising id, saved in its own file. Nothing in the game
// calls it yet.

#include <memory>

class CGlobalAutoIncId {
public:
    static constexpr const char* kRecordType = "CGlobalAutoIncId";
    static constexpr const char* fileName = "global_autoid.dat";

    int autoIncId = 0;

    // The single instance, created empty on first use.
    static CGlobalAutoIncId& GetInstance();
    // Adds one to autoIncId and answers the new value (1 for a new holder).
    static int GenId();
    // Writes the instance, when there is one, to fileName.
    static void Save();
    // Reads fileName into the instance; a new empty one when the file cannot be read.
    static void Load();
    // Drops the instance (tests).
    static void ResetForTests();

    template <typename V>
    void Reflect(V& v) {
        v("autoIncId", autoIncId);
    }

private:
    static std::unique_ptr<CGlobalAutoIncId>& Instance();
};
