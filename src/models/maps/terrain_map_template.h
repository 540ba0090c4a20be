#pragma once

namespace geo {

class Object;
class World;

// The relief maps "Prefabs/3DModel/ChineseMap" and "Prefabs/3DModel/WorldMap": the relief in
// colour and grey with its height slider and labels, the side menu of topics, the topics'
// highlights, the info panel and the narration.
void BuildChineseMap(Object& root);
void BuildWorldMap(Object& root);
void RegisterTerrainMaps(World& world);

}  // namespace geo
