#include "platform/render/painter_2d.h"

#include <GLES3/gl3.h>

#include <cassert>
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/gl_state.h"
#include "platform/render/shader_program.h"
#include "platform/render/shader_sources.h"

namespace geo {
namespace {

constexpr int kPageSize = 1024;  // pixels; larger pictures get a page of their own
constexpr int kMaxPages = 6;     // beyond this the oldest page is dropped
constexpr int kPadding = 1;      // between pictures in a page, against bleeding

struct PainterVertex {
  Vec2 position;
  Vec4 shape;  // offset from the centre, half size
  Vec4 radii;
  Vec4 fill;
  Vec4 border_color;
  Vec4 params;  // border width, softness, textured, radial fill (negative: anticlockwise)
  Vec4 uv;      // u, v, the rounded clip's radius or -1
  Vec4 clip;    // the rounded clip's centre and half size
};

struct ClipBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool enabled = false;
  float radius = -1;  // of the rounded clip's corners; -1 for square ones
  Rect round;         // the rounded clip, which may lie inside the scissor box
  bool operator==(const ClipBox&) const = default;
};

// Which parts of the painter's shader a batch needs. Software GL runs every branch of a shader
// for every pixel, so each mix of parts is a program of its own: a square fill (a backdrop)
// skips the distance field, and a plain rounded box skips the texture, the pie and the clip.
enum Variant : int {
  kPlain = 1,      // square and untextured: colour or gradient only
  kTextured = 2,   // samples its texture
  kRadial = 4,     // a pie of the shape
  kRoundClip = 8,  // inside a rounded clip
  kVariants = 16,
};

struct Batch {
  unsigned texture = 0;  // 0 while no quad in it samples one
  ClipBox clip;
  int first = 0, count = 0;  // indices
  int variant = 0;
};

// The shader's source with the variant's parts switched on, after its #version line.
std::string WithParts(const char* source, int variant) {
  std::string text(source);
  std::string defines;
  if (variant & kTextured) defines += "#define TEXTURED 1\n";
  if (variant & kRadial) defines += "#define RADIAL 1\n";
  if (variant & kRoundClip) defines += "#define ROUND_CLIP 1\n";
  text.insert(text.find('\n') + 1, defines);
  return text;
}

Vec4 WithOpacity(Color c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

// One atlas page with shelves that fill from the top left.
struct Page {
  Texture texture;
  int shelf_y = 0, shelf_height = 0, cursor_x = 0;
  std::vector<std::string> keys;

  bool Place(int width, int height, int& x, int& y) {
    if (cursor_x + width > texture.width()) {
      shelf_y += shelf_height + kPadding;
      cursor_x = 0;
      shelf_height = 0;
    }
    if (shelf_y + height > texture.height() || width > texture.width()) return false;
    x = cursor_x;
    y = shelf_y;
    cursor_x += width + kPadding;
    shelf_height = std::max(shelf_height, height);
    return true;
  }
};

struct Entry {
  Page* page;
  UvRect uv;
};

Picture Blank(int width, int height) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  return picture;
}

}  // namespace

struct Painter2D::State {
  std::unique_ptr<ShaderProgram> programs[kVariants];  // made on first use
  unsigned vertex_array = 0, vertex_buffer = 0, index_buffer = 0;
  Texture white;
  std::vector<PainterVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<ClipBox> clips;
  std::vector<float> opacities;
  std::vector<glm::mat3> turns;  // each the whole turn in force, in pixels
  std::list<Page> pages;         // oldest first; entries point into it
  std::unordered_map<std::string, Entry> entries;
  int width = 1, height = 1;
  int draw_calls = 0;

