/*
 * Times opening two map puzzle scenes and dragging a piece in each, and prints the times as
 * multiples of the reference. Practice is started by calls on the game component, while the drag
 * goes through the world's input as pointer events, one per frame. A scene without a canvas,
 * puzzle or waiting piece is left after its opening time is printed.
 */
#include "bench/puzzle_bench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "topics/puzzles/puzzle_faces.h"

namespace geo {
namespace {

// Sorts its own copy. An even count gives the upper middle value, so 120 frames yield the 61st
// smallest; no values give 0.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

Vec2 CentreOf(World& world, const Object& object) {
  const UiNode* node = world.Service<UiSystem>().NodeOf(object);
  return node ? node->pixels.center() : Vec2{0, 0};
}

}  // namespace

void BenchPuzzles(World& world, double reference,
                  const std::function<double(const std::function<void()>&)>& frame,
                  const std::function<double(const std::string&)>& open) {
  for (const char* scene : {"Gavo_ProvincesGame", "Gavo_NeighboursGame"}) {
    const double opened = open(scene);
    std::printf("  %-38s %8.2f ms  %5.2fx  (target <= 55x)\n",
                (std::string("open ") + scene).c_str(), opened, opened / reference);
    Object* canvas = world.activeScene().Find("Canvas");
    MapPuzzle* game = canvas ? canvas->Get<MapPuzzle>() : nullptr;
    if (!game) continue;
    // Practice, as its button starts it; the ready banner takes 3.5 s.
    game->selectionPanel->SetActive(false);
    game->SelectGameTypeIsPractice(true);
    game->readyPanel->SetActive(true);
    // 240 frames outlast the banner only if each advances the game by more than about 14.6 ms; at
    // 1/60 s they make 4 s.
    for (int i = 0; i < 240; ++i) frame({});
    const std::vector<PuzzlePiece*> waiting = game->WaitingPieces();
    if (waiting.empty()) continue;
    Object& shape = *waiting.front()->img_Transfrom;
    const Vec2 start = CentreOf(world, shape);
    Input& input = world.input();
    // Pressing at the exact centre leaves no grab offset, so the later distance between centre and
    // pointer is pure lag.
    input.Feed({.type = WindowEvent::Type::MouseMove, .position = start});
    frame([&] { input.Feed({.type = WindowEvent::Type::MouseDown, .position = start}); });
    std::vector<double> times;
    float worst = 0;
    for (int i = 0; i < 120; ++i) {
      // A loop over the board, 700 px wide and 400 px high, left of the tray.
      const float angle = static_cast<float>(i) / 120 * 6.2831853f;
      const Vec2 at{start.x - 800 + 350 * std::cos(angle), start.y + 200 * std::sin(angle)};
      times.push_back(
          frame([&] { input.Feed({.type = WindowEvent::Type::MouseMove, .position = at}); }));
      // Grabbed at its centre, the piece's centre is the pointer once the frame is over.
      if (i > 2) worst = std::max(worst, glm::length(CentreOf(world, shape) - at));
    }
    frame([&] { input.Feed({.type = WindowEvent::Type::MouseUp, .position = start}); });
    const double median = Median(times);
    std::printf("  %-38s %8.2f ms  %5.2fx  (target <= 1x)\n",
                (std::string(scene) + ", piece dragged (median)").c_str(), median,
                median / reference);
    std::printf("  %-38s %8.1f px after the frame of each move (target 0)\n",
                "dragged piece off the pointer", worst);
  }
}

}  // namespace geo
