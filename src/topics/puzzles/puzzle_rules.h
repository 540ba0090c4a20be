#pragma once

#include <string>

#include "topics/puzzles/puzzle_score.h"

namespace geo {

// The kinds of text a piece's label shows.
enum class TypeName {
  Province = 0,       // the name of the province or country
  ProvineCenter = 1,  // its centre or capital
  ShortName = 2,      // the short name of a province; the third text of a country
  Null = 3,           // none fixed: drawn per piece
  Random = 4,         // drawn per piece
  Neighbours0 = 5,    // countries, level 0
  Neighbours1 = 6,
  Neighbours2 = 7,
};

// The three texts of one piece.
struct ProvinceData {
  std::string province, provinceCenter, shortName;
};

// How the pieces of a puzzle turn a kind into a text and take their outline.
enum class PieceKind { Provinces, Countries, TeachingProvinces };

// What sets the four puzzles apart; everything else they share.
struct PuzzleRules {
  const char* dataFile;  // resource of the pieces' texts
  const char* layout;    // resource of where the pieces lie on the board
  const char* art;       // folder of the board, border and piece pictures
  PieceKind pieces;
  int pieceCount;          // the game ends after this many right drops
  int dealSoundAt;         // a deal is heard once this many templates or fewer are left
  bool teachingAid;        // no level choice, no ranking, replays in place
  bool countries;          // the pieces are countries and seas
  bool liveTexts;          // "得分：" and "时间：" on screen
  bool timeClosesOverlay;  // SetTime and GameStartTime close the loading overlay
  TypeName firstTypeName;  // the label kind before any choice
  const char* tagPrefix;   // ranking tags: prefix + level; empty for none
  bool pagedRanking;       // the ranking list grows page by page as it is dragged to its end
  float goEndX;            // where the "go" banner leaves to, canvas units
  puzzle::ScoreRules score;
};

inline constexpr PuzzleRules kProvincesRules{
    .dataFile = "Text/ProvincesData",
    .layout = "Text/PuzzleLayout/Provinces",
    .art = "Art/Puzzle/Provinces/",
    .pieces = PieceKind::Provinces,
    .pieceCount = 34,
    .dealSoundAt = 31,
    .teachingAid = false,
    .countries = false,
    .liveTexts = true,
    .timeClosesOverlay = false,
    .firstTypeName = TypeName::Province,
    .tagPrefix = "pk_china_",
    .pagedRanking = true,
    .goEndX = 1000,
    .score = {.standardCombo = 34},
};

inline constexpr PuzzleRules kNeighboursRules{
    .dataFile = "Text/NeighboursData",
    .layout = "Text/PuzzleLayout/Neighbours",
    .art = "Art/Puzzle/Neighbours/",
    .pieces = PieceKind::Countries,
    .pieceCount = 24,
    .dealSoundAt = 21,
    .teachingAid = false,
    .countries = true,
    .liveTexts = true,
    .timeClosesOverlay = true,
    .firstTypeName = TypeName::Province,
    .tagPrefix = "pk_neighbor_",
    .pagedRanking = false,
    .goEndX = 1000,
    .score = {.standardCombo = 24},
};

inline constexpr PuzzleRules kTeachingProvincesRules{
    .dataFile = "Text/ProvincesData",
    .layout = "Text/PuzzleLayout/Provinces",
    .art = "Art/Puzzle/Provinces/",
    .pieces = PieceKind::TeachingProvinces,
    .pieceCount = 34,
    .dealSoundAt = 31,
    .teachingAid = true,
    .countries = false,
    .liveTexts = false,
    .timeClosesOverlay = false,
    .firstTypeName = TypeName::Null,
    .tagPrefix = "",
    .pagedRanking = false,
    .goEndX = 1500,
    .score = {.standardCombo = 34},
};

inline constexpr PuzzleRules kTeachingNeighboursRules{
    .dataFile = "Text/NeighboursData",
    .layout = "Text/PuzzleLayout/Neighbours",
    .art = "Art/Puzzle/Neighbours/",
    .pieces = PieceKind::Countries,
    .pieceCount = 24,
    .dealSoundAt = 21,
    .teachingAid = true,
    .countries = true,
    .liveTexts = false,
    .timeClosesOverlay = false,
    .firstTypeName = TypeName::Province,
    .tagPrefix = "",
    .pagedRanking = false,
    .goEndX = 1000,
    .score = {.standardCombo = 24},
};

}  // namespace geo
