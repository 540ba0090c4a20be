#pragma once

#include "topics/puzzles/map_puzzle.h"
#include "topics/puzzles/puzzle_panels.h"
#include "topics/puzzles/puzzle_piece.h"

// The named classes of the four map puzzles: thin faces over the shared bodies, each with its
// own static instance (the last one made wins) and its own stop flag.
namespace geo {

template <const PuzzleRules& kRules, class Face>
class PuzzleFace : public MapPuzzle {
 public:
  PuzzleFace() : MapPuzzle(kRules) {}
  static inline Handle<Face> instance;
  static inline bool itemCanDragAll = true;
  bool& itemCanDrag() override { return itemCanDragAll; }

 protected:
  void OnCreate() override {
    instance = static_cast<Face*>(this);
    MapPuzzle::OnCreate();
  }
};

class GameManager_Provinces : public PuzzleFace<kProvincesRules, GameManager_Provinces> {};
class GameManager_Neighbours : public PuzzleFace<kNeighboursRules, GameManager_Neighbours> {};
class JiaoFu_Provinces : public PuzzleFace<kTeachingProvincesRules, JiaoFu_Provinces> {};
class JiaoFu_Neighbours : public PuzzleFace<kTeachingNeighboursRules, JiaoFu_Neighbours> {};

template <class Game, PieceKind kKind>
class PieceFace : public PuzzlePiece {
 public:
  MapPuzzle* game() const override { return Game::instance.get(); }
  PieceKind kind() const override { return kKind; }
};

class DragableImage : public PieceFace<GameManager_Provinces, PieceKind::Provinces> {};
class DragableImageNeighbours : public PieceFace<GameManager_Neighbours, PieceKind::Countries> {};
class JiaoFu_DragableImage : public PieceFace<JiaoFu_Provinces, PieceKind::TeachingProvinces> {};
class JiaoFu_DragableImageNeighbours : public PieceFace<JiaoFu_Neighbours, PieceKind::Countries> {};

// The panels' faces: each talks to the puzzle of its name.
template <class Body, class Game>
class PanelFace : public Body {
 protected:
  void OnCreate() override {
    if (!this->game) this->game = Game::instance.get();
    Body::OnCreate();
  }
};

// LevelChoice and the others have no OnCreate of their own to call; Component's is empty.
class GameChoosePanel_Provinces : public PanelFace<LevelChoice, GameManager_Provinces> {};
class GameChoosePanel_Neighbours : public PanelFace<LevelChoice, GameManager_Neighbours> {};
class GameReadyPanel_Provinces : public PanelFace<ReadyBanner, GameManager_Provinces> {};
class GameReadyPanel_Neighbours : public PanelFace<ReadyBanner, GameManager_Neighbours> {};
class JiaoFu_GameReadyPanel_Provinces : public PanelFace<ReadyBanner, JiaoFu_Provinces> {};
class JiaoFu_GameReadyPanel_Neighbours : public PanelFace<ReadyBanner, JiaoFu_Neighbours> {};
class GameComboPanel_Provinces : public ComboDisplay {};
class GameComboPanel_Neighbours : public ComboDisplay {};
class GameScorePanel_Provinces : public PanelFace<ScoreCountUp, GameManager_Provinces> {};
class GameScorePanel_Neighbours : public PanelFace<ScoreCountUp, GameManager_Neighbours> {};
class JiaoFu_GameScorePanel_Provinces : public PanelFace<ScoreCountUp, JiaoFu_Provinces> {};
class JiaoFu_GameScorePanel_Neighbours : public PanelFace<ScoreCountUp, JiaoFu_Neighbours> {};
class PraticeButtons_Provinces : public PracticeToolbar {};

}  // namespace geo
