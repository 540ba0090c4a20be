#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/ui/immediate_gui.h"

namespace geo {

// A debug overlay of the log: a button "显示日志" at the top left opens a window "输出的日志" that
// lists every line logged since the component was made, with "清空日志" (empty the list) and
// "关闭窗口" (close the window). Lines logged on other threads arrive at the next frame. Nothing
// in the app logs secrets, so the window shows only what any developer may see.
class ShowLog : public GuiComponent {
 public:
  std::vector<std::string> mLogEntity;  // each message followed by "\n"; kept for the life of this
  GuiRect mLogWindow;  // starts at the top left, the screen's width less 500 by its height
  bool mShowLog = false;
  Vec2 mScrollView{0, 0};

  void OnGui(Gui& gui) override;

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  // Lines heard on any thread, waiting for the main thread.
  struct Inbox;
  void TakeNewLines();

  std::shared_ptr<Inbox> inbox_;
  std::unique_ptr<Log::Subscription> subscription_;
};

}  // namespace geo
