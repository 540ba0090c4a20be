#pragma once

#include <cstddef>
#include <optional>

#include "platform/base/result.h"
#include "platform/picture/picture.h"

namespace geo {

struct TextureOptions {
  bool mipmaps = false;  // made on the GPU unless the levels come baked
  bool linear = true;    // false for nearest
  bool repeat = false;   // false to clamp at the edges
};

// A picture on the GPU. Its v runs 0..1 from the picture's top row, so an equirectangular
// picture puts north at v = 0. Needs the window's context to be current. Move-only.
class Texture {
 public:
  Texture() = default;
  Texture(const Picture& picture, TextureOptions options = {});
  // Takes levels 1, 2, ... from one baked picture: side by side from the left, top-aligned,
  // max(1, h/2) high; level k starts at x = sum of max(1, w >> i) for i = 1..k-1.
  static Result<Texture> WithBakedMips(const Picture& level0, const Picture& mips,
                                       TextureOptions options = {});
  // An empty RGBA texture with a depth buffer that a Renderer can draw into. What is drawn
  // into it has its bottom row at v = 0.
  static Texture RenderTarget(int width, int height, TextureOptions options = {});

  ~Texture();
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;

  // Replaces the pixels from (x, y), counted from the top left, with the picture. Mipmaps
  // made on the GPU are made again.
  void Update(int x, int y, const Picture& picture);

  bool valid() const { return id_ != 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  unsigned id() const { return id_; }
  unsigned framebuffer() const { return framebuffer_; }  // 0 unless a render target

 private:
  friend class TextureUpload;

  void Allocate(int width, int height, const unsigned char* rgba, TextureOptions options);
  // Every level, empty; options.mipmaps asks for the whole chain.
  void AllocateLevels(int width, int height, int levels, TextureOptions options);
  void Release();

  unsigned id_ = 0, framebuffer_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool generated_mips_ = false;
};

// A texture filled over several calls, so that a large picture does not stall one frame in
// software GL: its levels are made at once, empty, then filled in bands of whole rows, level 0
// from its top row down, then the smaller levels. Each call needs the window's context current.
class TextureUpload {
 public:
  // The baked mips are laid out as WithBakedMips takes them. Without them, options.mipmaps
  // has the GPU make the levels once level 0 is up.
  static Result<TextureUpload> Start(Picture level0, std::optional<Picture> mips,
                                     TextureOptions options = {});

  // Uploads about `bytes` more pixel bytes, at least one row unless done; how many it did.
  size_t Continue(size_t bytes);
  bool done() const { return done_; }
  // The finished texture, once done; the upload is empty afterwards.
  Texture Take();

 private:
  TextureUpload() = default;

  Picture level0_;
  std::optional<Picture> mips_;
  Texture texture_;
  int levels_ = 1;           // filled from the pictures; more are made on the GPU
  int level_ = 0, row_ = 0;  // the next band starts here
  bool generate_mips_ = false;
  bool done_ = false;
};

}  // namespace geo
