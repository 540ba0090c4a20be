#include "models/globe/earth_model.h"

#include <cmath>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

constexpr float kStarDistance = 500;  // far beyond every model; drawn at infinity anyway

// Turns its object about its own up axis, and drifts the clouds a little faster.
class EarthSpin : public Component {
 public:
  float degreesPerSecond = 6;
  std::shared_ptr<Material> surface;

 protected:
  void OnFrame() override {
    if (degreesPerSecond == 0) return;
    const float step = degreesPerSecond * world().clock().delta();
    // Eastward: the longitude that faces a fixed viewer moves west as the hours pass.
    transform().Rotate(kUp, -step);
    if (surface) {
      cloud_offset_ = std::fmod(cloud_offset_ + step / 360 * 0.15f, 1.f);
      surface->SetFloat("cloud_offset", cloud_offset_);
    }
  }

 private:
  float cloud_offset_ = 0;
};

std::shared_ptr<Mesh> SphereMesh(int rings, int segments) {
  return std::make_shared<Mesh>(UvSphere(rings, segments, 1));
}

// Right ascension and declination to a direction on the sky, in the same frame as the globe:
// north +y, and 0 h facing -z.
Vec3 SkyDirection(float ra_degrees, float dec_degrees) {
  return OnSphere({ra_degrees, dec_degrees});
}

MeshData StarPoints() {
  MeshData data;
  auto text = LoadResourceText("Data/Stars");
  if (!text) {
    Log::Warning("the star list is missing: the sky stays dark");
    return data;
  }
  auto stars = ParseJson(*text);
  if (!stars || !stars->is_array()) {
    Log::Warning("the star list is damaged: the sky stays dark");
    return data;
  }
  for (const Json& star : *stars) {
    if (!star.is_array() || star.size() < 6) continue;
    const float magnitude = star[2].get<float>();
    // Brighter stars are bigger and more opaque: magnitude -1.5 to 6, sizes in pixels.
    const float size = std::clamp(5.6f - 0.55f * magnitude, 2.2f, 6.5f);
    const float alpha = std::clamp(1.25f - 0.12f * magnitude, 0.5f, 1.f);
    Vertex vertex;
    vertex.position = SkyDirection(star[0].get<float>(), star[1].get<float>()) * kStarDistance;
    vertex.color = {star[3].get<float>(), star[4].get<float>(), star[5].get<float>(), alpha};
    vertex.uv = {size, 0};
    data.vertices.push_back(vertex);
  }
  return data;
}

}  // namespace

Object& BuildEarth(Scene& scene, const EarthOptions& options, Object* parent) {
  Object& holder = scene.Create("EarthAxis", parent);
  holder.transform().SetLocalPosition(options.position);
  holder.transform().SetLocalEulerAngles({0, 0, options.tilt});

  Object& earth = scene.Create("Earth", &holder);
  earth.transform().SetLocalScale(options.radius);
  // Longitude L faces -z, towards an unturned camera, once the sphere turns by L about its axis.
  earth.transform().SetLocalEulerAngles({0, options.startLongitude, 0});
  const std::string size = options.fullSize ? "" : "2k";
  auto surface = Material::Make(MaterialKind::Earth);
  surface->SetTexture("Textures/Earth/Day" + size, TextureSlot::Main);
  surface->SetTexture("Textures/Earth/Night" + size, TextureSlot::Night);
  surface->SetTexture("Textures/Earth/Clouds" + size, TextureSlot::Clouds);
  auto& renderer = earth.Add<MeshRenderer>();
  renderer.mesh = SphereMesh(96, 192);
  renderer.material = surface;
  auto& spin = earth.Add<EarthSpin>();
  spin.degreesPerSecond = options.turnSpeed;
  spin.surface = surface;

  Object& air = scene.Create("Atmosphere", &holder);
  auto glow = Material::Make(MaterialKind::Atmosphere);
  air.transform().SetLocalScale(options.radius * glow->atmosphere().radius_ratio);
  auto& halo = air.Add<MeshRenderer>();
  halo.mesh = SphereMesh(48, 96);
  halo.material = glow;
  halo.sortingOrder = 1;  // after the planet it wraps
  return holder;
}

Object& BuildStarField(Scene& scene) {
  Object& sky = scene.Create("Stars");
  auto& points = sky.Add<MeshRenderer>();
  points.mesh = std::make_shared<Mesh>(StarPoints());
  points.material = Material::Make(MaterialKind::Stars);
  return sky;
}

Object& BuildSun(Scene& scene, Vec3 shining_along) {
  Object& sun = scene.Create("Sun");
  sun.transform().SetRotation(LookRotation(shining_along));
  Light& light = sun.Add<Light>();
  light.type = LightType::Directional;
  light.intensity = 1.1f;
  return sun;
}

}  // namespace geo
