/*
 * Shows web pages over the app from one manager that stays across scenes. Load picks the panel,
 * makes the WebView if there is none, sets the orientation and mutes the sound; Close hides the
 * panels, destroys the view and puts sound and orientation back. In between, the view's signals
 * update the title bar through ReadPageState, and messages from the page reach OnMessage, which
 * can turn the screen, open a link or close the page.
 */
#include "account/web/web_view_manager.h"

#include <algorithm>
#include <cmath>

#include "foundation/shell/shell_state.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"
#include "platform/device/opener.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {

namespace {

// Above every screen and the guide bubble, below the tips canvas with its overlay and toasts.
constexpr int kCanvasOrder = kTipsCanvasOrder - 10;
// Sizes in units of the 1334 × 750 canvas (the design's 1920 × 1080 sizes × 0.695).
constexpr float kUnit = WebViewManager::kLong / 1920;
// With kUnit about 0.695, the bar is about 72 units high and its buttons about 61.
constexpr float kBarHeight = 104 * kUnit;
constexpr float kBarButton = 88 * kUnit;

}  // namespace

void WebViewManager::OnCreate() {
  isOn = false;
  // A later manager destroys its own object and returns before it connects to anything or replaces
  // instance.
  if (instance && instance.get() != this) {
    world().Destroy(object());
    return;
  }
  instance = this;
  world().KeepAcrossScenes(object());
  originOrientation = Screen::orientation();
  // Close hands this value to SetReferenceResolution, which ignores Unknown and AutoRotation;
  // without a fixed orientation here the canvas would keep the page's shape after closing.
  if (originOrientation == ScreenOrientation::Unknown ||
      originOrientation == ScreenOrientation::AutoRotation)
    originOrientation = ScreenOrientation::LandscapeLeft;
  if (btn_Close)
    btn_Close->onClick.Add([self = Handle<WebViewManager>(this)] {
      if (self) self->Close();
    });
  if (btn_GoBack)
    btn_GoBack->onClick.Add([self = Handle<WebViewManager>(this)] {
      if (self) self->Back();
    });
  // The page turns the screen itself through its messages; the panel follows.
  turned_ = Screen::orientationChanged().Connect(
      [this](ScreenOrientation) { ResetCanvasResolution(Screen::orientation()); });
  world().screenResized.Add([self = Handle<WebViewManager>(this)](Vec2) {
    if (self && self->webView) self->ResetCanvasResolution(Screen::orientation());
  });
}

void WebViewManager::OnDestroyed() {
  // A duplicate removed in OnCreate must not clear the state of the manager that stays.
  if (instance.get() == this) {
    isOn = false;
    Shell::webPageOpen = false;
  }
}

void WebViewManager::Load(const std::string& url, bool isFullScreen,
                          ScreenOrientation orientation) {
  LoadingPanel::Show();
  SetReferenceResolution(orientation);
  AudioListener::SetVolume(0);

  webviewPanel = isFullScreen ? fullScreenRect : toolBarPanel;
  if (titleText) titleText->SetText("");
  if (btn_GoBack) btn_GoBack->object().SetActive(false);

  // Close destroys the view, so the next load builds a new one; a load while a page is open reuses
  // the view.
  if (!webView) MakeView(isFullScreen);

  SetReferenceResolution(orientation);
  if (webviewPanel) webviewPanel->SetActive(true);
  FitPanel();
  webView->Load(url);
  webView->Show(false, 0.4f);
  isOn = true;
  Shell::webPageOpen = true;
  ResetCanvasResolution(orientation);
  LoadingPanel::Close();
}

// The signal handlers made here hold a plain this, unlike the Handle used elsewhere, so Close
// drops the connections before it destroys the view.
void WebViewManager::MakeView(bool isFullScreen) {
  webView = &object().Add<WebView>();
  Object* over = isFullScreen ? fullScreenRect.get() : ToolbarRect.get();
  if (over) webView->SetReference(*over);
  started_ = webView->pageStarted.Connect([this](const std::string&) { ReadPageState(); });
  finished_ = webView->pageFinished.Connect([this](int, const std::string&) { ReadPageState(); });
  message_ = webView->messageReceived.Connect(
      [this](const std::string& path, const WebMessageArgs& args) { OnMessage(path, args); });
  close_ = webView->closeRequested.Connect([this] { Close(); });
}

