/*
 * Builds a card with a title, a 16:9 picture and play and replay buttons, and keeps the buttons in
 * step with the video. BuildVideoPanel creates the parts and hands them to Space_ShowAndHide as
 * handles; from then on button presses drive the player, and the player's events switch the replay
 * button and the error note. For each new video the owner calls Reset first, then opens the file
 * and sets the title.
 */
#include "models/space/space_video_panel.h"

#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"

namespace geo {

void Space_ShowAndHide::Listen() {
  // BuildVideoPanel sets movie only after adding the component, so a call before that connects
  // nothing; Reset calls again later. Each call replaces the connection held in finished_.
  if (!movie) return;
  Handle<Space_ShowAndHide> self = this;
  finished_ = movie->events.Connect([self](VideoPlayer&, VideoEvent event, const std::string&) {
    if (!self) return;
    if (event == VideoEvent::ReachedEnd && self->replayBtn) self->replayBtn->SetActive(true);
    if (event == VideoEvent::Error) {
      if (self->note) self->note->object().SetActive(true);
      if (self->playBtn) self->playBtn->SetActive(false);
    }
    // A video that does load clears the note left by one that failed.
    if (event == VideoEvent::Prepared && self->note) self->note->object().SetActive(false);
  });
}

void Space_ShowAndHide::OnShown() {
  if (playBtn) playBtn->SetActive(true);
  Listen();
}

void Space_ShowAndHide::OnHidden() {
  if (playBtn) playBtn->SetActive(false);
  if (replayBtn) replayBtn->SetActive(false);
  // A hidden panel says nothing more: the player pauses with its object.
  if (movie) movie->Pause();
}

void Space_ShowAndHide::PlayMovie() {
  if (movie && !movie->failed()) movie->Play();
  if (playBtn) playBtn->SetActive(false);
}

void Space_ShowAndHide::Replay() {
  if (movie && !movie->failed()) {
    // Without the rewind, playback would start from the end it has reached.
    movie->Rewind();
    movie->Play();
  }
  if (replayBtn) replayBtn->SetActive(false);
}

void Space_ShowAndHide::PauseMovie() {
  // Play is offered again unless the video has failed; with no player set, the button shows too.
  if (playBtn) playBtn->SetActive(!movie || !movie->failed());
  if (movie) movie->Pause();
}

void Space_ShowAndHide::Reset() {
  if (playBtn) playBtn->SetActive(true);
  Listen();
  if (replayBtn) replayBtn->SetActive(false);
  if (note) note->object().SetActive(false);
  if (title) title->SetText("");
}

void Space_ShowAndHide::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
}

Space_ShowAndHide& BuildVideoPanel(Object& parent, const std::string& name,
                                   const VideoPanelOptions& options) {
  const float u = options.unit;
  Image& card = ui::MakePanel(parent, name);
  card.object().rect()->sizeDelta = options.size;
  Object& root = card.object();
  const float margin = theme::kGap * u;
  const float title_height = theme::kHeadingSize * 1.5f * u;
  Text& title = ui::MakeLabel(root, "title", "",
                              {.size = theme::kHeadingSize * u, .bold = true, .wrap = false});
  ui::Place(title.object(), ui::Anchor::Top, {options.size.x - 2 * margin, title_height},
            {0, -margin * 0.6f});
  // The picture: 16:9 under the title, as wide as the card allows.
  const float width = options.size.x - 2 * margin;
  // The smaller of two heights, so that the picture fits both ways. Say the margin is 10 on a
  // 520-wide card: 500 across gives 281.25, but if the title leaves only 270, the height is 270
  // and the screen below becomes 270 * 16 / 9 = 480 wide, still 16:9.
  const float height = std::min(width * 9 / 16, options.size.y - title_height - 2 * margin);
  Object& screen = ui::Child(root, "screen");
  Image& back = screen.Add<Image>();
  back.color = theme::kBackdropTop;
  back.SetRadius(theme::kSmallCorner * u);
  ui::Place(screen, ui::Anchor::Bottom, {height * 16 / 9, height}, {0, margin});
  Object& picture = ui::Child(screen, "picture");
  RawImage& image = picture.Add<RawImage>();
  image.color = Color::Clear();  // until the first picture arrives
  image.raycastTarget = false;
  ui::Fill(picture);
  VideoPlayer& player = picture.Add<VideoPlayer>();
  player.targetImage = &image;
  Text& note = ui::MakeLabel(
      screen, "note", "视频暂时无法播放",
      {.size = theme::kBodySize * u, .color = theme::kTextSoft, .align = TextAlign::Centre});
  ui::Fill(note.object());
  note.object().SetActive(false);

  Space_ShowAndHide& panel = root.Add<Space_ShowAndHide>();
  const float button = theme::kTouch * 1.2f * u;
  Button& play =
      ui::MakeButton(screen, "playBtn", {.icon = "Icons/play", .kind = ui::ButtonKind::Primary});
  ui::Place(play.object(), ui::Anchor::Center, {button, button});
  // Half the side as corner radius makes the square button a circle.
  if (auto* face = play.object().Get<Image>()) face->SetRadius(button / 2);
  Button& replay = ui::MakeButton(screen, "replayBtn",
                                  {.icon = "Icons/rotate-ccw", .kind = ui::ButtonKind::Primary});
  ui::Place(replay.object(), ui::Anchor::Center, {button, button});
  if (auto* face = replay.object().Get<Image>()) face->SetRadius(button / 2);
  replay.object().SetActive(false);
  // The click handlers hold a handle and test it, as they may run after the panel is gone.
  Handle<Space_ShowAndHide> self = &panel;
  play.onClick.Add([self] {
    if (self) self->PlayMovie();
  });
  replay.onClick.Add([self] {
    if (self) self->Replay();
  });
  panel.playBtn = &play.object();
  panel.replayBtn = &replay.object();
  panel.movie = &player;
  panel.title = &title;
  panel.note = &note;
  return panel;
}

}  // namespace geo
