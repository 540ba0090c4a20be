#pragma once

// Names that must match elsewhere exactly: scenes, analytics categories, preference keys.
namespace geo {

struct SceneName {
  static constexpr const char* Login = "Login";
  static constexpr const char* Home = "Home";
  static constexpr const char* ExploreMenu = "ExploreMenu";
  static constexpr const char* SingelQA = "SingelQA";
  static constexpr const char* Zorbix = "Zorbix";
  static constexpr const char* GameMenu = "GameMenu";
  static constexpr const char* ZhuanTiScene = "ZhuanTiScene";
  static constexpr const char* Model = "3DModel";
  static constexpr const char* SimpleDrawWorld = "SimpleDrawWorld";
  static constexpr const char* Gavo_NeighboursGame = "Gavo_NeighboursGame";
  static constexpr const char* Gavo_ProvincesGame = "Gavo_ProvincesGame";
  static constexpr const char* PlaneToSphere = "PlaneToSphere";
  static constexpr const char* AR = "AR";
};

// The categories under which the menus, topic videos and quizzes count their events.
struct AnalyticsEventName {
  static constexpr const char* Home = "Home";
  static constexpr const char* Study = "Study";
  static constexpr const char* Zorbix = "Zorbix";
  static constexpr const char* Game = "Game";
  static constexpr const char* Training = "Training";
  static constexpr const char* Extend = "Extend";
};

// Preference keys.
struct PPName {
  static constexpr const char* SelectLevel = "SelectLevel";
};

}  // namespace geo
