#pragma once

// A linked GLSL program. Sources are written in the subset shared by GLSL 3.30 core and GLSL ES
// 3.00: the version line (and the ES precision line) is prepended here.

#include <string>
#include <string_view>

namespace fb {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False with `error` set (the compiler's log) when a stage does not compile or link.
  bool build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
  unsigned int id() const { return program_; }
  int uniform(const char* name) const;

 private:
  unsigned int program_ = 0;
};

}  // namespace fb
