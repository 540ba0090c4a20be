/*
 * Leads the pupil through the screens around a map puzzle: level choice, ready banner, run
 * display, score count-up and practice toolbar. A chosen level is written to the puzzle before the
 * banner is shown, because showing the banner deals the pieces and stamps the start. The end of
 * the banner's last slide starts the play clock. When a game is over the score panel reads the
 * results from the puzzle and counts up to the final score. The run display knows no puzzle and
 * shows the number it is handed.
 */
#include "topics/puzzles/puzzle_panels.h"

#include <fmt/core.h>

#include "platform/audio/audio_source.h"
#include "platform/motion/clock.h"
#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "topics/puzzles/map_puzzle.h"
#include "topics/puzzles/puzzle_piece.h"

namespace geo {

const std::string& GetImageNumber::GetSprite(int i) const {
  // Anything outside 0 to 9 shows the image of 0, so the list must hold ten images.
  return numImg[static_cast<size_t>(i >= 0 && i <= 9 ? i : 0)];
}

// Level choice -----------------------------------------------------------------------------

void LevelChoice::Choose(int level, bool start) {
  if (!game) return;
  MapPuzzle& puzzle = *game;
  const bool countries = puzzle.rules().countries;
  puzzle.level = level;
  // For countries the level is added to Neighbours0, so the kinds of the levels must follow one
  // another in the enum.
  puzzle.typeName = countries
                        ? static_cast<TypeName>(static_cast<int>(TypeName::Neighbours0) + level)
                        : TypeName::Random;
  // Help shrinks as the level rises: level 0 has border and outline, level 1 the border only, and
  // higher levels neither.
  puzzle.SetBorderEnable(level < 2);
  puzzle.SetOutLineEnable(level == 0);
  // Without start the settings are applied but the choice stays open.
  if (!start) return;
  StartGame();
  puzzle.tag = std::string(puzzle.rules().tagPrefix) + std::to_string(level);
}

void LevelChoice::StartGame() {
  object().SetActive(false);
  if (!game) return;
  // Set before the banner appears, because GameStart later picks the music by it.
  game->SelectGameTypeIsPractice(false);
  if (game->readyPanel) game->readyPanel->SetActive(true);
}

// Ready banner -------------------------------------------------------------------------------

void ReadyBanner::OnCreate() {
  // The resting places that Rest returns to.
  if (ready && ready->rect()) readyV3 = ready->rect()->anchoredPosition;
  if (go && go->rect()) goV3 = go->rect()->anchoredPosition;
  remembered_ = true;
}

void ReadyBanner::OnShown() {
  if (!game) return;
  game->PlayAudio(game->spawn);
  // Only starts the deals; the pieces appear after the short wait in Deal.
  game->SpawnTarget();
  Handle<ReadyBanner> self(this);
  // SetTime calls this at once and stamps the start afterwards, so the slide is already under way
  // when the time begins.
  game->SetTime([self] {
    if (self) self->Ready();
  });
}

void ReadyBanner::Ready() { StartRoutine(Sequence()); }

Routine ReadyBanner::Sequence() {
  if (!ready || !go) co_return;
  // The teaching aids replay in place, so the resting places are read again at each showing. Rest
  // must have put both back first, or the centre would be remembered for "ready".
  if (game && game->rules().teachingAid) {
    readyV3 = ready->rect()->anchoredPosition;
    goV3 = go->rect()->anchoredPosition;
  }
  ready->SetActive(true);
  go->SetActive(false);
  Handle<AudioSource> sound(object().Get<AudioSource>());
  AnchorPosTo(*ready, {0, 0}, 0.5f).SetEase(Ease::InOutQuad).OnComplete([sound] {
    if (sound) sound->Play();
  });
  // The slide runs while the banner waits: 1.8 s, then 1.2 s and the 0.5 s slide of "go", 3.5 s
  // in all.
  co_await WaitSeconds(1.8);
  ready->SetActive(false);
  go->SetActive(true);
  Handle<ReadyBanner> self(this);
  const float end_x = game ? game->rules().goEndX : 1000;
  // Play begins only when "go" has left: GameStart runs first, then the banner hides itself.
  AnchorPosTo(*go, {end_x, 0}, 0.5f).SetDelay(1.2f).OnComplete([self] {
    if (!self) return;
    if (self->game) self->game->GameStart();
    self->object().SetActive(false);
  });
}

void ReadyBanner::Rest() {
  if (!ready || !go) return;
  ready->rect()->anchoredPosition = readyV3;
  go->rect()->anchoredPosition = goV3;
  go->SetActive(false);
  ready->SetActive(true);
}

// Run display ---------------------------------------------------------------------------------

void ComboDisplay::OnBegin() {
  // Scale 0 keeps the display out of sight until the first SetScore.
  if (lianji) lianji->transform().SetLocalScale(0);
  if (Num) Num->transform().SetLocalScale(0);
}

void ComboDisplay::SetScore(int i) {
  if (!lianji || !Num || !Num0 || !Num1 || !numImg) return;
  isComboShow = true;
  // One digit uses Num1 alone. A run of 12 shows Num0 as 1 and Num1 as 2.
  if (i >= 0 && i <= 9) {
    Num0->object().SetActive(false);
    Num1->SetSource({.path = numImg->GetSprite(i)});
  } else {
    const std::string digits = std::to_string(i);
    Num0->object().SetActive(true);
    Num0->SetSource({.path = numImg->GetSprite(digits[0] - '0')});
    Num1->SetSource({.path = numImg->GetSprite(digits.size() > 1 ? digits[1] - '0' : 0)});
  }
  // ResetScore fades the word and the number to 0, so both are made opaque again before they grow
  // in.
  if (auto* word = lianji->Get<Graphic>()) word->SetColor(Color::White());
  lianji->transform().SetLocalScale(0);
  Tween::ScaleTo(lianji->transform(), Vec3(1), 0.28f);
  if (auto* group = Num->Get<CanvasGroup>()) group->alpha = 1;
  Num->transform().SetLocalScale({1, 0, 1});
  Num->rect()->anchoredPosition = {-170, 0};
  Tween::ScaleTo(Num->transform(), Vec3(1), 0.01f);
  AnchorPosTo(*Num, {-100, 0}, 0.28f);
}

void ComboDisplay::ResetScore() {
  // Nothing happens when no run is on show, so a wrong drop after a single hit does not shake an
  // empty display.
  if (!isComboShow) return;
  Tween::ShakePosition(transform(), 0.4f, 10, 10);
  // The fade waits for the 0.4 s shake to end and takes 1 s, so the display is gone after 1.4 s.
  if (auto* word = lianji ? lianji->Get<Graphic>() : nullptr) FadeTo(*word, 0, 1).SetDelay(0.4f);
  if (auto* group = Num ? Num->Get<CanvasGroup>() : nullptr) FadeTo(*group, 0, 1).SetDelay(0.4f);
  isComboShow = false;
}

// Score panel ---------------------------------------------------------------------------------

void ScoreCountUp::OnShown() {
  if (!game) return;
  // GameEndTime has already settled the time and the best run when it shows this panel.
  if (timeText) timeText->SetText(puzzle::ShortestText(game->usedTime_Server) + "秒");
  if (comboText) comboText->SetText("x " + std::to_string(game->maxComboValue));
  const bool teaching = game->rules().teachingAid;
  if (!teaching && buttonCom) buttonCom->object().SetActive(!game->isPractice);
  if (buttonBack) buttonBack->object().SetActive(game->isPractice);
  // A replay in place counts from 0 again, as every new game does.
  if (countFromZero) score = 0;
  StartRoutine(AutoScore());
}

Routine ScoreCountUp::AutoScore() {
  if (!game) co_return;
  counting_ = true;
  const int final_score = game->GetAllScore();
  // Steps of a hundredth, at least 1, so that every count ends.
  const int step = std::max(1, final_score / 100);
  // One step every 0.02 s of the clock: a frame that lasts longer takes the steps that fell due.
  const Clock& clock = world().clock();
  double next = clock.time() + 0.02;
  // Runs until the count has passed the final score: at 345 a step, 101 steps reach 34845, in
  // about 2 s.
  while (final_score >= score) {
    co_await WaitUntil([&clock, next] { return clock.time() >= next; });
    while (final_score >= score && clock.time() >= next) {
      score += step;
      // Moved on from the due time and not from the present, so late frames do not slow the count.
      next += 0.02;
    }
    if (scoreText) scoreText->SetText(std::to_string(score));
  }
  co_await WaitSeconds(0.03);
  // The count overshoots, so the exact score is written last.
  if (scoreText) scoreText->SetText(std::to_string(final_score));
  counting_ = false;
}

// The teaching aids' panels have nothing to do here: their replay is bound in their template.
void ScoreCountUp::ButtonEvent() {
  if (!game || game->rules().teachingAid) return;
  // Practice starts over; a ranked game sends its result and shows the ranking.
  if (game->isPractice) {
    game->Reset();
  } else {
    game->GetRankListGaming();
  }
}

// Practice toolbar ----------------------------------------------------------------------------

void PracticeToolbar::SetType() {
  if (!game) return;
  // The kind is advanced first, so the label shows the new one.
  game->SetTypeName();
  if (typeText) typeText->SetText(fmt::format("【{}】", game->GetTypeNameString(game->typeName)));
}

void PracticeToolbar::SetBorderEnable(bool tf) {
  if (!game) return;
  game->SetBorderEnable(tf);
  if (buttonBorder) buttonBorder->SetSource({.path = tf ? on : off});
}

void PracticeToolbar::SetOutLineEnable(bool tf) {
  if (!game) return;
  game->SetOutLineEnable(tf);
  // For countries the switch is between shape and flag, so the label names what is shown and not
  // on or off.
  const char* text = game->rules().countries ? (tf ? "形状" : "国旗") : (tf ? "开" : "关");
  if (outlineText) outlineText->SetText(fmt::format("【{}】", text));
}

}  // namespace geo
