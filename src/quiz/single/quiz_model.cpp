/*
 * Finds the question at Index and wires the counts so that Combo and BestCombo follow Correct and
 * Wrong.
 */
#include "quiz/single/quiz_model.h"

namespace geo {

QuestionInfo* ISingelQAModel::Current() {
  const int at = Index.Value();
  // With 5 questions, Index 5 after the last answer gives null.
  if (at < 0 || at >= static_cast<int>(Questions.size())) return nullptr;
  return &Questions[at];
}

void SingelQAModel::OnInit() {
  Correct.RegisterOnValueChanged([this](const int&) { Combo.SetValue(Combo.Value() + 1); });
  Combo.RegisterOnValueChanged([this](const int& combo) {
    if (combo > BestCombo.Value()) BestCombo.SetValue(combo);
  });
  Wrong.RegisterOnValueChanged([this](const int&) { Combo.SetValue(0); });
}

}  // namespace geo
