#pragma once

// The ranking lists' scenery: the puzzles' list panel and row, and the teaching list's.
namespace geo {

class MapPuzzle;
class Object;
class World;

// The list panel over a puzzle's screen, hidden; it becomes the puzzle's rankingListPanel. The
// provinces list (paged) pages as it is dragged to its end.
void BuildPuzzleRankingPanel(Object& parent, MapPuzzle& game);

inline constexpr const char* kPuzzleRankRow = "Prefabs/Puzzle/RankingItem";
inline constexpr const char* kTeachingRankRow = "Prefabs/JiaoFu/RankItem";
inline constexpr const char* kTeachingRankList = "JiaoFu/RankList";

// The row templates, and the teaching list as a template for the screens that host it.
void RegisterRankingTemplates(World& world);

}  // namespace geo
