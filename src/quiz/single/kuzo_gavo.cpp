/*
 * Registers the quiz's countdown system and its model, which controllers and commands then fetch
 * by interface type.
 */
#include "quiz/single/kuzo_gavo.h"

#include "quiz/single/count_down.h"
#include "quiz/single/quiz_model.h"

namespace geo {

void KuzoGavo::Init() {
  RegisterSystem<ICountDownSystem>(std::make_shared<SingelQACountDownSystem>());
  RegisterModel<ISingelQAModel>(std::make_shared<SingelQAModel>());
}

}  // namespace geo
