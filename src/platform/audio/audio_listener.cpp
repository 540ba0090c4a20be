/*
 * Forwards the listener's pause and volume to the current world's mixer, looked up afresh on each
 * call, so nothing is kept here between worlds.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

Mixer& CurrentMixer() { return World::Current().Service<AudioSystem>().mixer(); }

}  // namespace

namespace AudioListener {

bool pause() { return CurrentMixer().paused(); }
void SetPause(bool paused) { CurrentMixer().SetPaused(paused); }
float volume() { return CurrentMixer().volume(); }
void SetVolume(float volume) { CurrentMixer().SetVolume(volume); }

}  // namespace AudioListener
}  // namespace geo
