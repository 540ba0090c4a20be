#pragma once

namespace geo {

// What differs between the China and the world relief maps: their controllers share one body
// and read these.
struct TerrainMapRules {
  bool world = false;
  // Selecting the shown object again: the world map restarts it, the China map ignores it.
  bool reselectRestarts = false;
  // Content played, ended and restarted: the selected object (China) or the effect (world).
  bool playsEffect = false;
  // "Four_geographic_Areas", "WuYue" and "ZhongGuoZhiZui" keep their last frame (China).
  bool keepsNamedEnds = true;
  // The first-level panel that slides: the grandparent of firstLevelUI (China) or itself.
  int teachPanelUp = 2;
  // The expand panel that slides: the parent of expandUI (China) or its grandparent.
  int expandPanelUp = 1;
  // Where the first-level panel goes while an expand menu shows, canvas units.
  float expandSlideX = -1100;
  bool expandGuarded = true;          // a second tap during the slide is ignored
  bool menuHidesOutline = true;       // the menu operations hide the button outline
  bool expandHideClearsPanel = true;  // hiding an expand menu clears the info panel
};

inline constexpr TerrainMapRules kChinaRules{};
inline constexpr TerrainMapRules kWorldRules{
    .world = true,
    .reselectRestarts = true,
    .playsEffect = true,
    .keepsNamedEnds = false,
    .teachPanelUp = 0,
    .expandPanelUp = 2,
    .expandSlideX = -752,
    .expandGuarded = false,
    .menuHidesOutline = false,
    .expandHideClearsPanel = false,
};

}  // namespace geo
