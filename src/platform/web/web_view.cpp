// The page engine behind WebView: one off-screen browser view whose pictures arrive through
// shared memory, copied into a picture that a raw image shows. GLib's default context carries
// the engine's events; the view pumps it each frame on the main thread.

#include "platform/web/web_view.h"

#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/base/log.h"
#include "platform/picture/picture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"

namespace geo {

namespace {

// Loads the shared-memory backend once for the whole process; false when it can't.
bool StartBackend() {
  // The static is initialised on the first call alone, so a failure is remembered as well: later
  // views fail at once without another attempt.
  static const bool started = [] {
    if (!wpe_loader_init("libWPEBackend-fdo-1.0.so.1")) {
      Log::Error("web view: the page backend library is missing");
      return false;
    }
    if (!wpe_fdo_initialize_shm()) {
      Log::Error("web view: the page backend could not start");
      return false;
    }
    return true;
  }();
  return started;
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which PercentDecode uses as its
// validity test.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%E4%BD%A0+a" → "你 a"; a bad escape is kept as it stands.
std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      // A plus stands for a space in query text, and this applies to the path as well, since both
      // go through here.
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      // "%E4" gives 14 * 16 + 4 = 228, one byte of a UTF-8 character; the bytes that follow
      // complete it. An escape cut short by the end of the text, such as "%E", is copied as it is.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// "geocourse://unity_openurl?url=a&scheme=https" → path "unity_openurl" and its arguments.
struct PageMessage {
  std::string path;
  WebMessageArgs args;
};

// Cuts the address into pieces first and decodes each piece afterwards, so an escaped separator
// stays part of its value: "a=1%262" gives a = "1&2", not two arguments. In the example above, the
// text after "://" has its question mark at index 13, which leaves the path "unity_openurl" and
// the pairs "url=a" and "scheme=https". Slashes at the end of the path are dropped.
PageMessage ParseMessage(std::string_view uri) {
  PageMessage message;
  const size_t start = uri.find("://");
  std::string_view rest = start == std::string_view::npos ? uri : uri.substr(start + 3);
  const size_t query = rest.find('?');
  message.path = PercentDecode(rest.substr(0, query));
  while (!message.path.empty() && message.path.back() == '/') message.path.pop_back();
  if (query == std::string_view::npos) return message;
  std::string_view pairs = rest.substr(query + 1);
  while (!pairs.empty()) {
    const size_t amp = pairs.find('&');
    std::string_view pair = pairs.substr(0, amp);
    const size_t eq = pair.find('=');
    std::string key = PercentDecode(pair.substr(0, eq));
    // A key without "=" gets an empty value, and only the first "=" splits, so "a=b=c" gives a =
    // "b=c".
    std::string value = eq == std::string_view::npos ? "" : PercentDecode(pair.substr(eq + 1));
    // Of repeated keys the last wins, and a pair without a key is left out.
    if (!key.empty()) message.args.insert_or_assign(std::move(key), std::move(value));
    if (amp == std::string_view::npos) break;
    pairs.remove_prefix(amp + 1);
  }
  return message;
}

// Input events need times that run forward, hence the steady clock. The cast to 32 bits wraps
// after about 49.7 days, so only differences between nearby times mean anything.
std::uint32_t NowMs() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

// Events noted by the engine's callbacks and raised by the view in its frame, so that no
// listener runs inside the engine's own call stack.
// What the shared-memory backend calls back into. The browser view owns the backend and may
// free it after the view is gone, so the sink outlives the engine and forgets it at Stop.
struct BufferSink {
  WebView::Engine* engine = nullptr;
  wpe_view_backend_exportable_fdo* exportable = nullptr;

  // Runs when the browser view lets go of its backend, which may be after the engine object is
  // gone. For that reason it uses only the sink's own copy of the exportable pointer.
  static void Free(gpointer data) {
    auto* sink = static_cast<BufferSink*>(data);
    wpe_view_backend_exportable_fdo_destroy(sink->exportable);
    delete sink;
  }
};

// Holds the browser view and everything that its callbacks touch. Pictures are copied into one
// buffer and marked fresh for WebView::Present, while page events are queued for WebView::OnFrame.
// Start creates the view, and Stop cuts every link back to this object, because the browser side
// can live a little longer.
struct WebView::Engine {
  WebView* owner = nullptr;
  BufferSink* sink = nullptr;  // freed with the browser view
  wpe_view_backend_exportable_fdo* exportable = nullptr;
  WebKitWebView* view = nullptr;
  Picture picture;     // the last picture of the page, RGBA
  bool fresh = false;  // a picture arrived since the last Present
  bool owed = false;   // the engine waits for "frame complete"
  int frames = 0;
  int width = 0, height = 0;  // the page's size in its own pixels
  float scale = 1;            // drawable pixels per page pixel
  bool failed = false;
  // Script calls hold a weak pointer to this flag. It turns false in Stop and expires with the
  // engine, so a late answer can tell that its view has gone.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  std::vector<std::function<void()>> pending;  // events for the next frame

  void Queue(std::function<void()> event) { pending.push_back(std::move(event)); }

  static void OnShmBuffer(void* data, wpe_fdo_shm_exported_buffer* buffer) {
    auto* sink = static_cast<BufferSink*>(data);
    Engine* engine = sink->engine;
    // After Stop a buffer can still arrive. It has to be given back even then, through the sink,
    // since there is no engine to ask.
    if (!engine) {
      wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(sink->exportable,
                                                                           buffer);
      return;
    }
    wl_shm_buffer* shm = wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer);
    // The pixels may be read only between begin and end access, and the page's process gets the
    // buffer back right after, so they are copied here.
    wl_shm_buffer_begin_access(shm);
    engine->CopyPixels(static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(shm)),
                       wl_shm_buffer_get_width(shm), wl_shm_buffer_get_height(shm),
                       wl_shm_buffer_get_stride(shm),
                       wl_shm_buffer_get_format(shm) == WL_SHM_FORMAT_ARGB8888);
    wl_shm_buffer_end_access(shm);
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(engine->exportable,
                                                                         buffer);
    engine->owed = true;
  }

