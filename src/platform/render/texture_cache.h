#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/result.h"
#include "platform/picture/picture.h"
#include "platform/render/texture.h"

namespace geo {

// The GPU copies of pictures that the scene and the UI draw. Resource pictures are read and
// decoded on a worker thread, with their baked mips "<name>.mips.<ext>" where those exist, and
// read as none until FinishLoads has uploaded the whole texture, a band of rows a frame; a
// missing or bad one is logged once and reads as none from then on. Run-time pictures upload on
// first use and again when their version grows, and are dropped once their owners let go of them.
// Needs the window's context to be current.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Repeating suits the textures of meshes, whose uv may scroll; the UI's clamp.
  const Texture* FromPath(std::string_view path, bool repeat = false);
  const Texture* FromPicture(const std::shared_ptr<const Picture>& picture, std::uint64_t version);

  // Uploads about upload_budget bytes of the pictures that have finished decoding, one picture
  // at a time; true when any texture became whole (or failed), so that the screen should be
  // drawn again. With wait, waits for every load under way and uploads all of it.
  bool FinishLoads(bool wait = false);
  // Bytes a FinishLoads uploads at most (but at least one row). In llvmpipe, making the empty
  // levels of a 2048 x 1024 picture costs about 10 ms and filling them about 1 ms for each 5 MB,
  // so the default adds about 1 ms to a frame, whatever the picture's size.
  void SetUploadBudget(size_t bytes) { upload_budget_ = bytes; }
  bool loading() const { return loading_ > 0; }
  // Decodes on the calling thread instead, so that a picture shows on the frame that asks.
  void SetLoadAtOnce(bool at_once) { at_once_ = at_once; }

  // Forgets run-time pictures nobody else holds.
  void DropUnused();
  // Counts drawn frames: a picture by path asked for during a frame is in use on it.
  void EndFrame() { ++frame_; }
  std::uint64_t frame() const { return frame_; }
  // Forgets the whole pictures by path that no frame from `frame` on asked for, so that a
  // scene's pictures go with it; one asked for again loads again. Loads under way stay.
  void DropPathsUnusedSince(std::uint64_t frame);
  void Clear();
  size_t size() const { return by_path_.size() + by_picture_.size(); }

 private:
  struct Decoded {
    Result<Picture> level0 = Failure{};
    std::optional<Result<Picture>> mips;
  };
  struct Loaded {
    std::string path;
    bool repeat = false;
    std::future<Decoded> decoding;        // valid while under way
    std::optional<TextureUpload> upload;  // once decoded, while its rows go up
    std::unique_ptr<Texture> texture;
    std::uint64_t lastFrame = 0;  // the last frame that asked for it
  };
  struct Uploaded {
    std::weak_ptr<const Picture> owner;
    std::uint64_t version = 0;
    Texture texture;
  };

  // Starts the texture's upload; false when the picture or its mips are bad.
  bool StartUpload(Loaded& loaded, Decoded decoded);
  // Uploads about `bytes` more; true once the texture is whole and readable.
  bool ContinueUpload(Loaded& loaded, size_t& bytes);

  std::unordered_map<std::string, Loaded> by_path_;
  std::unordered_map<const Picture*, Uploaded> by_picture_;
  int loading_ = 0;  // decoding or uploading
  std::uint64_t frame_ = 0;
  bool at_once_ = false;
  size_t upload_budget_ = size_t{4} << 20;
};

}  // namespace geo