// The title bar follows the page: its title, and the back button when it has a referrer.
void WebViewManager::ReadPageState() {
  if (!webView) return;
  // The script results come back through callbacks, by which time the manager or its widgets may
  // be gone; hence the handle and the checks.
  Handle<WebViewManager> self(this);
  webView->EvaluateJavaScript("document.title;", [self](std::string title) {
    if (self && self->titleText) self->titleText->SetText(std::move(title));
  });
  webView->EvaluateJavaScript("document.referrer;", [self](std::string referrer) {
    if (self && self->btn_GoBack) self->btn_GoBack->object().SetActive(!referrer.empty());
  });
}

void WebViewManager::OnMessage(const std::string& path, const WebMessageArgs& args) {
  if (path == "unity_close") {
    Close();
  } else if (path == "unity_reload") {
    if (webView) webView->Reload();
  } else if (path == "unity_cleancache") {
    if (webView) webView->CleanCache();
  } else if (path == "unity_landscapeleft") {
    // The reference size and the screen's orientation change first, as the second call fits the
    // panel to whatever Screen reports.
    SetReferenceResolution(ScreenOrientation::LandscapeLeft);
    ResetCanvasResolution(ScreenOrientation::LandscapeLeft);
  } else if (path == "unity_portrait") {
    SetReferenceResolution(ScreenOrientation::Portrait);
    ResetCanvasResolution(ScreenOrientation::Portrait);
  } else if (path == "unity_openurl") {
    auto url = args.find("url");
    auto scheme = args.find("scheme");
    if (url != args.end() && scheme != args.end()) {
      const std::string link = scheme->second + "://" + url->second;
      if (auto opened = OpenUrl(link); !opened)
        Log::Warning("web view: could not open {}: {}", link, opened.error());
    }
    // The page closes by default: it stays open only when close_self is present with a value other
    // than "true".
    auto close_self = args.find("close_self");
    if (close_self == args.end() || close_self->second == "true") Close();
  }
}

void WebViewManager::Close() {
  isOn = false;
  // The callback runs from a copy, so it may change event_Close without destroying the function
  // being run. Whatever it puts there is dropped, as the field is cleared below.
  if (auto run = event_Close) run();
  if (toolBarPanel) toolBarPanel->SetActive(false);
  if (fullScreenRect) fullScreenRect->SetActive(false);
  if (webView) {
    Log::Info("closeWebView");
    webView->Hide(false, 0.4f);
    started_.Disconnect();
    finished_.Disconnect();
    message_.Disconnect();
    close_.Disconnect();
    webView->CleanCache();
    world().Destroy(*webView);
    webView = nullptr;
  } else {
    Log::Info("closeWebView is Null");
  }
  event_Close = nullptr;
  Shell::webPageOpen = false;
  AudioListener::SetVolume(1);
  Screen::SetOrientation(originOrientation);
  SetReferenceResolution(originOrientation);
}

void WebViewManager::Back() {
  if (webView) webView->GoBack();
}

void WebViewManager::Forward() {
  if (webView) webView->GoForward();
}

// Gives the canvas a 750 × 1334 reference in portrait and 1334 × 750 in landscape. FitPanel comes
// last because it reads both the canvas size and the current orientation.
void WebViewManager::SetReferenceResolution(ScreenOrientation orientation) {
  if (orientation == ScreenOrientation::Unknown || orientation == ScreenOrientation::AutoRotation)
    return;
  if (webViewCanvas) {
    webViewCanvas->referenceResolution =
        Screen::IsPortrait(orientation) ? Vec2{kShort, kLong} : Vec2{kLong, kShort};
  }
  Screen::SetOrientation(orientation);
  FitPanel();
}

// The argument is not used: FitPanel reads the orientation from Screen, so callers must have set
// it already.
void WebViewManager::ResetCanvasResolution(ScreenOrientation /*orientation*/) {
  FitPanel();
  StartRoutine(LayOverAgain());
}

Routine WebViewManager::LayOverAgain() {
  // The page may be closed during this wait, so webView is tested after it.
  co_await WaitEndOfFrame();
  if (webView) webView->UpdateFrame();
}

