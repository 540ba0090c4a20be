#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Object;

// The arguments of a page's message, decoded.
using WebMessageArgs = std::map<std::string, std::string, std::less<>>;

// A web page drawn off screen and shown over a UI rectangle: the content host's help and legal
// pages. The page engine starts with the first view (about half a second, 130 MB) and runs in
// processes of its own; every event below arrives on the main thread, during OnFrame.
//
// A page sends a message by navigating to "geocourse://PATH?KEY=VALUE&…"; the navigation is
// dropped and messageReceived raised with PATH and the decoded arguments.
class WebView : public Component {
 public:
  static constexpr const char* kMessageScheme = "geocourse";

  WebView();
  ~WebView() override;

  Signal<const std::string&> pageStarted;                             // the URL
  Signal<int, const std::string&> pageFinished;                       // HTTP status, URL
  Signal<> orientationChanged;                                        // the page's own turn
  Signal<const std::string&, const WebMessageArgs&> messageReceived;  // path, arguments
  Signal<> closeRequested;  // the page called window.close(); the view may close

  // The UI rectangle that the page covers; the page's picture is a child of it.
  void SetReference(Object& rect);
  void Load(const std::string& url);
  void Reload();
  void CleanCache();
  void GoBack();
  void GoForward();
  // Without fade the view appears or goes at once; the duration is kept for a fade.
  void Show(bool fade = false, float duration = 0.4f);
  void Hide(bool fade = false, float duration = 0.4f);
  bool visible() const;
  // Sizes the page to its rectangle as the layout has it now.
  void UpdateFrame();
  // Runs a script in the page; `done` receives its result as text ("" on an error).
  void EvaluateJavaScript(const std::string& script, std::function<void(std::string)> done);

  // The page engine could not start; the view then stays empty and logs why, once.
  bool failed() const;
  // The URL shown now, "" before the first load.
  std::string url() const;
  // Pictures of the page received so far; grows with every new picture.
  int frames() const;

  struct Engine;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Present();

  std::unique_ptr<Engine> engine_;
  Handle<Object> reference_;
  Handle<Object> surface_;
};

}  // namespace geo