  State() {
    Picture pixel = Blank(1, 1);
    pixel.rgba = {255, 255, 255, 255};
    white = Texture(pixel);
    glGenVertexArrays(1, &vertex_array);
    glGenBuffers(1, &vertex_buffer);
    glGenBuffers(1, &index_buffer);
    glBindVertexArray(vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer);
    const auto stride = static_cast<GLsizei>(sizeof(PainterVertex));
    const size_t offsets[8] = {
        offsetof(PainterVertex, position),     offsetof(PainterVertex, shape),
        offsetof(PainterVertex, radii),        offsetof(PainterVertex, fill),
        offsetof(PainterVertex, border_color), offsetof(PainterVertex, params),
        offsetof(PainterVertex, uv),           offsetof(PainterVertex, clip)};
    const int sizes[8] = {2, 4, 4, 4, 4, 4, 4, 4};
    for (GLuint i = 0; i < 8; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsets[i]));
    }
    glBindVertexArray(0);
  }

  ~State() {
    glDeleteVertexArrays(1, &vertex_array);
    glDeleteBuffers(1, &vertex_buffer);
    glDeleteBuffers(1, &index_buffer);
  }

  float opacity() const { return opacities.empty() ? 1.f : opacities.back(); }
  Vec2 Turned(Vec2 point) const {
    return turns.empty() ? point : Vec2(turns.back() * glm::vec3(point, 1));
  }
  ClipBox clip() const { return clips.empty() ? ClipBox{} : clips.back(); }

  ShaderProgram& Program(int variant) {
    auto& program = programs[variant];
    if (!program) {
      if (variant & kPlain) {
        program = std::make_unique<ShaderProgram>(shaders::kPainterPlain.vertex,
                                                  shaders::kPainterPlain.fragment);
      } else {
        program = std::make_unique<ShaderProgram>(
            shaders::kPainter.vertex, WithParts(shaders::kPainter.fragment, variant).c_str());
      }
    }
    return *program;
  }

  // A quad joins the last batch where their clips agree and at most one texture is sampled;
  // the batch then takes the parts that either needs. Plain quads batch only with plain ones.
  void StartBatch(unsigned texture, int variant) {
    const ClipBox current = clip();
    if (!batches.empty()) {
      Batch& last = batches.back();
      const bool same_texture = texture == 0 || last.texture == 0 || last.texture == texture;
      const bool both_plain = (last.variant & kPlain) && (variant & kPlain);
      const bool neither_plain = !(last.variant & kPlain) && !(variant & kPlain);
      if (last.clip == current && same_texture && (both_plain || neither_plain)) {
        if (texture != 0) last.texture = texture;
        last.variant |= variant;
        return;
      }
    }
    batches.push_back({texture, current, static_cast<int>(indices.size()), 0, variant});
  }

  struct Quad {
    Rect rect;       // the shape itself
    float grow = 1;  // drawn this far beyond it, for the smooth edge or a shadow
    Color top, bottom;
    Corners corners;
    float border_width = 0;
    Color border_color = Color::Clear();
    float softness = 0;
    unsigned texture = 0;
    UvRect uv;
    float radial = 1;    // the share of a pie to show; negative turns anticlockwise
    bool plain = false;  // square, untextured, unbordered and unclipped by a rounded clip
  };

  void Add(const Quad& q) {
    if (q.rect.width <= 0 || q.rect.height <= 0) return;
    const bool round_clip = clip().radius >= 0;
    const bool plain = q.plain && q.texture == 0 && !round_clip && q.radial == 1;
    int variant = plain ? kPlain : 0;
    if (!plain && q.texture != 0) variant |= kTextured;
    if (!plain && q.radial != 1) variant |= kRadial;
    if (!plain && round_clip) variant |= kRoundClip;
    StartBatch(q.texture, variant);
    const Vec2 half(q.rect.width / 2, q.rect.height / 2);
    const Vec2 centre(q.rect.x + half.x, q.rect.y + half.y);
    // Corner radii cannot pass half of the shorter side.
    const float most = std::min(half.x, half.y);
    const Vec4 radii(std::min(q.corners.top_left, most), std::min(q.corners.top_right, most),
                     std::min(q.corners.bottom_right, most), std::min(q.corners.bottom_left, most));
    const float fade = opacity();
    const ClipBox rounded = clip();
    const Vec4 params(q.border_width, q.softness, q.texture != 0 ? 1 : 0, q.radial);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec4 clip_shape(rounded.round.x + rounded.round.width / 2,
                          rounded.round.y + rounded.round.height / 2, rounded.round.width / 2,
                          rounded.round.height / 2);
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const float grow = plain ? 0 : q.grow;
    for (const Vec2 corner : corners) {
      const Vec2 offset = corner * (half + grow);
      // Where this corner falls in the shape, 0..1 from the bottom left, for uv and gradient.
      const Vec2 t = (offset + half) / (half * 2.f);
      const Color fill = Mix(q.bottom, q.top, t.y);
      const Vec4 uv(q.uv.u0 + (q.uv.u1 - q.uv.u0) * t.x, q.uv.v1 + (q.uv.v0 - q.uv.v1) * t.y,
                    rounded.radius, 0);
      vertices.push_back({Turned(centre + offset), Vec4(offset, half), radii,
                          WithOpacity(fill, fade), WithOpacity(q.border_color, fade), params, uv,
                          clip_shape});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    batches.back().count += 6;
  }

  void Flush() {
    if (indices.empty()) return;
    ApplyDrawState({.depth_test = false,
                    .depth_write = false,
                    .blend = BlendMode::Alpha,
                    .cull = CullMode::None});
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    int in_use = -1;
    glBindVertexArray(vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PainterVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    // The scissor box is in window pixels: add the viewport's corner.
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : batches) {
      if (batch.count == 0) continue;
      if (batch.variant != in_use) {
        const ShaderProgram& program = Program(batch.variant);
        program.Use();
        glUniform2f(program.Uniform("u_viewport"), static_cast<float>(width),
                    static_cast<float>(height));
        glUniform1i(program.Uniform("u_texture"), 0);
        glUniform2f(program.Uniform("u_origin"), static_cast<float>(viewport[0]),
                    static_cast<float>(viewport[1]));
        in_use = batch.variant;
      }
      if (batch.clip.enabled) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport[0] + batch.clip.x, viewport[1] + batch.clip.y, batch.clip.width,
                  batch.clip.height);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      glBindTexture(GL_TEXTURE_2D, batch.texture != 0 ? batch.texture : white.id());
      glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(batch.first * sizeof(std::uint32_t)));
      ++draw_calls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    vertices.clear();
    indices.clear();
    batches.clear();
  }

  void DropOldestPage() {
    // Quads already queued may read the page: draw them first.
    Flush();
    for (const std::string& key : pages.front().keys) entries.erase(key);
    pages.pop_front();
  }

  Page& NewPage(int width, int height) {
    if (static_cast<int>(pages.size()) >= kMaxPages) DropOldestPage();
    Page& page = pages.emplace_back();
    page.texture = Texture(Blank(std::max(width, kPageSize), std::max(height, kPageSize)));
    return page;
  }
};

