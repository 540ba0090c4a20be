/*
 * Turns text commands into input events and steps of the app, and reports the outcome as JSON.
 * Execute splits a line into words, checks their number and calls the matching method. Those that
 * act on a target go through Find, which turns it into a screen point, and Tap and Drag then ask
 * CheckTappable whether that point really reaches the object. Events are fed to the world's input
 * and take effect through Frame, so a gesture is a sequence of feeds with frames between them.
 */
#include "drive/driver.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "foundation/core/global.h"
#include "platform/base/json.h"
#include "platform/picture/picture.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

// The failure messages of Until and UntilScene spell out 30 s themselves, so they must change
// along with this.
constexpr double kGiveUpSeconds = 30;  // real seconds for "until"

// The length test keeps a lone quote mark from counting as both the opening and the closing one.
bool IsQuoted(std::string_view text) {
  return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// True for the same object, or when either is an ancestor of the other, as with a label and the
// button it lies on. Siblings under one parent do not count.
bool OnOneChain(const Object* a, const Object* b) {
  for (const Object* at = a; at; at = at->parent()) {
    if (at == b) return true;
  }
  for (const Object* at = b; at; at = at->parent()) {
    if (at == a) return true;
  }
  return false;
}

// Splits a command line into its words; a word in double quotes keeps its spaces and quotes.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && line[at] == ' ') ++at;
    if (at >= line.size()) break;
    size_t end = at;
    // Only a quote at the start of a word groups. Without a closing quote the word runs to the end
    // of the line, and IsQuoted then takes it for a name, not for text.
    if (line[at] == '"') {
      end = line.find('"', at + 1);
      end = end == std::string_view::npos ? line.size() : end + 1;
    } else {
      while (end < line.size() && line[end] != ' ') ++end;
    }
    words.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// A clipped node counts by its centre: a row half scrolled out is visible while its centre is
// still inside. The rest asks for some opacity and for an overlap with the screen, so a node at x
// = -50 that is 40 wide is out.
bool Visible(const UiNode& node, Vec2 screen) {
  if (node.clipped && !node.clip.Contains(node.pixels.center())) return false;  // scrolled away
  const Rect& r = node.pixels;
  return node.alpha > 0.01f && r.width > 0 && r.height > 0 && r.x < screen.x && r.y < screen.y &&
         r.x + r.width > 0 && r.y + r.height > 0;
}

}  // namespace

// Simulated time moves on by kFrame in either mode; the real-time sleep comes on top of what the
// step itself took.
void Driver::Frame() {
  app_.Step(kFrame);
  if (real_time_) std::this_thread::sleep_for(std::chrono::microseconds(16667));
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Tries a target as a point first, then as quoted text, then as an object's name. The failure text
// says which test turned it away.
Result<Driver::Found> Driver::Find(std::string_view target, bool part_of_text) {
  World& world = app_.world();
  UiSystem& ui = world.Service<UiSystem>();
  // Rectangles are read below, so the layout is brought up to date with whatever the last step
  // changed.
  ui.Layout();
  float x = 0, y = 0;
  char extra = 0;
  const std::string text(target);
  // The trailing %c catches leftovers: "100,200" fills two values and is a point, while "100,200b"
  // fills three and is looked up as a name.
  if (!IsQuoted(target) && std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &extra) == 2) {
    return Found{{x, y}, nullptr};
  }
  if (IsQuoted(target)) {
    const std::string_view wanted = target.substr(1, target.size() - 2);
    // The debug overlays lie above every canvas.
    if (const Gui* gui = world.FindService<Gui>()) {
      for (const Gui::Shown& shown : gui->shown()) {
        const bool match =
            part_of_text ? shown.text.find(wanted) != std::string::npos : shown.text == wanted;
        if (!match) continue;
        // Overlay rectangles count from the top left, targets from the bottom left. On a screen
        // 1080 high, a box at y = 100 and 40 high has its bottom at 940 and its centre at 960.
        const float bottom = world.screenSize().y - shown.rect.y - shown.rect.height;
        return Found{{shown.rect.x + shown.rect.width / 2, bottom + shown.rect.height / 2},
                     nullptr};
      }
    }
    // The first match in node order wins, so a text shown twice is found at the earlier node.
    for (const UiNode& node : ui.nodes()) {
      const Text* label = node.object->Get<Text>();
      if (!label || !label->isShown() || !Visible(node, world.screenSize())) continue;
      const bool match =
          part_of_text ? label->text.find(wanted) != std::string::npos : label->text == wanted;
      if (match) return Found{node.pixels.center(), node.object};
    }
    return Failure{"no visible text \"" + std::string(wanted) + "\""};
  }
  Object* object = world.FindObject(target);
  if (!object) return Failure{"no visible object \"" + text + "\""};
  // An object without a UI node falls through to the camera below and is found by its position in
  // the world.
  if (const UiNode* node = ui.NodeOf(*object)) {
    if (!Visible(*node, world.screenSize())) return Failure{"\"" + text + "\" is not on screen"};
    return Found{node->pixels.center(), object};
  }
  Camera* camera = Camera::main();
  if (!camera) return Failure{"\"" + text + "\" is not UI and no camera sees it"};
  const Vec3 seen = camera->WorldToScreenPoint(object->transform().position());
  if (seen.z <= 0) return Failure{"\"" + text + "\" is behind the camera"};
  const Vec2 screen = world.screenSize();
  if (seen.x < 0 || seen.y < 0 || seen.x > screen.x || seen.y > screen.y) {
    return Failure{"\"" + text + "\" is off the screen"};
  }
  return Found{{seen.x, seen.y}, object};
}

