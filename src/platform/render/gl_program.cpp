/*
 * Compiles a vertex and a fragment shader, links them into one program object and hands back GL's
 * log as text when a compile or the link fails.
 */
#include "platform/render/gl_program.h"

#include <epoxy/gl.h>

#include <vector>

namespace fb {
namespace {

std::string header() {
  return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision mediump float;\n";
}

// The info log of a shader or a program, read with the matching pair of GL calls.
template <typename GetParameter, typename GetLog>
std::string infoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  // The extra zero byte keeps this a valid C string even when GL reports a length of 0, which
  // gives an empty log.
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  getLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint compile(GLenum stage, std::string_view source, std::string& error) {
  // The header goes first because GLSL wants the version line ahead of the code. The string must
  // live until glShaderSource has copied it, as `text` points into it.
  const std::string full = header() + std::string(source);
  const char* text = full.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader: " + infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_ != 0) {
    glDeleteProgram(program_);
  }
}

bool GlProgram::build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (vs == 0) {
    return false;
  }
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fs == 0) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // The shaders are still attached, so this only marks them for deletion; GL frees them together
  // with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = "shader link: " + infoLog(program_, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(program_);
    // Back to 0 so that the destructor does not delete the name a second time.
    program_ = 0;
    return false;
  }
  return true;
}

int GlProgram::uniform(const char* name) const {
  return glGetUniformLocation(program_, name);
}

}  // namespace fb
