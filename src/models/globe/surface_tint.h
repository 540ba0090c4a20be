#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "models/globe/globe_atlas.h"
#include "platform/math/color.h"
#include "platform/picture/picture.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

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

// The mask in one colour, see-through elsewhere.
Picture TintPicture(const CoverMask& mask, Color color);

// Quads on a sphere of the radius, patch × patch degrees each, over the cells of the picture
// that are not clear (with a cell's margin), with uv spanning the whole picture: the tint costs
// only the pixels it covers. Front faces look outward.
MeshData PatchSphere(const Picture& picture, float radius, float patchDegrees = 3);

// A see-through layer over part of the globe, painted when first shown: its picture on the
// patches it covers. Picture and mesh reach the GPU once the world draws, so that the module
// builds and plays without a window.
class SurfaceTint : public Component {
 public:
  std::function<Picture()> paint;
  float radius = 1.002f;  // just above the sphere, under the outlines at 1.004
  int sortingOrder = 2;   // over the clouds and the air

  bool painted() const { return painted_; }

 protected:
  void OnShown() override;
  void OnLateFrame() override;

 private:
  Picture picture_;
  MeshData mesh_;
  bool painted_ = false, uploaded_ = false;
};

}  // namespace geo