Painter2D::Painter2D() : state_(std::make_unique<State>()) {}
Painter2D::~Painter2D() = default;

void Painter2D::Begin(int viewport_width, int viewport_height) {
  state_->width = std::max(viewport_width, 1);
  state_->height = std::max(viewport_height, 1);
  state_->draw_calls = 0;
  state_->clips.clear();
  state_->opacities.clear();
  state_->turns.clear();
}

void Painter2D::End() { state_->Flush(); }

void Painter2D::Box(Rect rect, const BoxStyle& style) {
  if (style.shadow) {
    const Shadow& s = style.shadow_style;
    const Rect shape{rect.x + s.offset.x - s.spread, rect.y + s.offset.y - s.spread,
                     rect.width + s.spread * 2, rect.height + s.spread * 2};
    Corners corners = style.corners;
    for (float* r :
         {&corners.top_left, &corners.top_right, &corners.bottom_right, &corners.bottom_left}) {
      *r += s.spread;
    }
    state_->Add({.rect = shape,
                 .grow = s.softness,
                 .top = s.color,
                 .bottom = s.color,
                 .corners = corners,
                 .softness = std::max(s.softness, 1.01f)});
  }
  const Corners& c = style.corners;
  const bool square = c.top_left <= 0 && c.top_right <= 0 && c.bottom_right <= 0 &&
                      c.bottom_left <= 0 && style.border_width <= 0;
  state_->Add({.rect = rect,
               .top = style.fill,
               .bottom = style.gradient ? style.fill_bottom : style.fill,
               .corners = style.corners,
               .border_width = style.border_width,
               .border_color = style.border_color,
               .plain = square});
}

void Painter2D::Circle(Vec2 centre, float radius, Color fill, float border_width,
                       Color border_color) {
  state_->Add({.rect = {centre.x - radius, centre.y - radius, radius * 2, radius * 2},
               .top = fill,
               .bottom = fill,
               .corners = Corners::All(radius),
               .border_width = border_width,
               .border_color = border_color});
}

void Painter2D::Image(Rect rect, const Texture& texture, const ImageStyle& style) {
  Rect shape = rect;
  UvRect uv = style.uv;
  const float amount = Clamp01(style.amount);
  if (style.fill == ImageFill::Horizontal) {
    shape.width *= amount;
    uv.u1 = uv.u0 + (uv.u1 - uv.u0) * amount;
  } else if (style.fill == ImageFill::Vertical) {
    shape.height *= amount;
    uv.v0 = uv.v1 + (uv.v0 - uv.v1) * amount;
  }
  state_->Add({.rect = shape,
               .top = style.tint,
               .bottom = style.tint,
               .corners = style.corners,
               .texture = texture.id(),
               .uv = uv,
               .radial = style.fill != ImageFill::Radial ? 1.f
                         : style.clockwise               ? amount
                                                         : -amount});
}

