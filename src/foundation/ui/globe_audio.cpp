/*
 * Switches the object's own source through its volume alone, full or silent, without stopping it.
 */
#include "foundation/ui/globe_audio.h"

#include "foundation/core/global.h"
#include "platform/scene/object.h"

namespace geo {

void GlobeAudio::OnBegin() {
  AudioBG = Get<AudioSource>();
  if (AudioBG) AudioBG->volume = Global::IsOpenBGAudio ? 1.f : 0.f;
}

}  // namespace geo
