#pragma once

#include <functional>
#include <string>

#include "platform/motion/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Button;
class CanvasGroup;
class Image;
class Object;
class Text;
class LoadingPanel;
class Messages;
class MessagesPanel;
class WaterMarkPanel;

// The one persistent canvas of feedback, drawn above every scene: the loading overlay and its
// curtain, the toast, the dialog and the watermark. It closes the overlay whenever the active
// scene changes, and answers the back key in "Home" and "Login" with the exit dialog.
class CanvasTips : public Component {
 public:
  static inline Handle<CanvasTips> instance;
  static constexpr const char* kTemplate = "Prefabs/CanvasTips";

  Handle<LoadingPanel> loadingPanel;
  Handle<Messages> message;
  Handle<MessagesPanel> messagePanel;
  Handle<WaterMarkPanel> watermarkPanel;

  // The live canvas, made from its template when there is none yet.
  static CanvasTips& Get();

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

 private:
  Connection scene_changed_;
};

// The loading overlay: a spinner or a progress bar with a line of text, and a separate
// full-screen curtain. It counts nothing: one Close undoes any number of Shows.
class LoadingPanel : public Component {
 public:
  static inline Handle<LoadingPanel> m_instance;

  Handle<Object> panel;
  Handle<Text> loadingText;
  Handle<Object> loadingImage;  // the spinner
  Handle<Text> progressText;
  Handle<Image> progressImage;  // the bar, filled from the left
  Handle<CanvasGroup> fullScreenPanel;

  static LoadingPanel& Instance();
  static void Show();
  static void Show(std::string text);
  static void ShowProgress(float per);
  static void ShowProgress(float per, std::string text);
  static void Close();
  // The curtain: opaque at once for 1.0 s, then a 0.8 s fade; gone 1.8 s after the call.
  static void ShowFullScreen();
  // The curtain's second half alone: after 0.5 s, a 0.8 s fade, then hidden.
  static void CloseFullScreen();

 protected:
  void OnCreate() override;

 private:
  void SetProgressShown(bool shown);
  void FadeCurtainOut();
  Tween curtain_;
};

enum class MsgInfo : std::int32_t {
  NetworkError = 0,  // "网络错误"
  Verifying = 1,     // "正在验证"
  Verified = 2,      // "验证成功"
  VerifyFailed = 3,  // "验证失败"
  ComingSoon = 4,    // "敬请期待"
};
// The enumerator's name, as the toast shows it.
const char* MsgInfoName(MsgInfo msg);

// The toast: one line that fades in for 0.3 s, stays 2.4 s and fades out for 0.3 s.
class Messages : public Component {
 public:
  static inline Handle<Messages> m_instance;

  Handle<CanvasGroup> group;
  Handle<Text> text;
  Tween tweener;   // fade-in
  Tween tweener2;  // hold and fade-out

  static Messages& Instance();
  static void Show(std::string text);
  static void Show(MsgInfo msg);
  static void Close();
};

// The modal dialog: title, text, OK and an optional cancel, with an optional countdown that
// presses OK by itself.
class MessagesPanel : public Component {
 public:
  static inline Handle<MessagesPanel> m_instance;

  Handle<Object> panel;
  Handle<Text> title;
  Handle<Text> content;
  Handle<Button> BtnOK;     // first child: the label
  Handle<Button> BtnClose;  // first child: the label
  int currentTime = 0;      // seconds left of the countdown

  static MessagesPanel& Instance();
  static void Show(std::string title, std::string content, std::function<void()> actionOK = {},
                   std::function<void()> actionClose = {}, int autoActionOKTime = 0,
                   std::string closeName = {}, bool isCover = true);
  // The same with the title "消息".
  static void Show(std::string content, std::function<void()> actionOK = {},
                   std::function<void()> actionClose = {}, int autoActionOKTime = 0,
                   std::string closeName = {}, bool isCover = true);
  bool isShowing() const;
  void Hide();

 protected:
  void OnCreate() override;

 private:
  void Open(std::string title, std::string content, std::function<void()> actionOK,
            std::function<void()> actionClose, int autoActionOKTime, std::string closeName);
  Routine CountTime();
  void SetOkLabel(const std::string& label);

  RoutineId countdown_ = 0;
  std::string default_close_label_;
};

// A panel of rich text over everything; nothing in the course calls it yet.
class WaterMarkPanel : public Component {
 public:
  static inline Handle<WaterMarkPanel> m_instance;

  Handle<Object> panel;
  Handle<Text> content;

  static WaterMarkPanel& Instance();
  static void Show(std::string info);

 protected:
  void OnCreate() override;
};

// The two ideographic spaces that begin every dialog text, as a first-line indent.
inline constexpr const char* kDialogIndent = "\u3000\u3000";

}  // namespace geo
