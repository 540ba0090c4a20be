#pragma once

#include <vector>

#include "bake/stage.h"

namespace geo::bake {

// Each stage lives in a file of its own; AllStages() lists them in the order they are planned.
Stage ContentTextsStage();
Stage EarthTexturesStage();
Stage StarsStage();
Stage IconsStage();
Stage TileArtStage();
Stage SoundEffectsStage();
Stage MusicStage();
Stage SpeechStage();

std::vector<Stage> AllStages();

}  // namespace geo::bake