// Fails if a tap at the point would land elsewhere or on a disabled control. Bare points and
// overlay texts carry no object and pass unchecked.
Result<void> Driver::CheckTappable(const Found& found) {
  if (!found.object) return {};
  UiSystem& ui = app_.world().Service<UiSystem>();
  if (!ui.NodeOf(*found.object)) return {};  // a 3D object: the scene's own picking decides
  Object* hit = ui.Raycast(found.point);
  // The hit may be a parent or a child of the target: a tap aimed at a button's label is fine when
  // the button takes it.
  if (!hit || !OnOneChain(hit, found.object)) {
    return Failure{"\"" + found.object->path() + "\" is covered by " +
                   (hit ? "\"" + hit->path() + "\"" : std::string("nothing that takes a tap"))};
  }
  for (Object* at = found.object; at; at = at->parent()) {
    if (auto* control = at->Get<Selectable>()) {
      if (!control->IsInteractable()) return Failure{"\"" + at->path() + "\" is disabled"};
      // Only the nearest control going up decides; the state of controls further out is not looked
      // at.
      break;
    }
  }
  return {};
}

Result<void> Driver::Tap(std::string_view target) {
  auto found = Find(target);
  if (!found) return Failure{found.error()};
  if (auto tappable = CheckTappable(*found); !tappable) return tappable;
  Input& input = app_.world().input();
  input.Feed({.type = WindowEvent::Type::MouseMove, .position = found->point});
  // Press and release go into separate frames, so the app sees the button held for one step before
  // it is let go.
  input.Feed({.type = WindowEvent::Type::MouseDown, .position = found->point, .button = 0});
  Frame();
  input.Feed({.type = WindowEvent::Type::MouseUp, .position = found->point, .button = 0});
  Frame();
  return {};
}

Result<void> Driver::Drag(std::string_view from, std::string_view to) {
  auto start = Find(from);
  if (!start) return Failure{start.error()};
  if (auto touchable = CheckTappable(*start); !touchable) return touchable;
  // Both ends are found before the press, so an end that moves during the drag is not followed.
  // The end is not checked for being covered, since a drag may finish anywhere.
  auto end = Find(to);
  if (!end) return Failure{end.error()};
  Input& input = app_.world().input();
  input.Feed({.type = WindowEvent::Type::MouseMove, .position = start->point});
  input.Feed({.type = WindowEvent::Type::MouseDown, .position = start->point, .button = 0});
  Frame();
  constexpr int kSteps = 12;  // a fifth of a second, as a finger moves
  for (int i = 1; i <= kSteps; ++i) {
    // Moves in equal parts: from x = 100 to 340 it goes 20 pixels a frame and lands exactly on the
    // end at the twelfth.
    const Vec2 at = glm::mix(start->point, end->point, static_cast<float>(i) / kSteps);
    input.Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    Frame();
  }
  input.Feed({.type = WindowEvent::Type::MouseUp, .position = end->point, .button = 0});
  Frame();
  return {};
}

