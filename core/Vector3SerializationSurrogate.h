#pragma once
// Vector3SerializationSurrogate: how a three-float vector is stored, as the single-precision
// members "x", "y" and "z" in that order. The record serialiser applies it to every
// glm::vec3 field; these two calls give the same form to code that builds trees itself.

#include <glm/vec3.hpp>

#include "platform/serial/Record.h"

class Vector3SerializationSurrogate {
public:
    static platform::serial::Tree GetObjectData(const glm::vec3& v) {
        return platform::serial::Encode(v);
    }
    // The vector of a stored form; false when the tree is not one.
    static bool SetObjectData(const platform::serial::Tree& tree, glm::vec3& out) {
        try {
            glm::vec3 v = out;
            platform::serial::Decode(tree, v);
            out = v;
            return true;
        } catch (const platform::serial::ReadError&) {
            return false;
        }
    }
};
