#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Object;
class Text;
class VideoPlayer;

// The sliding video panel of the spacecraft and the earth in space: a play button over the
// picture until the video starts, a replay button once it has ended, and its title. A video
// that cannot be opened leaves the panel as it is, with a note in place of the picture, so
// its buttons and its slide still work.
class Space_ShowAndHide : public Component {
 public:
  Handle<Object> playBtn, replayBtn;
  Handle<VideoPlayer> movie;
  Handle<Text> title;
  Handle<Text> note;  // "视频暂时无法播放" while the video cannot be played

  void PlayMovie();
  void Replay();
  void PauseMovie();
  void Reset();
  void SetTitle(const std::string& text);

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void Listen();
  Connection finished_;
};

struct VideoPanelOptions {
  Vec2 size{560, 390};  // the card, in the canvas's units
  float unit = 1;       // canvas units of a 1920-wide design unit
};

// The card with its title, the picture the player draws into, and the two buttons; the
// returned component is on the card, its player on the picture.
Space_ShowAndHide& BuildVideoPanel(Object& parent, const std::string& name,
                                   const VideoPanelOptions& options);

}  // namespace geo
