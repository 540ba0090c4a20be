/*
 * Runs a map puzzle round from the first deal to the final time. A deal waits briefly, draws a
 * random template from a shrinking stock into a slot and ends the game once num_ has reached the
 * rules' piece count. Ending closes the drag flag, works out the time used, folds the current run
 * into the best one and only then shows the score panel, which reads those results. The teaching
 * aids also record what they deal, so a new round can start in the same scene, while the other
 * puzzles reload theirs.
 */
#include "topics/puzzles/map_puzzle.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/shell/scene_loader.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "topics/puzzles/puzzle_panels.h"
#include "topics/puzzles/puzzle_piece.h"
#include "topics/rankings/ranking_list.h"

namespace geo {

namespace {

// Text that does not begin with a number gives 0, because from_chars leaves the value untouched on
// failure. Trailing text is ignored, so "12.5s" reads as 12.5.
double ParseSeconds(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The engine time as the decimal text that passes between the puzzle's steps.
std::string SecondsText(double seconds) { return fmt::format("{:.6f}", seconds); }

// A template's name without its folders, as its instance is called once "(Clone)" is gone.
std::string TemplateName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Only the combo standard and the first label kind are copied from the rules; the other scoring
// fields keep their own defaults until something sets them.
MapPuzzle::MapPuzzle(const PuzzleRules& rules) : rules_(rules) {
  standardCombo = rules.score.standardCombo;
  typeName = rules.firstTypeName;
}

double MapPuzzle::Now() const { return world().clock().time(); }

void MapPuzzle::OnCreate() {
  if (!m_Audio) m_Audio = object().Get<AudioSource>();
  if (!m_Audio) {
    m_Audio = &object().Add<AudioSource>();
    m_Audio->playOnAwake = false;
  }
}

void MapPuzzle::OnBegin() {
  // The flag is static per puzzle class and GameOver leaves it false, so it outlives a scene
  // reload and has to be opened again here.
  itemCanDrag() = true;
  if (rankingListPanel) rankingList = rankingListPanel->Get<GameRankingList>();
  // The table is filled before the ready panel is shown, since showing that panel starts the
  // dealing.
  ReadData();
  if (rules_.teachingAid) {
    if (readyPanel) readyPanel->SetActive(true);
  } else if (selectionPanel) {
    selectionPanel->SetActive(true);
  }
}

// Every entry of the data file in order; a repeated name stops the reading there.
void MapPuzzle::ReadData() {
  dic_provinces.clear();
  const auto text = LoadResourceText(rules_.dataFile);
  auto json = text ? ParseJson(*text) : Result<Json>(Failure{"missing"});
  if (!json || !json->contains("provinces")) {
    Log::Error("puzzle: {} could not be read", rules_.dataFile);
    return;
  }
  for (const Json& entry : (*json)["provinces"]) {
    const std::string name = StringAt(entry, "name");
    ProvinceData data{StringAt(entry, "province"), StringAt(entry, "provinceCenter"),
                      StringAt(entry, "shortName")};
    // The first entry of a repeated name is the one that stays, and the entries read before it
    // remain usable.
    if (!dic_provinces.emplace(name, std::move(data)).second) {
      Log::Error("puzzle: {} names {} twice; the rest is not read", rules_.dataFile, name);
      return;
    }
  }
}

void MapPuzzle::OnFrame() {
  if (!gameStart) return;
  // This running time is for display only. The final score uses usedTime_Server, which GameEndTime
  // works out from another pair of times.
  usedTime = puzzle::RoundedSeconds(Now() - clockTime, 2);
  if (timeText) timeText->SetText("时间：" + puzzle::ShortestText(usedTime));
}

void MapPuzzle::OnHidden() {
  if (rules_.teachingAid) Reset();
}

void MapPuzzle::SpawnTarget() {
  if (!targetSpawn) return;
  for (Object* slot : targetSpawn->children()) Spawn(*slot);
}

void MapPuzzle::Spawn(Object& slot) { StartRoutine(Deal(&slot)); }

// One slot's deal. It also runs when the stock is empty, because the check that ends the game sits
// at its end.
Routine MapPuzzle::Deal(Handle<Object> slot) {
  co_await WaitSeconds(0.1);
  // The slot may have been destroyed during the wait, which is why a handle and not a reference is
  // carried across it.
  if (!slot) co_return;
  if (!preProvince.empty()) SpawnEffect(BoardPointOf(*slot));
  // The stock is counted before this deal takes its piece out.
  if (static_cast<int>(preProvince.size()) <= rules_.dealSoundAt) PlayAudio(spawn);
  if (!preProvince.empty()) {
    // The range includes both ends, so an empty stock would wrap size() - 1 round to a huge
    // number; the check above rules that out.
    std::uniform_int_distribution<size_t> pick(0, preProvince.size() - 1);
    const size_t index = pick(world().random());
    // Copied, not referenced, because the erase on the next line would leave a reference pointing
    // at another element.
    const std::string path = preProvince[index];
    preProvince.erase(preProvince.begin() + static_cast<std::ptrdiff_t>(index));
    if (rules_.teachingAid) provinceProList.push_back(path);
    if (Object* copy = world().Instantiate(path, slot.get())) {
      copy->name = TemplateName(path);
      copy->transform().SetLocalScale(1);
      if (copy->rect()) copy->rect()->anchoredPosition = {0, 0};
      if (rules_.teachingAid) provinceObjList.push_back(copy);
    } else {
      Log::Error("puzzle: no piece template {}", path);
    }
  }
  // With 34 pieces the game ends when num_ is 34, since 34 > 33.
  if (num_ > rules_.pieceCount - 1) GameOver();
}

void MapPuzzle::GameStart() {
  StartTimeClick();
  if (!bgAudio) return;
  if (isPractice) {
    bgAudio->Stop();
    bgAudio->Play();
  } else {
    bgAudio->Pause();
    if (bg_Hai) bgAudio->clip = bg_Hai;
    bgAudio->Play();
  }
}

void MapPuzzle::StartTimeClick() {
  // From here OnFrame rewrites the time text. Two clocks are stamped: wall time for GetDateDiff
  // and engine time for usedTime.
  gameStart = true;
  clockDateTime = WallNow();
  clockTime = Now();
}

void MapPuzzle::SetTime(const std::function<void()>& StartEvent) {
  // The event runs before the start is stamped, so any time it takes is not counted.
  if (StartEvent) StartEvent();
  timeServer_Start = Now();
  if (rules_.timeClosesOverlay) LoadingPanel::Close();
}

void MapPuzzle::GameStartTime(const std::string& time) {
  // Replaces the start with one given as text; unreadable text makes it 0.
  timeServer_Start = ParseSeconds(time);
  if (rules_.timeClosesOverlay) LoadingPanel::Close();
}

void MapPuzzle::GameOver() {
  // The last two pieces may land within one deal's wait: the game still ends once.
  if (!itemCanDrag()) return;
  // Closing the flag both stops the dragging and makes a second call return at the check above.
  itemCanDrag() = false;
  GameEndTime(SecondsText(Now()));
}

void MapPuzzle::GameEndTime(const std::string& time) {
  LoadingPanel::Close();
  timeServer_End = ParseSeconds(time);
  // Rounded again after the subtraction, so that 27.7 − 2.8 shows as 24.9 and not 24.900002.
  const float span = puzzle::RoundedSeconds(timeServer_End - timeServer_Start, 3);
  usedTime_Server = puzzle::RoundedSeconds(static_cast<double>(span) - 2.8, 3);
  if (timeText) timeText->SetText("时间：" + puzzle::ShortestText(usedTime_Server));
  if (bgAudio) bgAudio->Pause();
  PlayAudio(finish);
  // A run that was never broken is still only in comboValue, so it must be folded into the maximum
  // before the score panel reads it.
  ComboTextReset();
  // Without this the next OnFrame would write the running time over the final one.
  gameStart = false;
  // Shown last, because the panel reads the time, the best run and the score as soon as it
  // appears.
  if (scorePanel) scorePanel->SetActive(true);
}

void MapPuzzle::AddScore() {
  score += singleScore;
  if (scoreText) scoreText->SetText("得分：" + std::to_string(score));
}

void MapPuzzle::ComboTextAdd() {
  ++comboValue;
  // The display starts at the third hit in a row; runs of one or two are counted silently.
  if (comboValue >= 3 && comboPanel) comboPanel->SetScore(comboValue);
}

void MapPuzzle::ComboTextReset() {
  // The maximum is taken before the run is cleared: a run of 5 against a best of 3 leaves 5 and 0.
  maxComboValue = std::max(maxComboValue, comboValue);
  comboValue = 0;
}

// Meaningful once GameEndTime has run, since it needs the final time and the folded best run. It
// changes nothing, so the panel and the ranking can both call it and get the same number.
int MapPuzzle::GetAllScore() const {
  const puzzle::ScoreRules score_rules{.singleScore = singleScore,
                                       .standardTime = standardTime,
                                       .timeScoreAdd = timeScoreAdd,
                                       .standardCombo = standardCombo,
                                       .comboScoreAdd = comboScoreAdd};
  return puzzle::FinalScore(score_rules, score, usedTime_Server, maxComboValue);
}

float MapPuzzle::GetTimeScore(float time) const {
  return puzzle::TimeFactor({.standardTime = standardTime, .timeScoreAdd = timeScoreAdd}, time);
}

float MapPuzzle::GetComboScore(int combo) const {
  return puzzle::ComboFactor({.standardCombo = standardCombo, .comboScoreAdd = comboScoreAdd},
                             combo);
}

void MapPuzzle::SelectGameTypeIsPractice(bool _isPractice) {
  isPractice = _isPractice;
  // Without a tag, GetRankListGaming falls back to the tag of the current level.
  if (isPractice) tag.clear();
  if (bgAudio) bgAudio->Pause();
}

void MapPuzzle::SetTypeName() {
  switch (typeName) {
    case TypeName::Province:
      typeName = TypeName::ProvineCenter;
      break;
    case TypeName::ProvineCenter:
      typeName = TypeName::ShortName;
      break;
    // ShortName, and also kinds outside the cycle such as Random, go back to Province.
    default:
      typeName = TypeName::Province;
      break;
  }
  for (PuzzlePiece* piece : WaitingPieces()) piece->SetTypeNameText(typeName);
}

void MapPuzzle::SetBorderEnable(bool tf) {
  borderEnable = tf;
  if (border) border->SetActive(tf);
}

void MapPuzzle::SetOutLineEnable(bool tf) {
  outlineEnable = tf;
  for (PuzzlePiece* piece : WaitingPieces()) {
    // In the countries puzzles the piece itself decides through OutlineAtEnable, and tf is only
    // remembered in outlineEnable.
    piece->SetOutlineEnable(rules_.countries ? piece->OutlineAtEnable() : tf);
  }
}

std::string MapPuzzle::GetTypeNameString(TypeName type) const {
  const int kind = static_cast<int>(type);
  if (rules_.countries) {
    switch (kind) {
      case 0:
        return "国名";
      case 1:
        return "首都";
      case 2:
      case 3:
        return "无";
      default:
        return "随机";
    }
  }
  switch (kind) {
    case 0:
      return "省";
    case 1:
      return "行政中心";
    case 2:
      return "简称";
    case 3:
      return "无";
    default:
      return "随机";
  }
}

// Not an exact inverse of GetTypeNameString: for countries, kinds 2 and 3 both read "无", which
// comes back as ShortName. Unknown text gives Random.
TypeName MapPuzzle::GetTypeName(const std::string& name) const {
  if (rules_.countries) {
    if (name == "国名") return TypeName::Province;
    if (name == "首都") return TypeName::ProvineCenter;
    if (name == "无") return TypeName::ShortName;
    return TypeName::Random;
  }
  if (name == "省") return TypeName::Province;
  if (name == "行政中心") return TypeName::ProvineCenter;
  if (name == "简称") return TypeName::ShortName;
  if (name == "无") return TypeName::Null;
  return TypeName::Random;
}

std::string MapPuzzle::GetDateDiff() const {
  const auto span = std::chrono::duration<double>(WallNow() - clockDateTime).count();
  return puzzle::MinutesSeconds(span);
}

void MapPuzzle::PlayAudio(const std::shared_ptr<AudioClip>& clip) {
  if (clip && m_Audio) m_Audio->PlayOneShot(clip);
}

void MapPuzzle::SpawnEffect(Vec2 position) {
  if (effect_Spawn.empty() || !canvas || !world().HasTemplate(effect_Spawn)) return;
  ObjectPool& pool = world().Service<ObjectPool>();
  Object& effect = pool.Spawn(effect_Spawn, canvas.get());
  if (effect.rect()) effect.rect()->anchoredPosition = position;
  effect.SetAsLastSibling();
  // The sparkle goes back to the pool after one second. The handle covers its being destroyed
  // earlier; the pool is held by reference and so has to outlive the delay.
  Tween::Delay(1, [&pool, handle = Handle<Object>(&effect)] {
    if (handle) pool.Despawn(*handle);
  });
}

void MapPuzzle::Reset() {
  if (rules_.teachingAid) return ReplayInPlace();
  world().LoadScene(world().activeScene().name());
}

// The teaching aid deals the next round from everything it gave out.
void MapPuzzle::ReplayInPlace() {
  // First of all, so that a deal still waiting from the old round cannot draw from the refilled
  // stock or add a piece after the clearing below.
  StopAllRoutines();
  // Pieces not yet dealt are still in the stock, so adding the dealt ones makes it whole. Clearing
  // the record afterwards keeps the next replay from adding them twice.
  preProvince.insert(preProvince.end(), provinceProList.begin(), provinceProList.end());
  provinceProList.clear();
  preColor.insert(preColor.end(), provincePreColor.begin(), provincePreColor.end());
  provincePreColor.clear();
  for (Handle<Object>& copy : provinceObjList) {
    if (copy) world().Destroy(*copy);
  }
  provinceObjList.clear();
  num_ = 0;
  comboValue = score = maxComboValue = 0;
  gameStart = false;
  itemCanDrag() = true;
  if (comboPanel) comboPanel->ResetScore();
  if (scorePanel) scorePanel->SetActive(false);
  if (readyPanel) {
    // The banner must be back at its resting place before it is shown, because in the teaching
    // aids its sequence takes the position it finds as the new resting place.
    if (auto* banner = readyPanel->Get<ReadyBanner>()) banner->Rest();
    // Switched off and on so that the panel counts as newly shown even if it was active; being
    // shown is what deals the pieces.
    readyPanel->SetActive(false);
    readyPanel->SetActive(true);
  }
}

void MapPuzzle::LoadScene() {
  if (!rules_.teachingAid) SceneLoader::Instance().LoadAsyncScene("GameMenu");
  if (auto* audio = world().FindService<AudioSystem>()) audio->UnloadUnusedClips();
  if (auto* drawing = world().FindService<SceneRenderer>()) drawing->textures().DropUnused();
}

Color MapPuzzle::TakeColor() {
  // White is not recorded, so a replay gets back just the colours that came out of the stock.
  if (preColor.empty()) return Color::White();
  std::uniform_int_distribution<size_t> pick(0, preColor.size() - 1);
  const size_t index = pick(world().random());
  const Color color = preColor[index];
  preColor.erase(preColor.begin() + static_cast<std::ptrdiff_t>(index));
  if (rules_.teachingAid) provincePreColor.push_back(color);
  return color;
}

std::vector<PuzzlePiece*> MapPuzzle::WaitingPieces() const {
  std::vector<PuzzlePiece*> waiting;
  if (!targetSpawn) return waiting;
  for (PuzzlePiece* piece : targetSpawn->GetAllInChildren<PuzzlePiece>(true)) {
    if (!piece->placed()) waiting.push_back(piece);
  }
  return waiting;
}

Vec2 MapPuzzle::BoardPointOf(const Object& object) const {
  const UiNode* node = world().Service<UiSystem>().NodeOf(object);
  return node ? BoardPointOfPixel(node->pixels.center()) : Vec2{0, 0};
}

Vec2 MapPuzzle::BoardPointOfPixel(Vec2 pixel) const {
  const UiNode* board = canvas ? world().Service<UiSystem>().NodeOf(*canvas) : nullptr;
  // The scale is a divisor, so a board without a usable one answers with its centre.
  if (!board || board->units_to_pixels <= 0) return {0, 0};
  // Example: with 2 pixels per unit and the board centred at (960, 540), pixel (1060, 540) becomes
  // (50, 0).
  return (pixel - board->pixels.center()) / board->units_to_pixels;
}

}  // namespace geo