  // Premultiplied BGRA rows (little-endian ARGB, or XRGB whose fourth byte means nothing) into
  // straight RGBA.
  void CopyPixels(const std::uint8_t* data, int w, int h, int stride, bool has_alpha) {
    if (w <= 0 || h <= 0) return;
    if (picture.width != w || picture.height != h) picture = Picture(w, h);
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* in = data + static_cast<size_t>(y) * stride;
      std::uint8_t* out = picture.At(0, y);
      for (int x = 0; x < w; ++x, in += 4, out += 4) {
        const std::uint8_t a = has_alpha ? in[3] : 255;
        // Opaque pixels have nothing to divide out, and a zero alpha would divide by zero, so both
        // just have their red and blue swapped.
        if (a == 255 || a == 0) {
          out[0] = in[2], out[1] = in[1], out[2] = in[0];
        } else {
          // Undoes the premultiplication: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. The
          // cap catches a colour larger than its alpha, where 200 at alpha 100 would give 510 and
          // not fit a byte.
          out[0] = static_cast<std::uint8_t>(std::min(255, in[2] * 255 / a));
          out[1] = static_cast<std::uint8_t>(std::min(255, in[1] * 255 / a));
          out[2] = static_cast<std::uint8_t>(std::min(255, in[0] * 255 / a));
        }
        out[3] = a;
      }
    }
    fresh = true;
    ++frames;
  }