Result<void> Driver::Pinch(float factor) {
  // Written as a negation so that NaN is refused as well.
  if (!(factor > 0)) return Failure{"pinch needs a factor above 0, such as 1.5 or 0.5"};
  Input& input = app_.world().input();
  const Vec2 centre = app_.world().screenSize() / 2.f;
  // Half the distance between the fingers. A factor of 2 takes them from 300 to 600 pixels apart,
  // each finger moving 12.5 a frame.
  const float from = 150, to = 150 * factor;
  constexpr int kSteps = 12;
  // The two finger numbers stay the same from down to up, which ties the moves to the right
  // finger.
  auto fingers = [&](WindowEvent::Type type, float half) {
    input.Feed({.type = type, .position = centre - Vec2(half, 0), .finger = 1001});
    input.Feed({.type = type, .position = centre + Vec2(half, 0), .finger = 1002});
  };
  fingers(WindowEvent::Type::FingerDown, from);
  Frame();
  for (int i = 1; i <= kSteps; ++i) {
    fingers(WindowEvent::Type::FingerMove, from + (to - from) * i / kSteps);
    Frame();
  }
  fingers(WindowEvent::Type::FingerUp, to);
  Frame();
  Frame();
  return {};
}

Result<void> Driver::Wheel(float notches) {
  Input& input = app_.world().input();
  // The pointer goes to the middle first, so the wheel turns over what is there and not where the
  // last tap left it.
  input.Feed({.type = WindowEvent::Type::MouseMove, .position = app_.world().screenSize() / 2.f});
  input.Feed({.type = WindowEvent::Type::Wheel, .wheel = notches});
  Frame();
  return {};
}

Result<void> Driver::Type(std::string_view text) {
  if (!app_.world().Service<UiSystem>().focused) return Failure{"no field has the keyboard"};
  app_.world().input().Feed({.type = WindowEvent::Type::Text, .text = std::string(text)});
  Frame();
  return {};
}

Result<void> Driver::Back() {
  Input& input = app_.world().input();
  input.Feed({.type = WindowEvent::Type::KeyDown, .key = Key::Escape});
  Frame();
  input.Feed({.type = WindowEvent::Type::KeyUp, .key = Key::Escape});
  Frame();
  return {};
}

// Rounds up so as not to wait too short: 0.02 s is 1.2 frames and becomes two.
void Driver::Wait(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame))); }

// Looks before stepping, so a target already visible costs no frame. The limit is in real time
// because simulated seconds can pass much faster than work that takes real time.
Result<void> Driver::Until(std::string_view target) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (Find(target, true)) return {};
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() > kGiveUpSeconds) {
      return Failure{"gave up waiting for " + std::string(target) + " after 30 s"};
    }
    Frame();
  }
}

Result<void> Driver::UntilScene(std::string_view name) {
  const auto start = std::chrono::steady_clock::now();
  while (app_.world().activeScene().name() != name) {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() > kGiveUpSeconds) {
      return Failure{"gave up waiting for the scene " + std::string(name) + " after 30 s"};
    }
    Frame();
  }
  Frame();  // its first frame, so that its objects have begun
  return {};
}

Result<void> Driver::Load(std::string_view scene, std::string_view model) {
  // Checked before anything is changed, so an unknown scene leaves the model name as it was.
  if (!app_.world().HasScene(scene)) return Failure{"no scene " + std::string(scene)};
  // Set before the load, so that the new scene can read it while it is built. Without a model the
  // earlier name stays.
  if (!model.empty()) Global::ModelName = std::string(model);
  app_.world().LoadScene(std::string(scene));
  return UntilScene(scene);
}

