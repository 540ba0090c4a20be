/*
 * Draws one frame of a world: backdrop canvases, then what each camera sees, then the other
 * canvases on top. The world's stages drive it, one uploading decoded pictures and one calling
 * DrawFrame, while Present shows the result later. The scene's renderers are gathered once per
 * frame, then filtered by layer and view for a camera, sorted into a draw list and sent to the
 * Renderer. GPU objects are made on first use, so a graphics context must be current by then.
 * waiting_ ties drawing to showing: DrawFrame sets it, Present clears it, and Screenshot draws
 * anew only when it is clear.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <utility>
#include <vector>

#include "platform/base/heap.h"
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

// Picks a single light rather than summing them. Intensity alone decides, and on a tie the first
// in the list stays; a light of zero intensity is never chosen. With no light in reach the result
// is black, which leaves a lit surface its ambient part.
Lighting LightAt(Vec3 point, const std::vector<Light*>& lights) {
  Lighting best;
  float strongest = 0;
  for (const Light* light : lights) {
    const float strength = light->intensity;
    Vec3 towards = -light->transform().forward();
    if (light->type == LightType::Point) {
      const Vec3 offset = light->transform().position() - point;
      const float distance = glm::length(offset);
      // Range is a hard cut with no falloff: a light of range 10 counts in full at distance 9.9
      // and not at all at 10.1.
      if (distance > light->range) continue;
      // A light sitting on the point has no direction to normalise, so straight up stands in for a
      // division by nearly zero.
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
  // glm stores matrices by column; after the transpose rows[i] is row i of the clip matrix. The
  // clip test -w <= x <= w then becomes the two planes rows[3] + rows[0] and rows[3] - rows[0],
  // and likewise for y and z.
  const Mat4 rows = glm::transpose(clip);
  std::array<Vec4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  // With normals of unit length, dot plus w is a distance in world units, which MayBeSeen compares
  // with a radius.
  for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
  return planes;
}

// Whether any of the mesh, as its object places it, can be inside the view.
bool MayBeSeen(const Mesh& mesh, const Mat4& model, const std::array<Vec4, 6>& planes) {
  const Vec3 centre = Vec3(model * Vec4(mesh.bounds_centre(), 1));
  // The longest axis scales the bounding sphere, so uneven scaling cannot make it too small.
  // Radius 2 under scale (1, 3, 1) becomes 6: a centre 5 units outside a plane is kept, one 7
  // units outside is culled.
  const float scale = std::max(
      {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
  const float radius = mesh.bounds_radius() * scale;
  for (const Vec4& plane : planes) {
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

// The range check must come before the shift, since shifting a 32-bit value by a negative count or
// by 32 or more is undefined. Layer 5 is seen where bit 5 of the mask is set.
bool Sees(const Camera& camera, const Object& object) {
  return object.layer >= 0 && object.layer < 32 && ((camera.cullingMask >> object.layer) & 1u);
}

// Fractions are cut off and neither side falls below one pixel: 800.9 by 0 becomes 800 by 1.
PixelSize ScreenPixels(const World& world) {
  const Vec2 size = world.screenSize();
  return {std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y))};
}

std::vector<Camera*> CamerasByDepth(const World& world) {
  std::vector<Camera*> cameras = world.FindAll<Camera>();
  // By depth, then in order of creation: std::sort with the index, as this standard library's
  // stable_sort warns under clang.
  std::vector<std::pair<float, size_t>> order;
  for (size_t i = 0; i < cameras.size(); ++i) order.push_back({cameras[i]->depth, i});
  std::sort(order.begin(), order.end());
  std::vector<Camera*> sorted;
  for (const auto& [depth, i] : order) sorted.push_back(cameras[i]);
  return sorted;
}

// What every camera of a frame draws from.
struct Frame {
  Renderer& renderer;
  TextureCache& textures;
  std::vector<Light*> lights;
  std::vector<MeshRenderer*> meshes;
  std::vector<LineRenderer*> lines;
  std::vector<ParticleRenderer*> particles;
  const Environment& environment;
  std::vector<ParticleSprite> sprites;  // scratch

  // The first source that is set wins: a ready texture, then a picture in memory, then a path. A
  // texture that is set but not valid gives null without trying the others.
  const Texture* TextureOf(const TextureRef& ref) {
    if (ref.texture) return ref.texture->valid() ? ref.texture.get() : nullptr;
    if (ref.picture) return textures.FromPicture(ref.picture, ref.version);
    return ref.path.empty() ? nullptr : textures.FromPath(ref.path, true);
  }
};

// One thing to draw for one camera, with what orders it.
struct Item {
  Component* component;
  bool transparent;
  int order;
  float distance;   // along the camera's view, world units
  size_t sequence;  // keeps ties in the order found
};

// What the camera sees, in the order to draw it: opaque first, near to far so that depth hides
// what lies behind; then the see-through ones far to near so that they blend over what they
// cover.
std::vector<Item> ItemsInView(const Frame& frame, const Camera& camera,
                              const CameraMatrices& matrices) {
  // Depth is taken at the object's origin, not at its nearest point, so large or overlapping
  // see-through objects are ordered by where their origins lie.
  auto distance = [&](const Component& c) {
    return (matrices.view * Vec4(c.transform().position(), 1)).z;
  };
  const std::array<Vec4, 6> planes = FrustumPlanes(matrices.projection * matrices.view);
  std::vector<Item> items;
  for (MeshRenderer* mesh : frame.meshes) {
    if (!mesh->mesh || !mesh->mesh->valid() || !mesh->material) continue;
    if (!Sees(camera, mesh->object())) continue;
    const bool infinite =
        mesh->material->kind() == MaterialKind::Stars && mesh->material->stars().at_infinity;
    // Stars at infinity move only with the camera's turn: they are never culled.
    if (!infinite && !MayBeSeen(*mesh->mesh, mesh->transform().localToWorld(), planes)) continue;
    // The largest float puts stars at infinity behind everything of the same sorting order: last
    // among opaque items, first among transparent ones. The sequence number is the list's size
    // before the push, so ties run meshes, lines, particles.
    items.push_back({mesh, mesh->material->transparent(), mesh->sortingOrder,
                     infinite ? std::numeric_limits<float>::max() : distance(*mesh), items.size()});
  }
  // Lines and particles skip the frustum test, as their extent is not measured here, and count as
  // transparent. A line needs two points to have a segment.
  for (LineRenderer* line : frame.lines) {
    if (Sees(camera, line->object()) && line->points().size() >= 2) {
      items.push_back({line, true, line->sortingOrder, distance(*line), items.size()});
    }
  }
  for (ParticleRenderer* source : frame.particles) {
    if (Sees(camera, source->object()) && source->source) {
      items.push_back({source, true, source->sortingOrder, distance(*source), items.size()});
    }
  }
  // sortingOrder outranks distance within the opaque and the transparent group. Transparent items
  // with (order, distance) of (0, 5), (0, 9) and (-1, 1) are drawn as (-1, 1), (0, 9), (0, 5). The
  // sequence settles full ties, because std::sort is not stable.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) {
      return a.transparent ? a.distance > b.distance : a.distance < b.distance;
    }
    return a.sequence < b.sequence;
  });
  return items;
}

void DrawMesh(Frame& frame, const MeshRenderer& mesh, const CameraMatrices& matrices) {
  const Material& material = *mesh.material;
  // A surface whose picture is not there yet (still loading, or missing) waits: a white earth
  // for a few frames at the start would be worse than none.
  const TextureRef& main_picture = material.texture(TextureSlot::Main);
  // An empty reference means that no picture is wanted, so the mesh is still drawn. Only the main
  // picture holds a mesh back; the night and cloud pictures may be null below.
  if (!main_picture.empty() && !frame.TextureOf(main_picture)) return;
  const Mat4 model = mesh.transform().localToWorld();
  // Light is chosen once, at the object's origin, and holds for the whole mesh, however large it
  // is.
  const Lighting light = LightAt(mesh.transform().position(), frame.lights);
  const float dim = frame.environment.ambientIntensity;
  const Color ambient = frame.environment.ambient;
  Renderer& renderer = frame.renderer;
  switch (material.kind()) {
    case MaterialKind::Unlit:
      renderer.Draw(*mesh.mesh,
                    UnlitMaterial{.texture = frame.TextureOf(material.texture()),
                                  .color = material.color(),
                                  .vertex_color = material.vertexColor(),
                                  .uv = material.uv()},
                    model, matrices, material.state());
      break;
    case MaterialKind::Lit:
      renderer.Draw(*mesh.mesh,
                    LitMaterial{.texture = frame.TextureOf(material.texture()),
                                .color = material.color(),
                                .light_direction = light.towards,
                                .light_color = light.color,
                                .ambient = {ambient.r * dim, ambient.g * dim, ambient.b * dim, 1},
                                .uv = material.uv()},
                    model, matrices, material.state());
      break;
    case MaterialKind::Earth: {
      // Works on a copy, so that this frame's textures, sun and dimmed ambient do not write back
      // into a material that other meshes may share. Scaling ambient in place would otherwise
      // compound from draw to draw.
      EarthMaterial earth = material.earth();
      earth.day = frame.TextureOf(material.texture(TextureSlot::Main));
      earth.night = frame.TextureOf(material.texture(TextureSlot::Night));
      earth.clouds = frame.TextureOf(material.texture(TextureSlot::Clouds));
      earth.sun_direction = light.towards;
      earth.ambient *= dim;
      earth.uv = material.uv();
      renderer.Draw(*mesh.mesh, earth, model, matrices, material.state());
      break;
    }
    case MaterialKind::Atmosphere: {
      AtmosphereMaterial atmosphere = material.atmosphere();
      atmosphere.color = material.color();
      atmosphere.sun_direction = light.towards;
      renderer.Draw(*mesh.mesh, atmosphere, model, matrices, material.state());
      break;
    }
    case MaterialKind::Stars:
      renderer.Draw(*mesh.mesh, material.stars(), model, matrices, material.state());
      break;
  }
}

// ItemsInView puts just three component types in the list, which is what makes the final
// static_cast to MeshRenderer valid. A new type needs its own branch before it.
void DrawItem(Frame& frame, const Item& item, const CameraMatrices& matrices) {
  if (auto* line = dynamic_cast<LineRenderer*>(item.component)) {
    DrawState state = AlphaState();
    state.depth_test = line->depthTest;
    // Points already in world space take the identity matrix, so moving the object does not move
    // them.
    const Mat4 model = line->useWorldSpace ? Mat4(1) : line->transform().localToWorld();
    frame.renderer.DrawLine(line->LinePoints(), {.width = line->width, .cap = line->cap}, model,
                            matrices, state);
  } else if (auto* source = dynamic_cast<ParticleRenderer*>(item.component)) {
    // The buffer is shared by the frame's particle draws and must be emptied first, or the
    // previous source's sprites would be drawn again. The source callback runs once for each
    // camera that sees it.
    frame.sprites.clear();
    source->source(frame.sprites);
    DrawState state = AdditiveState();
    state.blend = source->blend;
    frame.renderer.DrawParticles(frame.sprites, frame.TextureOf(source->texture), matrices, state);
  } else {
    DrawMesh(frame, static_cast<const MeshRenderer&>(*item.component), matrices);
  }
}

}  // namespace

struct SceneRenderer::Gpu {
  Renderer renderer;
  Painter2D painter;
  TextureCache textures;
};

SceneRenderer::SceneRenderer(World& world) : world_(world) {
  // Pictures decoded since the last frame show on this one: a change, found before drawing.
  loads_ = world.Join(Stage::Layout, [this] {
    // Before the first frame there is no texture cache, hence the check. Marking the world changed
    // here, at the layout stage, lets the draw stage pick up the new pictures.
    if (gpu_ && gpu_->textures.FinishLoads()) world_.MarkChanged();
  });
  draw_ = world.Join(Stage::Draw, [this] { DrawFrame(); });
  // Only notes the change. The sweep waits until DrawFrame has drawn the new scene, so that
  // pictures both scenes use are not dropped and loaded again.
  scene_changed_ = world.activeSceneChanged.Connect([this](const std::string&) {
    sweep_ = true;
    world_.MarkChanged();
  });
}

bool SceneRenderer::FinishLoading() {
  if (!gpu_ || !gpu_->textures.FinishLoads(true)) return false;
  world_.MarkChanged();
  return true;
}

// Defined here, where Gpu is a complete type, because the unique_ptr must be able to delete it.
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
  // Read before drawing, as the mark for the sweep below: pictures this frame uses count as used
  // since then and stay.
  const std::uint64_t frame = gpu_->textures.frame();
  DrawCameras();
  DrawCanvases(false);
  gpu_->textures.DropUnused();
  // exchange reads and clears the flag at once, so a scene change causes one sweep. It must follow
  // the drawing that marks pictures as used.
  if (std::exchange(sweep_, false)) {
    gpu_->textures.DropPathsUnusedSince(frame);
    ReturnFreedMemory();
  }
  gpu_->textures.EndFrame();
  waiting_ = true;
  ++frames_;
  // painter_calls_ adds up over the canvas passes of the frame. With 40 renderer calls and passes
  // of 6 and 9 painter calls, the total is 55.
  draw_calls_ = gpu_->renderer.draw_calls() + painter_calls_;
  frame_ms_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void SceneRenderer::DrawCameras() {
  Renderer& renderer = gpu_->renderer;
  const PixelSize screen = ScreenPixels(world_);
  const std::vector<Camera*> cameras = CamerasByDepth(world_);
  // Tells whether some camera will clear the screen's colour itself. If none does, the screen is
  // cleared here and the backdrops go down before the first camera.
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
  Frame frame{.renderer = renderer,
              .textures = gpu_->textures,
              .lights = world_.FindAll<Light>(),
              .meshes = world_.FindAll<MeshRenderer>(),
              .lines = world_.FindAll<LineRenderer>(),
              .particles = world_.FindAll<ParticleRenderer>(),
              .environment = environment_};
  for (const Camera* camera : cameras) {
    Texture* target = camera->targetTexture.get();
    if (target && !target->framebuffer()) continue;
    renderer.SetTarget(target, screen);
    const Vec2 area =
        target ? Vec2(target->width(), target->height()) : Vec2(screen.width, screen.height);
    const Rect& v = camera->viewport;
    // Rounds both edges and subtracts, rather than rounding the width, so that neighbouring
    // viewports meet without gap or overlap. On 801 pixels, two halves become 0 to 401 and 401 to
    // 801, widths 401 and 400.
    const int x = static_cast<int>(std::round(v.x * area.x));
    const int y = static_cast<int>(std::round(v.y * area.y));
    const int width = static_cast<int>(std::round((v.x + v.width) * area.x)) - x;
    const int height = static_cast<int>(std::round((v.y + v.height) * area.y)) - y;
    // An empty viewport has nothing to draw, and a height of zero would break the aspect ratio
    // below.
    if (width <= 0 || height <= 0) continue;
    renderer.SetViewport(x, y, width, height);
    if (camera->clearFlags == ClearFlags::Color) renderer.Clear(camera->backgroundColor);
    if (camera->clearFlags == ClearFlags::Depth) renderer.ClearDepth();
    // Backdrops must come after this clear, which would wipe them, and before the camera's items,
    // which cover them. The flag keeps a second clearing camera from painting them again.
    if (!target && !backdrop_drawn && camera->clearFlags == ClearFlags::Color) {
      DrawCanvases(true);
      backdrop_drawn = true;
      // The canvas pass paints over the whole screen, so the camera's own target and viewport are
      // set again before its items.
      renderer.SetTarget(nullptr, screen);
      renderer.SetViewport(x, y, width, height);
    }
    const CameraMatrices matrices{.view = camera->view(),
                                  .projection = camera->projection(float(width) / float(height))};
    for (const Item& item : ItemsInView(frame, *camera, matrices)) {
      DrawItem(frame, item, matrices);
    }
  }
}

void SceneRenderer::DrawCanvases(bool under_the_scene) {
  const PixelSize screen = ScreenPixels(world_);
  // The last camera may have drawn into a texture; canvases belong on the screen.
  gpu_->renderer.SetTarget(nullptr, screen);
  const UiSystem* ui = world_.FindService<UiSystem>();
  if (!ui) return;
  Painter2D& painter = gpu_->painter;
  painter.Begin(screen.width, screen.height);
  const std::span<const UiDraw> draws = ui->drawList();
  for (const UiSystem::CanvasDraws& canvas : ui->canvasDraws()) {
    // Order -1 goes under the scene, order 0 and up over it, so the two passes together paint each
    // canvas once.
    if ((canvas.sortingOrder < 0) != under_the_scene) continue;
    // Canvases share one draw list and own a range of it: first 10 and count 4 cover entries 10 to
    // 13.
    PaintUiDrawList(draws.subspan(canvas.first, canvas.count), painter, gpu_->textures);
  }
  painter.End();
  painter_calls_ += painter.draw_calls();
}

bool SceneRenderer::Present() {
  // Without a window the frame stays waiting, so Screenshot can still read it without drawing
  // again.
  if (!waiting_ || !window_) return false;
  window_->Swap();
  waiting_ = false;
  return true;
}

Picture SceneRenderer::Screenshot() {
  // waiting_ is set only at the end of DrawFrame, so gpu_ exists on either path. A frame drawn
  // here is left waiting, and the next Present can show it.
  if (!waiting_) DrawFrame();
  Renderer& renderer = gpu_->renderer;
  renderer.SetTarget(nullptr, ScreenPixels(world_));
  return renderer.ReadPixels();
}

Result<void> SceneRenderer::SaveScreenshot(std::string_view png_path) {
  return WriteFileAtomic(png_path, EncodePng(Screenshot()));
}

}  // namespace geo