void Painter2D::NineSlice(Rect rect, const Texture& texture, Insets insets, float scale,
                          Color tint) {
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  // Columns and rows: on screen from the left and bottom, in the texture from the left and top.
  const float xs[4] = {rect.x, rect.x + insets.left * scale,
                       rect.x + rect.width - insets.right * scale, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + insets.bottom * scale,
                       rect.y + rect.height - insets.top * scale, rect.y + rect.height};
  const float us[4] = {0, insets.left / tw, 1 - insets.right / tw, 1};
  const float vs[4] = {1, 1 - insets.bottom / th, insets.top / th, 0};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // No edge of its own: the picture draws its edges, and the pieces must meet seamlessly.
      state_->Add({.rect = piece,
                   .grow = 0,
                   .top = tint,
                   .bottom = tint,
                   .softness = 0,
                   .texture = texture.id(),
                   .uv = {us[column], vs[row + 1], us[column + 1], vs[row]}});
    }
  }
}

bool Painter2D::IsCached(std::string_view key) const {
  return state_->entries.contains(std::string(key));
}

void Painter2D::Cache(std::string_view key, const Picture& picture) {
  if (picture.empty()) return;
  const std::string name(key);
  state_->entries.erase(name);
  int x = 0, y = 0;
  Page* page = state_->pages.empty() ? nullptr : &state_->pages.back();
  if (page == nullptr || !page->Place(picture.width, picture.height, x, y)) {
    page = &state_->NewPage(picture.width, picture.height);
    const bool placed = page->Place(picture.width, picture.height, x, y);
    assert(placed);
    (void)placed;
  }
  page->texture.Update(x, y, picture);
  page->keys.push_back(name);
  const float w = static_cast<float>(page->texture.width());
  const float h = static_cast<float>(page->texture.height());
  state_->entries[name] = {page, {x / w, y / h, (x + picture.width) / w, (y + picture.height) / h}};
}

bool Painter2D::DrawCached(std::string_view key, Rect rect, Color tint) {
  const auto found = state_->entries.find(std::string(key));
  if (found == state_->entries.end()) return false;
  // A picture keeps its own edges: the quad has none.
  state_->Add({.rect = rect,
               .grow = 0,
               .top = tint,
               .bottom = tint,
               .texture = found->second.page->texture.id(),
               .uv = found->second.uv});
  return true;
}

void Painter2D::ForgetCached() {
  state_->Flush();
  state_->entries.clear();
  state_->pages.clear();
}

void Painter2D::PushClip(Rect rect, float corner_radius) {
  ClipBox box{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)), 0, 0,
              true};
  int right = static_cast<int>(std::ceil(rect.x + rect.width));
  int top = static_cast<int>(std::ceil(rect.y + rect.height));
  if (!state_->clips.empty()) {
    const ClipBox& outer = state_->clips.back();
    box.x = std::max(box.x, outer.x);
    box.y = std::max(box.y, outer.y);
    right = std::min(right, outer.x + outer.width);
    top = std::min(top, outer.y + outer.height);
    box.radius = outer.radius;
    box.round = outer.round;
  }
  if (corner_radius > 0) {
    box.radius = std::min(corner_radius, std::min(rect.width, rect.height) / 2);
    box.round = rect;
  }
  box.width = std::max(right - box.x, 0);
  box.height = std::max(top - box.y, 0);
  state_->clips.push_back(box);
}

void Painter2D::PopClip() {
  assert(!state_->clips.empty());
  state_->clips.pop_back();
}

void Painter2D::PushOpacity(float opacity) {
  state_->opacities.push_back(state_->opacity() * Clamp01(opacity));
}

void Painter2D::PushRotation(float degrees, Vec2 about) {
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  // Columns: x axis, y axis, then the move that keeps the point in place.
  const glm::mat3 turn(c, s, 0, -s, c, 0, about.x - c * about.x + s * about.y,
                       about.y - s * about.x - c * about.y, 1);
  state_->turns.push_back(state_->turns.empty() ? turn : state_->turns.back() * turn);
}

void Painter2D::PopRotation() {
  assert(!state_->turns.empty());
  state_->turns.pop_back();
}

void Painter2D::PopOpacity() {
  assert(!state_->opacities.empty());
  state_->opacities.pop_back();
}

int Painter2D::draw_calls() const { return state_->draw_calls; }

}  // namespace geo
