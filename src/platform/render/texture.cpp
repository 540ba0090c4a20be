#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include <cassert>
#include <utility>

namespace geo {
namespace {

int LevelCount(int width, int height) {
  int levels = 1;
  while (width > 1 || height > 1) {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    ++levels;
  }
  return levels;
}

void SetSampling(TextureOptions options, bool has_mips) {
  const GLint mag = options.linear ? GL_LINEAR : GL_NEAREST;
  GLint min = mag;
  if (has_mips) min = options.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Uploads a part of a larger picture, row by row in its own stride.
void UploadRegion(GLint level, int x, int y, const Picture& source, int source_x, int width,
                  int height) {
  glPixelStorei(GL_UNPACK_ROW_LENGTH, source.width);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, source_x);
  glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  source.rgba.data());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
}

}  // namespace

Texture::Texture(const Picture& picture, TextureOptions options) {
  assert(!picture.empty());
  Allocate(picture.width, picture.height, picture.rgba.data(), options);
  if (options.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    generated_mips_ = true;
  }
}

Result<Texture> Texture::WithBakedMips(const Picture& level0, const Picture& mips,
                                       TextureOptions options) {
  if (level0.empty()) return Failure{"a texture needs pixels"};
  const int levels = LevelCount(level0.width, level0.height);
  int needed_width = 0;
  for (int i = 1; i < levels; ++i) needed_width += std::max(1, level0.width >> i);
  const int needed_height = std::max(1, level0.height / 2);
  if (levels > 1 && (mips.width < needed_width || mips.height < needed_height)) {
    return Failure{"the baked mip levels are " + std::to_string(mips.width) + "x" +
                   std::to_string(mips.height) + ", not " + std::to_string(needed_width) + "x" +
                   std::to_string(needed_height)};
  }
  options.mipmaps = true;
  Texture texture;
  texture.Allocate(level0.width, level0.height, level0.rgba.data(), options);
  int x = 0;
  for (int level = 1; level < levels; ++level) {
    const int w = std::max(1, level0.width >> level), h = std::max(1, level0.height >> level);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    UploadRegion(level, 0, 0, mips, x, w, h);
    x += w;
  }
  return texture;
}

Texture Texture::RenderTarget(int width, int height, TextureOptions options) {
  options.mipmaps = false;
  Texture texture;
  texture.Allocate(width, height, nullptr, options);
  glGenRenderbuffers(1, &texture.depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, texture.depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &texture.framebuffer_);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            texture.depth_);
  assert(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  return texture;
}

void Texture::Allocate(int width, int height, const unsigned char* rgba, TextureOptions options) {
  width_ = width;
  height_ = height;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  SetSampling(options, options.mipmaps);
}

void Texture::Update(int x, int y, const Picture& picture) {
  assert(valid() && x >= 0 && y >= 0 && x + picture.width <= width_ &&
         y + picture.height <= height_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  UploadRegion(0, x, y, picture, 0, picture.width, picture.height);
  if (generated_mips_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Release() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
  if (id_ != 0) glDeleteTextures(1, &id_);
  id_ = framebuffer_ = depth_ = 0;
}

Texture::~Texture() { Release(); }

Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      framebuffer_(std::exchange(other.framebuffer_, 0)),
      depth_(std::exchange(other.depth_, 0)),
      width_(other.width_),
      height_(other.height_),
      generated_mips_(other.generated_mips_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    Release();
    id_ = std::exchange(other.id_, 0);
    framebuffer_ = std::exchange(other.framebuffer_, 0);
    depth_ = std::exchange(other.depth_, 0);
    width_ = other.width_;
    height_ = other.height_;
    generated_mips_ = other.generated_mips_;
  }
  return *this;
}

}  // namespace geo