  static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer data) {
    // Only these two kinds of decision are navigation decisions, which the cast below relies on.
    // FALSE leaves the choice to the engine's default handling.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
      return FALSE;
    auto* navigation = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(navigation));
    const std::string prefix = std::string(kMessageScheme) + ":";
    if (!uri || !g_str_has_prefix(uri, prefix.c_str())) return FALSE;
    // The page uses these addresses to send messages, so the navigation is cancelled and the page
    // stays where it is. Parsing copies the text out of the engine's string, which need not last
    // until the queued event runs.
    webkit_policy_decision_ignore(decision);
    auto* engine = static_cast<Engine*>(data);
    PageMessage message = ParseMessage(uri);
    engine->Queue([engine, message = std::move(message)] {
      engine->owner->messageReceived.Emit(message.path, message.args);
    });
    return TRUE;
  }

  static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* engine = static_cast<Engine*>(data);
    const char* uri = webkit_web_view_get_uri(view);
    std::string url = uri ? uri : "";
    if (event == WEBKIT_LOAD_STARTED) {
      engine->Queue([engine, url] { engine->owner->pageStarted.Emit(url); });
    } else if (event == WEBKIT_LOAD_FINISHED) {
      // Stays 0 when the main resource has no response to take a status from.
      int status = 0;
      if (WebKitWebResource* resource = webkit_web_view_get_main_resource(view)) {
        if (WebKitURIResponse* response = webkit_web_resource_get_response(resource))
          status = static_cast<int>(webkit_uri_response_get_status_code(response));
      }
      engine->Queue([engine, status, url] { engine->owner->pageFinished.Emit(status, url); });
    }
  }

  static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error,
                               gpointer) {
    Log::Warning("web view: the page did not load: {} ({})", uri ? uri : "",
                 error ? error->message : "");
    return FALSE;  // the engine shows its own error page
  }

  static void OnClose(WebKitWebView*, gpointer data) {
    auto* engine = static_cast<Engine*>(data);
    engine->Queue([engine] { engine->owner->closeRequested.Emit(); });
  }

  // Sets up the view in an order that matters: the sink exists before the exportable that calls
  // it, the backend before the view that takes it over, and the signals are connected before any
  // page is loaded. Sizes below 1 are raised to 1. On false nothing is left allocated, and the
  // view stays null, which the other methods take to mean that there is no page.
  bool Start(int page_width, int page_height, float pixel_scale) {
    if (!StartBackend()) return false;
    width = std::max(1, page_width);
    height = std::max(1, page_height);
    scale = pixel_scale;
    // Static, because the callbacks come long after this function has returned.
    static const wpe_view_backend_exportable_fdo_client client = {
        nullptr, nullptr, &Engine::OnShmBuffer, nullptr, nullptr};
    sink = new BufferSink{this, nullptr};
    exportable = wpe_view_backend_exportable_fdo_create(
        &client, sink, static_cast<uint32_t>(std::lround(width * scale)),
        static_cast<uint32_t>(std::lround(height * scale)));
    if (!exportable) {
      delete std::exchange(sink, nullptr);
      return false;
    }
    sink->exportable = exportable;
    wpe_view_backend* backend = wpe_view_backend_exportable_fdo_get_view_backend(exportable);
    // From here the wrapped backend owns the sink and calls Free on it, so Stop must not delete
    // it.
    WebKitWebViewBackend* wrapped = webkit_web_view_backend_new(backend, &BufferSink::Free, sink);
    view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", wrapped, nullptr));
    g_signal_connect(view, "decide-policy", G_CALLBACK(&Engine::OnDecidePolicy), this);
    g_signal_connect(view, "load-changed", G_CALLBACK(&Engine::OnLoadChanged), this);
    g_signal_connect(view, "load-failed", G_CALLBACK(&Engine::OnLoadFailed), this);
    g_signal_connect(view, "close", G_CALLBACK(&Engine::OnClose), this);
    wpe_view_backend_dispatch_set_device_scale_factor(backend, scale);
    wpe_view_backend_dispatch_set_size(backend, static_cast<uint32_t>(width),
                                       static_cast<uint32_t>(height));
    wpe_view_backend_add_activity_state(backend, wpe_view_activity_state_visible |
                                                     wpe_view_activity_state_focused |
                                                     wpe_view_activity_state_in_window);
    return true;
  }

  wpe_view_backend* backend() const {
    return wpe_view_backend_exportable_fdo_get_view_backend(exportable);
  }

  void Resize(int page_width, int page_height, float pixel_scale) {
    if (!view) return;
    page_width = std::max(1, page_width);
    page_height = std::max(1, page_height);
    // An unchanged size returns early, so calling this repeatedly does not make the page lay
    // itself out again.
    if (page_width == width && page_height == height && pixel_scale == scale) return;
    width = page_width, height = page_height, scale = pixel_scale;
    wpe_view_backend_dispatch_set_device_scale_factor(backend(), scale);
    wpe_view_backend_dispatch_set_size(backend(), static_cast<uint32_t>(width),
                                       static_cast<uint32_t>(height));
  }

  // Runs what GLib has ready, without waiting; a bounded number of rounds a frame.
  static void Pump() {
    // FALSE keeps an iteration from blocking when nothing is ready. The limit of 64 stops a page
    // that keeps producing events from holding up the frame.
    for (int round = 0; round < 64 && g_main_context_iteration(nullptr, FALSE); ++round) {
    }
  }

  // The order matters: the flag and the sink are cut off first, because the pumping below may
  // still deliver script answers and buffers. The signal handlers go before the reference is
  // released for the same reason. A second call finds null pointers and does nothing more, so both
  // OnDestroyed and the destructor may call it.
  void Stop() {
    *alive = false;
    if (sink) sink->engine = nullptr;
    if (view) {
      g_signal_handlers_disconnect_by_data(view, this);
      g_object_unref(view);  // frees the sink and the backend, now or a little later
      view = nullptr;
      Pump();  // lets the engine take the view down
    }
    sink = nullptr;
    exportable = nullptr;
  }

  // Pointer input in the page's pixels from its top left.
  void Pointer(Vec2 at, bool button_change, bool pressed) {
    if (!view) return;
    wpe_input_pointer_event event{};
    event.type =
        button_change ? wpe_input_pointer_event_type_button : wpe_input_pointer_event_type_motion;
    event.time = NowMs();
    event.x = static_cast<int>(at.x);
    event.y = static_cast<int>(at.y);
    event.button = button_change ? 1 : 0;
    event.state = pressed ? 1 : 0;
    // The held button is reported as a modifier as well, so a motion event sent with a press says
    // that the button is down.
    event.modifiers = pressed ? wpe_input_pointer_modifier_button1 : 0;
    wpe_view_backend_dispatch_pointer_event(backend(), &event);
  }

  void Scroll(Vec2 at, float notches) {
    if (!view) return;
    wpe_input_axis_event event{};
    event.type = wpe_input_axis_event_type_motion;
    event.time = NowMs();
    event.x = static_cast<int>(at.x);
    event.y = static_cast<int>(at.y);
    event.axis = 0;  // vertical
    // One notch scrolls by 40 units. The drag handler divides by the same 40, so the two numbers
    // must change together.
    event.value = static_cast<int32_t>(std::lround(notches * 40));
    wpe_view_backend_dispatch_axis_event(backend(), &event);
  }
};

