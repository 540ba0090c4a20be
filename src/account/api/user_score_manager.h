#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Text;

// A label of the pupil's score. Each time it is shown it refreshes: with autoRefurse it asks the
// server and writes the score once the reply came; without, it writes the stored score at once.
class UserScoreManager : public Component {
 public:
  Handle<Text> text_Score;
  bool autoRefurse = false;

  void Refurse();

 protected:
  void OnShown() override { Refurse(); }

 private:
  void Write();
};

}  // namespace geo
