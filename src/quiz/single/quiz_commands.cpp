/*
 * Records one answer in the model and then announces it.
 */
#include "quiz/single/quiz_commands.h"

#include "platform/base/log.h"
#include "quiz/single/quiz_model.h"

namespace geo {

void SingelQAPassQuestionCommand::OnExecute() {
  auto* model = GetModel<ISingelQAModel>();
  if (IsCorrect) {
    model->Correct.SetValue(model->Correct.Value() + 1);
  } else {
    model->Wrong.SetValue(model->Wrong.Value() + 1);
  }
  // State is set before the event goes out, because the quiz panel's handler moves Index on and
  // Current would then give another question.
  if (QuestionInfo* question = model->Current()) {
    question->State = IsCorrect ? QuestionState::Correct : QuestionState::Wrong;
  } else {
    Log::Warning("quiz: a pass with no question at {}", model->Index.Value());
  }
  SendEvent(SingelQAPassQuestionEvent{IsCorrect});
}

}  // namespace geo
