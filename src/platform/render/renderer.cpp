/*
 * Turns meshes, polylines and particles into OpenGL ES 3 draw calls, with one shader program for
 * each kind of material. A caller picks a target or viewport, clears it, then draws; a mesh draw
 * makes its program current, applies the draw state, sets uniforms and textures, and issues one
 * counted call. Lines are widened into quads on the CPU, while particles become a mesh that goes
 * through the unlit path. The programs, fallback textures, scratch buffers and call count live in
 * one shared object. It also keeps a copy of the viewport, which clearing, line widening and
 * reading back rely on.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/render/gl_state.h"
#include "platform/render/shader_program.h"
#include "platform/render/shader_sources.h"

namespace geo {
namespace {

Picture SolidPicture(int size, Color color) {
  Picture picture;
  picture.width = picture.height = size;
  picture.rgba.resize(static_cast<size_t>(size) * size * 4);
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    picture.rgba[i] = ToByte(color.r);
    picture.rgba[i + 1] = ToByte(color.g);
    picture.rgba[i + 2] = ToByte(color.b);
    picture.rgba[i + 3] = ToByte(color.a);
  }
  return picture;
}

// White, fading from the middle to nothing at the edge: the default particle.
Picture SoftDot(int size) {
  Picture picture = SolidPicture(size, Color::White());
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Maps pixel centres to -1..1, so d is 0 in the middle and 1 at the edge. In a corner of a
      // 32-pixel dot d is about 1.37; the clamp turns the negative 1 - d into 0 before the
      // fractional power, which would otherwise give NaN.
      const float d = glm::length(Vec2(x + 0.5f, y + 0.5f) / float(size) * 2.f - 1.f);
      picture.At(x, y)[3] = ToByte(glm::pow(Clamp01(1 - d), 1.5f));
    }
  }
  return picture;
}

struct LineVertex {
  Vec3 position;  // clip space, w = 1
  Vec2 local;     // along, across; pixels
  Vec4 segment;   // length, half width, round start, round end
  Vec4 color;
};

Vec4 ToVec4(Color c) { return {c.r, c.g, c.b, c.a}; }

void Uniform(int location, const Mat4& m) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void Uniform(int location, Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }
void Uniform(int location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }
void Uniform(int location, float f) { glUniform1f(location, f); }

// Puts the fallback on the unit when the texture is null or not valid, so a sampler never reads
// what an earlier draw left bound there.
void BindTexture(int unit, const Texture* texture, const Texture& fallback) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D,
                texture != nullptr && texture->valid() ? texture->id() : fallback.id());
}

}  // namespace

// Tests depth but doesn't write it: solid things in front still hide the see-through ones, which
// don't cut holes in each other.
DrawState AlphaState() {
  return {
      .depth_test = true, .depth_write = false, .blend = BlendMode::Alpha, .cull = CullMode::None};
}
DrawState AdditiveState() {
  return {.depth_test = true,
          .depth_write = false,
          .blend = BlendMode::Additive,
          .cull = CullMode::None};
}
DrawState AtmosphereState() { return AdditiveState(); }

// Everything the draws share. The vectors are scratch space, kept between calls to reuse their
// memory.
struct Renderer::Programs {
  ShaderProgram unlit{shaders::kUnlit.vertex, shaders::kUnlit.fragment};
  ShaderProgram lit{shaders::kLit.vertex, shaders::kLit.fragment};
  ShaderProgram earth{shaders::kEarth.vertex, shaders::kEarth.fragment};
  ShaderProgram atmosphere{shaders::kAtmosphere.vertex, shaders::kAtmosphere.fragment};
  ShaderProgram stars{shaders::kStars.vertex, shaders::kStars.fragment};
  ShaderProgram lines{shaders::kLines.vertex, shaders::kLines.fragment};
  Texture white{SolidPicture(1, Color::White())};
  // Transparent and not opaque black, because clouds count as present where their picture is
  // bright or opaque.
  Texture black{SolidPicture(1, Color::Clear())};
  Texture dot{SoftDot(32), {.mipmaps = true}};
  Mesh particles{MeshData{}, MeshUsage::Dynamic};
  MeshData particle_data;
  unsigned line_array = 0, line_buffer = 0;
  std::vector<LineVertex> line_vertices;
  int viewport[4] = {0, 0, 1, 1};
  int draw_calls = 0;

  Programs() {
    glGenVertexArrays(1, &line_array);
    glGenBuffers(1, &line_buffer);
    // The vertex array remembers the attribute layout and the buffer each attribute reads, so this
    // set-up is done once and DrawLine only binds the array again.
    glBindVertexArray(line_array);
    glBindBuffer(GL_ARRAY_BUFFER, line_buffer);
    const auto stride = static_cast<GLsizei>(sizeof(LineVertex));
    // The order here gives attribute locations 0 to 3, which the line shader's inputs have to
    // match. A change to LineVertex needs the same change in offsets and sizes.
    const size_t offsets[4] = {offsetof(LineVertex, position), offsetof(LineVertex, local),
                               offsetof(LineVertex, segment), offsetof(LineVertex, color)};
    const int sizes[4] = {3, 2, 4, 4};
    for (GLuint i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsets[i]));
    }
    glBindVertexArray(0);
  }
  // The GL context must still be current here, as for the programs, textures and meshes destroyed
  // after it.
  ~Programs() {
    glDeleteVertexArrays(1, &line_array);
    glDeleteBuffers(1, &line_buffer);
  }

  // Sets the uniforms that every mesh shader shares and makes the program current.
  void Begin(const ShaderProgram& program, const Mat4& model, const CameraMatrices& camera,
             DrawState state, UvTransform uv = {}) {
    // Must come first: glUniform calls write to the program in use.
    program.Use();
    glUniform4f(program.Uniform("u_uv_transform"), uv.offset.x, uv.offset.y, uv.scale.x,
                uv.scale.y);
    ApplyDrawState(state);
    Uniform(program.Uniform("u_model"), model);
    Uniform(program.Uniform("u_view_projection"), camera.projection * camera.view);
    // The inverse transpose keeps normals at right angles to the surface under uneven scale. With
    // x scaled by 2, a normal's x is scaled by 0.5.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(program.Uniform("u_normal_matrix"), 1, GL_FALSE,
                       glm::value_ptr(normal_matrix));
  }

  void DrawTriangles(const Mesh& mesh) {
    glBindVertexArray(mesh.vertex_array());
    glDrawElements(GL_TRIANGLES, mesh.index_count(),
                   mesh.wide_indices() ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++draw_calls;
  }
};

Renderer::Renderer() : programs_(std::make_unique<Programs>()) {
  static std::uint64_t made = 0;
  // Counts up from 1, so 0 can stand for no renderer in a cache. The plain static counter relies
  // on renderers being made on one thread.
  serial_ = ++made;
  // Takes over the viewport already in force, so that the stored copy is right before the first
  // SetViewport.
  glGetIntegerv(GL_VIEWPORT, programs_->viewport);
}

// Defined here because unique_ptr needs the complete Programs type to delete it.
Renderer::~Renderer() = default;

void Renderer::SetTarget(const Texture* target, PixelSize window_size) {
  glBindFramebuffer(GL_FRAMEBUFFER, target != nullptr ? target->framebuffer() : 0);
  if (target != nullptr) {
    SetViewport(0, 0, target->width(), target->height());
  } else {
    SetViewport(0, 0, window_size.width, window_size.height);
  }
}

// Change the viewport through this method only. A direct glViewport call would leave the stored
// copy stale, and clears, line widths and read-backs would use the old area.
void Renderer::SetViewport(int x, int y, int width, int height) {
  programs_->viewport[0] = x;
  programs_->viewport[1] = y;
  programs_->viewport[2] = width;
  programs_->viewport[3] = height;
  glViewport(x, y, width, height);
}

int Renderer::viewport_width() const { return programs_->viewport[2]; }
int Renderer::viewport_height() const { return programs_->viewport[3]; }

void Renderer::Clear(Color color, bool depth) {
  const int* v = programs_->viewport;
  // glClear ignores the viewport but obeys the scissor box, so the box is set to the viewport for
  // the clear. The scissor test is off afterwards, whatever it was before.
  glEnable(GL_SCISSOR_TEST);
  glScissor(v[0], v[1], v[2], v[3]);
  // Stored premultiplied: white at alpha 0.5 clears to 0.5 in all four channels.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  // glClear also obeys the write masks, and a see-through draw may have left depth writes off.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::ClearDepth() {
  const int* v = programs_->viewport;
  glEnable(GL_SCISSOR_TEST);
  glScissor(v[0], v[1], v[2], v[3]);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Draw(const Mesh& mesh, const UnlitMaterial& material, const Mat4& model,
                    const CameraMatrices& camera, DrawState state) {
  const ShaderProgram& program = programs_->unlit;
  programs_->Begin(program, model, camera, state, material.uv);
  BindTexture(0, material.texture, programs_->white);
  glUniform1i(program.Uniform("u_texture"), 0);
  Uniform(program.Uniform("u_color"), material.color);
  Uniform(program.Uniform("u_vertex_color"), material.vertex_color ? 1.f : 0.f);
  programs_->DrawTriangles(mesh);
}

void Renderer::Draw(const Mesh& mesh, const LitMaterial& material, const Mat4& model,
                    const CameraMatrices& camera, DrawState state) {
  const ShaderProgram& program = programs_->lit;
  programs_->Begin(program, model, camera, state, material.uv);
  BindTexture(0, material.texture, programs_->white);
  glUniform1i(program.Uniform("u_texture"), 0);
  Uniform(program.Uniform("u_color"), material.color);
  // Callers may give a direction of any length, such as (-0.5, 0.4, -1).
  Uniform(program.Uniform("u_light_direction"), Normalized(material.light_direction));
  const Color light = material.light_color, ambient = material.ambient;
  Uniform(program.Uniform("u_light_color"), Vec3(light.r, light.g, light.b));
  Uniform(program.Uniform("u_ambient"), Vec3(ambient.r, ambient.g, ambient.b));
  programs_->DrawTriangles(mesh);
}

void Renderer::Draw(const Mesh& mesh, const EarthMaterial& material, const Mat4& model,
                    const CameraMatrices& camera, DrawState state) {
  const ShaderProgram& program = programs_->earth;
  programs_->Begin(program, model, camera, state, material.uv);
  BindTexture(0, material.day, programs_->white);
  BindTexture(1, material.night, programs_->black);
  BindTexture(2, material.clouds, programs_->black);
  glUniform1i(program.Uniform("u_day"), 0);
  glUniform1i(program.Uniform("u_night"), 1);
  glUniform1i(program.Uniform("u_clouds"), 2);
  Uniform(program.Uniform("u_sun"), Normalized(material.sun_direction));
  Uniform(program.Uniform("u_eye"), camera.Position());
  Uniform(program.Uniform("u_ambient"), material.ambient);
  // A missing night or cloud picture switches its effect off as well as binding the fallback.
  Uniform(program.Uniform("u_night_strength"),
          material.night != nullptr ? material.night_strength : 0.f);
  Uniform(program.Uniform("u_cloud_opacity"),
          material.clouds != nullptr ? material.cloud_opacity : 0.f);
  Uniform(program.Uniform("u_cloud_offset"), material.cloud_offset);
  Uniform(program.Uniform("u_specular"), material.specular);
  programs_->DrawTriangles(mesh);
}

void Renderer::Draw(const Mesh& mesh, const AtmosphereMaterial& material, const Mat4& model,
                    const CameraMatrices& camera, DrawState state) {
  const ShaderProgram& program = programs_->atmosphere;
  programs_->Begin(program, model, camera, state);
  Uniform(program.Uniform("u_sun"), Normalized(material.sun_direction));
  Uniform(program.Uniform("u_eye"), camera.Position());
  const Color c = material.color;
  Uniform(program.Uniform("u_color"), Vec3(c.r, c.g, c.b));
  Uniform(program.Uniform("u_strength"), material.strength * c.a);
  // At a ratio of 1 the limb below would be 0, and under 1 the root would be of a negative number.
  // The floor keeps it at about 0.045 or more.
  const float ratio = std::max(material.radius_ratio, 1.001f);
  // The cosine between the shell's normal and a line of sight that just grazes the planet: its
  // sine is 1 / ratio. For 1.06 this gives about 0.33.
  Uniform(program.Uniform("u_limb"), std::sqrt(1 - 1 / (ratio * ratio)));
  Uniform(program.Uniform("u_power"), material.rim_power);
  programs_->DrawTriangles(mesh);
}

void Renderer::Draw(const Mesh& mesh, const StarsMaterial& material, const Mat4& model,
                    const CameraMatrices& camera, DrawState state) {
  const ShaderProgram& program = programs_->stars;
  // Doesn't go through Begin: view and projection are sent apart so that the shader can treat the
  // view by itself for stars at infinity.
  program.Use();
  ApplyDrawState(state);
  Uniform(program.Uniform("u_model"), model);
  Uniform(program.Uniform("u_view"), camera.view);
  Uniform(program.Uniform("u_projection"), camera.projection);
  Uniform(program.Uniform("u_at_infinity"), material.at_infinity ? 1.f : 0.f);
  Uniform(program.Uniform("u_size_scale"), material.size_scale);
  glBindVertexArray(mesh.vertex_array());
  // Draws each vertex as a point; the mesh's indices are not used.
  glDrawArrays(GL_POINTS, 0, mesh.vertex_count());
  glBindVertexArray(0);
  ++programs_->draw_calls;
}

// Widens each segment into a quad measured in pixels, so the width stays the same at any distance.
// All segments go out in one draw call.
void Renderer::DrawLine(std::span<const LinePoint> points, LineStyle style, const Mat4& model,
                        const CameraMatrices& camera, DrawState state) {
  if (points.size() < 2) return;
  const Mat4 to_clip = camera.projection * camera.view * model;
  const Vec2 viewport(programs_->viewport[2], programs_->viewport[3]);
  const float half_width = style.width * 0.5f;
  auto& vertices = programs_->line_vertices;
  vertices.clear();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec4 a = to_clip * Vec4(points[i].position, 1);
    const Vec4 b = to_clip * Vec4(points[i + 1].position, 1);
    // At or behind the eye w is zero or negative, and dividing by it would blow up or mirror the
    // point. The whole segment is skipped, not cut at the near plane.
    if (a.w <= 1e-6f || b.w <= 1e-6f) continue;
    // In pixels: the segment, its direction and the way across it.
    const Vec2 pa = (Vec2(a) / a.w * 0.5f + 0.5f) * viewport;
    // From -1..1 to pixels: in a viewport 800 wide, 0.5 becomes (0.25 + 0.5) * 800 = 600.
    const Vec2 pb = (Vec2(b) / b.w * 0.5f + 0.5f) * viewport;
    const float length = glm::distance(pa, pb);
    // Points that fall on the same pixel have no direction. Any unit vector will do, and it avoids
    // a division by zero.
    const Vec2 along = length > 1e-4f ? (pb - pa) / length : Vec2(1, 0);
    const Vec2 across(-along.y, along.x);
    // Inner ends are round so that the joints close; the polyline's own ends take the cap.
    const bool round_start = i > 0 || style.cap == LineCap::Round;
    // With 4 points the segments are 0 to 2. Segment 1 has 3 < 4, so its end is a joint; segment 2
    // has 4 < 4, false, so its end takes the style's cap.
    const bool round_end = i + 2 < points.size() || style.cap == LineCap::Round;
    const float reach = half_width + 1;  // one pixel more for the smooth edge
    // A flat end still gets one pixel for its smooth edge. At width 6, half_width is 3 and a round
    // end reaches 4 pixels past its point.
    const float start = round_start ? reach : 1, end = round_end ? reach : 1;
    // The same on all four corners, so interpolation leaves it constant across the quad.
    const Vec4 segment(length, half_width, round_start ? 1 : 0, round_end ? 1 : 0);
    const Vec4 ca = ToVec4(points[i].color), cb = ToVec4(points[i + 1].color);
    // Places a corner t pixels along and side pixels across from base, then maps it back to -1..1.
    // Distance along is measured from pa, so it runs from -start to length + end.
    auto corner = [&](Vec2 base, float z, float t, float side, Vec4 color) {
      const Vec2 pixel = base + along * t + across * side;
      const Vec2 clip = pixel / viewport * 2.f - 1.f;
      const float along_pixels = glm::dot(pixel - pa, along);
      vertices.push_back({Vec3(clip, z), Vec2(along_pixels, side), segment, color});
    };
    // Already divided by w, to go with the w of 1 in LineVertex. The padding past an end keeps
    // that end's depth.
    const float za = a.z / a.w, zb = b.z / b.w;
    const size_t first = vertices.size();
    corner(pa, za, -start, -reach, ca);
    corner(pb, zb, end, -reach, cb);
    corner(pb, zb, end, reach, cb);
    corner(pa, za, -start, reach, ca);
    // Two triangles from the four corners, as a list.
    const LineVertex quad[4] = {vertices[first], vertices[first + 1], vertices[first + 2],
                                vertices[first + 3]};
    // The corners were copied to quad first, because this drops them to make room for the six list
    // vertices.
    vertices.resize(first);
    for (const int k : {0, 1, 2, 0, 2, 3}) vertices.push_back(quad[k]);
  }
  // Happens when every segment was skipped; no state is touched and no call counted.
  if (vertices.empty()) return;
  programs_->lines.Use();
  // Overrides the caller's culling, since a flat strip has no inside to hide.
  state.cull = CullMode::None;
  ApplyDrawState(state);
  glBindVertexArray(programs_->line_array);
  // The array buffer binding isn't part of the vertex array, so the upload needs its own bind.
  glBindBuffer(GL_ARRAY_BUFFER, programs_->line_buffer);
  // Gives the buffer new storage on each call, so the driver needn't wait for an earlier line
  // still being drawn from it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LineVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glBindVertexArray(0);
  ++programs_->draw_calls;
}

// Builds one world-space mesh of quads for all particles and draws it in one call. Particles keep
// the order given; nothing is sorted here.
void Renderer::DrawParticles(std::span<const ParticleSprite> particles, const Texture* texture,
                             const CameraMatrices& camera, DrawState state) {
  if (particles.empty()) return;
  // The camera's right and up in the world are the view's first two rows.
  const Vec3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
  const Vec3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
  // In this left-handed space right x up is forward: (1,0,0) x (0,1,0) = (0,0,1). The minus turns
  // it back to the camera.
  const Vec3 toward_camera = -glm::cross(right, up);
  MeshData& data = programs_->particle_data;
  data.vertices.clear();
  data.indices.clear();
  const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const ParticleSprite& particle : particles) {
    // Each particle adds four vertices, so the third starts at 8 and its triangles are 8, 9, 10
    // and 8, 10, 11.
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (const Vec2 corner : corners) {
      // Corners run from -1 to 1, two units, so half the size gives a square exactly size wide.
      const Vec3 position =
          particle.position + (right * corner.x + up * corner.y) * (particle.size * 0.5f);
      // v is flipped, as pictures start at their top row: the upper corners, y = 1, get v = 0.
      data.vertices.push_back(
          {position, toward_camera, {(corner.x + 1) / 2, (1 - corner.y) / 2}, particle.color});
    }
    data.indices.insert(data.indices.end(),
                        {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  programs_->particles.Update(data);
  state.cull = CullMode::None;
  // The model matrix is the identity because the vertices are already in the world. This Draw also
  // does the counting.
  Draw(programs_->particles,
       UnlitMaterial{.texture = texture != nullptr ? texture : &programs_->dot,
                     .vertex_color = true},
       Mat4(1), camera, state);
}

Picture Renderer::ReadPixels() const {
  const int* v = programs_->viewport;
  Picture picture;
  picture.width = v[2];
  picture.height = v[3];
  picture.rgba.resize(static_cast<size_t>(v[2]) * v[3] * 4);
  std::vector<std::uint8_t> bottom_up(picture.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Reads from the framebuffer that SetTarget bound last, and waits for the GPU to finish drawing
  // to it.
  glReadPixels(v[0], v[1], v[2], v[3], GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  const size_t row = static_cast<size_t>(v[2]) * 4;
  // GL gives the bottom row first, so rows are copied in reverse: at height 3, row 0 comes from
  // row 2.
  for (int y = 0; y < v[3]; ++y) {
    std::copy_n(bottom_up.data() + (v[3] - 1 - y) * row, row, picture.rgba.data() + y * row);
  }
  return picture;
}

int Renderer::draw_calls() const { return programs_->draw_calls; }
void Renderer::ResetDrawCalls() { programs_->draw_calls = 0; }

}  // namespace geo
