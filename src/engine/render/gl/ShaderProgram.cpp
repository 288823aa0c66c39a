/*
 * Builds a program from two shader sources and sets its uniforms by name. The constructor
 * compiles, attaches and links, and throws at the first stage that fails, with the GL objects made
 * so far released by their GlName. Afterwards Use has to come before Set: the location is looked
 * up in this program, but glUniform writes to whichever program is in use.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/glm.hpp>

#include <array>
#include <stdexcept>

namespace {

using Message = std::array<char, 2048>;

GlName Compile(GLenum stage, std::string_view prelude, std::string_view source) {
    GlName shader(glCreateShader(stage), glDeleteShader);
    // The version line must come first in a shader, so the prelude follows it. Formatting also
    // gives the terminated string that glShaderSource expects when no length is passed, which a
    // string_view does not promise.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Message message{};
        // A longer log is cut to 2047 characters and a terminating zero.
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource,
                             std::string_view prelude)
    : _program(glCreateProgram(), glDeleteProgram) {
    // The returned shader is deleted at the end of this statement, but GL keeps an attached shader
    // alive until the program lets go of it.
    glAttachShader(_program, Compile(GL_VERTEX_SHADER, prelude, vertexSource));
    glAttachShader(_program, Compile(GL_FRAGMENT_SHADER, prelude, fragmentSource));
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(_program, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader program does not link: {}", message.data()));
    }
}

void ShaderProgram::Use() const {
    glUseProgram(_program);
}

void ShaderProgram::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void ShaderProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void ShaderProgram::Set(const char* name, const glm::vec2& value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, const glm::mat4& value) const {
    // GL_FALSE means no transposing: glm stores columns one after another, as GL reads them.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(const char* name, std::span<const glm::vec4> values) const {
    // An empty span has no front to take the address of. Three vectors fill the first three
    // elements of the array.
    if (!values.empty())
        glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

int ShaderProgram::Location(const char* name) const {
    // Gives -1 for an unknown name, which the glUniform calls silently skip.
    return glGetUniformLocation(_program, name);
}