// Lists the nodes that pass Visible, in node order, and after them the overlay texts under the
// path "GUI". An entry has "text" or "interactable" only where they apply.
Json Driver::Dump() {
  World& world = app_.world();
  UiSystem& ui = world.Service<UiSystem>();
  ui.Layout();
  Json objects = Json::array();
  for (const UiNode& node : ui.nodes()) {
    if (!Visible(node, world.screenSize())) continue;
    Json entry{{"path", node.object->path()},
               {"rect", {node.pixels.x, node.pixels.y, node.pixels.width, node.pixels.height}}};
    if (const Text* label = node.object->Get<Text>(); label && !label->text.empty()) {
      entry["text"] = label->text;
    }
    if (const Selectable* control = node.object->Get<Selectable>()) {
      entry["interactable"] = control->IsInteractable();
    }
    objects.push_back(std::move(entry));
  }
  if (const Gui* gui = world.FindService<Gui>()) {
    for (const Gui::Shown& shown : gui->shown()) {
      const GuiRect& r = shown.rect;  // from the top left: turned to pixels from the bottom left
      Json entry{{"path", "GUI"},
                 {"rect", {r.x, world.screenSize().y - r.y - r.height, r.width, r.height}},
                 {"text", shown.text}};
      if (shown.button) entry["interactable"] = true;
      objects.push_back(std::move(entry));
    }
  }
  return Json{{"scene", world.activeScene().name()}, {"objects", std::move(objects)}};
}

Result<void> Driver::Shot(const std::string& path) {
  const Picture picture = app_.Shot();
  if (picture.empty()) return Failure{"nothing was drawn"};
  return WriteFileAtomic(path, EncodePng(picture));
}

std::string Driver::Execute(std::string_view line) {
  const std::vector<std::string> words = Words(line);
  auto answer = [](const Result<void>& done) {
    Json reply = done ? Json{{"ok", true}} : Json{{"ok", false}, {"error", done.error()}};
    return ToText(reply);
  };
  if (words.empty()) return answer(Failure{"empty command"});
  const std::string& command = words[0];
  const size_t count = words.size();
  // The count includes the command itself, hence n + 1.
  auto need = [&](size_t n) -> Result<void> {
    if (count == n + 1) return {};
    return Failure{command + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s")};
  };
  // The whole word must be a number: "1.5" passes, "1.5x" leaves a rest and is refused.
  auto number = [](const std::string& text, float& value) {
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return end && *end == 0 && !text.empty();
  };
  float value = 0;
  // The count is checked before words[1] is read; when it is wrong, the second call supplies the
  // error.
  if (command == "tap") return answer(need(1) ? Tap(words[1]) : need(1));
  if (command == "drag") return answer(need(2) ? Drag(words[1], words[2]) : need(2));
  if (command == "pinch") {
    if (!need(1) || !number(words[1], value)) return answer(Failure{"pinch FACTOR"});
    return answer(Pinch(value));
  }
  if (command == "wheel") {
    if (!need(1) || !number(words[1], value)) return answer(Failure{"wheel N"});
    return answer(Wheel(value));
  }
  if (command == "type") {
    // Takes the rest of the line as it stands, not the split words, so repeated spaces and quote
    // marks are typed too.
    const size_t space = line.find(' ');
    return answer(space == std::string_view::npos ? Failure{"type TEXT"}
                                                  : Type(line.substr(space + 1)));
  }
  if (command == "back") return answer(need(0) ? Back() : need(0));
  if (command == "wait") {
    if (!need(1) || !number(words[1], value) || value < 0) return answer(Failure{"wait SECONDS"});
    Wait(value);
    return answer({});
  }
  if (command == "until") {
    // Three words with "scene" in the middle wait for a scene; "until scene" alone waits for an
    // object of that name.
    if (count == 3 && words[1] == "scene") return answer(UntilScene(words[2]));
    return answer(need(1) ? Until(words[1]) : need(1));
  }
  if (command == "load") {
    if (count != 2 && count != 3) return answer(Failure{"load SCENE [MODEL]"});
    return answer(Load(words[1], count == 3 ? words[2] : std::string()));
  }
  if (command == "dump") {
    if (auto ok = need(0); !ok) return answer(ok);
    Json reply{{"ok", true}};
    Json dump = Dump();  // held: items() would outlive a temporary
    // The dump's keys are placed beside "ok" rather than nested under a key of their own.
    for (auto& [key, value] : dump.items()) reply[key] = value;
    return ToText(reply);
  }
  if (command == "shot") return answer(need(1) ? Shot(words[1]) : need(1));
  return answer(Failure{"unknown command \"" + command + "\""});
}

}  // namespace geo