namespace {

// The page's picture on screen, passing the pointer on to the page.
class WebViewSurface : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public DragHandler,
                       public BeginDragHandler,
                       public EndDragHandler,
                       public ScrollHandler {
 public:
  // Borrowed from the WebView, which stops the engine before it destroys this surface.
  WebView::Engine* engine = nullptr;

  void OnPointerDown(PointerEventData& event) override {
    Forward(event, true, true);
    event.used = true;
  }
  void OnPointerUp(PointerEventData& event) override { Forward(event, true, false); }
  void OnBeginDrag(PointerEventData& event) override { event.used = true; }
  // A drag of 12 pixels is passed as 0.3 notches, which Scroll turns back into 12, so the page
  // moves as far as the finger does. No pointer motion is sent while dragging.
  void OnDrag(PointerEventData& event) override {
    // A drag scrolls the page the way a finger does on a phone.
    if (engine) engine->Scroll(PagePoint(event.position), event.delta.y / 40);
    event.used = true;
  }
  void OnEndDrag(PointerEventData& event) override { event.used = true; }
  void OnScroll(PointerEventData& event) override {
    if (engine) engine->Scroll(PagePoint(event.position), event.scrollDelta);
    event.used = true;
  }

 private:
  void Forward(const PointerEventData& event, bool button_change, bool pressed) {
    if (!engine) return;
    const Vec2 at = PagePoint(event.position);
    // The pointer is moved to the spot first, since there are no hover events to tell the page
    // where a press or release takes place.
    engine->Pointer(at, false, pressed);
    engine->Pointer(at, button_change, pressed);
  }

  // Drawable pixels from the bottom left → the picture's pixels from its top left, which is
  // how the engine takes the pointer whatever the page's scale.
  Vec2 PagePoint(Vec2 pixel) const {
    const UiNode* node = world().Service<UiSystem>().NodeOf(object());
    if (!node) return {0, 0};
    // For a node at x 100, y 50 and 600 high, the screen point (150, 600) gives (50, 50): the top
    // edge lies at 650, and the point is 50 below it.
    return {pixel.x - node->pixels.x, node->pixels.y + node->pixels.height - pixel.y};
  }
};

}  // namespace

