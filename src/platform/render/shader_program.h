#pragma once

namespace geo {

// A linked vertex and fragment shader pair, built from GLSL ES 3.00 source held in the program.
// A compile failure is our own mistake: it is logged and asserted.
class ShaderProgram {
 public:
  ShaderProgram(const char* vertex_source, const char* fragment_source);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  int Uniform(const char* name) const;  // -1 where the shader has no such uniform
  unsigned id() const { return id_; }

 private:
  unsigned id_ = 0;
};

}  // namespace geo
