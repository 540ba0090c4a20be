/*
 * Shows feedback through one canvas that outlives the scenes. The panels' static calls go through
 * their Instance, which falls back on CanvasTips::Get, so the first call can build the whole
 * canvas from its template. Delayed work is kept in members (curtain_, tweener, tweener2,
 * countdown_), so that a new call first cancels what is still pending. Tween callbacks hold
 * handles and test them, since their target may be gone when they run.
 */
#include "foundation/shell/tips_canvas.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/core/names.h"
#include "foundation/shell/shell_state.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

// The tips canvas runs on unscaled time: a paused lesson still shows its toasts and dialogs.
Tween FadeGroup(CanvasGroup& group, float to, float seconds) {
  return FadeTo(group, to, seconds).SetUnscaled();
}

// The label has to be the button's first child; a button with no children, or with no Text on the
// first, gives null, which the callers test.
Text* LabelOf(Button& button) {
  Object& object = button.object();
  return object.childCount() > 0 ? object.child(0).Get<Text>() : nullptr;
}

}  // namespace

// --- the canvas ---

CanvasTips& CanvasTips::Get() {
  if (!instance) {
    World& world = World::Current();
    instance = world.FindFirst<CanvasTips>();
    // The new canvas is picked up through instance, which its OnCreate fills; if that is still
    // empty afterwards, the process aborts.
    if (!instance) world.Instantiate(kTemplate);
    if (!instance) {
      Log::Error("the tips canvas has no template: feedback can't be shown");
      std::abort();
    }
  }
  return *instance;
}

void CanvasTips::OnCreate() {
  // Get may already have stored this very component through FindFirst, hence the comparison with
  // this. A second canvas destroys its object and returns before it is kept or connected, so the
  // first stays in charge.
  if (instance && instance.get() != this) {
    world().Destroy(object());
    return;
  }
  instance = this;
  world().KeepAcrossScenes(object());
  // An overlay left open by a scene never outlives it.
  scene_changed_ = world().activeSceneChanged.Connect([](const std::string&) {
    // Close goes through Instance, which could build a canvas; the test keeps a scene change from
    // doing that.
    if (LoadingPanel::m_instance) LoadingPanel::Close();
  });
}

void CanvasTips::OnBegin() { object().name = "Canvas_Tips"; }

void CanvasTips::OnFrame() {
  if (!world().input().backKeyDown() || Shell::webPageOpen) return;
  const std::string& scene = world().activeScene().name();
  if (scene != SceneName::Home && scene != SceneName::Login) return;
  World* here = &world();
  MessagesPanel::Show(
      "确认退出？", "　　是否确定退出，点击确定将退出应用！", [here] { here->Quit(); },
      [] { Log::Info("取消"); });
}

// --- loading overlay ---

LoadingPanel& LoadingPanel::Instance() {
  if (!m_instance) m_instance = CanvasTips::Get().loadingPanel;
  return *m_instance;
}

void LoadingPanel::OnCreate() {
  if (!m_instance) m_instance = this;
}

void LoadingPanel::SetProgressShown(bool shown) {
  if (loadingImage) loadingImage->SetActive(!shown);
  // The bar is switched through its parent, the track, so that the track disappears together with
  // the fill.
  if (progressImage) progressImage->object().parent()->SetActive(shown);
  if (progressText) progressText->object().SetActive(shown);
}

void LoadingPanel::Show() { Show("请稍候..."); }

void LoadingPanel::Show(std::string text) {
  LoadingPanel& self = Instance();
  if (self.loadingText) self.loadingText->SetText(std::move(text));
  if (self.panel) self.panel->SetActive(true);
  self.SetProgressShown(false);
  if (self.progressText) self.progressText->SetText("");
  if (self.progressImage) self.progressImage->SetFillAmount(0);
}

void LoadingPanel::ShowProgress(float per) { ShowProgress(per, "正在加载..."); }

void LoadingPanel::ShowProgress(float per, std::string text) {
  LoadingPanel& self = Instance();
  if (self.loadingText) self.loadingText->SetText(std::move(text));
  if (self.panel) self.panel->SetActive(true);
  self.SetProgressShown(true);
  // per is a fraction: 0.256 shows as "25.60%" and fills 0.256 of the bar.
  if (self.progressText) self.progressText->SetText(fmt::format("{:.2f}%", per * 100));
  if (self.progressImage) self.progressImage->SetFillAmount(per);
}

