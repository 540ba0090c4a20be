#pragma once

#include "platform/scene/component.h"
#include "quiz/show/stage/show_stage.h"

namespace geo {
class Scene;
}

namespace geo::QA {

// The show without a server, for pictures and the benchmark: six players (the pupil among
// them), seated when the show starts, the tags faded in when the flight ends. Main thread.
class StageRehearsal : public Component {
 public:
  static constexpr int kPupilId = 1001;
  ShowStageParts parts;

  // The matching room closes and the show comes up with its six players, its music and the
  // host's opening.
  void StartShow();
  // Lamps: players 1, 3 and 4 right, 2 and 6 wrong, 5 silent.
  void ShowResult();
  // The first three stand on the podium and the camera turns to it.
  void ShowPodium();

 protected:
  void OnDestroyed() override;
};

// A scene of the stage alone, with a StageRehearsal on "Rehearsal"; it opens on the matching
// room.
void BuildStageRehearsal(Scene& scene);

}  // namespace geo::QA
