#pragma once

#include "engine/render/gl/GlName.h"

#include <glm/fwd.hpp>

#include <span>
#include <string_view>

// A linked pair of shaders. The sources leave out the version and precision lines.
class ShaderProgram {
public:
    // `prelude` goes before both sources. Throws std::runtime_error with the compiler's message.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource,
                  std::string_view prelude = {});

    void Use() const;

    // These set a uniform of the program in use. One that the shaders do not read is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat4& value) const;
    void Set(const char* name, std::span<const glm::vec4> values) const;

private:
    int Location(const char* name) const;

    GlName _program;
};
