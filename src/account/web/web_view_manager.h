#pragma once

#include <functional>
#include <string>

#include "platform/device/screen_orientation.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/web/web_view.h"

namespace geo {

class Button;
class Canvas;
class Object;
class Scene;
class Text;

// The content host's help, agreement, privacy and log-off pages, shown inside the app over its
// own screens: one panel with a title bar, a back and a close button, and the page over a
// rectangle of it. While a page is open the app is muted and the back key offers no quit
// dialog. The first manager made stays for the whole run; a later one removes itself.
class WebViewManager : public Component {
 public:
  static inline Handle<WebViewManager> instance;
  static inline bool isOn = false;  // a page is shown

  Handle<Canvas> webViewCanvas;
  Handle<Object> ToolbarRect;     // below the title bar
  Handle<Object> fullScreenRect;  // the whole screen; also the full-screen panel
  Handle<Text> titleText;
  Handle<Button> btn_GoBack;  // shown when the page has a referrer
  Handle<Button> btn_Close;
  Handle<Object> toolBarPanel;
  std::function<void()> event_Close;  // run once at the next close
  Handle<Object> webviewPanel;        // the panel in use
  Handle<WebView> webView;            // made on demand, destroyed at close
  ScreenOrientation originOrientation = ScreenOrientation::LandscapeLeft;

  // Canvas sizes of the two orientations, in units.
  static constexpr float kLong = 1334, kShort = 750;

  void Load(const std::string& url, bool isFullScreen, ScreenOrientation orientation);
  void Close();
  void Back();
  void Forward();
  void SetReferenceResolution(ScreenOrientation orientation);
  // Lays the view over its rectangle again at the end of the frame.
  void ResetCanvasResolution(ScreenOrientation orientation);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void MakeView(bool isFullScreen);
  void ReadPageState();
  void OnMessage(const std::string& path, const WebMessageArgs& args);
  void FitPanel();
  Routine LayOverAgain();

  Connection started_, finished_, message_, close_, turned_;
};

// Builds the manager with its canvas and panels in the scene and keeps it across scenes; when
// one exists already, returns that one.
WebViewManager& MakeWebViewManager(Scene& scene);

}  // namespace geo
