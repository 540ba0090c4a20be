/*
 * Colours areas of the globe by painting them into the sphere's own texture. Areas are first
 * marked as cells of a longitude and latitude grid, then turned into half-clear pictures. A tint
 * component registers its painting function with the nearest paint component above it when shown
 * and withdraws it when hidden. That component lays the tints over the base picture in a
 * background job, one job at a time, and puts the finished texture on the sphere in a later step
 * of its late frame. A change made while a job runs marks the result as out of date, so a new job
 * follows.
 */
#include "models/globe/surface_tint.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

// Fills one polygon (an outer ring and its holes, even-odd) row by row.
void FillPolygon(const std::vector<LonLatRing>& polygon, CoverMask& mask) {
  // The rows come from the outer ring alone, so holes are expected to lie within it.
  if (polygon.empty() || polygon.front().size() < 3) return;
  float top = -90, bottom = 90;
  for (LonLat p : polygon.front()) top = std::max(top, p.lat), bottom = std::min(bottom, p.lat);
  const float cell = mask.cellDegrees();
  const int first = std::max(0, static_cast<int>(std::floor((90 - top) / cell)));
  // May take in a row just past the ring; it finds no crossings and covers nothing.
  const int last = std::min(mask.height - 1, static_cast<int>(std::ceil((90 - bottom) / cell)));
  std::vector<float> crossings;
  for (int y = first; y <= last; ++y) {
    // Rows are tested at their middle. With cells of 1 degree, row 60 is tested at 29.5 north.
    const float lat = 90 - (static_cast<float>(y) + 0.5f) * cell;
    crossings.clear();
    for (const LonLatRing& ring : polygon) {
      for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const LonLat a = ring[i], b = ring[j];
        // Counting a point exactly on the row as below it makes a corner shared by two edges count
        // correctly, and skips level edges, which would divide by zero in the next step.
        if ((a.lat > lat) == (b.lat > lat)) continue;
        // Where the edge meets the row: from (10, 20) to (14, 30), latitude 22.5 is crossed at
        // longitude 11.
        crossings.push_back(a.lon + (lat - a.lat) * (b.lon - a.lon) / (b.lat - a.lat));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings alternate between going in and coming out. An outer ring crossed at 10 and
    // 40 with a hole at 20 and 30 fills 10 to 20 and 30 to 40.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Columns whose middle lies between the two crossings, wrapped round the date line.
      const int from = static_cast<int>(std::ceil((crossings[i] + 180) / cell - 0.5f));
      // With cells of 1 degree, crossings at 10.2 and 12.4 give columns 190 and 191, whose middles
      // are 10.5 and 11.5.
      const int to = static_cast<int>(std::floor((crossings[i + 1] + 180) / cell - 0.5f));
      // The second limit stops after one full turn, so no cell is visited twice in a span.
      for (int x = from; x <= to && x < from + mask.width; ++x) {
        // Adding the width before the second remainder keeps negative columns in range: of 360,
        // column -3 becomes 357 and 365 becomes 5.
        mask.Cover(((x % mask.width) + mask.width) % mask.width, y);
      }
    }
  }
}

}  // namespace

// Column 0 starts at 180 west and row 0 at the north pole: with cells of 1 degree, cell (0, 0) has
// its middle at (-179.5, 89.5).
LonLat CoverMask::Centre(int x, int y) const {
  const float cell = cellDegrees();
  return {-180 + (static_cast<float>(x) + 0.5f) * cell, 90 - (static_cast<float>(y) + 0.5f) * cell};
}

// A number of cells, not an area: cells near the poles stand for less ground than those at the
// equator.
size_t CoverMask::count() const {
  return static_cast<size_t>(std::count(cells.begin(), cells.end(), 1));
}

CoverMask CountriesMask(const std::vector<const AtlasCountry*>& countries, int width, int height) {
  CoverMask mask(width, height);
  for (const AtlasCountry* country : countries) {
    // Each polygon is filled by itself, so the even-odd rule does not cancel cells where two
    // polygons overlap. The country pointers must not be null.
    for (const auto& polygon : country->polygons) FillPolygon(polygon, mask);
  }
  return mask;
}

// Calls `inside` once for each cell, so its cost counts: a 720 x 360 mask asks 259,200 times.
CoverMask MaskWhere(int width, int height, const std::function<bool(LonLat)>& inside) {
  CoverMask mask(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (inside(mask.Centre(x, y))) mask.Cover(x, y);
    }
  }
  return mask;
}

