#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/picture/picture.h"
#include "platform/render/texture.h"

namespace geo {

// The GPU copies of pictures that the scene and the UI draw. Resource pictures decode once,
// with their baked mips "<name>.mips.<ext>" where those exist; a missing or bad one is logged
// once and reads as none from then on. Run-time pictures upload on first use and again when
// their version grows, and are dropped once their owners let go of them.
// Needs the window's context to be current.
class TextureCache {
 public:
  // Repeating suits the textures of meshes, whose uv may scroll; the UI's clamp.
  const Texture* FromPath(std::string_view path, bool repeat = false);
  const Texture* FromPicture(const std::shared_ptr<const Picture>& picture, std::uint64_t version);
  // Forgets run-time pictures nobody else holds.
  void DropUnused();
  void Clear();
  size_t size() const { return by_path_.size() + by_picture_.size(); }

 private:
  struct Uploaded {
    std::weak_ptr<const Picture> owner;
    std::uint64_t version = 0;
    Texture texture;
  };

  std::unordered_map<std::string, std::unique_ptr<Texture>> by_path_;  // null: missing
  std::unordered_map<const Picture*, Uploaded> by_picture_;
};

}  // namespace geo
