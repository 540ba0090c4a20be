#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/math/color.h"
#include "platform/picture/picture.h"
#include "platform/render/mesh.h"
#include "platform/render/projection.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

namespace geo {

enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { None, Back, Front };

struct DrawState {
  bool depth_test = true;
  bool depth_write = true;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
};

// Moves and repeats a texture's uv: uv * scale + offset. A texture that repeats scrolls.
struct UvTransform {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
};

// Colours are straight alpha; a missing texture reads as white.
struct UnlitMaterial {
  const Texture* texture = nullptr;
  Color color = Color::White();
  bool vertex_color = false;
  UvTransform uv;
};

struct LitMaterial {
  const Texture* texture = nullptr;
  Color color = Color::White();    // times the vertex colour
  Vec3 light_direction{0, 0, -1};  // towards the light, in the world
  Color light_color = Color::White();
  Color ambient{0.2f, 0.2f, 0.25f, 1};
  UvTransform uv;
};

struct EarthMaterial {
  const Texture* day = nullptr;
  const Texture* night = nullptr;   // city lights, shown on the dark side
  const Texture* clouds = nullptr;  // white cloud where it is bright or opaque; repeat it to drift
  Vec3 sun_direction{0, 0, -1};     // towards the sun, in the world
  float ambient = 0.06f;            // how much of the day side shows at night, 0..1
  float night_strength = 1.2f;
  float cloud_opacity = 0.9f;
  float cloud_offset = 0;  // added to u, to turn the clouds about the axis
  float specular = 0.35f;  // the sun's glint on water
  UvTransform uv;          // of all three pictures
};

// Drawn on a sphere radius_ratio times its planet's, with AtmosphereState().
struct AtmosphereMaterial {
  Color color = Color::Hex(0x6FB4FF);
  Vec3 sun_direction{0, 0, -1};
  float radius_ratio = 1.06f;
  float strength = 1;
  float rim_power = 4;  // higher keeps the rim closer to the planet's edge
};

// A mesh drawn as points: per vertex, colour and uv.x the size in pixels.
struct StarsMaterial {
  float size_scale = 1;
  bool at_infinity = true;  // only the camera's turn moves them, and nothing hides behind them
};

enum class LineCap { Round, Flat };

struct LinePoint {
  Vec3 position{0};
  Color color = Color::White();
};

struct LineStyle {
  float width = 2;  // pixels
  LineCap cap = LineCap::Round;
};

// A camera-facing square, size world units wide: what is drawn of a particle, apart from the
// particle system's own record of its motion and age.
struct ParticleSprite {
  Vec3 position{0};
  float size = 1;
  Color color = Color::White();
};

// The usual states for the see-through kinds.
DrawState AlphaState();
DrawState AdditiveState();
DrawState AtmosphereState();

// Draws meshes with the built-in shaders into the window or a render target. Holds GPU
// objects: make it after the window and drop it before. One thread.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws into a render target, or into the window for nullptr; the viewport becomes the
  // target's whole area (window_size for the window).
  void SetTarget(const Texture* target, PixelSize window_size = {});
  // Pixels from the bottom left of the target.
  void SetViewport(int x, int y, int width, int height);
  int viewport_width() const;
  int viewport_height() const;
  // Clears the viewport only.
  void Clear(Color color, bool depth = true);
  void ClearDepth();

  void Draw(const Mesh& mesh, const UnlitMaterial& material, const Mat4& model,
            const CameraMatrices& camera, DrawState state = {});
  void Draw(const Mesh& mesh, const LitMaterial& material, const Mat4& model,
            const CameraMatrices& camera, DrawState state = {});
  void Draw(const Mesh& mesh, const EarthMaterial& material, const Mat4& model,
            const CameraMatrices& camera, DrawState state = {});
  void Draw(const Mesh& mesh, const AtmosphereMaterial& material, const Mat4& model,
            const CameraMatrices& camera, DrawState state = AtmosphereState());
  void Draw(const Mesh& mesh, const StarsMaterial& material, const Mat4& model,
            const CameraMatrices& camera, DrawState state = AdditiveState());
  // A polyline through the points; segments with an end behind the camera are left out.
  void DrawLine(std::span<const LinePoint> points, LineStyle style, const Mat4& model,
                const CameraMatrices& camera, DrawState state = AlphaState());
  // Soft round dots, or the texture, tinted by each particle's colour.
  void DrawParticles(std::span<const ParticleSprite> particles, const Texture* texture,
                     const CameraMatrices& camera, DrawState state = AdditiveState());

  // The viewport's pixels, top row first. Reads back the multisampled window resolved.
  Picture ReadPixels() const;

  int draw_calls() const;  // since the last ResetDrawCalls
  void ResetDrawCalls();
  // Different for every renderer made in this process, for caches of GPU objects.
  std::uint64_t serial() const { return serial_; }

 private:
  struct Programs;
  std::unique_ptr<Programs> programs_;
  std::uint64_t serial_ = 0;
};

}  // namespace geo