// The edge colour goes on covered cells that have an uncovered neighbour to the side, above or
// below, so the outline lies inside the area and also runs round its holes. Without `edge` the
// area is one flat colour.
Picture TintPicture(const CoverMask& mask, Color color, std::optional<Color> edge) {
  // Clear cells keep the colour, so that linear filtering fades the edge instead of darkening it.
  Picture picture(mask.width, mask.height, color.WithAlpha(0));
  auto open = [&](int x, int y) {
    if (y < 0 || y >= mask.height) return false;  // the poles are no coast
    // The columns wrap, so an area crossing the date line gets no outline there.
    return !mask.covered((x + mask.width) % mask.width, y);
  };
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (!mask.covered(x, y)) continue;
      const bool coast =
          edge && (open(x - 1, y) || open(x + 1, y) || open(x, y - 1) || open(x, y + 1));
      picture.Set(x, y, coast ? *edge : color);
    }
  }
  return picture;
}

// Later layers lie over earlier ones. Layers are sampled by their relative place, so they need not
// have the base's size, and the base's alpha is kept.
Picture LayPictures(const Picture& base,
                    const std::vector<std::shared_ptr<const Picture>>& layers) {
  Picture laid = base;
  if (base.empty()) return laid;
  for (const auto& layer : layers) {
    if (!layer || layer->empty()) continue;
    for (int y = 0; y < base.height; ++y) {
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(base.height);
      for (int x = 0; x < base.width; ++x) {
        const Color over =
            layer->Sample((static_cast<float>(x) + 0.5f) / static_cast<float>(base.width), v);
        if (over.a <= 0) continue;
        std::uint8_t* pixel = laid.At(x, y);
        for (int c = 0; c < 3; ++c) {
          const float channel = c == 0 ? over.r : c == 1 ? over.g : over.b;
          // A base channel of 0.2 under a tint of 0.8 with alpha 0.5 comes out as 0.5.
          pixel[c] = ToByte(pixel[c] / 255.f * (1 - over.a) + channel * over.a);
        }
      }
    }
  }
  return laid;
}

// Sets the smaller levels side by side, largest first, without level 0. An 8 x 4 picture gives a 7
// x 2 strip: 4 x 2 at column 0, 2 x 1 at column 4 and 1 x 1 at column 6.
Picture MipStrip(const Picture& level0) {
  int width = 0;
  for (int w = level0.width / 2; w >= 1; w /= 2) width += w;
  Picture strip(std::max(1, width), std::max(1, level0.height / 2));
  Picture level = level0;
  int x = 0;
  while (level.width > 1 || level.height > 1) {
    level = Resized(level, std::max(1, level.width / 2), std::max(1, level.height / 2));
    for (int row = 0; row < level.height; ++row) {
      std::copy_n(level.At(0, row), static_cast<size_t>(level.width) * 4, strip.At(x, row));
    }
    x += level.width;
    // A picture taller than wide runs out of columns before its height is down to 1; the copy must
    // stop there.
    if (x >= strip.width) break;
  }
  return strip;
}

void EarthPaint::OnCreate() {
  if (Material* material = SphereMaterial()) material->SetTexture(basePath, TextureSlot::Main);
}

Material* EarthPaint::SphereMaterial() const {
  auto* renderer = Get<MeshRenderer>();
  return renderer && renderer->material ? renderer->material.get() : nullptr;
}

// One layer for each owner: a second call before Hide is ignored, its new function too. `paint`
// runs in the background job, so it must not rely on scene objects that may change or go
// meanwhile.
void EarthPaint::Show(const Component& owner, std::function<Picture()> paint) {
  for (const Layer& layer : layers_) {
    if (layer.owner == &owner) return;
  }
  layers_.push_back({&owner, std::move(paint), nullptr});
  dirty_ = true;
}

void EarthPaint::Hide(const Component& owner) {
  // The owner serves only as a key here: its address is compared and nothing is read through it.
  const auto gone = std::remove_if(layers_.begin(), layers_.end(),
                                   [&](const Layer& layer) { return layer.owner == &owner; });
  if (gone == layers_.end()) return;
  layers_.erase(gone, layers_.end());
  dirty_ = true;
  // The let-go item's tint goes at once; the others come back when they are laid again.
  ready_.reset();
  if (Material* material = SphereMaterial()) material->SetTexture(basePath, TextureSlot::Main);
}

