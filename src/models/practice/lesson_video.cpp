/*
 * Plays a lesson's video and builds the panel around it. Each frame the controller copies the
 * player's position into the seek slider and the time labels; in the other direction, the slider's
 * signals pause the player and seek it. _setVideoSeekSliderValue holds the fraction last written
 * from the player, which lets the seek handler tell that write from the pupil's drag. The panel
 * builder makes the widgets first and then gives the controller its handles to them.
 */
#include "models/practice/lesson_video.h"

#include "foundation/core/path_info.h"
#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"

namespace geo {

void Gavo_HuDongMovieController::OnCreate() {
  Handle<Gavo_HuDongMovieController> self = this;
  // Signals are bound only for the handles already set when this runs. The callbacks hold a handle
  // to the controller and test it, since the widgets may outlive it.
  if (_videoSeekSlider) {
    _videoSeekSlider->onValueChanged.Add([self](float) {
      if (self) self->OnVideoSeekSlider();
    });
    if (auto* press = _videoSeekSlider->object().Get<PressSignals>()) {
      press->down.Add([self] {
        if (self) self->OnVideoSliderDown();
      });
      press->up.Add([self] {
        if (self) self->OnVideoSliderUp();
      });
    }
  }
  if (bnt_Play) {
    bnt_Play->onClick.Add([self] {
      if (self) self->BtnPlayOnClick();
    });
  }
}

void Gavo_HuDongMovieController::OnShown() {
  if (!mediaPlayer) return;
  mediaPlayer->Open(PathInfo::streamingAssetPath() + "/" + path, true);
  mediaPlayer->Play();
  ShowFace(pauseSprite);
}

void Gavo_HuDongMovieController::OnFrame() {
  if (!mediaPlayer) return;
  const std::int64_t d = mediaPlayer->lengthMs(), c = mediaPlayer->positionMs();
  // With no length known yet there is nothing to divide by, so the slider and labels keep what
  // they show.
  if (d <= 0) return;
  _setVideoSeekSliderValue = static_cast<float>(c) / static_cast<float>(d);
  // Written without notifying, or each frame's update would come back as a seek. At 30,000 of
  // 120,000 ms the value is 0.25.
  if (_videoSeekSlider) _videoSeekSlider->SetValueWithoutNotify(_setVideoSeekSliderValue);
  if (timeFen) timeFen->SetText(MinutesText(c));
  if (timeMiao) timeMiao->SetText(SecondsText(c));
  SetAllTimeText();
}

void Gavo_HuDongMovieController::SetAllTimeText() {
  const std::int64_t d = mediaPlayer ? mediaPlayer->lengthMs() : 0;
  // The last length written is 5,999,999 ms, which is 99 minutes 59 seconds; from 6,000,000 on,
  // the total labels keep their earlier text.
  if (d >= kLongestTimed) return;
  if (timeAll_Fen) timeAll_Fen->SetText(MinutesText(d));
  if (timeAll_Miao) timeAll_Miao->SetText(SecondsText(d));
}

void Gavo_HuDongMovieController::OnVideoSeekSlider() {
  if (!mediaPlayer || !_videoSeekSlider) return;
  const float value = _videoSeekSlider->value();
  if (value == _setVideoSeekSliderValue) return;  // the player's own write
  // The slider's value is a fraction of the length: 0.25 of 120,000 ms seeks to 30,000.
  mediaPlayer->SeekTo(
      static_cast<std::int64_t>(value * static_cast<float>(mediaPlayer->lengthMs())));
}

void Gavo_HuDongMovieController::OnVideoSliderDown() {
  // A video that is already paused needs nothing here: its button already shows the play icon.
  if (!mediaPlayer || !mediaPlayer->isPlaying()) return;
  mediaPlayer->Pause();
  ShowFace(playSprite);
  Log::Info("sliderDown");
}

void Gavo_HuDongMovieController::OnVideoSliderUp() {
  // It stays paused where the pupil let go, until the play button.
  OnVideoSeekSlider();
  Log::Info("sliderUp");
}

void Gavo_HuDongMovieController::BtnPlayOnClick() {
  if (!mediaPlayer) return;
  // The icon shows what the next tap will do, not the present state: pause while playing, play
  // while paused.
  if (mediaPlayer->isPlaying()) {
    mediaPlayer->Pause();
    ShowFace(playSprite);
  } else {
    mediaPlayer->Play();
    ShowFace(pauseSprite);
  }
}

void Gavo_HuDongMovieController::ShowFace(const std::string& icon) {
  if (!bnt_Play) return;
  // The icon is looked up by its child name "icon"; a button without that child or without an
  // image on it is left unchanged.
  if (Object* face = bnt_Play->object().Find("icon")) {
    if (auto* image = face->Get<Image>()) image->SetSource({.path = icon});
  }
}

namespace {

// Says over the picture that the video is missing, while the player has failed.
class MissingVideoNote : public Component {
 public:
  Handle<VideoPlayer> player;
  Handle<Object> note;

