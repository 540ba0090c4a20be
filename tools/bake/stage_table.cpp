#include "bake/stages.h"

namespace geo::bake {

// The longest stages come first, so that the pool finishes them alongside the short ones.
std::vector<Stage> AllStages() {
  return {
      EarthTexturesStage(), MusicStage(), StarsStage(),   SpeechStage(),
      ContentTextsStage(),  IconsStage(), TileArtStage(), SoundEffectsStage(),
  };
}

}  // namespace geo::bake
