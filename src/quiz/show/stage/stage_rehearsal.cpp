/*
 * Plays the show from fixed data: one call seats the listed players and starts the opening, the
 * others light the lamps and set the podium. StartShow comes first, because the later steps name
 * players by the ids it seats; an id changed in the list must change in them too.
 */
#include "quiz/show/stage/stage_rehearsal.h"

#include <vector>

#include "foundation/core/global.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "quiz/show/stage/avatar_seats.h"
#include "quiz/show/stage/host_audio_controller.h"
#include "quiz/show/stage/scene_audio_controller.h"
#include "quiz/show/stage/show_scenes.h"

namespace geo::QA {
namespace {

const std::vector<SeatUser>& Players() {
  static const std::vector<SeatUser> players = {
      {StageRehearsal::kPupilId, "小明", "#FFD9B8", "007"},
      {2002, "李华", "#F6C9A4", "0012"},
      {2003, "王小雨", "#FFE3CC", "101"},
      {2004, "张晨", "#E9B98F", "0021"},
      {2005, "刘洋洋", "#FFD0B0", "103"},
      {2006, "陈思远", "", ""}  // a robot without a look of its own,
  };
  return players;
}

}  // namespace

void StageRehearsal::StartShow() {
  GlobalInfo::currentUserId = kPupilId;
  GlobalInfo::currentQuestionIndex = 0;
  // The matching room may be absent, but the other parts must be set before this call.
  if (parts.matchScene) parts.matchScene->Close();
  parts.gameScene->ShowGameScene();
  parts.seats->Show();
  parts.seats->SetUserItemsInfo(Players());
  parts.seats->SetGamePrepare();
  parts.sceneAudio->PlayAudio_Begin();
  parts.host->PlayAudio_Begin(0);
  // The camera event can outlive this component, so the listener holds a handle and tests it.
  Handle<StageRehearsal> self = *this;
  parts.cameraEvent->ready.Add([self] {
    if (!self) return;
    if (self->parts.gameScene->topGroup) self->parts.gameScene->topGroup->SetActive(false);
    self->parts.seats->ShowAllTag();
  });
}

void StageRehearsal::ShowResult() {
  // 2005 is left out, which leaves that player without an answer.
  parts.seats->SetResults(
      {{kPupilId, true}, {2002, false}, {2003, true}, {2004, true}, {2006, false}});
}

void StageRehearsal::ShowPodium() {
  parts.seats->SetWinUserState(2003);
  parts.seats->SetWin_2_3UserState(kPupilId, 2004);
  parts.seats->TransformWinUsers(2003, kPupilId, 2004);
  parts.gameScene->ShowRankScene();
}

// Clears the global id that StartShow set.
void StageRehearsal::OnDestroyed() { GlobalInfo::currentUserId = 0; }

void BuildStageRehearsal(Scene& scene) {
  ShowStageParts parts = BuildShowStage(scene);
  scene.Create("Rehearsal").Add<StageRehearsal>().parts = parts;
}

}  // namespace geo::QA
