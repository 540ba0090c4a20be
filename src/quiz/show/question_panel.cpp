/*
 * Shows one question at a time: the card opens at once, the options and countdown follow after the
 * question's audio, and the result colours the buttons. ShowQuestion prepares the buttons while
 * they are hidden and leaves the opening to a delayed call in `open_options_`. From there
 * AnswerTimer ticks once a second and, at zero, disables the buttons through its end action. A
 * pressed OptionItem sends its position and remembers the choice in `isSelected`, which
 * ShowAnswerResult needs later to tell a wrong choice from an option left alone.
 */
#include "quiz/show/question_panel.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "foundation/core/global.h"
#include "foundation/core/tools.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "quiz/show/game_manager.h"
#include "quiz/show/robot_ai.h"
#include "quiz/show/show_delay.h"
#include "quiz/show/stage/scene_audio_controller.h"

namespace geo {
namespace {

constexpr Color kUsable = Color::White();
constexpr Color kGreyed{0.8f, 0.8f, 0.8f, 0.8f};

// Scales the object's x from `from` to 1 (or to 0) over the time, leaving y and z alone.
Tween ScaleX(Object& object, float to, float seconds) {
  Transform& transform = object.transform();
  // Starts from the present scale, so a move that reverses halfway goes on from where it is. A
  // caller that wants a full opening must call SetScaleX with 0 first.
  const float from = transform.localScale().x;
  return Tween::Float(object.life(), from, to, seconds, [&transform](float x) {
    Vec3 scale = transform.localScale();
    scale.x = x;
    transform.SetLocalScale(scale);
  });
}

void SetScaleX(Object& object, float x) {
  Vec3 scale = object.transform().localScale();
  scale.x = x;
  object.transform().SetLocalScale(scale);
}

void PlayOneShot(const std::string& name) {
  auto* game = QA::GameManager::instance.get();
  if (game && game->sceneAudioController) game->sceneAudioController->PlayOneShot(name);
}

}  // namespace

void OptionItem::OnCreate() {
  if (!img) img = object().Get<Image>();
  if (!btn_Answer) btn_Answer = object().Get<Button>();
  if (btn_Answer) {
    Handle<OptionItem> self(this);
    btn_Answer->onClick.Add([self] {
      if (self) self->AnswerClick();
    });
  }
}

void OptionItem::SetLook(const OptionLook& look) {
  if (!img) return;
  // Keeps the image's present alpha and takes only the colour from the look: a face with alpha 0.5
  // on an image with alpha 1 is drawn with alpha 1.
  img->color = look.face.WithAlpha(img->color.a);
  img->borderColor = look.edge;
  img->SetColor(img->color);
}

// Wipes what the last question left on the button. If `isSelected` stayed set, ShowCorrect would
// treat the old choice as an answer to the new question.
void OptionItem::SetOption(int option_id, const std::string& option) {
  id = option_id;
  isSelected = false;
  EnableItem();
  SetLook(defaultState);
  if (correctTag) correctTag->SetActive(false);
  if (text_OptionContent) text_OptionContent->SetText(option);
  if (text_Option) text_Option->SetColor(Color::White());
}

void OptionItem::EnableItem() {
  if (btn_Answer) btn_Answer->SetInteractable(true);
  if (img) img->SetStateTint(kUsable);
}

void OptionItem::DisableItem() {
  if (btn_Answer) btn_Answer->SetInteractable(false);
  if (img) img->SetStateTint(kGreyed);
}

void OptionItem::AnswerClick() {
  PlayOneShot("AnswerClick");
  if (auto* game = QA::GameManager::instance.get()) {
    // Sends the position among the options, which is also what ShowAnswerResult compares with; the
    // message's option id isn't used here.
    game->SendAnswerQuestionMsg(GlobalInfo::currentQuestionIndex, index, 0, 5);
  }
  SetLook(selectState);
  DisableItem();
  isSelected = true;
}

// There are four outcomes: the right option is marked, and also punched if it was chosen; a wrong
// choice gets the wrong look; a wrong option that wasn't chosen keeps its look and tint.
void OptionItem::ShowCorrect(bool tf) {
  if (correctTag) correctTag->SetActive(tf);
  if (tf) {
    SetLook(correctState);
    // The button is usually greyed by now, so the tint is lifted to let the result colours show in
    // full.
    if (img) img->SetStateTint(kUsable);
    if (isSelected) {
      // A punch of the scale: out by 0.2 and back, one swing, over 0.5 s.
      Transform& transform = object().transform();
      punch_.Kill();
      punch_ = Tween::Run(object().life(), 0.5f, [&transform](float t) {
                 // The factor (1 - t) damps the swing: at t = 0.25 the scale is 1 + 0.2 * 1 * 0.75
                 // = 1.15, at t = 0.75 it is 1 - 0.2 * 0.25 = 0.95, and at t = 1 it is back to 1.
                 const float swing = 0.2f * std::sin(t * 2 * std::numbers::pi_v<float>) * (1 - t);
                 transform.SetLocalScale(Vec3(1 + swing));
               }).SetEase(Ease::Linear);
    }
  } else if (isSelected) {
    SetLook(wrongState);
    if (img) img->SetStateTint(kUsable);
  }
}

// With a time of 3 the text reads 3, 2, 1 and 0 at one-second steps, and the end action runs at 0,
// just as the bar empties. A time of 0 or less runs the end action before this call returns.
// Starting again replaces the earlier end action without running it.
void AnswerTimer::ShowCountdownTime(int time, std::function<void()> endAction) {
  object().SetActive(true);
  SetScaleX(object(), 0);
  // Also drops a shrink begun by Close, whose completion would otherwise deactivate the timer just
  // shown.
  scale_.Kill();
  scale_ = ScaleX(object(), 1, 0.3f);
  if (timeBg) {
    timeBg->SetFillAmount(1);
    fill_.Kill();
    Handle<Image> bar = timeBg;
    fill_ = Tween::Float(timeBg->life(), 1, 0, static_cast<float>(std::max(time, 0)),
                         [bar](float amount) {
                           if (bar) bar->SetFillAmount(amount);
                         })
                .SetEase(Ease::Linear);
  }
  // Must be stored before the branch below, since Tick may use it straight away.
  end_action_ = std::move(endAction);
  currentTime = time;
  if (text_Time) text_Time->SetText(std::to_string(std::max(time, 0)));
  tick_.Kill();
  if (currentTime <= 0) {
    Tick();
  } else {
    tick_ = QA::After(*this, 1, [this] { Tick(); });
  }
}

void AnswerTimer::Tick() {
  if (currentTime > 0) --currentTime;
  if (currentTime > 0) {
    if (text_Time) text_Time->SetText(std::to_string(currentTime));
    tick_ = QA::After(*this, 1, [this] { Tick(); });
    return;
  }
  if (text_Time) text_Time->SetText("0");
  // Close clears `end_action_`, so the action is moved out first. It runs last, so that a
  // countdown it might start isn't closed again here.
  auto action = std::move(end_action_);
  Close();
  if (action) action();
}

void AnswerTimer::Close() {
  currentTime = 0;
  tick_.Kill();
  fill_.Kill();
  end_action_ = {};
  scale_.Kill();
  // The object is deactivated only once the shrink is done, or the 0.3 s of movement would not be
  // seen.
  Handle<Object> self(&object());
  scale_ = ScaleX(object(), 0, 0.3f).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

void QuestionPanelController::ShowQuestion(const QA::QuestionInfo& question,
                                           const std::vector<QA::RobotAnswerRule>& robotAnswers) {
  object().SetActive(true);
  // Hides the badge for each new question, so ShowLastScore takes effect only when called after
  // this.
  if (lastScore) lastScore->SetActive(false);
  if (questionPanel) {
    SetScaleX(*questionPanel, 0);
    // A Close still shrinking the card would hide the whole panel when it completes; ending it
    // here keeps the new question on screen.
    card_.Kill();
    card_ = ScaleX(*questionPanel, 1, 0.2f);
  }
  if (text_Index) {
    text_Index->SetText(fmt::format("第 {} 题", GlobalInfo::currentQuestionIndex + 1));
  }
  if (text_Question) text_Question->SetText(question.content);
  if (optionsPanel) optionsPanel->SetActive(false);
  SetOptionAnswer(question.option);
  Log::Info("题目音频时间:{}", question.audio_time);

  open_options_.Kill();
  const int answer_time = question.answer_time;
  // The options open one second after the audio should end: an audio time of 4 opens them at 5 s.
  // The answer time and robot rules are captured by value because the caller's data may be gone by
  // then.
  open_options_ = QA::After(*this, question.audio_time + 1, [this, answer_time, robotAnswers] {
    Log::Info("打开选项");
    PlayOneShot("OptionBegin");
    if (optionsPanel) optionsPanel->SetActive(true);
    if (timer) timer->ShowCountdownTime(answer_time, [this] { DisableAnswers(); });
    // Records when the options opened, in milliseconds, together with the question's index.
    GlobalInfo::currentTime_Answer = {GlobalInfo::currentQuestionIndex, Tools::TimestampNowMs()};
    auto* game = QA::GameManager::instance.get();
    // Only the master sends the robots' answers, and their delays count from this moment, not from
    // when the card appeared.
    if (game && game->IsMaster() && QA::RobotAIManager::instance) {
      QA::RobotAIManager::instance->SendRobotsAnswerMsg(robotAnswers);
    }
  });
}

void QuestionPanelController::SetOptionAnswer(const std::vector<QA::OptionInfo>& optionInfo) {
  // Every button is hidden first, so with 2 options and 4 buttons the last two stay out of sight.
  // Options beyond the last button are dropped.
  for (auto& item : optionsItems) {
    if (item) item->object().SetActive(false);
  }
  for (std::size_t i = 0; i < optionInfo.size() && i < optionsItems.size(); ++i) {
    if (!optionsItems[i]) continue;
    optionsItems[i]->object().SetActive(true);
    optionsItems[i]->SetOption(optionInfo[i].id, optionInfo[i].content);
  }
}

void QuestionPanelController::ShowLastScore() {
  if (lastScore) lastScore->SetActive(true);
}

// `index` is a position counted from 0, not an option id. If it matches no button, nothing is
// marked right and a chosen option shows as wrong.
void QuestionPanelController::ShowAnswerResult(int index) {
  if (timer) timer->Close();
  for (std::size_t i = 0; i < optionsItems.size(); ++i) {
    if (optionsItems[i]) optionsItems[i]->ShowCorrect(static_cast<int>(i) == index);
  }
}

void QuestionPanelController::DisableAnswers() {
  for (auto& item : optionsItems) {
    if (item) item->DisableItem();
  }
}

void QuestionPanelController::Close() {
  // Without this, a card closed during the audio would still open its options and start the
  // countdown.
  open_options_.Kill();
  if (!questionPanel) {
    object().SetActive(false);
    return;
  }
  card_.Kill();
  card_ = ScaleX(*questionPanel, 0, 0.1f).OnComplete([this] {
    if (optionsPanel) optionsPanel->SetActive(false);
    object().SetActive(false);
  });
}

}  // namespace geo
