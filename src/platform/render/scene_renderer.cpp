#include "platform/render/scene_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <vector>

#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter_2d.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/render/ui_painting.h"
#include "platform/render/window.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

// Where the strongest light on a point comes from, in the world.
struct Lighting {
  Vec3 towards{0, 0, -1};  // unit length, towards the light
  Color color = Color::Black();
};

Lighting LightAt(Vec3 point, const std::vector<Light*>& lights) {
  Lighting best;
  float strongest = 0;
  for (const Light* light : lights) {
    const float strength = light->intensity;
    Vec3 towards = -light->transform().forward();
    if (light->type == LightType::Point) {
      const Vec3 offset = light->transform().position() - point;
      const float distance = glm::length(offset);
      if (distance > light->range) continue;
      towards = distance > 1e-6f ? offset / distance : Vec3(0, 1, 0);
    }
    if (strength <= strongest) continue;
    strongest = strength;
    const Color c = light->color;
    best = {towards, {c.r * strength, c.g * strength, c.b * strength, 1}};
  }
  return best;
}

// The six planes of a view, from its clip matrix, facing inwards: a point p is inside all of
// them where dot(plane.xyz, p) + plane.w >= 0.
std::array<Vec4, 6> FrustumPlanes(const Mat4& clip) {
  const Mat4 rows = glm::transpose(clip);
  std::array<Vec4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
  return planes;
}