void LoadingPanel::Close() {
  LoadingPanel& self = Instance();
  if (self.panel) self.panel->SetActive(false);
}

void LoadingPanel::ShowFullScreen() {
  LoadingPanel& self = Instance();
  CanvasGroup* curtain = self.fullScreenPanel.get();
  if (!curtain) return;
  // A hold or fade from an earlier call would otherwise go on and hide the curtain just shown.
  self.curtain_.Kill();
  curtain->object().SetActive(true);
  curtain->SetAlpha(1);
  // Opaque for 0.5 s (a fade from opaque to opaque), then the second half.
  Handle<LoadingPanel> panel = &self;
  self.curtain_ = FadeGroup(*curtain, 1, 0.5f).OnComplete([panel] {
    if (panel) panel->FadeCurtainOut();
  });
}

void LoadingPanel::CloseFullScreen() { Instance().FadeCurtainOut(); }

void LoadingPanel::FadeCurtainOut() {
  CanvasGroup* curtain = fullScreenPanel.get();
  if (!curtain) return;
  // Also cuts short the hold of ShowFullScreen: called 0.2 s into it, the curtain is gone at 0.2 +
  // 0.5 + 0.8 = 1.5 s instead of 1.8 s.
  curtain_.Kill();
  Handle<CanvasGroup> held = curtain;
  curtain_ = FadeGroup(*curtain, 0, 0.8f).SetDelay(0.5f).OnComplete([held] {
    if (held) held->object().SetActive(false);
  });
}

// --- toast ---

const char* MsgInfoName(MsgInfo msg) {
  switch (msg) {
    case MsgInfo::NetworkError:
      return "网络错误";
    case MsgInfo::Verifying:
      return "正在验证";
    case MsgInfo::Verified:
      return "验证成功";
    case MsgInfo::VerifyFailed:
      return "验证失败";
    case MsgInfo::ComingSoon:
      return "敬请期待";
  }
  return "";
}

Messages& Messages::Instance() {
  if (!m_instance) m_instance = CanvasTips::Get().message;
  return *m_instance;
}

void Messages::Show(std::string text) {
  Messages& self = Instance();
  if (self.text) self.text->SetText(std::move(text));
  // The earlier toast may be in either stage, so both tweens go. Left alone, one shown 2.5 s ago
  // would be hidden at 0.3 + 2.4 + 0.3 = 3.0 s, taking the new toast with it after 0.5 s.
  self.tweener.Kill();
  self.tweener2.Kill();
  CanvasGroup* group = self.group.get();
  if (!group) return;
  group->object().SetActive(true);
  group->SetAlpha(0);
  Handle<Messages> toast = &self;
  self.tweener = FadeGroup(*group, 1, 0.3f).OnComplete([toast] {
    if (!toast || !toast->group) return;
    Handle<CanvasGroup> held = toast->group;
    toast->tweener2 = FadeGroup(*toast->group, 0, 0.3f).SetDelay(2.4f).OnComplete([held] {
      if (held) held->object().SetActive(false);
    });
  });
}

void Messages::Show(MsgInfo msg) { Show(MsgInfoName(msg)); }

void Messages::Close() {
  Messages& self = Instance();
  self.tweener.Kill();
  self.tweener2.Kill();
  if (self.group) self.group->object().SetActive(false);
}

// --- dialog ---

MessagesPanel& MessagesPanel::Instance() {
  if (!m_instance) m_instance = CanvasTips::Get().messagePanel;
  return *m_instance;
}

void MessagesPanel::OnCreate() {
  if (!m_instance) m_instance = this;
  // Remembers the cancel label before a dialog changes it; Open puts it back each time, so a
  // closeName lasts for one dialog.
  if (BtnClose) {
    if (Text* label = LabelOf(*BtnClose)) default_close_label_ = label->text;
  }
}

bool MessagesPanel::isShowing() const { return panel && panel->activeSelf(); }

void MessagesPanel::Hide() {
  if (countdown_) StopRoutine(std::exchange(countdown_, 0));
  if (panel) panel->SetActive(false);
}

void MessagesPanel::Show(std::string title, std::string content, std::function<void()> actionOK,
                         std::function<void()> actionClose, int autoActionOKTime,
                         std::string closeName, bool isCover) {
  MessagesPanel& self = Instance();
  if (!isCover && self.isShowing()) return;  // dropped without a trace
  self.Open(std::move(title), std::move(content), std::move(actionOK), std::move(actionClose),
            autoActionOKTime, std::move(closeName));
}

