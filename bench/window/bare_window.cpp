// The yardstick for start-up time and memory: a window with a GL context, cleared until closed.
// With --triangle it also draws one, which makes a software GL load and run its compiler.
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

void UseShaders() {
  const GLuint program = glCreateProgram();
  const auto attach = [program](GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  };
  attach(GL_VERTEX_SHADER, R"(#version 300 es
    void main() { gl_Position = vec4(gl_VertexID % 2, gl_VertexID / 2, 0, 1); })");
  attach(GL_FRAGMENT_SHADER, R"(#version 300 es
    out lowp vec4 color;
    void main() { color = vec4(1); })");
  glLinkProgram(program);
  glUseProgram(program);
}

}  // namespace

int main(int argc, char** argv) {
  const bool drawsTriangle = argc > 1 && std::string_view(argv[1]) == "--triangle";
  constexpr int kWidth = 540, kHeight = 960, kFrameMilliseconds = 16;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  if (drawsTriangle) UseShaders();
  while (!SDL_QuitRequested()) {
    glClear(GL_COLOR_BUFFER_BIT);
    if (drawsTriangle) glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
    SDL_Delay(kFrameMilliseconds);
  }
}