// Whether any of the mesh, as its object places it, can be inside the view.
bool MayBeSeen(const Mesh& mesh, const Mat4& model, const std::array<Vec4, 6>& planes) {
  const Vec3 centre = Vec3(model * Vec4(mesh.bounds_centre(), 1));
  const float scale = std::max(
      {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
  const float radius = mesh.bounds_radius() * scale;
  for (const Vec4& plane : planes) {
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

bool Sees(const Camera& camera, const Object& object) {
  return object.layer >= 0 && object.layer < 32 && ((camera.cullingMask >> object.layer) & 1u);
}

PixelSize ScreenPixels(const World& world) {
  const Vec2 size = world.screenSize();
  return {std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y))};
}

}  // namespace

struct SceneRenderer::Gpu {
  Renderer renderer;
  Painter2D painter;
  TextureCache textures;
};

// One thing to draw for one camera, with what orders it.
struct SceneRenderer::Item {
  Component* component;
  bool transparent;
  int order;
  float distance;   // along the camera's view, world units
  size_t sequence;  // keeps ties in the order found
};

SceneRenderer::SceneRenderer(World& world) : world_(world) {
  // Pictures decoded since the last frame show on this one: a change, found before drawing.
  loads_ = world.Join(Stage::Layout, [this] {
    if (gpu_ && gpu_->textures.FinishLoads()) world_.MarkChanged();
  });
  draw_ = world.Join(Stage::Draw, [this] { DrawFrame(); });
}

bool SceneRenderer::FinishLoading() {
  if (!gpu_ || !gpu_->textures.FinishLoads(true)) return false;
  world_.MarkChanged();
  return true;
}

SceneRenderer::~SceneRenderer() = default;

TextureCache& SceneRenderer::textures() {
  EnsureGpu();
  return gpu_->textures;
}

void SceneRenderer::EnsureGpu() {
  if (!gpu_) gpu_ = std::make_unique<Gpu>();
}

void SceneRenderer::SetEnvironment(const Environment& environment) {
  environment_ = environment;
  world_.MarkChanged();
}

void SceneRenderer::DrawFrame() {
  const auto start = std::chrono::steady_clock::now();
  EnsureGpu();
  gpu_->renderer.ResetDrawCalls();
  painter_calls_ = 0;
  DrawCameras();
  DrawCanvases(false);
  gpu_->textures.DropUnused();
  waiting_ = true;
  ++frames_;
  draw_calls_ = gpu_->renderer.draw_calls() + painter_calls_;
  frame_ms_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void SceneRenderer::DrawCameras() {
  Renderer& renderer = gpu_->renderer;
  const PixelSize screen = ScreenPixels(world_);
  std::vector<Camera*> cameras = world_.FindAll<Camera>();
  // By depth, then in order of creation. (This library's stable_sort does not compile
  // warning-free.)
  std::vector<std::pair<float, size_t>> order;
  for (size_t i = 0; i < cameras.size(); ++i) order.push_back({cameras[i]->depth, i});
  std::sort(order.begin(), order.end());
  std::vector<Camera*> sorted;
  for (const auto& [depth, i] : order) sorted.push_back(cameras[i]);
  cameras = std::move(sorted);
  const bool screen_covered = std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
    return !c->targetTexture && c->clearFlags == ClearFlags::Color;
  });
  bool backdrop_drawn = false;
  if (!screen_covered) {
    renderer.SetTarget(nullptr, screen);
    renderer.Clear(Color::Hex(0x0A1630));
    DrawCanvases(true);
    backdrop_drawn = true;
  }

  const std::vector<Light*> lights = world_.FindAll<Light>();
  const std::vector<MeshRenderer*> meshes = world_.FindAll<MeshRenderer>();
  const std::vector<LineRenderer*> lines = world_.FindAll<LineRenderer>();
  const std::vector<ParticleRenderer*> particle_sources = world_.FindAll<ParticleRenderer>();
  const float dim = environment_.ambientIntensity;
  const Color ambient{environment_.ambient.r * dim, environment_.ambient.g * dim,
                      environment_.ambient.b * dim, 1};
  std::vector<Item> items;
  std::vector<ParticleSprite> particles;

  for (const Camera* camera : cameras) {
    Texture* target = camera->targetTexture.get();
    if (target && !target->framebuffer()) continue;
    renderer.SetTarget(target, screen);
    const Vec2 area =
        target ? Vec2(target->width(), target->height()) : Vec2(screen.width, screen.height);
    const Rect& v = camera->viewport;
    const int x = static_cast<int>(std::round(v.x * area.x));
    const int y = static_cast<int>(std::round(v.y * area.y));
    const int width = static_cast<int>(std::round((v.x + v.width) * area.x)) - x;
    const int height = static_cast<int>(std::round((v.y + v.height) * area.y)) - y;
    if (width <= 0 || height <= 0) continue;
    renderer.SetViewport(x, y, width, height);
    if (camera->clearFlags == ClearFlags::Color) renderer.Clear(camera->backgroundColor);
    if (camera->clearFlags == ClearFlags::Depth) renderer.ClearDepth();
    if (!target && !backdrop_drawn && camera->clearFlags == ClearFlags::Color) {
      DrawCanvases(true);
      backdrop_drawn = true;
      renderer.SetViewport(x, y, width, height);
    }

    const CameraMatrices matrices{.view = camera->view(),
                                  .projection = camera->projection(float(width) / float(height))};
    auto distance = [&](const Component& c) {
      return (matrices.view * Vec4(c.transform().position(), 1)).z;
    };
    const std::array<Vec4, 6> planes = FrustumPlanes(matrices.projection * matrices.view);
    items.clear();
    for (MeshRenderer* mesh : meshes) {
      if (!mesh->mesh || !mesh->mesh->valid() || !mesh->material) continue;
      if (!Sees(*camera, mesh->object())) continue;
      const bool infinite =
          mesh->material->kind() == MaterialKind::Stars && mesh->material->stars().at_infinity;
      // Stars at infinity move only with the camera's turn: they are never culled.
      if (!infinite && !MayBeSeen(*mesh->mesh, mesh->transform().localToWorld(), planes)) continue;
      items.push_back({mesh, mesh->material->transparent(), mesh->sortingOrder,
                       infinite ? std::numeric_limits<float>::max() : distance(*mesh),
                       items.size()});
    }
    for (LineRenderer* line : lines) {
      if (Sees(*camera, line->object()) && line->points().size() >= 2) {
        items.push_back({line, true, line->sortingOrder, distance(*line), items.size()});
      }
    }
    for (ParticleRenderer* source : particle_sources) {
      if (Sees(*camera, source->object()) && source->source) {
        items.push_back({source, true, source->sortingOrder, distance(*source), items.size()});
      }
    }
    // Opaque first, near to far so that depth hides what lies behind; then the see-through
    // ones far to near so that they blend over what they cover.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.transparent != b.transparent) return !a.transparent;
      if (a.order != b.order) return a.order < b.order;
      if (a.distance != b.distance) {
        return a.transparent ? a.distance > b.distance : a.distance < b.distance;
      }
      return a.sequence < b.sequence;
    });

    TextureCache& textures = gpu_->textures;
    auto texture = [&](const TextureRef& ref) -> const Texture* {
      if (ref.texture) return ref.texture->valid() ? ref.texture.get() : nullptr;
      return ref.path.empty() ? nullptr : textures.FromPath(ref.path, true);
    };
    for (const Item& item : items) {
      if (auto* line = dynamic_cast<LineRenderer*>(item.component)) {
        DrawState state = AlphaState();
        state.depth_test = line->depthTest;
        const Mat4 model = line->useWorldSpace ? Mat4(1) : line->transform().localToWorld();
        renderer.DrawLine(line->LinePoints(), {.width = line->width, .cap = line->cap}, model,
                          matrices, state);
        continue;
      }
      if (auto* source = dynamic_cast<ParticleRenderer*>(item.component)) {
        particles.clear();
        source->source(particles);
        DrawState state = AdditiveState();
        state.blend = source->blend;
        renderer.DrawParticles(particles, texture(source->texture), matrices, state);
        continue;
      }
      auto* mesh = static_cast<MeshRenderer*>(item.component);
      const Material& material = *mesh->material;
      const Mat4 model = mesh->transform().localToWorld();
      const Lighting light = LightAt(mesh->transform().position(), lights);
      switch (material.kind()) {
        case MaterialKind::Unlit:
          renderer.Draw(*mesh->mesh,
                        UnlitMaterial{.texture = texture(material.texture()),
                                      .color = material.color(),
                                      .vertex_color = material.vertexColor(),
                                      .uv = material.uv()},
                        model, matrices, material.state());
          break;
        case MaterialKind::Lit:
          renderer.Draw(*mesh->mesh,
                        LitMaterial{.texture = texture(material.texture()),
                                    .color = material.color(),
                                    .light_direction = light.towards,
                                    .light_color = light.color,
                                    .ambient = ambient,
                                    .uv = material.uv()},
                        model, matrices, material.state());
          break;
        case MaterialKind::Earth: {
          EarthMaterial earth = material.earth();
          earth.day = texture(material.texture(TextureSlot::Main));
          earth.night = texture(material.texture(TextureSlot::Night));
          earth.clouds = texture(material.texture(TextureSlot::Clouds));
          earth.sun_direction = light.towards;
          earth.ambient *= environment_.ambientIntensity;
          earth.uv = material.uv();
          renderer.Draw(*mesh->mesh, earth, model, matrices, material.state());
          break;
        }
        case MaterialKind::Atmosphere: {
          AtmosphereMaterial atmosphere = material.atmosphere();
          atmosphere.color = material.color();
          atmosphere.sun_direction = light.towards;
          renderer.Draw(*mesh->mesh, atmosphere, model, matrices, material.state());
          break;
        }
        case MaterialKind::Stars:
          renderer.Draw(*mesh->mesh, material.stars(), model, matrices, material.state());
          break;
      }
    }
  }
}

