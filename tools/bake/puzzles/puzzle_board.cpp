/*
 * Bakes a puzzle board: the board picture with a place for each piece, the loose piece pictures,
 * their layout and the homeland's outline. Shapes become coverage masks of the board's size, so
 * masks can be added and subtracted pixel by pixel. A piece's place and its picture come from the
 * same mask, cut the same way, and therefore match exactly. Later layers cover earlier ones: land,
 * homeland, places, then the inset.
 */
#include "bake/puzzles/puzzle_board.h"

#include <algorithm>
#include <cmath>

#include "bake/globe/outlines.h"
#include "bake/maps/map_painter.h"

namespace geo::bake {
namespace {

constexpr Color kSea = Color::Hex(0x0E2447);
constexpr Color kLand = Color::Hex(0x1F2C42);       // land that is no piece, greyed
constexpr Color kHome = Color::Hex(0x34588F);       // China on the neighbours' board
constexpr Color kPlace = Color::Hex(0x24426F);      // where a land piece goes
constexpr Color kSeaPlace = Color::Hex(0x143A66);   // where a sea piece goes
constexpr Color kPlaceEdge = Color::Hex(0x6F93C9);  // the lines between places
constexpr Color kBorderLine = Color::Hex(0xFFC43D);
constexpr Color kPieceEdge{0.62f, 0.62f, 0.62f, 1};  // darkens the piece's tint at its edge
constexpr int kMargin = 3;                           // pixels around a piece's picture

// One bit of coverage a pixel: alpha of a white fill.
struct Mask {
  // Coverage runs from 0 to 1, row by row from the top, and may be a fraction along a shape's
  // edge. From 0.5 up a pixel counts as inside when edges are looked for.
  int width = 0, height = 0;
  std::vector<float> alpha;

  float At(int x, int y) const {
    // Beyond the board counts as uncovered, so a shape cut off by the frame gets an edge there
    // too.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return alpha[static_cast<size_t>(y) * width + x];
  }
  float& Ref(int x, int y) { return alpha[static_cast<size_t>(y) * width + x]; }
};

// Uses the board's size and main projection for every mask; Subtract and Add rely on that, as they
// pair pixels by index alone.
Mask Paint(const PuzzleBoard& board, const std::vector<const Shape*>& shapes) {
  MapPainter painter(board.width, board.height, MapProjection(board.main));
  for (const Shape* shape : shapes) painter.FillShape(*shape, Color::White());
  const Picture picture = painter.ToPicture();
  Mask mask{board.width, board.height, std::vector<float>(picture.rgba.size() / 4)};
  for (size_t i = 0; i < mask.alpha.size(); ++i) mask.alpha[i] = picture.rgba[i * 4 + 3] / 255.f;
  return mask;
}

void Subtract(Mask& mask, const Mask& cut) {
  for (size_t i = 0; i < mask.alpha.size(); ++i) {
    mask.alpha[i] = std::max(0.f, mask.alpha[i] - cut.alpha[i]);
  }
}

void Add(Mask& mask, const Mask& more) {
  for (size_t i = 0; i < mask.alpha.size(); ++i) {
    // Capped at full coverage: 0.7 and 0.6 give 1, not 1.3.
    mask.alpha[i] = std::min(1.f, mask.alpha[i] + more.alpha[i]);
  }
}

// Inside pixels within `reach` pixels of the outside: the outline drawn inwards.
bool NearEdge(const Mask& mask, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Keeps the search round: a reach of 1 tests the pixel and its four neighbours, a reach of 2
      // tests 13 pixels.
      if (dx * dx + dy * dy > reach * reach) continue;
      if (mask.At(x + dx, y + dy) < 0.5f) return true;
    }
  }
  return false;
}

// The result is opaque, so the picture below must be opaque already. The top colour's own alpha is
// ignored in favour of the argument.
Color Over(Color under, Color top, float alpha) {
  return {under.r + (top.r - under.r) * alpha, under.g + (top.g - under.g) * alpha,
          under.b + (top.b - under.b) * alpha, 1};
}

void Lay(Picture& board, const Mask& mask, Color fill, Color edge) {
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const float a = mask.At(x, y);
      if (a <= 0) continue;
      // Pixels under half coverage take the fill, blended thinly, and the edge colour starts at
      // the first inside pixel. Passing the same colour twice, as for the homeland, gives no rim.
      const Color color = a >= 0.5f && NearEdge(mask, x, y, 1) ? edge : fill;
      board.Set(x, y, Over(board.Get(x, y), color, a));
    }
  }
}

struct Box {
  // The start values are inside out, so the first covered pixel sets all four and a box that met
  // none stays empty. x1 and y1 are inclusive.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < x0; }
};

Box Covered(const Mask& mask) {
  Box box;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      // Leaves out the faintest traces, alpha bytes up to 5, which would otherwise widen the box
      // or make an almost vanished piece count as present.
      if (mask.At(x, y) < 0.02f) continue;
      box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
      box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
    }
  }
  return box;
}

// The piece in white, with a grey rim that its tint darkens, cut to its box and a margin.
Picture PiecePicture(const Mask& mask, const PieceLayout& at) {
  Picture piece(at.width, at.height);
  for (int y = 0; y < at.height; ++y) {
    for (int x = 0; x < at.width; ++x) {
      // The edge is looked for in the board's mask, not in the cut picture, so the cut itself adds
      // no rim. Pixels without coverage stay as the new picture has them.
      const int bx = at.x + x, by = at.y + y;
      const float a = mask.At(bx, by);
      if (a <= 0) continue;
      Color color = a >= 0.5f && NearEdge(mask, bx, by, 2) ? kPieceEdge : Color::White();
      color.a = a;
      piece.Set(x, y, color);
    }
  }
  return piece;
}

