#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/framework/action.h"
#include "foundation/framework/ioc_container.h"
#include "foundation/framework/type_event_system.h"

// A small kit that splits a feature into one architecture object, models (state), systems
// (logic beside the screens), commands (one object per user action) and events keyed by type.
// Main thread only: nothing here is locked.
namespace geo::Framework {

class IArchitecture;

class IBelongToArchitecture {
 public:
  virtual ~IBelongToArchitecture() = default;
  virtual IArchitecture* GetArchitecture() const = 0;
};

class ICanSetArchitecture {
 public:
  virtual ~ICanSetArchitecture() = default;
  virtual void SetArchitecture(IArchitecture* architecture) = 0;
};

// Capabilities: their operations are the extensions below, also offered as members.
class ICanGetModel : public virtual IBelongToArchitecture {
 public:
  template <class T>
  T* GetModel() const;
};
class ICanGetSystem : public virtual IBelongToArchitecture {
 public:
  template <class T>
  T* GetSystem() const;
};
class ICanGetUtility : public virtual IBelongToArchitecture {
 public:
  template <class T>
  T* GetUtility() const;
};
class ICanRegisterEvent : public virtual IBelongToArchitecture {
 public:
  template <class T>
  UnRegisterHandle RegisterEvent(Action<T> on_event) const;
  template <class T>
  void UnRegisterEvent(const Action<T>& on_event) const;
};
class ICanSendCommand : public virtual IBelongToArchitecture {
 public:
  template <class T>
  void SendCommand() const;
  template <class T>
  void SendCommand(T& command) const;
};
class ICanSendEvent : public virtual IBelongToArchitecture {
 public:
  template <class T>
  void SendEvent() const;
  template <class T>
  void SendEvent(const T& e) const;
};

class IController : public virtual ICanGetModel,
                    public virtual ICanGetSystem,
                    public virtual ICanSendCommand,
                    public virtual ICanRegisterEvent {};

class IModel : public virtual ICanSetArchitecture,
               public virtual ICanGetUtility,
               public virtual ICanSendEvent {
 public:
  virtual void Init() = 0;
};

class ISystem : public virtual ICanSetArchitecture,
                public virtual ICanGetModel,
                public virtual ICanGetUtility,
                public virtual ICanSendCommand,
                public virtual ICanRegisterEvent,
                public virtual ICanSendEvent,
                public virtual ICanGetSystem {
 public:
  virtual void Init() = 0;
};

class ICommand : public virtual ICanSetArchitecture,
                 public virtual ICanGetModel,
                 public virtual ICanGetSystem,
                 public virtual ICanGetUtility,
                 public virtual ICanSendCommand,
                 public virtual ICanSendEvent {
 public:
  virtual void Execute() = 0;
};

class IUtility {
 public:
  virtual ~IUtility() = default;
};

// The architecture's operations. Templates cannot be virtual, so each one forwards to a typed
// slot of the container or the bus.
class IArchitecture {
 public:
  virtual ~IArchitecture() = default;

  // Stored under TS (or TM), which may be an interface of the instance's class.
  template <class TS>
  void RegisterSystem(std::shared_ptr<TS> instance) {
    std::shared_ptr<ISystem> system = instance;
    Container().Register<TS>(std::move(instance));
    AddSystem(std::move(system));
  }
  template <class TM>
  void RegisterModel(std::shared_ptr<TM> instance) {
    std::shared_ptr<IModel> model = instance;
    Container().Register<TM>(std::move(instance));
    AddModel(std::move(model));
  }
  template <class TU>
  void RegisterUtility(std::shared_ptr<TU> utility) {
    Container().Register<TU>(std::move(utility));
  }
  // Runs at once on the caller's stack; nothing keeps the command afterwards.
  template <class TC>
  void SendCommand() {
    TC command;
    SendCommand(command);
  }
  template <class TC>
  void SendCommand(TC& command) {
    command.SetArchitecture(this);
    command.Execute();
  }
  template <class TS>
  TS* GetSystem() {
    return Container().Get<TS>();
  }
  template <class TU>
  TU* GetUtility() {
    return Container().Get<TU>();
  }
  template <class TM>
  TM* GetModel() {
    return Container().Get<TM>();
  }
  template <class TE>
  void SendEvent() {
    Bus().Send<TE>();
  }
  template <class TE>
  void SendEvent(const TE& e) {
    Bus().Send<TE>(e);
  }
  template <class TE>
  UnRegisterHandle RegisterEvent(Action<TE> on_event) {
    return Bus().Register<TE>(std::move(on_event));
  }
  template <class TE>
  void UnRegisterEvent(const Action<TE>& on_event) {
    Bus().UnRegister<TE>(on_event);
  }

 protected:
  virtual IOCContainer& Container() = 0;
  virtual TypeEventSystem& Bus() = 0;
  // Gives the instance this architecture and initialises it now or with the architecture.
  virtual void AddSystem(std::shared_ptr<ISystem> system) = 0;
  virtual void AddModel(std::shared_ptr<IModel> model) = 0;
};

// T is the concrete architecture; it registers its parts in Init. Interface() builds it at the
// first call and keeps it until the process ends.
template <class T>
class Architecture : public IArchitecture {
 public:
  static inline std::function<void(T&)> OnRegisterPatch = [](T&) {};

  static IArchitecture* Interface() {
    MakeSureArchitecture();
    return mArchitecture.get();
  }

 protected:
  virtual void Init() = 0;

