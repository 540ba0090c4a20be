// The quiz show's stage in the real app on the baked content, at 16:9, 4:3 and 20:9: the
// matching room, the show's opening flight, the seats with their tags and lamps, and the podium.
#include <string>

#include "journey.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "quiz/show/stage/avatar_seats.h"
#include "quiz/show/stage/host_audio_controller.h"
#include "quiz/show/stage/name_tags.h"
#include "quiz/show/stage/scene_audio_controller.h"
#include "quiz/show/stage/show_scenes.h"
#include "quiz/show/stage/stage_rehearsal.h"

namespace geo {
namespace {

class QuizStageJourney : public Journey, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuizStageJourney, TheShowComesOnSeatsSixAndEndsOnThePodium) {
  const std::string size = GetParam();
  Open(size);
  app->world().RegisterScene("QuizStageRehearsal", QA::BuildStageRehearsal);
  Do("load QuizStageRehearsal");
  Do("wait 2");
  Shot("quiz-stage-match-room-" + size);

  auto* rehearsal = app->world().FindFirst<QA::StageRehearsal>();
  ASSERT_NE(rehearsal, nullptr);
  // The room's music came up 1.5 s after the start.
  auto& music = *rehearsal->parts.matchScene->audioSource;
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.volume, 1);
  rehearsal->StartShow();
  Do("wait 1.5");
  Shot("quiz-stage-flight-" + size);
  // The host's opening line is on the screen while it is spoken.
  EXPECT_EQ(rehearsal->parts.host->subtitle->text, "欢迎来到地理知识大比拼！我是主持人小地。");
  EXPECT_TRUE(rehearsal->parts.host->subtitlePanel->activeSelf());
  Do("wait 4");
  Shot("quiz-stage-seats-" + size);
  // Every seated player has a tag, shown over the avatar once the flight has ended.
  auto& seats = *rehearsal->parts.seats;
  ASSERT_EQ(seats.dic_AvatarSeat.size(), 6u);
  for (auto& [id, seat] : seats.dic_AvatarSeat) {
    ASSERT_TRUE(seat->avatarHUD) << id;
    EXPECT_TRUE(seat->avatarHUD->object().activeInHierarchy()) << id;
  }
  EXPECT_FALSE(rehearsal->parts.gameScene->topGroup->activeSelf());

  rehearsal->ShowResult();
  Do("wait 1");
  Shot("quiz-stage-result-" + size);
  EXPECT_EQ(seats.SeatOf(QA::StageRehearsal::kPupilId)->answerState, QA::UserAnswerState::Right);

  rehearsal->ShowPodium();
  Do("wait 4");
  Shot("quiz-stage-podium-" + size);
  EXPECT_EQ(seats.SeatOf(2003)->avatar->parent(), rehearsal->parts.gameScene->winSet_1.get());
}

// Every line and sound that the controllers name is baked and long enough to hear.
TEST_F(Journey, EveryHostLineAndSceneSoundIsBaked) {
  Open();
  const QA::HostAudioController host;
  std::vector<std::string> paths;
  for (const auto* table : {&host.Begin, &host.StartGame, &host.QuestionBegin, &host.QuestionEnd,
                            &host.EndUserWinBegin, &host.EndUserWin, &host.EndFinish}) {
    for (const auto& line : *table)
      paths.push_back(QA::HostAudioController::kFolder + line + ".ogg");
  }
  const QA::SceneAudioController scene;
  for (const auto* name :
       {&scene.GameStart, &scene.Begin, &scene.QuestionBegin, &scene.UserStateAnswered,
        &scene.AnswerClick, &scene.QuestionEnd, &scene.Answering, &scene.EndFinish,
        &scene.OptionBegin, &scene.AnswerBegin, &scene.EndUserWinBegin, &scene.Right, &scene.Wrong,
        &scene.CountdownTick, &scene.Applause}) {
    paths.push_back(QA::SceneAudioController::kFolder + *name);
  }
  for (const char* room : {"MatchRoom", "UserIn", "Confirm"}) {
    paths.push_back(std::string(QA::SceneAudioController::kFolder) + room);
  }
  EXPECT_EQ(paths.size(), 25u + 18u);
  for (const auto& path : paths) {
    auto clip = app->world().Service<AudioSystem>().LoadClip(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_GT(clip->length(), 0.25) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuizStageJourney,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.replace(name.find('x'), 1, "_");
                         });

}  // namespace
}  // namespace geo
