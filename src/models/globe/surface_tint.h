#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/globe/globe_atlas.h"
#include "platform/math/color.h"
#include "platform/picture/picture.h"
#include "platform/scene/component.h"
#include "platform/storage/background_work.h"

namespace geo {

class Material;

// Which cells of an equirectangular grid an item covers: row 0 at the north edge, column 0 at
// 180° W, as the baked grids.
struct CoverMask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> cells;  // 1 where covered

  CoverMask() = default;
  CoverMask(int width, int height) : width(width), height(height), cells(size_t(width) * height) {}

  float cellDegrees() const { return 360.f / static_cast<float>(width); }
  // The place at the middle of the cell.
  LonLat Centre(int x, int y) const;
  bool covered(int x, int y) const { return cells[size_t(y) * width + x] != 0; }
  void Cover(int x, int y) { cells[size_t(y) * width + x] = 1; }
  size_t count() const;
};

// The countries' outlines filled in, lakes left out; rings that run past ±180° wrap round.
CoverMask CountriesMask(const std::vector<const AtlasCountry*>& countries, int width, int height);
// The cells whose middle lies in the item.
CoverMask MaskWhere(int width, int height, const std::function<bool(LonLat)>& inside);

// The mask in one colour, see-through elsewhere; with an edge colour, the covered cells beside
// an uncovered one take it, as an outline along the coast.
Picture TintPicture(const CoverMask& mask, Color color, std::optional<Color> edge = std::nullopt);

// Lays the layers over the picture, each stretched over the whole of it (both equirectangular),
// blended by its alpha.
Picture LayPictures(const Picture& base, const std::vector<std::shared_ptr<const Picture>>& layers);

// Levels 1, 2, ... of a picture side by side, as baked mips are laid out for the GPU.
Picture MipStrip(const Picture& level0);

// The sphere's own picture with the tints of the chosen items laid over it: each layer is
// painted and laid on the worker thread, and the sphere's material takes the result once it is
// whole, so that a tint costs nothing to draw, and a pick is answered before its tint shows. A
// tint let go leaves at once: the material takes its plain picture until the rest are laid. On the
// sphere whose material it changes.
class EarthPaint : public Component {
 public:
  std::string basePath = "Textures/Earth/Day2k";  // the plain picture, by resource path

  void Show(const Component& owner, std::function<Picture()> paint);
  void Hide(const Component& owner);
  // A new picture is being made, or waits for the GPU.
  bool busy() const { return pending_.valid() || ready_.has_value() || dirty_; }

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  struct Layer {
    const Component* owner;
    std::function<Picture()> paint;
    std::shared_ptr<const Picture> painted;
  };
  struct Laid {
    std::shared_ptr<const Picture> base;
    std::vector<std::shared_ptr<const Picture>> painted;  // in the order of the layers asked
    Picture level0, mips;
  };
  void Start();
  void Finish(Laid laid);
  Material* SphereMaterial() const;

  std::vector<Layer> layers_;
  std::shared_ptr<const Picture> base_;
  Pending<Laid> pending_;
  std::vector<const Component*> asked_;  // the owners of the layers in the pending work
  std::optional<Laid> ready_;            // laid, waiting for the GPU
  bool dirty_ = false;                   // the layers changed since the work began
};

// A chosen item's tint: shown on the sphere's picture while its object is shown.
class SurfaceTint : public Component {
 public:
  std::function<Picture()> paint;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  EarthPaint* Paint() const;
};

}  // namespace geo
