#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/wall_clock.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "topics/puzzles/puzzle_rules.h"
#include "topics/rankings/ranking_reply.h"

namespace geo {

class AudioClip;
class AudioSource;
class ComboDisplay;
class GameRankingList;
class Object;
class Text;

// A timed drag-and-drop map puzzle: pieces wait in a few slots beside the board, the pupil drags
// each onto its place; a right drop locks it and scores, a wrong one sends it back and breaks the
// run. When every piece is placed the score panel counts up the final score from hits, the best
// run and the time. The four puzzles are this body with their rules (puzzle_rules.h) and the
// named faces of puzzle_faces.h.
//
// Distances on the drag plane are in its world units: one tenth of a canvas unit, so the default
// snap of 4 units is 40 canvas units around the target's centre.
class MapPuzzle : public Component {
 public:
  explicit MapPuzzle(const PuzzleRules& rules);

  static constexpr float kWorldUnitsPerCanvasUnit = 0.1f;

  // Set in the scene.
  Handle<Object> canvas;        // the board: the plane pieces are dragged on
  Handle<Object> targetImages;  // the places on the board, each named like its piece
  Handle<Object> targetSpawn;   // the slots where waiting pieces sit
  Handle<Object> scorePanel, readyPanel, rankingListPanel, selectionPanel;
  Handle<ComboDisplay> comboPanel;
  Handle<Text> timeText, scoreText;
  Handle<Object> border;
  Handle<AudioSource> bgAudio;
  std::shared_ptr<AudioClip> right, wrong, finish, spawn, bg_Hai;
  std::string effect_Spawn;              // template of the sparkle
  std::vector<std::string> preProvince;  // piece templates still to be dealt
  std::vector<Color> preColor;           // fill colours still free

  // Game state.
  int score = 0, comboValue = 0, maxComboValue = 0;
  int level = 0;
  TypeName typeName = TypeName::Province;
  bool borderEnable = true, outlineEnable = true, isPractice = true;
  std::string tag;
  bool gameStart = false;
  WallTime clockDateTime;
  double clockTime = 0;  // engine seconds at the start
  float usedTime = 0;
  double timeServer_Start = 0, timeServer_End = 0;
  float usedTime_Server = 0;
  std::map<std::string, ProvinceData, std::less<>> dic_provinces;
  Handle<AudioSource> m_Audio;

  int singleScore = 1000;
  double standardTime = 100.0;
  float timeScoreAdd = 1.5f;
  int standardCombo = 34;
  float comboScoreAdd = 1.0f;

  // Ranking (regular puzzles). The list asked for after a ranked game first sends its result.
  Handle<GameRankingList> rankingList;
  std::string rankButtonPrefab;    // row template
  std::string titleText = "排行";  // the title of the next list
  bool canGetListButton = true;    // false while rows are being built
  bool isQueryRanking = false;     // the list was asked for from the level choice, not a game
  std::vector<ScoreInfo> listSI;   // rows received (the provinces list pages through them)
  int currentCount = 0;            // rows built so far
  int defaultCount = 15, addCount = 15;

  // The teaching-aid puzzles' records for their in-place replay.
  std::vector<std::string> provinceProList;
  std::vector<Handle<Object>> provinceObjList;
  std::vector<Color> provincePreColor;

  int num() const { return num_; }
  void SetNum(int value) { num_ = value; }
  const PuzzleRules& rules() const { return rules_; }

  void SpawnTarget();
  void Spawn(Object& slot);
  void GameStart();
  void StartTimeClick();
  void SetTime(const std::function<void()>& StartEvent);
  void GameStartTime(const std::string& time);
  void GameOver();
  void GameEndTime(const std::string& time);
  void AddScore();
  void ComboTextAdd();
  void ComboTextReset();
  int GetAllScore() const;
  float GetTimeScore(float time) const;
  float GetComboScore(int combo) const;
  int GetMaxCombo() const { return maxComboValue; }
  void SelectGameTypeIsPractice(bool _isPractice);
  void SetTypeName();
  void SetBorderEnable(bool tf);
  void SetOutLineEnable(bool tf);
  std::string GetTypeNameString(TypeName type) const;
  TypeName GetTypeName(const std::string& name) const;
  std::string GetDateDiff() const;
  void PlayAudio(const std::shared_ptr<AudioClip>& clip);
  void SpawnEffect(Vec2 position);  // in the board's canvas units from its centre
  void Reset();
  void LoadScene();
  static bool GetRandom(int index) { return index == 0; }

  // Ranking: each shows the loading overlay, clears the rows and asks the server; the reply goes
  // to CallBack_GetRankList. A failed exchange closes the overlay with "网络连接失败".
  void GetRankList();
  void GetRankList(int _level);
  void GetRankListProvince();
  void GetRankListProvince(int _level);
  // The score panel's ranking button: the ranked game's result is sent, then its list asked for.
  void GetRankListGaming();
  void ResetAddress();
  void SetQueryBool(bool tf) { isQueryRanking = tf; }
  // A list reply. Any failure, a non-zero code included, closes the overlay; a code's msg is
  // toasted.
  void CallBack_GetRankList(const std::string& json);
  void LoadAddressButton(std::vector<ScoreInfo> rows);
  void ResourcesLoadAddressButon(const ScoreInfo& info, int index);
  // Provinces: the next page once the list was dragged to its end.
  void EndDragRankEvent();
  // The tag of a level: "pk_china_0" and so on; empty for the teaching aids.
  std::string TagOf(int level) const;

  // Takes a colour from what is left, at random; white when none is left.
  Color TakeColor();
  // Every piece waiting in a slot.
  std::vector<class PuzzlePiece*> WaitingPieces() const;
  // The board's own position of an object's centre, in canvas units from the board's centre.
  Vec2 BoardPointOf(const Object& object) const;
  // A screen pixel on the board, in the same units.
  Vec2 BoardPointOfPixel(Vec2 pixel) const;

  // The flag that stops every piece; per puzzle class.
  virtual bool& itemCanDrag() = 0;

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnHidden() override;

 private:
  Routine Deal(Handle<Object> slot);
  Routine AskRanking(std::string tag, bool sendResult);
  Routine BuildRows(std::vector<ScoreInfo> rows, int firstIndex);
  Routine NextPage();
  void ReadData();
  void ReplayInPlace();
  double Now() const;

  const PuzzleRules& rules_;
  int num_ = 0;
  bool resultSent_ = false;  // a ranked game's result goes to the server once
};

}  // namespace geo