WebView::WebView() : engine_(std::make_unique<Engine>()) { engine_->owner = this; }

WebView::~WebView() {
  if (engine_) engine_->Stop();
}

void WebView::OnCreate() {}

// The first call builds the surface, an image that fills the rect and takes its input. Later calls
// move that same surface under the new rect, so the loaded page is kept.
void WebView::SetReference(Object& rect) {
  reference_ = &rect;
  if (surface_) {
    surface_->SetParent(&rect);
  } else {
    Object& surface = rect.scene().Create("WebViewSurface", &rect);
    surface.MakeRect().Fill();
    auto& image = surface.Add<RawImage>();
    image.color = Color::White();
    surface.Add<WebViewSurface>().engine = engine_.get();
    surface_ = &surface;
  }
  UpdateFrame();
}

// Starts the engine the first time the rect has a layout node, and afterwards passes on its size.
// The frame loop does not watch the rect, so a new size reaches the page through another call. A
// failed start is remembered and not tried again.
void WebView::UpdateFrame() {
  if (!reference_ || engine_->failed) return;
  UiSystem& ui = world().Service<UiSystem>();
  // Lays out first, so that a rect created or moved just now already has its node and size.
  ui.Layout();
  const UiNode* node = ui.NodeOf(*reference_);
  if (!node) return;
  // Pages are laid out in canvas units, drawn at the screen's real scale.
  const float scale = std::max(0.25f, node->units_to_pixels);
  // A rect 1920 pixels wide at scale 1.5 becomes a page of 1280 units. The lower bound on the
  // scale keeps the division away from zero.
  const int page_width = static_cast<int>(std::lround(node->pixels.width / scale));
  const int page_height = static_cast<int>(std::lround(node->pixels.height / scale));
  if (!engine_->view) {
    if (!engine_->Start(page_width, page_height, scale)) {
      engine_->failed = true;
      Log::Error("web view: the page engine did not start; pages stay empty");
    }
    return;
  }
  engine_->Resize(page_width, page_height, scale);
}

void WebView::Load(const std::string& url) {
  // Tries to start the engine if it isn't running. Without a reference rect that has been laid out
  // there is no page, and the call has no effect.
  if (!engine_->view) UpdateFrame();
  if (!engine_->view) return;
  webkit_web_view_load_uri(engine_->view, url.c_str());
}

void WebView::Reload() {
  if (engine_->view) webkit_web_view_reload(engine_->view);
}

void WebView::CleanCache() {
  // The cache belongs to the web context, so other views on the same context lose theirs too.
  if (engine_->view) webkit_web_context_clear_cache(webkit_web_view_get_context(engine_->view));
}

void WebView::GoBack() {
  if (engine_->view && webkit_web_view_can_go_back(engine_->view))
    webkit_web_view_go_back(engine_->view);
}

