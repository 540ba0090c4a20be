/*
 * Builds the list of the bake's stages by calling each maker once and returning the results by
 * value, so no stage is shared between calls.
 */
#include "bake/stages.h"

namespace geo::bake {

// The longest stages come first, so that the pool finishes them alongside the short ones.
std::vector<Stage> AllStages() {
  // The place in this list is not a dependency. A stage that reads what another one makes needs a
  // higher phase, since a phase 1 stage waits for phase 0 to finish wherever either of them stands
  // here.
  return {
      PointVideosStage(),    ReliefMapsStage(),      LocatorMapsStage(),     EarthTexturesStage(),
      MusicStage(),          QuizSoundsStage(),      QuizHostStage(),        StarsStage(),
      SpeechStage(),         LessonNarrationStage(), PlatesStage(),          CountryDataStage(),
      ContentTextsStage(),   CourseTextsStage(),     IconsStage(),           TileArtStage(),
      SoundEffectsStage(),   CountrySpeechStage(),   CloseViewsStage(),      TopicPicturesStage(),
      NoticeCardsStage(),    AvatarClothesStage(),   SitePagesStage(),       PuzzlePiecesStage(),
      TopicLocatorsStage(),  InfoBundlesStage(),     RankingPicturesStage(), QuizVoicesStage(),
      PointStillsStage(),    ArTargetsStage(),       ArSampleVideoStage(),   SolarTexturesStage(),
      SolarIconsStage(),     PlanetSurfacesStage(),  PlanetPicturesStage(),  BundleManifestStage(),
      CourseArchivesStage(),
  };
}

}  // namespace geo::bake
