/*
 * Builds the show's stage in a small world and checks what it plays and shows: the host's lines,
 * the scene's music, the seats' lamps and the name tags. The fixture writes short clips, loads the
 * stage as a scene and keeps its parts. Tests call those parts directly, move time on with Step,
 * then read the line names gathered in heard or the state of the seats. The viewer's id and the
 * question index are shared through GlobalInfo, so tests set them before the calls whose results
 * depend on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/global.h"
#include "foundation/ui/theme.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "quiz/show/stage/avatar_seats.h"
#include "quiz/show/stage/host_audio_controller.h"
#include "quiz/show/stage/name_tags.h"
#include "quiz/show/stage/scene_audio_controller.h"
#include "quiz/show/stage/show_scenes.h"
#include "quiz/show/stage/show_stage.h"
#include "support/scratch_folders.h"
#include "support/wav_bytes.h"

namespace geo::QA {
namespace {

// The show's stage in a world of its own, with host lines of known lengths in the resources.
class ShowStage : public ::testing::Test {
 protected:
  ShowStage() {
    // Only these five lines get a file of a set length. A test that waits for a line to end needs
    // its clip here; the other names are only checked for having been started.
    for (const auto& [name, seconds] :
         std::vector<std::pair<std::string, double>>{{"Begin", 2},
                                                     {"StartGame2", 1.5},
                                                     {"QuestionBegin1", 1},
                                                     {"EndUserWinBegin", 1},
                                                     {"EndUserWin2", 1}}) {
      scratch.Put("assets/Resources/Audios/QAHost/" + name + ".ogg",
                  testing_audio::LevelWav(0.1f, seconds));
    }
    world.SetScreenSize({1920, 1080});
    RegisterShowStageTemplates(world);
    world.RegisterScene("Stage", [this](Scene& scene) { parts = BuildShowStage(scene); });
    world.LoadScene("Stage");
    Step();
    // The listener joins after the stage is built and has run a frame, so heard holds only what a
    // test sets off.
    parts.host->linePlayed.Add([this](const std::string& line) { heard.push_back(line); });
  }
  // GlobalInfo is static and outlives the fixture, so the ids go back to 0 for whatever runs next.
  ~ShowStage() override { GlobalInfo::currentUserId = GlobalInfo::currentQuestionIndex = 0; }

  // Runs whole frames of 1/60 s and rounds up, so even a tiny positive time gives one frame.
  // Checks on timing keep about 0.1 s of distance from a clip's end for this reason.
  void Step(float seconds = 1 / 60.f) {
    for (float t = 0; t < seconds; t += 1 / 60.f) world.Step(1 / 60.f);
  }
  // Fills the seats with ids 1 to 6 and makes player 3 the viewer, so seat 3 is the one whose tag
  // has the own colour.
  void SeatSix() {
    GlobalInfo::currentUserId = 3;
    parts.matchScene->Close();
    parts.gameScene->ShowGameScene();
    parts.seats->Show();
    std::vector<SeatUser> users;
    for (int id = 1; id <= 6; ++id) users.push_back({id, "选手" + std::to_string(id), "", ""});
    parts.seats->SetUserItemsInfo(users);
    Step();
  }

  // Members are destroyed in reverse order, so the world goes before the scratch folders that hold
  // its clips.
  testing::ScratchFolders scratch;
  World world;
  ShowStageParts parts;
  std::vector<std::string> heard;
};

TEST_F(ShowStage, TheOpeningChainsItsLinesByTheirLengthsThenTheFanfare) {
  parts.host->PlayAudio_Begin(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Begin"}));
  Step(1.9f);
  EXPECT_EQ(heard.size(), 1u);  // "Begin" lasts 2 s
  // 1.9 + 0.2 = 2.1 s, just past the 2 s of "Begin". "StartGame2" then lasts 1.5 s and ends near
  // 3.5 s, so the fanfare is there after the next wait, at 3.7 s.
  Step(0.2f);
  EXPECT_EQ(heard, (std::vector<std::string>{"Begin", "StartGame2"}));
  EXPECT_NE(parts.sceneAudio->lastOneShot(), "GameStart");
  Step(1.6f);
  EXPECT_EQ(parts.sceneAudio->lastOneShot(), "GameStart");
  // An id outside the table: "Begin" and nothing after it.
  heard.clear();
  parts.host->PlayAudio_Begin(3);
  // Longer than the clip of "Begin", so a line chained to it would have been heard by now.
  Step(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"Begin"}));
}

TEST_F(ShowStage, QuestionsTakeTheirLinesAndTheLastAlwaysTheLastLine) {
  // The last question's line wins over the numbered one: index 4 is "QuestionBeginLast" of 5
  // questions but "QuestionBegin5" of 6. Index 5 of 8 is past the five numbered lines and is not
  // the last, so it has no line.
  struct Case {
    int index, count;
    std::string line;  // empty: the recording at once
  };
  for (const Case& c : std::vector<Case>{{0, 5, "QuestionBegin1"},
                                         {3, 5, "QuestionBegin4"},
                                         {4, 5, "QuestionBeginLast"},
                                         {4, 6, "QuestionBegin5"},
                                         {5, 6, "QuestionBeginLast"},
                                         {5, 8, ""},
                                         {7, 8, "QuestionBeginLast"}}) {
    heard.clear();
    parts.host->PlayAudio_QuestionBegin(c.index, c.count, "http://127.0.0.1:9/q.mp3");
    Step();
    ASSERT_FALSE(heard.empty());
    // Only the first entry counts: it is what the call itself started, whatever follows it.
    EXPECT_EQ(heard.front(), c.line.empty() ? "http://127.0.0.1:9/q.mp3" : c.line)
        << c.index << " of " << c.count;
  }
}

TEST_F(ShowStage, AResultLineCancelsTheQuestionsPendingRecording) {
  // "QuestionBegin1" lasts 1 s, so the recording is due at about 1 s. The result comes at 0.5 s,
  // and the 2 s after it run well past the due time without the address turning up in heard.
  parts.host->PlayAudio_QuestionBegin(0, 5, "http://127.0.0.1:9/q.mp3");
  Step(0.5f);
  parts.host->PlayAudio_QuestionEnd(7);  // outside the table: no line, but the cancel holds
  Step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"QuestionBegin1"}));
  parts.host->PlayAudio_QuestionEnd(0);
  EXPECT_EQ(heard.back(), "QuestionEnd1");
}

TEST_F(ShowStage, TheEndRunsWinnerLineEndMusicAndClose) {
  // Argument 1 picks "EndUserWin2", as the numbers in the line names start at 1. Both clips last 1
  // s, so each wait of 1.1 s crosses one boundary: first to the winner's line, then to
  // "EndFinish".
  parts.host->PlayAudio_GameEnd(1);
  Step(1.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"EndUserWinBegin", "EndUserWin2"}));
  Step(1.1f);
  EXPECT_EQ(heard.back(), "EndFinish");
  // The background dipped for the end and came back to full with the closing music.
  EXPECT_EQ(parts.sceneAudio->lastMusic(), "EndFinish");
  EXPECT_FLOAT_EQ(parts.sceneAudio->audioBG->volume, 1);
}

TEST_F(ShowStage, SeatsNumberTagsLightLampsAndCountTheFifthQuestionTwice) {
  SeatSix();
  auto& seats = *parts.seats;
  ASSERT_EQ(seats.dic_AvatarSeat.size(), 6u);
  EXPECT_EQ(seats.SeatOf(4)->avatarHUD->text_Index->text, "4");
  EXPECT_EQ(seats.SeatOf(3)->avatarHUD->img_BG->color, theme::kOwnTag);
  EXPECT_EQ(seats.SeatOf(2)->avatarHUD->img_BG->color, theme::kOtherTag);

  // Two status messages for the same player: one "answered" sound.
  int answered_sounds = 0;
  seats.SetAnswered({{2, true}});
  answered_sounds += parts.sceneAudio->lastOneShot() == "UserStateAnswered";
  seats.SetAnswered({{2, true}, {5, false}});
  EXPECT_EQ(answered_sounds, 1);
  EXPECT_EQ(seats.SeatOf(2)->answerState, UserAnswerState::Answered);

  // A leaver loses avatar and tag; the result still lights the others.
  seats.RemoveItem(6);
  EXPECT_EQ(seats.SeatOf(6), nullptr);
  // Index 4 is the fifth question, where a right answer counts 2. Player 1 goes from 0 to 2, and
  // the lamp's texture moves by 0.08 a point: 2 x 0.08 = 0.16. One more right answer at index 1
  // makes 3, or 0.24.
  GlobalInfo::currentQuestionIndex = 4;
  // Player 6 has already left but is still in the result, so an id without a seat must be passed
  // over.
  seats.SetResults({{1, true}, {2, false}, {6, true}});
  Step(0.5f);
  EXPECT_EQ(seats.SeatOf(2)->answerState, UserAnswerState::Wrong);
  EXPECT_EQ(seats.SeatOf(2)->stateLight->material->color(),
            AvatarSeatItem::GetStateColor(UserAnswerState::Wrong));
  EXPECT_NEAR(seats.SeatOf(1)->socreLight->material->uv().offset.y, 0.16f, 1e-5f);
  // The next result starts from grey lamps; any other question counts once.
  GlobalInfo::currentQuestionIndex = 1;
  seats.SetResults({{1, true}});
  Step(0.5f);
  EXPECT_EQ(seats.SeatOf(1)->currentCorrectCount, 3);
  EXPECT_NEAR(seats.SeatOf(1)->socreLight->material->uv().offset.y, 0.24f, 1e-5f);
  // Player 2 is not in this second result, so the earlier Wrong must have been cleared rather than
  // kept.
  EXPECT_EQ(seats.SeatOf(2)->answerState, UserAnswerState::Default);
}

TEST_F(ShowStage, TagsFollowTheirAvatarsAndHideOutOfView) {
  SeatSix();
  Object* avatar = parts.seats->SeatOf(1)->avatar.get();
  Object& tag = parts.seats->SeatOf(1)->avatarHUD->object();
  Step(5);  // the opening flight has ended
  EXPECT_TRUE(tag.activeSelf());
  const Camera& camera = *parts.gameScene->gameCamera;
  const float before = tag.rect()->anchoredPosition.x;
  EXPECT_LT(before, 0);  // seat 1 is on the left
  // Position minus forward is one unit behind the camera, where a plain projection could still
  // give a point on the screen.
  avatar->transform().SetPosition(camera.transform().position() - camera.transform().forward());
  Step();
  EXPECT_FALSE(tag.activeSelf());  // behind the camera
  EXPECT_FALSE(ModelHUDText::InView(camera, camera.transform().position() + Vec3(500, 0, 1)));
}

}  // namespace
}  // namespace geo::QA