void WebView::GoForward() {
  if (engine_->view && webkit_web_view_can_go_forward(engine_->view))
    webkit_web_view_go_forward(engine_->view);
}

void WebView::Show(bool /*fade*/, float /*duration*/) {
  if (surface_) surface_->SetActive(true);
}

void WebView::Hide(bool /*fade*/, float /*duration*/) {
  // Only the surface is switched off; the engine and its page stay as they are. The fade arguments
  // have no effect.
  if (surface_) surface_->SetActive(false);
}

// False as well when the surface is on but an object above it is off.
bool WebView::visible() const { return surface_ && surface_->activeInHierarchy(); }

bool WebView::failed() const { return engine_->failed; }

std::string WebView::url() const {
  const char* uri = engine_->view ? webkit_web_view_get_uri(engine_->view) : nullptr;
  return uri ? uri : "";
}

int WebView::frames() const { return engine_->frames; }

namespace {
struct ScriptCall {
  std::weak_ptr<bool> alive;
  std::function<void(std::string)> done;
};

void OnScriptDone(GObject* source, GAsyncResult* result, gpointer data) {
  // Takes ownership at once, so the call is freed on every way out, whether or not its listener
  // still runs.
  std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
  GError* error = nullptr;
  WebKitJavascriptResult* value =
      webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
  std::string text;
  if (value) {
    JSCValue* js = webkit_javascript_result_get_js_value(value);
    // Undefined, null and a failed script all arrive as an empty string, so the listener can't
    // tell them apart.
    if (js && !jsc_value_is_undefined(js) && !jsc_value_is_null(js)) {
      char* chars = jsc_value_to_string(js);
      text = chars ? chars : "";
      g_free(chars);
    }
    webkit_javascript_result_unref(value);
  }
  if (error) g_error_free(error);
  auto alive = call->alive.lock();
  // Both checks count: the pointer locks only while the engine object exists, and the flag is
  // false once Stop has run.
  if (alive && *alive && call->done) call->done(std::move(text));
}
}  // namespace

// The answer comes later, from a frame's pumping, except without a page, when the listener gets an
// empty string before this returns. The call object passes to OnScriptDone, which frees it.
void WebView::EvaluateJavaScript(const std::string& script, std::function<void(std::string)> done) {
  if (!engine_->view) {
    if (done) done("");
    return;
  }
  auto* call = new ScriptCall{engine_->alive, std::move(done)};
  webkit_web_view_run_javascript(engine_->view, script.c_str(), nullptr, &OnScriptDone, call);
}

void WebView::OnFrame() {
  Engine::Pump();
  // Listeners may close the view: take the events first.
  std::vector<std::function<void()>> events = std::move(engine_->pending);
  // A moved-from vector has no promised content, so it is emptied explicitly. Events that
  // listeners add from here on wait for the next frame.
  engine_->pending.clear();
  for (auto& event : events) event();
  Present();
}

void WebView::Present() {
  if (!engine_->fresh || !surface_) return;
  engine_->fresh = false;
  if (auto* image = surface_->Get<RawImage>()) {
    ImageSource source;
    // The image gets a copy of its own, because the next buffer from the page overwrites the
    // engine's picture in place.
    source.picture = std::make_shared<const Picture>(engine_->picture);
    source.version = static_cast<std::uint64_t>(engine_->frames);
    image->SetSource(std::move(source));
  }
  if (engine_->owed && engine_->exportable) {
    // The page draws its next picture after this signal, so sending it once the last one is handed
    // over keeps the page in step with the view's frames.
    engine_->owed = false;
    wpe_view_backend_exportable_fdo_dispatch_frame_complete(engine_->exportable);
  }
}

void WebView::OnDestroyed() {
  // Stops the engine first. The surface still points to it, but with the view gone, pointer and
  // scroll calls return at once.
  engine_->Stop();
  if (surface_) world().Destroy(*surface_);
}

}  // namespace geo