// Called while no job is pending, since `asked_` describes the job under way. The job gets copies
// of what it needs and touches no member of this component.
void EarthPaint::Start() {
  dirty_ = false;
  asked_.clear();
  std::vector<std::function<Picture()>> to_paint;
  std::vector<std::shared_ptr<const Picture>> painted;
  for (const Layer& layer : layers_) {
    asked_.push_back(layer.owner);
    // An empty function marks a layer whose picture is kept from an earlier job and need not be
    // painted again.
    to_paint.push_back(layer.painted ? std::function<Picture()>() : layer.paint);
    painted.push_back(layer.painted);
  }
  pending_ = RunInBackground<Laid>([base = base_, path = basePath, to_paint = std::move(to_paint),
                                    painted = std::move(painted)]() mutable -> Result<Laid> {
    Laid laid{.base = base, .painted = std::move(painted)};
    // The base is read and decoded in the first job that succeeds, then kept by Finish for later
    // ones.
    if (!laid.base) {
      auto bytes = LoadResourceBytes(path);
      if (!bytes) return Failure{"no picture " + path};
      auto decoded = DecodePicture(*bytes);
      if (!decoded) return Failure{path + ": " + decoded.error()};
      laid.base = std::make_shared<const Picture>(std::move(*decoded));
    }
    for (size_t i = 0; i < to_paint.size(); ++i) {
      if (to_paint[i]) laid.painted[i] = std::make_shared<const Picture>(to_paint[i]());
    }
    laid.level0 = LayPictures(*laid.base, laid.painted);
    laid.mips = MipStrip(laid.level0);
    return laid;
  });
}

void EarthPaint::Finish(Laid laid) {
  base_ = laid.base;
  // Keep what was painted for the layers still shown, so that hiding one lays only the rest.
  for (size_t i = 0; i < asked_.size() && i < laid.painted.size(); ++i) {
    // Matched by owner, not by index, because layers may have been added or removed while the job
    // ran.
    for (Layer& layer : layers_) {
      if (layer.owner == asked_[i] && !layer.painted) layer.painted = laid.painted[i];
    }
  }
  // If the layers changed meanwhile, the laid picture is dropped, but the base and the painted
  // tints above are kept for the next job.
  if (!dirty_) ready_ = std::move(laid);
}

void EarthPaint::OnLateFrame() {
  if (pending_.valid() && pending_.done()) {
    auto& result = pending_.result();
    if (result) {
      Finish(std::move(*result));
    } else {
      // Start has already cleared `dirty_`, so a failed job is not tried again until a layer is
      // shown or hidden.
      Log::Warning("the globe's tints cannot be laid: {}", result.error());
    }
    // Cleared last, as `result` refers into it; this also lets the next job start in this same
    // frame.
    pending_ = {};
  }
  if (dirty_ && !pending_.valid()) {
    if (layers_.empty()) {
      dirty_ = false;
      ready_.reset();
      if (Material* material = SphereMaterial()) material->SetTexture(basePath, TextureSlot::Main);
    } else {
      Start();
    }
  }
  // Without a renderer the picture stays in `ready_` and is tried again next frame.
  if (!ready_ || !world().FindService<SceneRenderer>()) return;
  auto texture = Texture::WithBakedMips(ready_->level0, ready_->mips,
                                        {.mipmaps = true, .linear = true, .repeat = true});
  // Let go before the check, so a texture that cannot be made is reported once and not on each
  // frame.
  ready_.reset();
  if (!texture) {
    Log::Warning("the globe's tints cannot be drawn: {}", texture.error());
    return;
  }
  if (Material* material = SphereMaterial()) {
    material->SetTexture(std::make_shared<Texture>(std::move(*texture)), TextureSlot::Main);
  }
  world().MarkChanged();
}

// The search starts at the parent, so an EarthPaint on the tint's own object is not found.
EarthPaint* SurfaceTint::Paint() const {
  for (Object* at = object().parent(); at; at = at->parent()) {
    if (auto* paint = at->Get<EarthPaint>()) return paint;
  }
  return nullptr;
}

void SurfaceTint::OnShown() {
  // The local `paint` hides the member of the same name, hence `this->paint` for the function. A
  // tint without one registers nothing, and hiding it later finds no layer to remove.
  if (EarthPaint* paint = Paint(); paint && this->paint) paint->Show(*this, this->paint);
}

void SurfaceTint::OnHidden() {
  if (EarthPaint* paint = Paint()) paint->Hide(*this);
}

}  // namespace geo
