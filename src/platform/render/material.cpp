/*
 * Holds the look of a surface as plain values and marks the running world changed when one is
 * altered. Setters other than SetState compare with the current value first and return without
 * marking when nothing would change. Access by name goes through FloatNamed, which finds the field
 * that SetFloat writes and GetFloat reads.
 */
#include "platform/render/material.h"

#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

void MarkChanged() {
  // A material can be built or altered while no world is current; the value is kept and there is
  // nothing to mark.
  if (World* world = World::CurrentOrNull()) world->MarkChanged();
}

DrawState DefaultState(MaterialKind kind) {
  switch (kind) {
    case MaterialKind::Atmosphere:
      return AtmosphereState();
    case MaterialKind::Stars:
      return AdditiveState();
    default:
      return {};
  }
}

}  // namespace

Material::Material(MaterialKind kind) : kind_(kind), state_(DefaultState(kind)) {
  // Not in the initialiser list: color_ is declared before atmosphere_, so it would read
  // atmosphere_ before that was initialised.
  if (kind == MaterialKind::Atmosphere) color_ = atmosphere_.color;
}

void Material::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  MarkChanged();
}

const TextureRef& Material::texture(TextureSlot slot) const {
  return textures_[static_cast<int>(slot)];
}

void Material::SetTexture(std::string path, TextureSlot slot) {
  TextureRef& ref = textures_[static_cast<int>(slot)];
  // Setting one source clears the other two, so a ref holds at most one of path, texture and
  // picture. The early return therefore also demands that the others are unset.
  if (ref.path == path && !ref.texture && !ref.picture) return;
  ref = {.path = std::move(path)};
  MarkChanged();
}

void Material::SetTexture(std::shared_ptr<Texture> texture, TextureSlot slot) {
  TextureRef& ref = textures_[static_cast<int>(slot)];
  if (ref.texture == texture && ref.path.empty() && !ref.picture) return;
  ref = {.texture = std::move(texture)};
  MarkChanged();
}

void Material::SetTexture(std::shared_ptr<const Picture> picture, TextureSlot slot) {
  SetTexture(std::move(picture), 0, slot);
}

void Material::SetTexture(std::shared_ptr<const Picture> picture, std::uint64_t version,
                          TextureSlot slot) {
  TextureRef& ref = textures_[static_cast<int>(slot)];
  // Pictures are compared by pointer, not by pixels. After version 1 of a picture, version 2 of
  // the same one replaces the ref, while setting 2 again does nothing.
  if (ref.picture == picture && ref.version == version && ref.path.empty() && !ref.texture) return;
  ref = {.picture = std::move(picture), .version = version};
  MarkChanged();
}

void Material::SetTextureOffset(Vec2 offset) {
  if (offset == uv_.offset) return;
  uv_.offset = offset;
  MarkChanged();
}

void Material::SetTextureScale(Vec2 scale) {
  if (scale == uv_.scale) return;
  uv_.scale = scale;
  MarkChanged();
}

// Points straight at the member, or is null for a name this kind lacks: "strength" resolves for
// Atmosphere but not for Earth.
float* Material::FloatNamed(std::string_view name) {
  if (name == "alpha") return &color_.a;
  if (name == "offset_u") return &uv_.offset.x;
  if (name == "offset_v") return &uv_.offset.y;
  if (name == "scale_u") return &uv_.scale.x;
  if (name == "scale_v") return &uv_.scale.y;
  switch (kind_) {
    case MaterialKind::Earth:
      if (name == "ambient") return &earth_.ambient;
      if (name == "night_strength") return &earth_.night_strength;
      if (name == "cloud_opacity") return &earth_.cloud_opacity;
      if (name == "cloud_offset") return &earth_.cloud_offset;
      if (name == "specular") return &earth_.specular;
      break;
    case MaterialKind::Atmosphere:
      if (name == "radius_ratio") return &atmosphere_.radius_ratio;
      if (name == "strength") return &atmosphere_.strength;
      if (name == "rim_power") return &atmosphere_.rim_power;
      break;
    case MaterialKind::Stars:
      if (name == "size_scale") return &stars_.size_scale;
      break;
    default:
      break;
  }
  return nullptr;
}

bool Material::SetFloat(std::string_view name, float value) {
  float* field = FloatNamed(name);
  if (!field) return false;
  if (*field != value) {
    *field = value;
    MarkChanged();
  }
  return true;
}

bool Material::SetColor(std::string_view name, Color value) {
  if (name != "color") return false;
  SetColor(value);
  return true;
}

float Material::GetFloat(std::string_view name) const {
  // FloatNamed is not const because SetFloat writes through its pointer; here the value is only
  // read.
  float* field = const_cast<Material*>(this)->FloatNamed(name);
  return field ? *field : 0;
}

// Makes no comparison, so setting an equal state still marks the world changed.
void Material::SetState(DrawState state) {
  state_ = state;
  MarkChanged();
}

void Material::SetVertexColor(bool on) {
  if (on == vertex_color_) return;
  vertex_color_ = on;
  MarkChanged();
}

}  // namespace geo