// The outline of China, drawn outwards and inwards, on a clear picture.
Picture BorderPicture(const Mask& home) {
  Picture border(home.width, home.height);
  constexpr int kReach = 2;
  for (int y = 0; y < home.height; ++y) {
    for (int x = 0; x < home.width; ++x) {
      const bool inside = home.At(x, y) >= 0.5f;
      bool edge = false;
      for (int dy = -kReach; dy <= kReach && !edge; ++dy) {
        for (int dx = -kReach; dx <= kReach && !edge; ++dx) {
          if (dx * dx + dy * dy > kReach * kReach) continue;
          // A pixel belongs to the line if one within two pixels lies on the other side of the
          // coast, which makes the line about four pixels wide.
          edge = (home.At(x + dx, y + dy) >= 0.5f) != inside;
        }
      }
      if (edge) border.Set(x, y, kBorderLine.WithAlpha(0.9f));
    }
  }
  return border;
}

void PaintInset(Picture& picture, const PuzzleBoard& board) {
  if (!board.inset) return;
  const ProjectionOptions& inset = *board.inset;
  MapPainter painter(board.width, board.height, MapProjection(inset));
  // The sea comes first to hide the main map under the inset. The outlines wait until the last
  // fill is done, or a neighbour's fill would cover half of a shared line.
  painter.FillRect(inset.area_x, inset.area_y, inset.area_width, inset.area_height, kSea);
  for (const Shape& shape : board.insetShapes) painter.FillShape(shape, kPlace);
  for (const Shape& shape : board.insetShapes) {
    painter.StrokeShape(shape, {.width = 0.8f, .color = kPlaceEdge});
  }
  painter.StrokeRect(inset.area_x, inset.area_y, inset.area_width, inset.area_height,
                     {.width = 2, .color = kPlaceEdge});
  const Picture drawn = painter.ToPicture();
  for (int y = 0; y < board.height; ++y) {
    for (int x = 0; x < board.width; ++x) {
      const Color top = drawn.Get(x, y);
      // The painter's picture is blended in only where it drew something; the rest of the board
      // stays as it was.
      if (top.a > 0) picture.Set(x, y, Over(picture.Get(x, y), top, top.a));
    }
  }
}

}  // namespace

Result<BakedBoard> BakePuzzleBoard(const PuzzleBoard& board,
                                   const std::vector<PuzzlePiece>& pieces) {
  // These point into the caller's board and pieces, which outlive the call.
  std::vector<const Shape*> land, home;
  for (const Shape& shape : board.land) land.push_back(&shape);
  for (const Shape& shape : board.homeland) home.push_back(&shape);
  for (const PuzzlePiece& piece : pieces) {
    if (!piece.sea) land.push_back(&piece.shape);
  }
  Mask land_mask = Paint(board, land);
  const Mask home_mask = Paint(board, home);
  // Now holds everything dry: the board's land, the land pieces and the homeland. Sea pieces are
  // cut by it, so they end at the coast even where their shapes run across it.
  Add(land_mask, home_mask);

  MapPainter base(board.width, board.height, MapProjection(board.main));
  base.Fill(kSea);
  for (const Shape& shape : board.land) base.FillShape(shape, kLand);
  for (const Shape& shape : board.land) {
    base.StrokeShape(shape, {.width = 0.8f, .color = kSea});
  }
  BakedBoard out;
  out.board = base.ToPicture();
  if (!board.homelandIsPiece) Lay(out.board, home_mask, kHome, kHome);

  for (const PuzzlePiece& piece : pieces) {
    Mask mask = Paint(board, {&piece.shape});
    if (piece.sea) {
      Subtract(mask, land_mask);
    } else if (!board.homelandIsPiece) {
      Subtract(mask, home_mask);  // what China's map holds is China's, whatever the world map says
    }
    const Box box = Covered(mask);
    // Also reached when the subtraction above leaves nothing of the piece.
    if (box.empty()) return Failure{"puzzle piece " + piece.name + " lies outside the board"};
    PieceLayout at{.name = piece.name};
    at.x = std::max(0, box.x0 - kMargin);
    at.y = std::max(0, box.y0 - kMargin);
    // Covered columns 10 to 19 give x = 7 and a width of 23 − 7 = 16, the ten columns and a margin
    // of 3 on both sides. At the board's edge the margin is cut short.
    at.width = std::min(board.width, box.x1 + kMargin + 1) - at.x;
    at.height = std::min(board.height, box.y1 + kMargin + 1) - at.y;
    const Vec2 label = MapProjection(board.main).Project(LabelPoint(piece.shape));
    // The label point comes from the whole shape, before any cutting, so it may lie outside what
    // is left. It is in board pixels, not relative to the piece.
    at.label_x = std::clamp(label.x, float(at.x), float(at.x + at.width));
    at.label_y = std::clamp(label.y, float(at.y), float(at.y + at.height));
    Lay(out.board, mask, piece.sea ? kSeaPlace : kPlace, kPlaceEdge);
    // Both lists grow together, so a picture and its layout share an index.
    out.pieces.push_back(PiecePicture(mask, at));
    out.layout.push_back(at);
  }
  // Comes after the places, since it has to cover whatever they drew in its corner.
  PaintInset(out.board, board);
  out.border = BorderPicture(home_mask);
  return out;
}

}  // namespace geo::bake
