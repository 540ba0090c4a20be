#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/maps/geo_shapes.h"
#include "bake/maps/map_projection.h"
#include "platform/base/result.h"
#include "platform/picture/picture.h"

// The pictures of a map puzzle: the board (the map with every piece's place), the border drawn
// over it, one picture for each piece at the board's scale, and where each piece lies.
namespace geo::bake {

struct PuzzlePiece {
  std::string name;  // the piece's object name, as "Guangdong" or "RUS"
  Shape shape;
  bool sea = false;  // drawn blue and only where no land is
};

struct PuzzleBoard {
  int width = 1320, height = 920;  // pixels, which are canvas units of the 1920 × 1080 design
  ProjectionOptions main;
  // A corner box for China's South China Sea islands, drawn on the board only.
  std::optional<ProjectionOptions> inset;
  std::vector<Shape> insetShapes;
  std::vector<Shape> land;       // land drawn around the pieces (other countries), and masked out
  std::vector<Shape> homeland;   // China: its outline is the border picture; nothing covers it
  bool homelandIsPiece = false;  // the provinces board: China is made of the pieces
};

// What the puzzle scene needs of the board, in board pixels from the top left.
struct PieceLayout {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // the piece's picture on the board
  float label_x = 0, label_y = 0;           // where its label sits when waiting
};

struct BakedBoard {
  Picture board, border;
  std::vector<Picture> pieces;  // in the order of the pieces given
  std::vector<PieceLayout> layout;
};

Result<BakedBoard> BakePuzzleBoard(const PuzzleBoard& board,
                                   const std::vector<PuzzlePiece>& pieces);

}  // namespace geo::bake