  IOCContainer& Container() override { return mContainer; }
  TypeEventSystem& Bus() override { return mTypeEventSystem; }
  void AddSystem(std::shared_ptr<ISystem> system) override {
    system->SetArchitecture(this);
    if (mInited) {
      system->Init();
    } else {
      mSystems.push_back(std::move(system));
    }
  }
  void AddModel(std::shared_ptr<IModel> model) override {
    model->SetArchitecture(this);
    if (mInited) {
      model->Init();
    } else {
      mModels.push_back(std::move(model));
    }
  }

 private:
  // Stored before its Init runs, so an Interface() call from a part's Init builds nothing again.
  // Models are initialised before systems, each in the order of registration.
  static void MakeSureArchitecture() {
    if (mArchitecture) return;
    mArchitecture = std::make_unique<T>();
    T& architecture = *mArchitecture;
    static_cast<Architecture&>(architecture).Init();
    if (OnRegisterPatch) OnRegisterPatch(architecture);
    auto models = std::move(architecture.mModels);
    for (auto& model : models) model->Init();
    auto systems = std::move(architecture.mSystems);
    for (auto& system : systems) system->Init();
    architecture.mInited = true;
  }

  static inline std::unique_ptr<T> mArchitecture;

  bool mInited = false;
  IOCContainer mContainer;
  std::vector<std::shared_ptr<ISystem>> mSystems;
  std::vector<std::shared_ptr<IModel>> mModels;
  TypeEventSystem mTypeEventSystem;
};

// The shared parts of models, systems and commands: they keep the architecture they were given.
// Interfaces of a feature extend IModel or ISystem virtually, so that one object has one of each.
template <class Interface>
class WithArchitecture : public virtual Interface {
 public:
  IArchitecture* GetArchitecture() const override { return mArchitecture; }
  void SetArchitecture(IArchitecture* architecture) override { mArchitecture = architecture; }

 protected:
  IArchitecture* mArchitecture = nullptr;
};

class AbstractModel : public WithArchitecture<IModel> {
 public:
  void Init() final { OnInit(); }

 protected:
  virtual void OnInit() = 0;
};

class AbstractSystem : public WithArchitecture<ISystem> {
 public:
  void Init() final { OnInit(); }

 protected:
  virtual void OnInit() = 0;
};

// A command carries its arguments as public fields, set before it is sent.
class AbstractCommand : public WithArchitecture<ICommand> {
 public:
  void Execute() final { OnExecute(); }

 protected:
  virtual void OnExecute() = 0;
};

// The extensions: each asks the object for its architecture and forwards.
struct CanGetModelExtension {
  template <class T>
  static T* GetModel(const ICanGetModel& self) {
    return self.GetArchitecture()->GetModel<T>();
  }
};
struct CanGetSystemExtension {
  template <class T>
  static T* GetSystem(const ICanGetSystem& self) {
    return self.GetArchitecture()->GetSystem<T>();
  }
};
struct CanGetUtilityExtension {
  template <class T>
  static T* GetUtility(const ICanGetUtility& self) {
    return self.GetArchitecture()->GetUtility<T>();
  }
};
struct CanRegisterEventExtension {
  template <class T>
  static UnRegisterHandle RegisterEvent(const ICanRegisterEvent& self, Action<T> on_event) {
    return self.GetArchitecture()->RegisterEvent<T>(std::move(on_event));
  }
  template <class T>
  static void UnRegisterEvent(const ICanRegisterEvent& self, const Action<T>& on_event) {
    self.GetArchitecture()->UnRegisterEvent<T>(on_event);
  }
};
struct CanSendCommandExtension {
  template <class T>
  static void SendCommand(const ICanSendCommand& self) {
    self.GetArchitecture()->SendCommand<T>();
  }
  template <class T>
  static void SendCommand(const ICanSendCommand& self, T& command) {
    self.GetArchitecture()->SendCommand<T>(command);
  }
};
struct CanSendEventExtension {
  template <class T>
  static void SendEvent(const ICanSendEvent& self) {
    self.GetArchitecture()->SendEvent<T>();
  }
  template <class T>
  static void SendEvent(const ICanSendEvent& self, const T& e) {
    self.GetArchitecture()->SendEvent<T>(e);
  }
};

template <class T>
T* ICanGetModel::GetModel() const {
  return CanGetModelExtension::GetModel<T>(*this);
}
template <class T>
T* ICanGetSystem::GetSystem() const {
  return CanGetSystemExtension::GetSystem<T>(*this);
}
template <class T>
T* ICanGetUtility::GetUtility() const {
  return CanGetUtilityExtension::GetUtility<T>(*this);
}
template <class T>
UnRegisterHandle ICanRegisterEvent::RegisterEvent(Action<T> on_event) const {
  return CanRegisterEventExtension::RegisterEvent<T>(*this, std::move(on_event));
}
template <class T>
void ICanRegisterEvent::UnRegisterEvent(const Action<T>& on_event) const {
  CanRegisterEventExtension::UnRegisterEvent<T>(*this, on_event);
}
template <class T>
void ICanSendCommand::SendCommand() const {
  CanSendCommandExtension::SendCommand<T>(*this);
}
template <class T>
void ICanSendCommand::SendCommand(T& command) const {
  CanSendCommandExtension::SendCommand<T>(*this, command);
}
template <class T>
void ICanSendEvent::SendEvent() const {
  CanSendEventExtension::SendEvent<T>(*this);
}
template <class T>
void ICanSendEvent::SendEvent(const T& e) const {
  CanSendEventExtension::SendEvent<T>(*this, e);
}

}  // namespace geo::Framework
