/*
 * Makes a framebuffer backed by an RGBA renderbuffer and leaves it bound, so that drawing lands
 * there until it is deleted, and reads the result back as a bitmap.
 */
#include "engine/gfx/backend/offscreen_target.h"

#include <string>

#include "engine/gfx/backend/pixels.h"
#include "platform/fatal_error.h"
#include "platform/gl.h"

namespace tessory {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  glGenRenderbuffers(1, &renderbuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;

  // No destructor runs after a constructor that throws.
  Release();
  throw FatalError("Cannot draw a picture of " + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels");
}

void OffscreenTarget::Release() {
  // Deleting the bound framebuffer makes GL bind the default one again.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &renderbuffer_);
}

platform::Bitmap OffscreenTarget::Read() const {
  platform::Bitmap picture(width_, height_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL gives the bottom row first.
  picture.FlipVertically();
  Unpremultiply(picture.pixels);
  return picture;
}

}  // namespace tessory
