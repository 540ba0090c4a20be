/*
 * Compiles two GLSL sources, links them into one GL program and owns that program until
 * destruction. Construction, use and destruction need a current GL context.
 */
#include "platform/render/shader_program.h"

#include <GLES3/gl3.h>

#include <cassert>
#include <string>

#include "platform/base/log.h"

namespace geo {
namespace {

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  // With asserts compiled out, a failed shader is still returned, and the link step then fails and
  // logs too.
  if (!ok) {
    std::string text(4096, '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    // c_str ends the text at the first zero, dropping the buffer's unused tail.
    Log::Error("shader does not compile: {}", text.c_str());
    assert(false && "a built-in shader does not compile");
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertex_source, const char* fragment_source) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertex_source);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragment_source);
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Attached shaders are only flagged here; GL frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string text(4096, '\0');
    glGetProgramInfoLog(id_, static_cast<GLsizei>(text.size()), nullptr, text.data());
    Log::Error("shader does not link: {}", text.c_str());
    assert(false && "a built-in shader does not link");
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

void ShaderProgram::Use() const { glUseProgram(id_); }

// GL ignores uniform writes to location -1.
int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace geo
