/*
 * Collects log messages from whichever thread logs them and lists them in a window drawn by OnGui.
 * The log callback writes only to a locked inbox; each OnGui first moves the waiting lines into
 * mLogEntity, which therefore needs no lock. OnCreate has to run before the first OnGui, since it
 * makes the inbox.
 */
#include "foundation/ui/show_log.h"

#include <mutex>

#include "foundation/ui/theme.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

constexpr int kLogWindowId = 0x106;

// The course's colours, at the sizes of a developer's tool.
GuiSkin LogSkin() {
  GuiSkin skin;
  skin.text = {.size = 20, .colour = theme::kText};
  skin.control = theme::kControl;
  skin.control_pressed = Mix(theme::kControl, theme::kText, 0.25f);
  skin.edge = theme::kCardEdge;
  skin.window = theme::kCard;  // opaque: the lines stay readable over any screen
  skin.title = theme::kBackdropBottom;
  skin.scrollbar = theme::kTextSoft.WithAlpha(0.6f);
  skin.corner = 12;
  skin.padding = 12;
  skin.spacing = 8;
  skin.title_height = 48;
  skin.button_height = 64;
  return skin;
}

}  // namespace

// Guards lines with mutex; both the log callback and TakeNewLines hold it while they touch the
// list.
struct ShowLog::Inbox {
  std::mutex mutex;
  std::vector<std::string> lines;
};

void ShowLog::OnCreate() {
  GuiComponent::OnCreate();
  const Vec2 screen = world().screenSize();
  mLogWindow = {0, 0, screen.x - 500, screen.y};
  inbox_ = std::make_shared<Inbox>();
  // The callback captures its own share of the inbox and not this component, so the inbox lives as
  // long as the callback does.
  subscription_ =
      std::make_unique<Log::Subscription>([inbox = inbox_](Log::Level, std::string_view message) {
        std::lock_guard lock(inbox->mutex);
        inbox->lines.push_back(std::string(message) + "\n");
      });
}

void ShowLog::OnDestroyed() { subscription_.reset(); }

void ShowLog::TakeNewLines() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(inbox_->mutex);
    // Swapping keeps the lock short: threads that log wait for the exchange only, not for the
    // lines to be moved into mLogEntity.
    lines.swap(inbox_->lines);
  }
  for (std::string& line : lines) mLogEntity.push_back(std::move(line));
}

void ShowLog::OnGui(Gui& gui) {
  // Runs before the early return below, so lines logged while the window is closed are listed once
  // it opens.
  TakeNewLines();
  gui.skin = LogSkin();
  if (gui.Button({0, 0, 200, 100}, "显示日志")) mShowLog = true;
  if (!mShowLog) return;
  // The rectangle that comes back is stored and passed in again at the next call, as is the scroll
  // position, so both carry over from one call to the next.
  mLogWindow = gui.Window(kLogWindowId, mLogWindow, "输出的日志", [this](Gui& gui) {
    gui.BeginHorizontal();
    if (gui.Button("清空日志")) mLogEntity.clear();
    if (gui.Button("关闭窗口")) mShowLog = false;
    gui.EndHorizontal();
    mScrollView = gui.BeginScrollView(mScrollView);
    for (const std::string& line : mLogEntity) {
      // Each entry ends in its line break; the label shows the line without an empty one below.
      std::string_view shown = line;
      if (shown.ends_with('\n')) shown.remove_suffix(1);
      gui.Label(shown);
    }
    gui.EndScrollView();
  });
}

}  // namespace geo
