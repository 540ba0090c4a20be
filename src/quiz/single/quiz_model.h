#pragma once

#include <vector>

#include "foundation/framework/architecture.h"
#include "foundation/framework/bindable_property.h"
#include "quiz/single/question_info.h"

namespace geo {

// The running quiz: its questions, the position and the counts of this run.
class ISingelQAModel : public virtual Framework::IModel {
 public:
  Framework::BindableProperty<int> Index;      // the question on screen
  Framework::BindableProperty<int> Correct;    // right answers of this run, also its stars
  Framework::BindableProperty<int> Wrong;      // wrong or timed-out answers of this run
  Framework::BindableProperty<int> Combo;      // right answers in a row
  Framework::BindableProperty<int> BestCombo;  // the highest Combo of this run
  std::vector<QuestionInfo> Questions;

  // The question at Index, or none past the end.
  QuestionInfo* Current();
};

// Ties the counts together: a change of Correct adds one to Combo, a change of Combo above
// BestCombo raises it, a change of Wrong clears Combo. A reset of the counts to 0 fires the
// rules too; resetting Index, Correct, Wrong, Combo and BestCombo in that order ends with all 0.
class SingelQAModel : public Framework::AbstractModel, public ISingelQAModel {
 protected:
  void OnInit() override;
};

}  // namespace geo
