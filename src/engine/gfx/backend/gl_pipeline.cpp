/*
 * Draws a finished queue with OpenGL ES: uploads all vertices at once, then sets texture, program,
 * sizes and blending for each call and draws its range of them. One pair of shader sources makes
 * three programs, told apart by their preambles, and each is linked when a call first needs it.
 * The colours are premultiplied by alpha, which both the blending and the effects rely on. The
 * attribute locations in the shader must match those in the constructor.
 */
#include "engine/gfx/backend/gl_pipeline.h"

#include <cstddef>
#include <string>

#include "engine/gfx/backend/draw_queue.h"
#include "engine/gfx/texture.h"
#include "platform/fatal_error.h"
#include "platform/gl.h"

namespace tessory {
namespace {

// In the order of Shading.
constexpr std::array kPreambles{"#version 300 es\n#define SOLID\n", "#version 300 es\n",
                                "#version 300 es\n#define EFFECTS\n"};

// Pixels map to clip space from -1 to 1: on a target 540 wide, 270 / 540 * 2 - 1 = 0. The look
// arrives as bytes scaled to 0 to 1, so the factor 255 brings back the whole number of the mipmap.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFlash;
layout(location = 4) in vec4 aLook;
layout(location = 5) in float aGleam;
uniform vec4 uSizes;  // Of the target, and of the texture.
out vec2 uv;
out vec4 color;
flat out float mipmap;
out vec4 flash;
out vec3 effects;

void main() {
  gl_Position = vec4(aPixel / uSizes.xy * 2.0 - 1.0, 0.0, 1.0);
  uv = aTexel / uSizes.zw;
  color = aColor;
  mipmap = aLook.z * 255.0;
  flash = aFlash;
  effects = vec3(aLook.xy, aGleam);
})";

// Naming the mipmap is much cheaper on a software rasteriser than having it worked out.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D uTexture;
in vec2 uv;
in vec4 color;
flat in float mipmap;
in vec4 flash;
in vec3 effects;  // The grey level, the opacity, the distance from the gleam.
out vec4 result;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kGleamStrength = 0.7;

void main() {
#ifdef SOLID
  result = color;
#else
  vec4 texel = textureLod(uTexture, uv, mipmap);
  result = texel * color;
#endif
#ifdef EFFECTS
  vec3 rgb = mix(result.rgb, vec3(dot(result.rgb, kLuma)), effects.x);
  rgb = mix(rgb, flash.rgb * texel.a, flash.a);
  float gleam = kGleamStrength * (1.0 - smoothstep(0.3, 1.0, abs(effects.z)));
  result.rgb = mix(rgb, vec3(texel.a * effects.y), gleam);
#endif
})";

// The preamble goes first, as GLSL wants its version line before all else. A source that does not
// compile makes the link fail, and Link reports it. The deletion only marks the shader, which
// lives on while it is attached.
void AttachShader(GLuint program, GLenum kind, const char* preamble, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const std::array parts{preamble, source};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Link(const char* preamble) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, preamble, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, preamble, kFragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;

  // Zeroed, so that the text ends properly even if the driver writes no log.
  std::array<char, 200> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw FatalError(std::string("The graphics driver refused a shader: ") + log.data());
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged. The call
  // records the buffer bound at that moment, so the vertex buffer must already be bound.
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GlPipeline::GlPipeline() {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, pixel));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, texel));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, flash));
  DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, look));
  // The distance from the gleam: the shader mixes it in at its full 0.7 up to a distance of 0.3,
  // fading to nothing at 1.
  DescribeAttribute(5, 1, GL_FLOAT, offsetof(Vertex, gleam));
}

GlPipeline::~GlPipeline() {
  // A program never used has the name 0, which GL ignores.
  for (const Program& program : programs_) glDeleteProgram(program.name);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlPipeline::Draw(const DrawQueue& queue, platform::PixelRect viewport) {
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  // A vertex array does not remember this binding, which the upload below needs.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, queue.Vertices().size_bytes(), queue.Vertices().data(),
               GL_STREAM_DRAW);

  for (const DrawQueue::Call& call : queue.Calls()) {
    const auto& [texture, shading, blended] = call.material;
    if (texture) texture->Bind();
    // Without a texture, 1 by 1 keeps the vertex shader from dividing by zero.
    const Vec2 texels = texture ? texture->Texels().max : Vec2(1, 1);
    const Program& program = ProgramFor(shading);
    glUseProgram(program.name);
    glUniform4f(program.sizes, viewport.width, viewport.height, texels.x, texels.y);
    (blended ? glEnable : glDisable)(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
  }
}

const GlPipeline::Program& GlPipeline::ProgramFor(Shading shading) {
  const auto index = static_cast<size_t>(shading);
  Program& program = programs_[index];
  // If Link throws, the name stays 0 and the next use tries again.
  if (!program.name) {
    program.name = Link(kPreambles[index]);
    program.sizes = glGetUniformLocation(program.name, "uSizes");
  }
  return program;
}

}  // namespace tessory
