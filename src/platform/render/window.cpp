/*
 * Opens an SDL window with an OpenGL ES 3.0 context and translates SDL's events into WindowEvents.
 * Window::Open sets hints and attributes, creates window and context, and drops multisampling if
 * they cannot be had with it. Handles owns both and the video subsystem, so a failure part way
 * cleans up as the destructor would. PollEvents drains SDL's queue, and pointer positions leave it
 * in drawable pixels with y running up, whether they came from mouse or finger.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include <cstring>
#include <string_view>

namespace geo {
namespace {

// Letters, digits and function keys are mapped by arithmetic, so Key must hold upper-case ASCII
// for letters, ASCII for digits, and F1 to F12 in a row. SDL's codes for letters are lower case:
// 'c' is 'a' + 2 and becomes 'C'.
Key KeyFromSdl(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a + 'A');
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(code);
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
  }
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Escape;
    // Android's back button, handled as Escape so that both lead to the same action.
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
      return Key::Enter;
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftCtrl;
    case SDLK_RCTRL:
      return Key::RightCtrl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    default:
      return Key::Unknown;
  }
}

// Numbers the primary button 0, the right 1 and the middle 2, which is not SDL's order. Side
// buttons fall under 0 as well.
int ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return 0;
  }
}

// Call it straight after the failure, since another SDL call could replace the error text it
// reads. When no display is configured at all, it gives advice instead of SDL's message.
std::string NoWindowReason() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver == nullptr && SDL_getenv("DISPLAY") == nullptr &&
      SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    return "no display: set DISPLAY or SDL_VIDEODRIVER=offscreen";
  }
  return std::string("cannot open a window: ") + SDL_GetError();
}

}  // namespace

// Must be created only after the video subsystem has started, because its destructor always shuts
// that down once.
struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  ~Handles() {
    // The context goes before the window it was made for, and the subsystem last.
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Window points to drawable pixels, flipped so that y runs up from the bottom.
  Vec2 ToPixels(float x, float y) const {
    int points_w = 1, points_h = 1, pixels_w = 1, pixels_h = 1;
    SDL_GetWindowSize(window, &points_w, &points_h);
    SDL_GL_GetDrawableSize(window, &pixels_w, &pixels_h);
    // On a high-density screen the two sizes differ: with 800x600 points on 1600x1200 pixels, the
    // point (100, 50) becomes (200, 1200 - 100) = (200, 1100). The max keeps a window of size zero
    // from dividing by zero.
    const float scale_x = static_cast<float>(pixels_w) / std::max(points_w, 1);
    const float scale_y = static_cast<float>(pixels_h) / std::max(points_h, 1);
    return {x * scale_x, pixels_h - y * scale_y};
  }

  // Finger positions come as 0..1 of the window, from its top left.
  Vec2 FingerToPixels(float x, float y) const {
    int pixels_w = 1, pixels_h = 1;
    SDL_GL_GetDrawableSize(window, &pixels_w, &pixels_h);
    // On 1600x1200 pixels, a finger at (0.25, 0.25) is at (400, 900).
    return {x * pixels_w, (1 - y) * pixels_h};
  }
};

Window::Window(std::unique_ptr<Handles> handles, int msaa_samples)
    : handles_(std::move(handles)), msaa_samples_(msaa_samples) {}

// Defined here because unique_ptr needs the full type of Handles to delete it, and the header can
// only declare it.
Window::~Window() = default;

Result<std::unique_ptr<Window>> Window::Open(WindowOptions options) {
  // Each input arrives once: the app makes its own touch 0 from the primary button.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // Handles does not exist yet, so a failed start is not followed by a shutdown.
    std::string reason = NoWindowReason();
    return Failure{std::move(reason)};
  }
  // From here on every early return releases what has been made so far.
  auto handles = std::make_unique<Handles>();
  // With no display SDL falls back to drawing offscreen; that must be asked for, or the app
  // would run with nothing on the screen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // Setting SDL_VIDEODRIVER counts as asking, so test runs without a screen can still open a
  // window.
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    return Failure{"no display: set DISPLAY or SDL_VIDEODRIVER=offscreen"};
  }

  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before the loop.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

  int samples = options.msaa_samples;
  // Runs at most twice: a request for 4 samples that fails is repeated with 0, and a pass with 0
  // ends the loop whether it worked or not.
  for (;;) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    handles->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (handles->window != nullptr) handles->context = SDL_GL_CreateContext(handles->window);
    if (handles->context != nullptr || samples == 0) break;
    // No multisampled surface here: try again without it.
    if (handles->window != nullptr) SDL_DestroyWindow(handles->window);
    handles->window = nullptr;
    samples = 0;
  }
  if (handles->window == nullptr) return Failure{NoWindowReason()};
  if (handles->context == nullptr) {
    return Failure{std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError()};
  }
  // Applies to the current context, which SDL_GL_CreateContext has just made this one.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // Passes on the sample count of the attempt that worked: the number asked for, or 0 after the
  // retry.
  return std::unique_ptr<Window>(new Window(std::move(handles), samples));
}

// Appends to `events` without clearing it, and returns once the queue is empty. Inside the switch,
// `break` leads to the push at the end, while `continue` moves to the next SDL event without it.
void Window::PollEvents(std::vector<WindowEvent>& events) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    WindowEvent out;
    switch (e.type) {
      case SDL_QUIT:
        out.type = WindowEvent::Type::Quit;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED) {
          out.type = WindowEvent::Type::Exposed;
          break;
        }
        // SDL sends this one for changes by the user and by SetSize alike; its RESIZED event comes
        // in addition, so taking both would report some changes twice.
        if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) continue;
        out.type = WindowEvent::Type::Resized;
        // The event itself carries window points, while drawing needs pixels.
        SDL_GL_GetDrawableSize(handles_->window, &out.width, &out.height);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Skips mouse events that SDL made from a touch, which already arrives as a finger event.
        if (e.button.which == SDL_TOUCH_MOUSEID) continue;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::MouseDown
                                                 : WindowEvent::Type::MouseUp;
        out.position = handles_->ToPixels(e.button.x, e.button.y);
        out.button = ButtonFromSdl(e.button.button);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
        out.type = WindowEvent::Type::MouseMove;
        out.position = handles_->ToPixels(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) continue;
        out.type = WindowEvent::Type::Wheel;
        // Undoes the reversed direction of natural scrolling, so that the sign means the same on
        // every setup.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        out.wheel = e.wheel.preciseY * flip;
        int x = 0, y = 0;
        // The wheel's place is taken from the mouse state at polling time, in window points.
        SDL_GetMouseState(&x, &y);
        out.position = handles_->ToPixels(x, y);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) continue;
        out.type = e.type == SDL_FINGERDOWN ? WindowEvent::Type::FingerDown
                   : e.type == SDL_FINGERUP ? WindowEvent::Type::FingerUp
                                            : WindowEvent::Type::FingerMove;
        out.position = handles_->FingerToPixels(e.tfinger.x, e.tfinger.y);
        out.finger = e.tfinger.fingerId;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        out.type = e.type == SDL_KEYDOWN ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp;
        out.key = KeyFromSdl(e.key.keysym.sym);
        out.repeat = e.key.repeat != 0;
        // Ctrl+V yields two events, the key first and then the clipboard as Text, so pasting
        // reaches the app as typing does. The key is pushed here to keep that order, hence the
        // `continue` past the common push. An empty clipboard yields the key alone.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL)) {
          events.push_back(out);
          if (char* text = SDL_GetClipboardText()) {
            if (*text != '\0') {
              events.push_back({.type = WindowEvent::Type::Text, .text = text});
            }
            SDL_free(text);
          }
          continue;
        }
        break;
      case SDL_TEXTINPUT:
        out.type = WindowEvent::Type::Text;
        out.text = e.text.text;
        break;
      default:
        continue;
    }
    events.push_back(std::move(out));
  }
}

// In pixels, which on a high-density screen are more than the window points SetSize takes.
PixelSize Window::DrawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(handles_->window, &size.width, &size.height);
  return size;
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(handles_->window, width, height); }

void Window::SetTitle(std::string_view title) {
  // A string_view need not end in a zero byte, which SDL expects, so the title is copied.
  SDL_SetWindowTitle(handles_->window, std::string(title).c_str());
}

// Shows the frame just drawn; with vsync on, this can wait for the display.
void Window::Swap() { SDL_GL_SwapWindow(handles_->window); }

}  // namespace geo
