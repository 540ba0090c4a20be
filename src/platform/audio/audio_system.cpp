#include "platform/audio/audio_system.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

MixerOptions& OutputSetting() {
  static MixerOptions options{.output = MixerOptions::Output::Manual};
  return options;
}

// Set once a world has made its mixer: a later change of output reaches only later worlds.
bool mixer_made = false;

}  // namespace

void AudioSystem::SetOutput(MixerOptions options) {
  if (mixer_made)
    Log::Warning("audio: the output changed after the first sound; the next world takes it");
  OutputSetting() = options;
}
MixerOptions AudioSystem::output() { return OutputSetting(); }

AudioSystem::AudioSystem(World& world) : mixer_(OutputSetting()), world_(world) {
  mixer_made = true;
  // After every hook of the frame, so that what they started sounds for the frame's length.
  advance_ = world.Join(Stage::Layout, [this] { mixer_.Advance(world_.clock().unscaledDelta()); });
  scene_changed_ =
      world.activeSceneChanged.Connect([this](const std::string&) { UnloadUnusedClips(); });
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  auto bytes = LoadResourceBytes(path);
  if (!bytes) {
    Log::Warning("audio: no sound \"{}\" in the resources", path);
    return nullptr;
  }
  auto clip = DecodeAudio(*bytes, std::string(path));
  if (!clip) {
    Log::Warning("audio: \"{}\": {}", path, clip.error());
    return nullptr;
  }
  clips_.emplace(std::string(path), *clip);
  return *clip;
}

void AudioSystem::UnloadUnusedClips() {
  std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) {
  return World::Current().Service<AudioSystem>().LoadClip(path);
}

}  // namespace geo