// The window does not turn: in portrait the title-bar panel is an upright column of the
// portrait proportions in the middle of the screen, in landscape it fills the screen.
void WebViewManager::FitPanel() {
  if (!toolBarPanel || !webViewCanvas) return;
  Object* column = toolBarPanel->Find("column");
  if (!column || !column->rect()) return;
  const Vec2 screen = world().screenSize();
  const Rect canvas = webViewCanvas->RectFor(screen);
  if (Screen::IsPortrait(Screen::orientation())) {
    // On a 1334 × 750 canvas the column is 750 × 750 / 1334, about 422 wide. On a 750 × 1600 one
    // the proportions would ask for about 900, so the canvas width of 750 is the limit.
    const float width = std::min(canvas.width, canvas.height * kShort / kLong);
    ui::Place(*column, ui::Anchor::Center, {width, canvas.height});
  } else {
    ui::Fill(*column);
  }
}

namespace {

Button& BarButton(Object& bar, const char* name, const char* icon, ui::Anchor anchor,
                  float offset) {
  Button& button = ui::MakeButton(bar, name, {.icon = icon, .kind = ui::ButtonKind::Round});
  ui::Place(button.object(), anchor, {kBarButton, kBarButton}, {offset, 0});
  return button;
}

// The title-bar panel: a shade over the screen, and a column holding the bar and the page.
Object& MakeToolBarPanel(Object& canvas, WebViewManager& manager) {
  Object& panel = ui::Child(canvas, "toolBarPanel");
  ui::Fill(panel);
  auto& shade = panel.Add<Image>();
  shade.color = theme::kShade;
  Object& column = ui::Child(panel, "column");
  ui::Fill(column);
  ui::MakeBackdrop(column);

  Object& bar = ui::Child(column, "titleBar");
  ui::Place(bar, ui::Anchor::Top, {0, kBarHeight});
  // The anchors span the column's whole top edge, so a sizeDelta width of 0 makes the bar exactly
  // as wide as the column, also when FitPanel narrows it.
  bar.rect()->anchorMin = {0, 1};
  bar.rect()->anchorMax = {1, 1};
  bar.rect()->sizeDelta = {0, kBarHeight};
  auto& bar_fill = bar.Add<Image>();
  bar_fill.color = theme::kCard;
  const float inset = 24 * kUnit;
  manager.btn_GoBack = &BarButton(bar, "btn_GoBack", "Icons/chevron-left", ui::Anchor::Left, inset);
  manager.btn_Close = &BarButton(bar, "btn_Close", "Icons/x", ui::Anchor::Right, -inset);
  Text& title = ui::MakeLabel(bar, "titleText", "",
                              {.size = theme::kHeadingSize * kUnit,
                               .bold = true,
                               .align = TextAlign::Centre,
                               .wrap = false,
                               .maxLines = 1});
  // Equal margins of a button and two insets, about 94 units, keep the title centred and clear of
  // the buttons, whether or not the back button is shown.
  ui::Fill(title.object(), kBarButton + 2 * inset, 0, kBarButton + 2 * inset, 0);
  manager.titleText = &title;

  Object& page = ui::Child(column, "ToolbarRect");
  ui::Fill(page, 0, 0, 0, kBarHeight);
  manager.ToolbarRect = &page;
  return panel;
}

}  // namespace

WebViewManager& MakeWebViewManager(Scene& scene) {
  if (WebViewManager::instance) return *WebViewManager::instance;
  Object& canvas = scene.Create("WebViewCanvas");
  canvas.MakeRect();
  auto& scaler = canvas.Add<Canvas>();
  scaler.sortingOrder = kCanvasOrder;
  scaler.referenceResolution = {WebViewManager::kLong, WebViewManager::kShort};
  scaler.matchWidthOrHeight = 0.5f;

  auto& manager = canvas.Add<WebViewManager>();
  manager.webViewCanvas = &scaler;
  manager.toolBarPanel = &MakeToolBarPanel(canvas, manager);
  // Both panels start hidden; Load activates the one it uses.
  manager.toolBarPanel->SetActive(false);

  Object& full = ui::Child(canvas, "fullScreenRect");
  ui::Fill(full);
  full.Add<Image>().color = theme::kBackdropBottom;
  full.SetActive(false);
  manager.fullScreenRect = &full;
  return manager;
}

}  // namespace geo