void SceneRenderer::DrawCanvases(bool under_the_scene) {
  const PixelSize screen = ScreenPixels(world_);
  gpu_->renderer.SetTarget(nullptr, screen);
  const UiSystem* ui = world_.FindService<UiSystem>();
  if (!ui) return;
  Painter2D& painter = gpu_->painter;
  painter.Begin(screen.width, screen.height);
  const std::span<const UiDraw> draws = ui->drawList();
  for (const UiSystem::CanvasDraws& canvas : ui->canvasDraws()) {
    if ((canvas.sortingOrder < 0) != under_the_scene) continue;
    PaintUiDrawList(draws.subspan(canvas.first, canvas.count), painter, gpu_->textures);
  }
  painter.End();
  painter_calls_ += painter.draw_calls();
}

bool SceneRenderer::Present() {
  if (!waiting_ || !window_) return false;
  window_->Swap();
  waiting_ = false;
  return true;
}

Picture SceneRenderer::Screenshot() {
  if (!waiting_) DrawFrame();
  Renderer& renderer = gpu_->renderer;
  renderer.SetTarget(nullptr, ScreenPixels(world_));
  return renderer.ReadPixels();
}

Result<void> SceneRenderer::SaveScreenshot(std::string_view png_path) {
  return WriteFileAtomic(png_path, EncodePng(Screenshot()));
}

}  // namespace geo
