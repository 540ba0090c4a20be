/*
 * Makes and owns OpenGL ES textures of 8-bit RGBA pixels, filled either in one call or a few rows
 * at a time. Whole pictures and render targets get their storage from Allocate, while baked or
 * gradual ones get every level from AllocateLevels and their pixels from FillLevels. A FillCursor
 * carries the place reached from one fill to the next, which is how TextureUpload resumes. The
 * calls act on the texture bound at the time, so allocation leaves its texture bound for the steps
 * that follow. A move hands over the GL names and zeroes the source, so one object deletes them.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string>
#include <utility>

namespace geo {
namespace {

// Counts the levels down to 1x1, halving each side and rounding down but never below 1: 5x3, 2x1,
// 1x1 gives 3.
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
  // A mipmap filter needs the whole chain of levels; on a texture with level 0 alone it would make
  // the texture incomplete, and sampling would not show the picture.
  if (has_mips) min = options.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// How many levels the baked mips hold for level 0, or why they do not fit.
Result<int> BakedLevels(const Picture& level0, const Picture& mips) {
  if (level0.empty()) return Failure{"a texture needs pixels"};
  const int levels = LevelCount(level0.width, level0.height);
  int needed_width = 0;
  // An 8x4 picture has levels 4x2, 2x1 and 1x1 after the first, so its strip must be at least 4 +
  // 2 + 1 = 7 wide and 2 high. A larger strip passes too, and a 1x1 picture needs none.
  for (int i = 1; i < levels; ++i) needed_width += std::max(1, level0.width >> i);
  const int needed_height = std::max(1, level0.height / 2);
  if (levels > 1 && (mips.width < needed_width || mips.height < needed_height)) {
    return Failure{"the baked mip levels are " + std::to_string(mips.width) + "x" +
                   std::to_string(mips.height) + ", not " + std::to_string(needed_width) + "x" +
                   std::to_string(needed_height)};
  }
  return levels;
}

// Where to start filling, and how far it has come: level and row within it.
struct FillCursor {
  // Between bands `row` stays below the level's height; a finished level moves on to row 0 of the
  // next, and `level` equal to the level count means all are full.
  int level = 0, row = 0;
};

// Fills the bound texture's levels from the cursor on, in bands of whole rows, until about
// `bytes` have gone up or `levels` levels are full; how many bytes went. Level k > 0 comes from the
// baked strip, from x = the sum of the widths of levels 1..k-1.
size_t FillLevels(const Picture& level0, const Picture* mips, int levels, FillCursor& at,
                  size_t bytes) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  size_t sent = 0;
  while (at.level < levels && sent < bytes) {
    const int w = std::max(1, level0.width >> at.level);
    const int h = std::max(1, level0.height >> at.level);
    int source_x = 0;
    for (int i = 1; i < at.level; ++i) source_x += std::max(1, level0.width >> i);
    // `mips` may be null only when `levels` is 1, since it is read from level 1 on.
    const Picture& source = at.level == 0 ? level0 : *mips;
    const size_t row_bytes = static_cast<size_t>(w) * 4;
    // At least one row goes up even when the budget is smaller, so each call with a budget
    // advances; the total can then pass `bytes` by less than a row. A 2048-wide level has rows of
    // 8192 bytes, so a 4 MiB budget sends 512 of them.
    const int rows = static_cast<int>(
        std::clamp<size_t>((bytes - sent) / row_bytes, 1, static_cast<size_t>(h - at.row)));
    // The band starts `row` rows down the source; ROW_LENGTH steps the rest of the way.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, source.width);
    glTexSubImage2D(GL_TEXTURE_2D, at.level, 0, at.row, w, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    source.At(source_x, at.row));
    sent += row_bytes * rows;
    at.row += rows;
    if (at.row == h) at = {at.level + 1, 0};
  }
  // Allocate and Update pass tightly packed rows without setting this state, so a leftover row
  // length would skew their pictures.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  return sent;
}

}  // namespace

Texture::Texture(const Picture& picture, TextureOptions options) {
  assert(!picture.empty());
  Allocate(picture.width, picture.height, picture.rgba.data(), options);
  if (options.mipmaps) {
    // Works on the texture that Allocate left bound, and reads level 0, so the pixels must be in
    // first.
    glGenerateMipmap(GL_TEXTURE_2D);
    generated_mips_ = true;
  }
}

Result<Texture> Texture::WithBakedMips(const Picture& level0, const Picture& mips,
                                       TextureOptions options) {
  const auto levels = BakedLevels(level0, mips);
  if (!levels) return Failure{levels.error()};
  // Whatever the caller asked for, the baked levels are there to be sampled, so the filter must
  // use them.
  options.mipmaps = true;
  Texture texture;
  texture.AllocateLevels(level0.width, level0.height, *levels, options);
  FillCursor start;
  // With no real limit on bytes, one call fills every level.
  FillLevels(level0, &mips, *levels, start, SIZE_MAX);
  return texture;
}

Texture Texture::RenderTarget(int width, int height, TextureOptions options) {
  // Only level 0 gets storage here, so a mipmap filter would have no levels to read.
  options.mipmaps = false;
  Texture texture;
  texture.Allocate(width, height, nullptr, options);
  glGenRenderbuffers(1, &texture.depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, texture.depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &texture.framebuffer_);
  // The caller may be drawing into another framebuffer; its binding is put back once the
  // attachments are made.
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

// Gives level 0 its storage and pixels; a null `rgba` reserves the storage with undefined
// contents. The object must own no texture yet, as id_ is overwritten.
void Texture::Allocate(int width, int height, const unsigned char* rgba, TextureOptions options) {
  width_ = width;
  height_ = height;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  SetSampling(options, options.mipmaps);
}

void Texture::AllocateLevels(int width, int height, int levels, TextureOptions options) {
  width_ = width;
  height_ = height;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Fixes the size and number of levels for good; later calls can only replace pixels within them.
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
  SetSampling(options, options.mipmaps);
}

void Texture::Update(int x, int y, const Picture& picture) {
  assert(valid() && x >= 0 && y >= 0 && x + picture.width <= width_ &&
         y + picture.height <= height_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.rgba.data());
  // Baked levels do not set the flag, so they stay as they were uploaded.
  if (generated_mips_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Release() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
  if (id_ != 0) glDeleteTextures(1, &id_);
  // Zeroed names make a second Release do nothing and valid() false.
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
  // Releasing first on a self-move would delete the very names about to be taken.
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

Result<TextureUpload> TextureUpload::Start(Picture level0, std::optional<Picture> mips,
                                           TextureOptions options) {
  if (level0.empty()) return Failure{"a texture needs pixels"};
  TextureUpload upload;
  if (mips) {
    const auto levels = BakedLevels(level0, *mips);
    if (!levels) return Failure{levels.error()};
    upload.levels_ = *levels;
    options.mipmaps = true;
  }
  upload.generate_mips_ = options.mipmaps && !mips;
  // Allocated and filled levels differ when the GPU makes the mips: a 2048x1024 picture gets 12
  // levels, but levels_ stays 1 and the other 11 are generated after level 0 is full.
  const int allocated = options.mipmaps ? LevelCount(level0.width, level0.height) : upload.levels_;
  upload.texture_.AllocateLevels(level0.width, level0.height, allocated, options);
  upload.texture_.generated_mips_ = upload.generate_mips_;
  // Moved last, since the size is read from it above.
  upload.level0_ = std::move(level0);
  upload.mips_ = std::move(mips);
  return upload;
}

size_t TextureUpload::Continue(size_t bytes) {
  if (done_) return 0;
  // Other code may have bound another texture since the previous call.
  glBindTexture(GL_TEXTURE_2D, texture_.id_);
  FillCursor at{level_, row_};
  const size_t sent = FillLevels(level0_, mips_ ? &*mips_ : nullptr, levels_, at, bytes);
  level_ = at.level;
  row_ = at.row;
  if (level_ < levels_) return sent;
  // Waits until level 0 is complete, because the smaller levels are computed from it.
  if (generate_mips_) glGenerateMipmap(GL_TEXTURE_2D);
  // The pixels are on the GPU now: let go of the copies.
  level0_ = {};
  mips_.reset();
  done_ = true;
  return sent;
}

Texture TextureUpload::Take() {
  assert(done_);
  return std::move(texture_);
}

}  // namespace geo