 protected:
  void OnFrame() override {
    const bool missing = player && player->failed();
    // Compared first, so SetActive is called only when the state changes. With no player the note
    // counts as not needed.
    if (note && note->activeSelf() != missing) note->SetActive(missing);
  }
};

Text& TimeText(Object& bar, const char* name, const char* text, float x) {
  Text& label = ui::MakeLabel(
      bar, name, text, {.size = theme::kBodySize, .align = TextAlign::Centre, .wrap = false});
  ui::Place(label.object(), ui::Anchor::Left, {44, 60}, {x, 0});
  return label;
}

}  // namespace

Object& BuildLessonVideoPanel(Object& canvas, const LessonVideoOptions& options) {
  Object& shade = ui::Child(canvas, "videoShade");
  ui::Fill(shade);
  shade.Add<Image>().color = theme::kShade;  // takes the taps meant for what lies behind
  constexpr float kWidth = 1280, kPicture = 720, kBar = 110, kTop = 100;
  Image& panel = ui::MakePanel(shade, "lessonVideo");
  // The height adds up title, picture and bar: 100 + 720 + 110 = 930.
  ui::Place(panel.object(), ui::Anchor::Center, {kWidth, kTop + kPicture + kBar});
  Object& root = panel.object();
  Text& title = ui::MakeLabel(root, "title", options.title,
                              {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(title.object(), ui::Anchor::TopLeft, {900, kTop}, {theme::kGap, 0});
  Button& close =
      ui::MakeButton(root, "btn_CloseVideo", {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  ui::Place(close.object(), ui::Anchor::TopRight, {theme::kTouch, theme::kTouch}, {-8, -6});

  Object& screen = ui::Child(root, "screen");
  ui::Place(screen, ui::Anchor::Top, {kWidth - 2 * theme::kEdge, kPicture}, {0, -kTop});
  screen.Add<Image>().color = Color::Black();
  Object& picture_object = ui::Child(screen, "picture");
  ui::Fill(picture_object);
  RawImage& picture = picture_object.Add<RawImage>();
  // The picture keeps its proportions, and the black screen behind it fills what is left over.
  picture.preserveAspect = true;
  auto& player = picture_object.Add<VideoPlayer>();
  player.targetImage = &picture;
  Text& missing = ui::MakeLabel(
      screen, "missing", "视频还没有准备好",
      {.size = theme::kHeadingSize, .color = theme::kTextSoft, .align = TextAlign::Centre});
  ui::Fill(missing.object());
  missing.object().SetActive(false);
  // This sits on the screen, which stays active, and not on the label that it hides and shows.
  auto& note = screen.Add<MissingVideoNote>();
  note.player = &player;
  note.note = &missing.object();

  Object& bar = ui::Child(root, "bar");
  ui::Place(bar, ui::Anchor::Bottom, {kWidth, kBar});
  Button& play =
      ui::MakeButton(bar, "bnt_Play", {.icon = "Icons/pause", .kind = ui::ButtonKind::Round});
  ui::Place(play.object(), ui::Anchor::Left, {theme::kTouch, theme::kTouch}, {theme::kGap, 0});
  Text& fen = TimeText(bar, "timeFen", "00", 140);
  TimeText(bar, "colon", ":", 176);
  Text& miao = TimeText(bar, "timeMiao", "00", 212);
  TimeText(bar, "slash", "/", 252);
  Text& all_fen = TimeText(bar, "timeAll_Fen", "00", 290);
  TimeText(bar, "colon2", ":", 326);
  Text& all_miao = TimeText(bar, "timeAll_Miao", "00", 362);
  Slider& seek = ui::MakeSlider(bar, "videoSlider", 780);
  // The slider starts at 440, past the last time label, which ends at 362 + 44 = 406.
  ui::Place(seek.object(), ui::Anchor::Left, {kWidth - 460 - theme::kGap, 60}, {440, 0});
  // The controller's OnCreate looks for these signals on the slider's object; without them a press
  // would not pause the video.
  seek.object().Add<PressSignals>();

  auto& movie = root.Add<Gavo_HuDongMovieController>();
  movie.mediaPlayer = &player;
  movie.path = options.path;
  movie._videoSeekSlider = &seek;
  movie.timeFen = &fen;
  movie.timeMiao = &miao;
  movie.timeAll_Fen = &all_fen;
  movie.timeAll_Miao = &all_miao;
  movie.bnt_Play = &play;
  // This is the inner panel. Its parent, the shade, covers the canvas and takes taps, so closing
  // the video must hide the shade as well.
  return root;
}

}  // namespace geo
