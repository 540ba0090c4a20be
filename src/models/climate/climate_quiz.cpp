/*
 * Runs one round of the climate quiz: a random draw fixes the order of the climates, and the
 * control steps through them by firing each one's trigger on the display animator. nowAnswer links
 * the two classes: the control sets it when a climate is shown, and a pressed button compares its
 * own key with it. Right answers are kept by climate, so going back to a solved one brings its
 * text up again. Becoming visible starts a new round, which clears those answers and restores the
 * buttons.
 */
#include "models/climate/climate_quiz.h"

#include <algorithm>

#include "models/climate/climate_chart.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

Gavo_ClimateHuDongControl* Quiz() { return Gavo_ClimateHuDongControl::instance.get(); }

}  // namespace

void Gavo_ClimateHuDongControl::OnCreate() {
  if (!instance) instance = this;
}

void Gavo_ClimateHuDongControl::OnShown() { Reset(); }

void Gavo_ClimateHuDongControl::Reset() {
  // Every draw takes from the whole list: the climates drawn last time go back first, so a
  // second round is never short of climates.
  for (std::string& drawn : random_List) climate_List.push_back(std::move(drawn));
  // The moved-from strings still count as elements and GetRandomList only appends, so they must go
  // before the draw.
  random_List.clear();
  dic_Answer.clear();
  if (btnMenu) {
    for (int i = 0; i < btnMenu->childCount(); ++i) {
      if (auto* button = btnMenu->child(i).Get<Gavo_ClimateHuDongBtnControl>())
        button->ResetState();
    }
  }
  if (text_Number) text_Number->SetText("1/10");
  if (text_Answer) text_Answer->SetText("");
  GetRandomList();
  climateIndex = 0;
  ShowClimate();
}

void Gavo_ClimateHuDongControl::GetRandomList() {
  // Ten draws without repeats; with fewer climates than that, as many as there are.
  int left = static_cast<int>(climate_List.size());
  // left shrinks with the list, so k stays a valid index: 13 climates give ranges from 13 down to
  // 4 and leave 3 undrawn, while 6 climates stop after six draws.
  for (int draw = 0; draw < kRounds && left > 0; ++draw, --left) {
    const int k = Random::Range(0, left);
    random_List.push_back(climate_List[k]);
    climate_List.erase(climate_List.begin() + k);
  }
}

void Gavo_ClimateHuDongControl::ShowClimate() {
  if (random_List.empty()) return;
  nowAnswer = random_List[climateIndex];
  if (climateAim) {
    climateAim->SetTrigger(nowAnswer);
    // The bars grow again from nothing for each climate.
    if (auto* bars = climateAim->object().Get<TX_JiangShuiLiang>()) bars->TXReset();
  }
}

void Gavo_ClimateHuDongControl::ChangeClimate(bool isNext) {
  if (random_List.empty()) return;
  const int last = static_cast<int>(random_List.size()) - 1;
  // At either end the index stays put, but the same climate is triggered again: with ten drawn,
  // next at index 9 shows index 9 once more.
  if (isNext && climateIndex < last) ++climateIndex;
  if (!isNext && climateIndex > 0) --climateIndex;
  ShowClimate();
  if (text_Number) text_Number->SetText(std::to_string(climateIndex + 1) + "/10");
  // Must follow ShowClimate, which sets the nowAnswer looked up here; an unsolved climate blanks
  // the previous one's text.
  SetTextAnswer();
}

void Gavo_ClimateHuDongControl::SetTextAnswer() {
  if (!text_Answer) return;
  auto found = dic_Answer.find(nowAnswer);
  text_Answer->SetText(found == dic_Answer.end() ? std::string() : found->second);
}

void Gavo_ClimateHuDongControl::PlayAudio(bool isCorrect) {
  auto* source = object().Get<AudioSource>();
  const auto& clip = isCorrect ? clip_Correct : clip_Error;
  if (source && clip) source->PlayOneShot(clip);
}

void Gavo_ClimateHuDongBtnControl::OnBegin() {
  if (auto* button = object().Get<Button>()) {
    Handle<Gavo_ClimateHuDongBtnControl> self = this;
    button->onClick.Add([self] {
      if (self) self->AnswerBtnOnClick();
    });
  }
}

void Gavo_ClimateHuDongBtnControl::AnswerBtnOnClick() {
  Gavo_ClimateHuDongControl* quiz = Quiz();
  if (!quiz) return;
  // All buttons share this mark, so a right press also clears it from the button pressed wrongly
  // before.
  if (errorEffect) errorEffect->SetActive(false);
  if (str_Answer == quiz->nowAnswer) {
    if (auto* button = object().Get<Button>()) button->SetInteractable(false);
    if (auto* face = object().Get<Image>()) {
      if (!quiz->spr_AnswerDown.empty()) face->SetSource({.path = quiz->spr_AnswerDown});
      face->SetColor(color_HighLight);
    }
    if (Object* mark = object().Find("Image_Correct")) mark->SetActive(true);
    // The pupil reads the button's label, not its key; the key stands in only when the first child
    // has no text.
    const Text* label = object().childCount() > 0 ? object().child(0).Get<Text>() : nullptr;
    const std::string answer = label ? label->text : str_Answer;
    quiz->dic_Answer.emplace(str_Answer, answer);
    if (quiz->text_Answer) quiz->text_Answer->SetText(answer);
    quiz->PlayAudio(true);
    return;
  }
  if (errorEffect) {
    // The parent comes first, since the sibling order and the zero offsets count within the new
    // parent.
    errorEffect->SetParent(&object());
    errorEffect->SetAsLastSibling();
    errorEffect->transform().SetLocalPosition({0, 0, 0});
    if (RectTransform* rect = errorEffect->rect()) rect->anchoredPosition = {0, 0};
    errorEffect->SetActive(true);
  }
  quiz->PlayAudio(false);
}

void Gavo_ClimateHuDongBtnControl::ResetState() {
  if (auto* button = object().Get<Button>()) button->SetInteractable(true);
  if (auto* face = object().Get<Image>()) {
    Gavo_ClimateHuDongControl* quiz = Quiz();
    if (quiz && !quiz->spr_AnswerUp.empty()) face->SetSource({.path = quiz->spr_AnswerUp});
    face->SetColor(color_Normal);
  }
  if (Object* mark = object().Find("Image_Correct")) mark->SetActive(false);
}

}  // namespace geo
