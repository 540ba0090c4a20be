/*
 * Runs the quiz's screens from the course menu through the course page and the questions to the
 * result and the review. Buttons send commands whose events come back here: SingelQAUI switches
 * the panels, and SingelQAPanel reacts to the start and the pass of a question. The questions,
 * Index and the counts sit in ISingelQAModel and the time in ICountDownSystem, so the finish and
 * review panels read what the quiz panel left there. The model must be filled before the start
 * command is sent, and StopRun must end one run before another begins.
 */
#include "quiz/single/quiz_panels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "account/api/api_exchange.h"
#include "account/api/api_reply.h"
#include "account/api/user.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/guide_manager.h"
#include "foundation/ui/theme.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "quiz/single/count_down.h"
#include "quiz/single/course_video.h"
#include "quiz/single/download_assets.h"
#include "quiz/single/quiz_model.h"
#include "quiz/single/quiz_scene_parts.h"

namespace geo {
namespace {

constexpr std::array<const char*, 4> kLetters = {"A.", "B.", "C.", "D."};

void Show(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void OnClick(const Handle<Button>& button, std::function<void()> call) {
  if (button) button->onClick.Add(std::move(call));
}

int PupilLevel() {
  const auto& user = User::CurrentUser();
  return user ? user->Level : 0;
}

}  // namespace

// Lights the first count children: with 2 of 3 stars the third turns to the control colour. A
// count above the number of children lights them all. A child without an Image still takes up a
// place in the count.
void ShowStars(Object* row, int count) {
  if (!row) return;
  for (int k = 0; k < row->childCount(); ++k) {
    if (auto* image = row->child(k).Get<Image>()) {
      image->color = k < count ? theme::kAccent : theme::kControl;
    }
  }
}

// ---- menu

void CourseItem::OnCreate() {
  OnClick(button, [this] {
    SingelQASelectCourseCommand select;
    select.id = id;
    select.tag = tag;
    SendCommand(select);
  });
}

void CourseItem::SetCourse(const CourseInfo& course, const std::string& icon) {
  if (title) title->SetText(course.name);
  id = course.id;
  tag = course.tag;
  SetStars();
  if (Icon) Icon->SetSource(ImageSource{.path = "Art/" + icon});
}

void CourseItem::SetStars() { ShowStars(starts.get(), CourseAchievement::Stars(id)); }

void SingelQAMenuPanel::OnCreate() {
  OnClick(back, [] { SceneLoader::Instance().LoadAsyncScene("ExploreMenu"); });
  Show(baset, PupilLevel() <= 0);
  Show(advacnced, PupilLevel() > 0);
  if (ChapterInfoManager::isLoad) {
    SetMenu();
  } else {
    // The catalogue is still on its way: build when it arrives, not from an empty one.
    waiting_ = ChapterInfoManager::loaded.Connect([this] { SetMenu(); });
  }
  GuideManager::Instance().SetShow("CourseSelcet");
}

// Reached from OnCreate or from the loaded signal; isCreat lets the rows be built once, and the
// connection is dropped so that a later signal does not come back here.
void SingelQAMenuPanel::SetMenu() {
  if (isCreat || !parent) return;
  waiting_.Disconnect();
  BuildMenuRows(*parent, ChapterInfoManager::dic_ChapterInfo);
  isCreat = true;
}

void SingelQAMenuPanel::OnShown() {
  if (!isCreat || !parent) return;
  // A run finished since the last visit may have changed the recorded stars, so they are read
  // again without rebuilding the rows.
  for (CourseItem* item : parent->GetAllInChildren<CourseItem>()) item->SetStars();
}

// ---- course page

void PointItem::OnCreate() {
  OnClick(btnPlay, [this] { PlayVideo(); });
}

void PointItem::SetInfo(const PointInfo& point, const std::string& course) {
  if (title) title->SetText(point.name);
  // The baked still of its video; a tag that could leave the folder gets none.
  if (still && DownLoadAssets::IsSafeTag(point.tag)) {
    still->SetSource(ImageSource{.path = "Textures/Course/" + point.tag});
    still->color = Color::White();
    still->sourceAspect = 16.f / 9;
  }
  point_tag = point.tag;
  course_tag = course;
  // A level outside 1 to 3 shows as the nearest one.
  const int level = std::clamp(point.level, 1, 3);
  static constexpr std::array<const char*, 3> kTips = {"基础", "提高", "拓展"};
  if (tip) tip->SetText(kTips[level - 1]);
  if (tipBack) {
    // The clamped level is the index plus one: level 5 becomes 3 and takes index 2, level 0
    // becomes 1 and takes index 0. Both tables need an entry for each level the clamp lets
    // through.
    static constexpr std::array<Color, 3> kColors = {theme::kRight, theme::kAccent,
                                                     Color::Hex(0xB255FF)};
    tipBack->color = kColors[level - 1];
  }
}

void PointItem::PlayVideo() {
  Log::Info("point: {}", point_tag);
  PlayVideoCommand play;
  play.course_tag = course_tag;
  play.point_tag = point_tag;
  play.title = title ? title->text : "";
  SendCommand(play);
}

void SingelQACoursePanel::OnCreate() {
  OnClick(btnStart, [this] {
    Log::Info("start: {}", tag);
    SingelQAStartCommand start;
    start.tag = tag;
    SendCommand(start);
  });
  OnClick(back, [this] { SendCommand<SingelQABackMenuCommand>(); });
}

void SingelQACoursePanel::SetInfo(const std::string& course_tag, int id) {
  tag = course_tag;
  course_id = id;
  if (course) course->SetText(CourseAchievement::CourseInfo(tag));
  Common(id);
}

void SingelQACoursePanel::Common(int id) {
  const CourseInfo* info = ChapterInfoManager::GetCourseInfo(id);
  const int stars = CourseAchievement::Stars(id);
  const int seconds = CourseAchievement::Time(id);
  if (title) title->SetText(info ? info->name : "");
  if (timetext) timetext->SetText(seconds == 0 ? "无" : std::to_string(seconds) + "秒");
  SetStar(stars);
  if (!parent) return;
  // The old tiles go before the test for info, so an unknown id leaves an empty list and not the
  // previous course's points.
  for (Object* tile : parent->children()) world().Destroy(*tile);
  if (!info) return;
  const bool basic = PupilLevel() <= 0;
  for (const PointInfo& point : info->points) {
    if (basic && point.level == 3) continue;
    MakePointTile(*parent).SetInfo(point, tag);
  }
}

void SingelQACoursePanel::SetStar(int n) {
  starts = n;
  ShowStars(Stars.get(), n);
}

// ---- quiz

ISingelQAModel& SingelQAPanel::Model() const { return *GetModel<ISingelQAModel>(); }
ICountDownSystem& SingelQAPanel::Clock() const { return *GetSystem<ICountDownSystem>(); }

void SingelQAPanel::OnCreate() {
  OnClick(back, [this] {
    StopRun();
    SendCommand<SingelQABackCourseCommand>();
  });
  for (int i = 0; i < 4; ++i) OnClick(btnOptions[i], [this, i] { Click(i); });
  Listen<SingelQAPassQuestionEvent>([this](const SingelQAPassQuestionEvent&) { PassQuestion(); });
  Listen<SingelQAStartQuestionEvent>(
      [this](const SingelQAStartQuestionEvent&) { StartQuestion(); });
}

void SingelQAPanel::OnDestroyed() { StopRun(); }

// Ends whatever the run still has under way: a higher fetch_ makes a reply on its way stale, the
// delayed "next" step is cancelled by name, and the countdown stops. Unlike in Clock(), the lookup
// here is tested for null.
void SingelQAPanel::StopRun() {
  ++fetch_;
  CancelInvoke("next");
  if (auto* clock = GetSystem<ICountDownSystem>()) clock->Stop();
}

void SingelQAPanel::OnFrame() {
  Clock().Update();
  if (time) time->SetText(std::to_string(Clock().CurrentRemainSeconds()));
}

void SingelQAPanel::SetInfo(const std::string& tag) {
  course_tag = tag;
  Restart();
}

void SingelQAPanel::Restart() {
  StopRun();
  LoadingPanel::Show("请稍后");
  Show(timePanel, false);
  if (text_Question) text_Question->SetText("");
  for (int i = 0; i < 4; ++i)
    Show(btnOptions[i] ? Handle<Object>(&btnOptions[i]->object()) : Handle<Object>{}, false);
  const int fetch = fetch_;
  auto url = ApiUrl("/api/question/" + UrlEncode(course_tag));
  if (!url || !DownLoadAssets::IsSafeTag(course_tag)) {
    LoadingPanel::Close();
    return;
  }
  Handle<SingelQAPanel> self = this;
  // The lambda captures nothing and takes its values as parameters, because parameters are kept in
  // the coroutine's frame, while captures would die with the temporary lambda once this statement
  // ends.
  StartRoutine([](Handle<SingelQAPanel> self, std::string url, int fetch) -> Routine {
    auto exchange = SendApiRequest({.url = std::move(url)});
    co_await WaitUntil([exchange] { return exchange->isDone(); });
    // After the wait the panel may be gone or on another run; self must be tested first, before
    // fetch_ is read through it.
    if (!self || self->fetch_ != fetch) co_return;
    const HttpResponse& response = exchange->response();
    if (!response.error.empty() || response.status == 0) {
      LoadingPanel::Close();
      Log::Warning("questions: {}", response.error);
      co_return;
    }
    Log::Info("questions: {} bytes", response.body.size());
    self->ReadJsonFile(response.body);
    GuideManager::Instance().Show("SingelQAStart", false);
  }(self, *url, fetch));
}

// Questions and counts change only once a non-empty list has been read; on every earlier exit the
// previous Questions stay in place.
void SingelQAPanel::ReadJsonFile(const std::string& json) {
  LoadingPanel::Close();
  auto reply = ParseApiReply(json);
  if (!reply) {
    Log::Warning("questions: not a reply");
    return;
  }
  if (!reply->success()) {
    Messages::Show(reply->msg);
    Log::Warning("questions: code {}", reply->code);
    return;
  }
  auto questions = ReadQuestions(reply->data);
  if (!questions || questions->empty()) {
    // Nothing to ask: nothing starts, and the back button leads out.
    Log::Warning("questions: none for {}", course_tag);
    return;
  }
  // The order counts: InitStates asks for as many dots as there are questions, so Questions must
  // be in place, and the start command goes last so that its handlers find Index at 0.
  Model().Questions = std::move(*questions);
  InitStates();
  SendCommand<SingelQAStartQuestionCommand>();
}

void SingelQAPanel::InitStates() {
  ISingelQAModel& model = Model();
  // The sequence matters because the model's rules fire on these writes. After a run with Correct
  // 3, Wrong 0, Combo 3 and BestCombo 3, clearing Correct lifts Combo and BestCombo to 4; the
  // later lines bring both back to 0.
  model.Index.SetValue(0);
  model.Correct.SetValue(0);
  model.Wrong.SetValue(0);
  model.Combo.SetValue(0);
  model.BestCombo.SetValue(0);
  Clock().UseTime = 0;
  BuildStates();
  Lock(false);
}

void SingelQAPanel::BuildStates() {
  if (!statesRow) return;
  const int count = static_cast<int>(Model().Questions.size());
  states = MakeStateDots(*statesRow, count);
  for (auto& state : states) {
    if (state) state->color = theme::kControl;
  }
}

// Puts the question at Index on screen and unlocks the buttons that SetStates locked. Past the end
// it leaves the screen as it is. There are four rows, so options after the fourth are not shown.
void SingelQAPanel::SetQuestion() {
  QuestionInfo* question = Model().Current();
  if (!question) return;
  if (text_Question) text_Question->SetText(question->Question);
  if (progress) {
    progress->SetText(
        fmt::format("第 {} / {} 题", Model().Index.Value() + 1, Model().Questions.size()));
  }
  const int shown = static_cast<int>(question->Options.size());
  for (int i = 0; i < 4; ++i) {
    if (!btnOptions[i]) continue;
    // Rows beyond the question's options are hidden.
    btnOptions[i]->object().SetActive(i < shown);
    if (i >= shown) continue;
    if (options[i]) options[i]->SetText(std::string(kLetters[i]) + question->Options[i].Option);
    if (auto* back_image = btnOptions[i]->object().Get<Image>())
      back_image->color = theme::kControl;
    Show(rightMarks[i], false);
    Show(wrongMarks[i], false);
  }
  Show(timePanel, true);
  Lock(false);
}

// Colours the chosen option and sends the pass. Everything that depends on the question is read
// before SendCommand, because PassQuestion moves Index on. A click on a row without an option
// behind it is ignored.
void SingelQAPanel::Click(int i) {
  QuestionInfo* question = Model().Current();
  if (!question || i >= static_cast<int>(question->Options.size())) return;
  Log::Info("option {}", i);
  const bool correct = question->Options[i].IsCorrect;
  Show(correct ? rightMarks[i] : wrongMarks[i], true);
  GuideManager::Instance().Show(correct ? "SingelQARight" : "SingelQAWrong", false);
  if (auto* back_image = btnOptions[i]->object().Get<Image>()) {
    back_image->color = correct ? theme::kRight : theme::kWrong;
  }
  SingelQAPassQuestionCommand pass;
  pass.IsCorrect = correct;
  SendCommand(pass);
}

// Answers the pass event, whoever sent it: reveals the correct options, advances and schedules
// what follows. The reveal must come before Index moves, while Current still gives the question
// just answered.
void SingelQAPanel::PassQuestion() {
  ISingelQAModel& model = Model();
  if (QuestionInfo* question = model.Current()) {
    for (int i = 0; i < static_cast<int>(question->Options.size()) && i < 4; ++i) {
      if (!question->Options[i].IsCorrect || !btnOptions[i]) continue;
      if (auto* back_image = btnOptions[i]->object().Get<Image>())
        back_image->color = theme::kRight;
      Show(rightMarks[i], true);
    }
  }
  model.Index.SetValue(model.Index.Value() + 1);
  SetStates();
  // The delay leaves the revealed answer on screen. With 5 questions, the pass of the last takes
  // Index from 4 to 5, so 5 < 5 fails and the run completes. StopRun cancels this step by the same
  // name, so the two strings must match.
  Invoke("next", kNextDelay, [this] {
    ISingelQAModel& model = Model();
    if (model.Index.Value() < static_cast<int>(model.Questions.size())) {
      SendCommand<SingelQAStartQuestionCommand>();
    } else {
      SingelQACompleteCommand complete;
      complete.course_tag = course_tag;
      SendCommand(complete);
      GuideManager::Instance().Show("SingelQAEnd", false);
    }
  });
}

// Repaints the dots from each question's State, which the pass command has written before its
// event. The shorter of the two lists sets the limit. Lock at the end blocks a second answer
// during the delay; SetQuestion lifts it.
void SingelQAPanel::SetStates() {
  const auto& questions = Model().Questions;
  for (size_t k = 0; k < states.size() && k < questions.size(); ++k) {
    if (!states[k]) continue;
    switch (questions[k].State) {
      case QuestionState::Default:
        states[k]->color = theme::kControl;
        break;
      case QuestionState::Wrong:
        states[k]->color = theme::kWrong;
        break;
      case QuestionState::Correct:
        states[k]->color = theme::kRight;
        break;
    }
  }
  Lock(true);
}

void SingelQAPanel::Lock(bool locked) {
  for (auto& button : btnOptions) {
    if (button) button->SetInteractable(!locked);
  }
}

// ---- finish

void SingelQAFinishPanel::OnCreate() {
  OnClick(btn_back, [this] {
    object().SetActive(false);
    SendCommand<SingelQABackCourseCommand>();
  });
  OnClick(btn_Restart, [this] { SendCommand<SingelQARestartCommand>(); });
  OnClick(btnLook, [this] { SendCommand<SingelQALookCommand>(); });
}

// Records the result, shows it and sends it to the server. It reads the model and the clock as the
// run left them, so it has to run before InitStates clears them for a restart.
void SingelQAFinishPanel::SetCompleteGame(const std::string& tag) {
  course_tag = tag;
  auto& model = *GetModel<ISingelQAModel>();
  auto& clock = *GetSystem<ICountDownSystem>();
  const int key = ChapterInfoManager::GetCourseID(tag);
  const int correct = model.Correct.Value();
  // The cast drops the fraction: 12.7 is recorded and sent as 12, while the label below shows
  // 12.7.
  const int seconds = static_cast<int>(clock.UseTime);
  CourseAchievement::Record(key, correct, seconds);
  if (info_Combo) info_Combo->SetText(std::to_string(model.Combo.Value()));
  if (info_Correct) info_Correct->SetText(std::to_string(correct));
  if (info_Wrong) info_Wrong->SetText(std::to_string(model.Wrong.Value()));
  if (info_Time) info_Time->SetText(fmt::format("{:.1f}秒", clock.UseTime));
  LoadingPanel::Show("正在发送成绩,请稍后...");
  // A handle and not this, since the panel may be destroyed before the reply; the loading panel is
  // closed even then.
  Handle<SingelQAFinishPanel> self = this;
  User::Instance().SaveSingelScore(
      tag, correct, seconds,
      [self](const std::string& json) {
        LoadingPanel::Close();
        if (self) self->SendBack(json);
      },
      [self] {
        if (self) {
          self->SendError();
        } else {
          LoadingPanel::Close();
        }
      });
  ShowStars(Stars.get(), correct);
}

// An unreadable reply counts as a failed upload, whereas a refusal shows the server's own message.
// On success, score 120 and incr 5 give 120 followed by a coloured +5.
void SingelQAFinishPanel::SendBack(const std::string& json) {
  auto reply = ParseApiReply(json);
  if (!reply) {
    SendError();
    return;
  }
  if (!reply->success()) {
    Messages::Show(reply->msg);
    Log::Warning("score: code {}", reply->code);
    return;
  }
  if (info_Score) {
    info_Score->SetText(fmt::format("{}<color=#B255FF>+{}</color>", IntAt(reply->data, "score"),
                                    IntAt(reply->data, "incr")));
  }
}

void SingelQAFinishPanel::SendError() {
  Messages::Show("数据上传失败");
  LoadingPanel::Close();
}

// ---- review

void QuestionItem::OnCreate() {
  OnClick(btnArrow, [this] { Arrow(); });
  OnClick(btnAnalysis, [this] {
    if (analysis) analysis->SetActive(!analysis->activeSelf());
  });
  // current is the question shown and index the item's own place, so paging moves current alone.
  // It stops at the first question.
  OnClick(btnBefore, [this] {
    if (current > 0) SetShow(--current);
  });
  OnClick(btnNext, [this] {
    // Stops at the last question.
    const int count = static_cast<int>(GetModel<ISingelQAModel>()->Questions.size());
    if (current + 1 < count) SetShow(++current);
  });
}

// Folds an open item when it is hidden; the CloseQuestionEvent this sends brings the other items,
// the scrolling and the buttons back for the next visit.
void QuestionItem::OnHidden() {
  if (isOpen) Arrow();
}

void QuestionItem::SetShow(int i) {
  const auto& questions = GetModel<ISingelQAModel>()->Questions;
  if (i < 0 || i >= static_cast<int>(questions.size())) return;
  const QuestionInfo& question = questions[i];
  if (number) number->SetText(std::to_string(i + 1));
  if (text_Question) text_Question->SetText(question.Question);
  // A question still in Default counts as not right here and gets the wrong mark.
  const bool right_answer = question.State == QuestionState::Correct;
  Show(right, right_answer);
  Show(wrong, !right_answer);
  for (int k = 0; k < 4; ++k) {
    if (!options[k]) continue;
    const bool present = k < static_cast<int>(question.Options.size());
    options[k]->object().SetActive(present);
    if (!present) continue;
    options[k]->SetText(std::string(kLetters[k]) + question.Options[k].Option);
    options[k]->color = question.Options[k].IsCorrect ? theme::kRight : theme::kTextSoft;
  }
  if (textAnalysis) textAnalysis->SetText(question.Analysis);
}

// Opens or folds the item and tells the review panel, which hides or restores the rest of the
// list. Folding shows index again, because paging may have left another question's text in the
// item.
void QuestionItem::Arrow() {
  if (!isOpen) {
    isOpen = true;
    current = index;
    SetReviewItemOpen(*this, true);
    OpenQuestionCommand open;
    open.index = index;
    SendCommand(open);
  } else {
    isOpen = false;
    SetReviewItemOpen(*this, false);
    SetShow(index);
    CloseQuestionCommand close;
    close.index = index;
    SendCommand(close);
  }
}

void SingelQALookPanel::OnCreate() {
  OnClick(back, [this] { object().SetActive(false); });
  OnClick(btnClose, [this] { object().SetActive(false); });
  OnClick(btnRestart, [this] {
    object().SetActive(false);
    SendCommand<SingelQARestartCommand>();
  });
  Listen<OpenQuestionEvent>([this](const OpenQuestionEvent& e) { OpenQuestion(e.index); });
  Listen<CloseQuestionEvent>([this](const CloseQuestionEvent&) { CloseQuestion(); });
}

// Collected afresh on each call, in child order; a position in this list is taken as the
// question's index, so the children must stay in question order.
std::vector<QuestionItem*> SingelQALookPanel::Items() const {
  std::vector<QuestionItem*> items;
  if (!parent) return items;
  for (Object* child : parent->children()) {
    if (auto* item = child->Get<QuestionItem>()) items.push_back(item);
  }
  return items;
}

void SingelQALookPanel::SetQuestionInfo() {
  if (!parent) return;
  const int count = static_cast<int>(GetModel<ISingelQAModel>()->Questions.size());
  MakeReviewItems(*parent, count);
  int k = 0;
  for (QuestionItem* item : Items()) {
    // Items beyond the questions are hidden: with 10 items and 8 questions, those at 8 and 9 go
    // off.
    item->object().SetActive(k < count);
    if (k < count) item->SetInfo(k);
    ++k;
  }
  CloseQuestion();
}

void SingelQALookPanel::OpenQuestion(int index) {
  int k = 0;
  for (QuestionItem* item : Items()) {
    if (k++ != index) item->object().SetActive(false);
  }
  if (scroll) scroll->SetEnabled(false);
  Show(scrollbar, false);
  if (btnRestart) btnRestart->object().SetActive(false);
  if (btnClose) btnClose->object().SetActive(false);
  // Scrolling is off now, so the content is moved back to its start; otherwise the remaining item
  // could lie outside the view.
  if (parent && parent->rect()) parent->rect()->anchoredPosition = {0, 0};
}

void SingelQALookPanel::CloseQuestion() {
  if (scroll) scroll->SetEnabled(true);
  Show(scrollbar, true);
  if (btnRestart) btnRestart->object().SetActive(true);
  if (btnClose) btnClose->object().SetActive(true);
  const int count = static_cast<int>(GetModel<ISingelQAModel>()->Questions.size());
  int k = 0;
  for (QuestionItem* item : Items()) item->object().SetActive(k++ < count);
}

// ---- root

void SingelQAUI::OnCreate() {
  Listen<SingelQASelectCourseEvent>(
      [this](const SingelQASelectCourseEvent& e) { SelectCourse(e.tag, e.id); });
  Listen<StartSingelQAEvent>([this](const StartSingelQAEvent& e) {
    Show(coursePanel, false);
    Show(QAPanel, true);
    if (auto* quiz = QAPanel ? QAPanel->Get<SingelQAPanel>() : nullptr) quiz->SetInfo(e.tag);
  });
  Listen<SingelQACompleteEvent>([this](const SingelQACompleteEvent& e) {
    Show(finishPanel, true);
    if (auto* finish = finishPanel ? finishPanel->Get<SingelQAFinishPanel>() : nullptr) {
      finish->SetCompleteGame(e.tag);
    }
  });
  Listen<SingelQABackMenuEvent>([this](const SingelQABackMenuEvent&) {
    Show(menuPanel, true);
    Show(coursePanel, false);
  });
  Listen<SingelQABackCourseEvent>([this](const SingelQABackCourseEvent&) {
    Show(coursePanel, true);
    Show(QAPanel, false);
    Show(finishPanel, false);
    if (auto* page = coursePanel ? coursePanel->Get<SingelQACoursePanel>() : nullptr) {
      page->BackCourse();
    }
  });
  Listen<SingelQARestartEvent>([this](const SingelQARestartEvent&) {
    Show(finishPanel, false);
    Show(lookPanel, false);
    Show(QAPanel, true);
    if (auto* quiz = QAPanel ? QAPanel->Get<SingelQAPanel>() : nullptr) quiz->Restart();
  });
  Listen<SingelQALookEvent>([this](const SingelQALookEvent&) {
    Show(lookPanel, true);
    if (auto* look = lookPanel ? lookPanel->Get<SingelQALookPanel>() : nullptr) {
      look->SetQuestionInfo();
    }
  });
  Listen<PlayVideoEvent>([this](const PlayVideoEvent& e) { PlayVideo(e); });
}

// Opens the course at once if its package is current, or if there is no DownLoadAssets; otherwise
// the opening waits as the action of the offer and happens once the package is installed.
// NeedUpdate comes first, as it also sets the version stored after unpacking.
void SingelQAUI::SelectCourse(const std::string& tag, int id) {
  DownLoadAssets* packages = DownLoadAssets::instance.get();
  if (packages && packages->NeedUpdate(tag)) {
    Handle<SingelQAUI> self = this;
    // tag and id are copied because the action outlives this call; the handle covers a component
    // destroyed in the meantime.
    packages->SetDownInfo(tag, [self, tag, id] {
      if (self) self->OpenCourse(tag, id);
    });
    return;
  }
  OpenCourse(tag, id);
}

void SingelQAUI::OpenCourse(const std::string& tag, int id) {
  Show(menuPanel, false);
  Show(coursePanel, true);
  if (auto* page = coursePanel ? coursePanel->Get<SingelQACoursePanel>() : nullptr) {
    page->SetInfo(tag, id);
  }
  GuideManager::Instance().SetShow("CourseInfo");
}

// Plays the video from the package, or offers the download and plays it afterwards. Tags "c1" and
// "p2" give "c1/p2.mp4" under the assets folder; both are checked first because they become parts
// of that path.
void SingelQAUI::PlayVideo(const PlayVideoEvent& e) {
  if (!DownLoadAssets::IsSafeTag(e.course_tag) || !DownLoadAssets::IsSafeTag(e.point_tag)) {
    Log::Warning("video: refused tag");
    return;
  }
  const std::string path =
      DownLoadAssets::AssetsFolder() + e.course_tag + "/" + e.point_tag + ".mp4";
  Handle<Object> page = videoPanel;
  const auto play = [page, title = e.title, path] {
    if (!page) return;
    if (auto* video = page->Get<CourseVideoController>()) video->SetPlayVideo(title, path);
  };
  if (FileExists(path)) {
    play();
    return;
  }
  if (DownLoadAssets* packages = DownLoadAssets::instance.get()) {
    packages->SetDownInfo(e.course_tag, play);
  }
}

}  // namespace geo
