/*
 * Checks the application framework: an architecture that holds models and systems, commands that
 * act on them, typed events and properties that report changes. A command fetches a model, changes
 * its property and sends an event, which reaches the listeners registered for that type.
 * Game::Interface() returns one Game for the whole process, so the first two tests share its model
 * and its parts. The remaining tests use their own property or event bus and do not depend on each
 * other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/framework/architecture.h"
#include "foundation/framework/bindable_property.h"
#include "foundation/framework/unregister_trigger.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace geo::Framework {
namespace {

// Each part adds its name when it is initialised, so the order of the entries is the order of
// starting.
std::vector<std::string> journal;

struct Ping {
  int n = 0;
};

// The virtual base lets Counter, which joins this interface with AbstractSystem, share one
// ISystem.
struct ICounter : virtual ISystem {
  virtual int Count() const = 0;
};
struct Counter : AbstractSystem, ICounter {
  int Count() const override { return count; }
  int count = 0;

 protected:
  void OnInit() override { journal.push_back("system"); }
};
struct Score : AbstractModel {
  BindableProperty<int> value;

 protected:
  void OnInit() override { journal.push_back("model"); }
};
struct Late : AbstractSystem {
 protected:
  void OnInit() override { journal.push_back("late"); }
};

// The system is registered before the model: the model still starts first.
struct Game : Architecture<Game> {
 protected:
  void Init() override {
    RegisterSystem<ICounter>(std::make_shared<Counter>());
    RegisterModel<Score>(std::make_shared<Score>());
  }
};

// Points are added to the model before the event goes out, so a listener that reads the score
// finds the new value. With the default of 0 the score stays the same but the event is still sent.
struct AddPoints : AbstractCommand {
  int points = 0;

 protected:
  void OnExecute() override {
    auto* score = GetModel<Score>();
    score->value.SetValue(score->value.Value() + points);
    SendEvent<Ping>({points});
  }
};

TEST(Framework, ModelsStartBeforeSystemsAndLaterPartsStartAtOnce) {
  // The parts write to the journal while the Game starts, which happens at the first Interface()
  // call. The journal must be cleared before that call, and this test has to be the first to make
  // it.
  journal.clear();
  IArchitecture* game = Game::Interface();
  EXPECT_EQ(Game::Interface(), game);
  EXPECT_EQ(journal, (std::vector<std::string>{"model", "system"}));
  // The Game is already running, so the new system is initialised during its registration and not
  // at some later start.
  game->RegisterSystem<Late>(std::make_shared<Late>());
  EXPECT_EQ(journal.back(), "late");
  // Found under the type it was registered as, not under its own class.
  EXPECT_NE(game->GetSystem<ICounter>(), nullptr);
  EXPECT_EQ(game->GetSystem<Counter>(), nullptr);
  EXPECT_EQ(game->GetModel<Ping>(), nullptr);  // never registered
}

TEST(Framework, ACommandChangesTheModelAndItsEventReachesListeners) {
  IArchitecture* game = Game::Interface();
  std::vector<int> heard;
  auto handle = game->RegisterEvent<Ping>([&](const Ping& ping) { heard.push_back(ping.n); });
  AddPoints add;
  add.points = 3;
  game->SendCommand(add);
  // This form builds the command itself with 0 points: the score stays at 3 and the listener hears
  // 0.
  game->SendCommand<AddPoints>();
  EXPECT_EQ(game->GetModel<Score>()->value.Value(), 3);
  EXPECT_EQ(heard, (std::vector<int>{3, 0}));
  handle->UnRegister();
  handle->UnRegister();  // the second does nothing
  game->SendEvent<Ping>();
  EXPECT_EQ(heard.size(), 2u);
}

TEST(Framework, APropertyCallsOnlyOnChangeInOrder) {
  BindableProperty<int> value;
  std::vector<int> seen;
  value.RegisterOnValueChanged([&](const int& v) { seen.push_back(v); });
  // The property already holds 0, so this call is silent, as is the second 1. Two of the four
  // calls are reported.
  value.SetValue(0);
  value.SetValue(1);
  value.SetValue(1);
  value.SetValue(0);
  EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST(Framework, APropertyHandleRemovesItsOwnCallback) {
  BindableProperty<int> value;
  int a = 0, b = 0;
  auto first = value.RegisterOnValueChanged([&](const int&) { ++a; });
  value.RegisterOnValueChanged([&](const int&) { ++b; });
  first->UnRegister();
  value.SetValue(5);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST(Framework, TwiceRegisteredRunsTwiceAndOneRemovalLeavesOne) {
  TypeEventSystem bus;
  int calls = 0;
  // The callback is kept in a variable, because UnRegister needs the same one again to find its
  // registration.
  Action<Ping> count = [&](const Ping&) { ++calls; };
  bus.Register<Ping>(count);
  bus.Register<Ping>(count);
  bus.Send<Ping>();
  EXPECT_EQ(calls, 2);
  bus.UnRegister<Ping>(count);
  bus.Send<Ping>();
  // Two calls from the first send and one from the second: a removal takes out a single
  // registration, not both.
  EXPECT_EQ(calls, 3);
}

TEST(Framework, ARemovalDuringASendCountsFromTheNextSend) {
  TypeEventSystem bus;
  int second_calls = 0;
  Action<Ping> second = [&](const Ping&) { ++second_calls; };
  // The remover is registered first, so it runs before its target in the same send. The target is
  // still called once, because the send goes on with the listeners it started with. In the second
  // send the removal finds nothing and does no harm.
  bus.Register<Ping>([&](const Ping&) { bus.UnRegister<Ping>(second); });
  bus.Register<Ping>(second);
  bus.Send<Ping>();
  EXPECT_EQ(second_calls, 1);
  bus.Send<Ping>();
  EXPECT_EQ(second_calls, 1);
  bus.Send<int>(4);  // nobody listens: nothing happens
}

TEST(Framework, DestroyingAnObjectEndsExactlyTheRegistrationsTiedToIt) {
  World world;
  TypeEventSystem bus;
  int tied = 0, free = 0;
  Object& holder = world.activeScene().Create("holder");
  holder.Awaken();
  UnRegisterExtension::UnRegisterWhenObjectDestroyed(
      bus.Register<Ping>([&](const Ping&) { ++tied; }), holder);
  bus.Register<Ping>([&](const Ping&) { ++free; });
  bus.Send<Ping>();
  world.Destroy(holder);
  // The step lets the destruction finish before the second send, which then reaches just the free
  // listener.
  world.Step(0.016f);
  bus.Send<Ping>();
  EXPECT_EQ(tied, 1);
  EXPECT_EQ(free, 2);
}

}  // namespace
}  // namespace geo::Framework
