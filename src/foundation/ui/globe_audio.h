#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

// A scene's background sound, switched by the background-sound setting (Global::IsOpenBGAudio)
// once, at its first frame: a change of the setting is heard from the next scene on.
class GlobeAudio : public Component {
 public:
  Handle<AudioSource> AudioBG;  // the source on its own object

 protected:
  void OnBegin() override;
};

}  // namespace geo
