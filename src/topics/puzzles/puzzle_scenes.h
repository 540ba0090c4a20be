#pragma once

namespace geo {

class Object;
class Scene;
class World;

// The two map puzzles' scenes, "Gavo_ProvincesGame" and "Gavo_NeighboursGame", their piece
// templates "Prefabs/Puzzle/<Puzzle>/<piece>", the sparkle "Prefabs/Puzzle/Sparkle", and the
// two teaching-aid puzzles "JiaoFu/Provinces" and "JiaoFu/Neighbours" for the topic screens.
void RegisterPuzzleScenes(World& world);

void BuildProvincesGame(Scene& scene);
void BuildNeighboursGame(Scene& scene);
void BuildTeachingProvinces(Object& root);
void BuildTeachingNeighbours(Object& root);

}  // namespace geo
