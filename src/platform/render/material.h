#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/renderer.h"

namespace geo {

class Texture;
struct Picture;

enum class MaterialKind { Unlit, Lit, Earth, Atmosphere, Stars };

// A picture for a material: a resource path ("Textures/Earth/Day2k"), loaded once by the scene
// renderer, a texture made elsewhere (a render target, a video frame), or a picture made at run
// time (one fetched by URL), uploaded on first use. None reads as the kind's default: white, or
// nothing for night lights and clouds.
struct TextureRef {
  std::string path;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<const Picture> picture;
  std::uint64_t version = 0;  // grows when the picture's pixels change, as a video's do

  bool empty() const { return path.empty() && !texture && !picture; }
  bool operator==(const TextureRef&) const = default;
};

enum class TextureSlot { Main, Night, Clouds };

// How a mesh renderer's surface looks, shared by any number of them. Every setter marks the
// running world changed, so animators and lessons drive materials through them.
//
// Named properties, for animators and lesson scripts:
//   colours "color" (all kinds);
//   floats  "alpha" (all), "ambient", "night_strength", "cloud_opacity", "cloud_offset",
//           "specular" (earth), "radius_ratio", "strength", "rim_power" (atmosphere),
//           "size_scale" (stars), "offset_u", "offset_v", "scale_u", "scale_v" (texture uv).
class Material {
 public:
  explicit Material(MaterialKind kind);
  static std::shared_ptr<Material> Make(MaterialKind kind) {
    return std::make_shared<Material>(kind);
  }

  MaterialKind kind() const { return kind_; }

  Color color() const { return color_; }
  void SetColor(Color color);
  const TextureRef& texture(TextureSlot slot = TextureSlot::Main) const;
  void SetTexture(std::string path, TextureSlot slot = TextureSlot::Main);
  void SetTexture(std::shared_ptr<Texture> texture, TextureSlot slot = TextureSlot::Main);
  void SetTexture(std::shared_ptr<const Picture> picture, TextureSlot slot = TextureSlot::Main);
  // A picture whose pixels change in place: each new version uploads again.
  void SetTexture(std::shared_ptr<const Picture> picture, std::uint64_t version,
                  TextureSlot slot = TextureSlot::Main);
  // uv * scale + offset; the texture must repeat for the offset to scroll it.
  UvTransform uv() const { return uv_; }
  void SetTextureOffset(Vec2 offset);
  void SetTextureScale(Vec2 scale);

  // False, and nothing changes, for a name this kind does not have.
  bool SetFloat(std::string_view name, float value);
  bool SetColor(std::string_view name, Color value);
  float GetFloat(std::string_view name) const;  // 0 for an unknown name

  // Drawn after the opaque ones, back to front, when it blends.
  DrawState state() const { return state_; }
  void SetState(DrawState state);
  bool transparent() const { return state_.blend != BlendMode::Opaque; }
  bool vertexColor() const { return vertex_color_; }
  void SetVertexColor(bool on);

  // The kinds' own settings, for the scene renderer; textures and lights are filled there.
  const EarthMaterial& earth() const { return earth_; }
  const AtmosphereMaterial& atmosphere() const { return atmosphere_; }
  const StarsMaterial& stars() const { return stars_; }

 private:
  float* FloatNamed(std::string_view name);

  MaterialKind kind_;
  Color color_ = Color::White();
  TextureRef textures_[3];
  UvTransform uv_;
  DrawState state_;
  bool vertex_color_ = false;
  EarthMaterial earth_;
  AtmosphereMaterial atmosphere_;
  StarsMaterial stars_;
};

}  // namespace geo
