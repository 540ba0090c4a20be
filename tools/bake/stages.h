#pragma once

#include <string>
#include <vector>

#include "bake/stage.h"

namespace geo::bake {

// Each stage lives in a file of its own. To add one, declare its maker here and list it in
// AllStages() (stage_table.cpp), which gives the order they are planned in.
Stage ContentTextsStage();
Stage CourseTextsStage();
Stage EarthTexturesStage();
Stage StarsStage();
Stage SolarTexturesStage();
Stage SolarIconsStage();
Stage PlanetSurfacesStage();
Stage PlanetPicturesStage();
Stage IconsStage();
Stage TileArtStage();
Stage SoundEffectsStage();
Stage MusicStage();
Stage SpeechStage();
Stage QuizHostStage();
Stage QuizSoundsStage();
Stage QuizVoicesStage();
Stage LessonNarrationStage();
Stage CountryDataStage();
Stage PlatesStage();
Stage ReliefMapsStage();
Stage LocatorMapsStage();
Stage CountrySpeechStage();
Stage CloseViewsStage();
Stage TopicPicturesStage();
Stage AvatarClothesStage();
Stage SitePagesStage();
Stage PuzzlePiecesStage();
Stage RankingPicturesStage();
Stage NoticeCardsStage();
Stage TopicLocatorsStage();
Stage InfoBundlesStage();
Stage ArTargetsStage();
Stage ArSampleVideoStage();
Stage TopicTilesStage();
Stage ExplainClipsStage();
Stage MovieListStage();
Stage BundleManifestStage();
Stage PointVideosStage();
// The special topics' videos, topics/videos/<stem>.mp4 on the content host, one for each row
// of the topic table, laid out to meet the seconds at which the player stops them.
Stage TopicVideosStage();
Stage PointStillsStage();
Stage LessonVideosStage();
Stage CourseArchivesStage();
Stage PlateVideosStage();
Stage SpaceVideosStage();
Stage SpacecraftModelsStage();

std::vector<Stage> AllStages();

}  // namespace geo::bake