void MessagesPanel::Show(std::string content, std::function<void()> actionOK,
                         std::function<void()> actionClose, int autoActionOKTime,
                         std::string closeName, bool isCover) {
  Show("消息", std::move(content), std::move(actionOK), std::move(actionClose), autoActionOKTime,
       std::move(closeName), isCover);
}

void MessagesPanel::SetOkLabel(const std::string& label) {
  if (!BtnOK) return;
  if (Text* text = LabelOf(*BtnOK)) text->SetText(label);
}

namespace {

// The dialog's card grows with a long text, so that the text never runs under the buttons. The
// text sits 80 units in from each side, 136 below the top and 168 above the bottom.
void FitCardToText(Text& content) {
  constexpr float kLeastHeight = 480, kAbove = 136, kBelow = 168, kSides = 160;
  Object* card = content.object().parent();
  if (!card || !card->rect()) return;
  RectTransform& rect = *card->rect();
  const float needed = content.PreferredSize(rect.sizeDelta.x - kSides).y;
  // The fixed parts take 136 + 168 + 8 = 312, so the card stays at 480 until the text is taller
  // than 168; a text 300 high gives 612. The height is computed afresh each time, so a short text
  // shrinks the card again.
  rect.sizeDelta.y = std::max(kLeastHeight, kAbove + kBelow + needed + 8);
}

}  // namespace

void MessagesPanel::Open(std::string title_text, std::string content_text,
                         std::function<void()> actionOK, std::function<void()> actionClose,
                         int autoActionOKTime, std::string closeName) {
  // A countdown left from the previous dialog would go on relabelling OK and then press it for the
  // new one.
  if (countdown_) StopRoutine(std::exchange(countdown_, 0));
  SetOkLabel("确 定");
  if (title) title->SetText(std::move(title_text));
  if (content) {
    content->SetText(std::move(content_text));
    FitCardToText(*content);
  }
  if (BtnOK) BtnOK->onClick.Clear();
  if (BtnClose) {
    BtnClose->onClick.Clear();
    BtnClose->object().SetActive(false);
    if (Text* label = LabelOf(*BtnClose)) label->SetText(default_close_label_);
  }
  Handle<MessagesPanel> self = this;
  if (BtnOK) {
    // Hide is added before the caller's action, so that a dialog shown by that action isn't hidden
    // straight away.
    BtnOK->onClick.Add([self] {
      if (self) self->Hide();
    });
  }
  if (panel) panel->SetActive(true);
  if (actionOK && BtnOK) {
    BtnOK->onClick.Add(std::move(actionOK));
    // The countdown needs an actionOK; without one, autoActionOKTime is ignored and the dialog
    // waits for a tap.
    if (autoActionOKTime > 0) {
      currentTime = autoActionOKTime;
      countdown_ = StartRoutine(CountTime());
    }
  }
  // A closeName alone only changes the text; the cancel button appears when actionClose is given.
  if (!closeName.empty() && BtnClose) {
    if (Text* label = LabelOf(*BtnClose)) label->SetText(std::move(closeName));
  }
  if (actionClose && BtnClose) {
    BtnClose->object().SetActive(true);
    BtnClose->onClick.Add([self] {
      if (self) self->Hide();
    });
    BtnClose->onClick.Add(std::move(actionClose));
  }
}

// Shows each number for one real second, zero included, so it runs while a lesson is paused. From
// 3 the label reads 3, 2, 1, 0 and OK is pressed after 4 s.
Routine MessagesPanel::CountTime() {
  for (;;) {
    SetOkLabel(fmt::format("确 定({})", currentTime));
    co_await WaitRealSeconds(1);
    --currentTime;
    if (currentTime < 0) break;
  }
  // Cleared before the press, because Hide stops a countdown that is still recorded, and here that
  // would be the routine now running.
  countdown_ = 0;
  // Pressed by the routine as a tap would: hide, then the action.
  if (BtnOK) BtnOK->onClick.Emit();
}

// --- watermark ---

WaterMarkPanel& WaterMarkPanel::Instance() {
  if (!m_instance) m_instance = CanvasTips::Get().watermarkPanel;
  return *m_instance;
}

void WaterMarkPanel::OnCreate() {
  if (!m_instance) m_instance = this;
}

void WaterMarkPanel::Show(std::string info) {
  WaterMarkPanel& self = Instance();
  if (self.content) self.content->SetText(std::move(info));
  if (self.panel) self.panel->SetActive(true);
}

}  // namespace geo
