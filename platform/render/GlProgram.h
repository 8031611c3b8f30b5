#pragma once
// A linked GLSL program with its uniform locations looked up by name once.

#include <string>
#include <unordered_map>

namespace platform {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false (logged with the compiler's text) on failure.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    unsigned id() const { return id_; }
    // -1 for a uniform the program does not have (GL ignores writes to it).
    int Uniform(const char* name);

private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace platform
