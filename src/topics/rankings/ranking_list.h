#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "topics/rankings/ranking_reply.h"

// The map puzzles' ranking list: the panel with its title and my-rank line, and its rows.
namespace geo {

class Image;
class MapPuzzle;
class Object;
class Scrollbar;
class Text;

class GameRankingList : public Component {
 public:
  Handle<MapPuzzle> game;
  Handle<Object> listRoot;  // the rows' container
  Handle<Image> imgTitle;
  std::array<std::string, 3> sp;  // title pictures, one a level
  Handle<Text> myRanking, titleText;
  bool isRailwayGame = false;        // keeps the title picture as it is
  Handle<Scrollbar> scrollbar_rank;  // the provinces list's, which pages

  // The title picture of the puzzle's level.
  void SetInfo();
  void SetTitleTextProvince(const std::string& text);
  void SetMyRank(int index);
  // The list is closed by its own close button.
  void CloseButton() {}
};

// One row: place or medal, picture, name, score, time and best run.
class RankingListItem : public Component {
 public:
  Handle<Image> imageBG;
  Handle<Text> index;
  Handle<Image> indexSprite;
  Handle<Text> userName, score, time, maxCombo;
  Handle<Image> icon;

  static constexpr const char* kMedal = "Texture/Game/Rank";  // + the place from 0
  static constexpr const char* kDefaultIcon = "Texture/Game/DefautIcon";

  // i counts from 0: the first three get medals and no number; odd rows are pale.
  void SetInfo(const ScoreInfo& info, int i);
  static bool IsJiShu(int i) { return i % 2 != 0; }
  // Empty white texts, no picture.
  void Clear();
};

}  // namespace geo

namespace geo {

// The two puzzles' lists, each with its own puzzle.
class GameRankingList_Provinces : public GameRankingList {};
class GameRankingList_Neighbours : public GameRankingList {};

}  // namespace geo
