// The narrated videos of the three spacecraft and of the earth in space
// (content/space/spacecraft.json), and each spacecraft's picture card: the title, a diagram
// of its orbit over the earth (or of the earth round the sun), its key figures appearing as
// they are spoken, and the spoken sentence as a subtitle.

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/pictures/cairo_picture.h"
#include "bake/pictures/picture_files.h"
#include "bake/space/art_pictures.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"
#include "bake/videos/diagram_kit.h"
#include "bake/videos/narrated_video.h"

namespace geo::bake {
namespace {

// Turns each entry of the script into a narrated video and, where the entry names a picture, a
// still card. Planning reads the script once and gives each task its own copy of the entry. A
// video task has the sentences spoken first, because their spans and total length decide how long
// the film runs and when facts and subtitles appear. Each frame is then painted purely from its
// time in seconds. The card goes through the same frame painter with a fixed time, so the two
// share one layout.
constexpr const char* kScript = "space/spacecraft.json";
constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrameRate = 12;  // the spacecraft's slow circling; still parts are merged
// Narrate lays the sentences out with these times and SentenceAt is given the same gap, so both
// must read from this one constant.
constexpr NarrationTiming kTiming{.lead_in = 0.8, .gap = 0.45, .tail = 1.5, .shortest = 12};

struct SpaceVideo {
  // An empty picture means that no card is baked. The art is the code from which the emoji's path
  // and surface are found.
  std::string id, title, picture, art;
  double orbit_km = 0;  // 0: the earth round the sun
  std::vector<std::string> facts, narration;
};

Result<std::vector<SpaceVideo>> ReadScript(const Folders& folders) {
  const std::string path = folders.Content(kScript);
  auto text = ReadFile(path);
  if (!text) return Failure{text.error()};
  // With exceptions turned off, broken JSON comes back as a discarded value. That is not an object
  // either, so the one check below catches both cases.
  auto script = nlohmann::json::parse(*text, nullptr, false);
  if (!script.is_object()) return Failure{path + ": not a JSON object"};
  std::vector<SpaceVideo> videos;
  try {
    for (const auto& entry : script.at("videos")) {
      SpaceVideo video;
      video.id = entry.at("id").get<std::string>();
      video.title = entry.at("title").get<std::string>();
      // A missing key gives the default, but a value of the wrong type still throws and is
      // reported below.
      video.picture = entry.value("picture", "");
      video.art = entry.at("art").get<std::string>();
      video.orbit_km = entry.value("orbit_km", 0.0);
      video.facts = entry.at("facts").get<std::vector<std::string>>();
      video.narration = entry.at("narration").get<std::vector<std::string>>();
      // The id becomes a file name. Facts and narration must not be empty because BakeVideo
      // divides by the number of facts, and then by the sentences per fact.
      if (!IsSafeSpeechId(video.id) || video.narration.empty() || video.facts.empty()) {
        return Failure{path + ": \"" + video.id + "\" needs a plain id, facts and narration"};
      }
      videos.push_back(std::move(video));
    }
  } catch (const nlohmann::json::exception& error) {
    return Failure{path + ": " + error.what()};
  }
  return videos;
}

std::string Assets(const Folders& folders, const std::string& path) {
  return folders.out + "/assets/" + path;
}

// The spacecraft's own videos go where the globe's satellites look for them; all four go where
// the earth in space does.
std::vector<std::string> VideoOutputs(const Folders& folders, const SpaceVideo& video) {
  // The order matters: BakeVideo renders into the first path and copies that file to the others.
  std::vector<std::string> out;
  if (video.orbit_km > 0)
    out.push_back(Assets(folders, "Movies/Spaces/Satellite/" + video.id + ".mp4"));
  out.push_back(Assets(folders, "Movies/Spaces/StartInfo/Earth/" + video.id + ".mp4"));
  return out;
}

void Backdrop(cairo_t* cr) {
  diagram::Backdrop(cr, kHeight);
  // A few fixed stars.
  for (int i = 0; i < 90; ++i) {
    // Places come from the index alone, so the stars stay still from frame to frame. Star 2 falls
    // at x = 1467.4 - 1280 = 187.4 and y = 778.6 - 576 = 202.6.
    const double x = std::fmod(i * 733.7, kWidth), y = std::fmod(i * 389.3, kHeight * 0.8);
    diagram::Dot(cr, x, y, 1 + (i % 3) * 0.5, {1, 1, 1}, 0.25 + (i % 4) * 0.1);
  }
}

void EarthDisc(cairo_t* cr, double x, double y, double r) {
  cairo_pattern_t* shade = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
  cairo_pattern_add_color_stop_rgb(shade, 0, 0.3, 0.6, 0.95);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.05, 0.2, 0.5);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // The thin air round it.
  cairo_arc(cr, x, y, r + 6, 0, 2 * M_PI);
  diagram::SetColour(cr, {0.5, 0.8, 1}, 0.35);
  // Centred on r + 6, this stroke covers r + 3 to r + 9.
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// The spacecraft on its orbit over a great arc of the earth; heights are drawn larger than
// they are, and the label gives the true one.
void OrbitDiagram(cairo_t* cr, const SpaceVideo& video, cairo_surface_t* art, double t) {
  // The centre lies below the 720-pixel frame, so only the top of the disc shows, reaching up to y
  // = 1180 - 880 = 300.
  const double cx = 360, cy = 1180, r = 880;
  EarthDisc(cr, cx, cy, r);
  // An orbit of 400 km is drawn 60 + 48 = 108 pixels above the surface.
  const double lift = 60 + video.orbit_km * 0.12;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r + lift, M_PI * 1.18, M_PI * 1.82);
  diagram::SetColour(cr, diagram::kAccent, 0.8);
  const double dash[] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // One pass takes 40 seconds and is at the top, 1.5π, after 20. The angle then jumps back to its
  // start; both ends lie outside PaintFrame's clip, so the jump isn't seen.
  const double angle = M_PI * (1.26 + 0.48 * std::fmod(t / 40.0, 1.0));
  const double sx = cx + (r + lift) * std::cos(angle), sy = cy + (r + lift) * std::sin(angle);
  if (art) PaintSquare(cr, art, sx, sy, 96);
  diagram::Label(cr, "轨道高度约" + std::to_string(static_cast<int>(video.orbit_km)) + "千米", 360,
                 cy - r - lift / 2 - 2,
                 {.size = 24, .colour = diagram::kAccent, .bold = true, .backed = true});
  diagram::Label(cr, "地球", 360, cy - r + 60, {.size = 30, .bold = true});
}

void SunDiagram(cairo_t* cr, cairo_surface_t* art, double t) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(130, 360, 10, 130, 360, 130);
  // The glow is opaque out to a radius of 10 + 0.45 * 120 = 64 pixels, then fades to nothing at
  // 130.
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.5, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 0.7, 0.2, 1);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.1, 0);
  cairo_arc(cr, 130, 360, 130, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  diagram::Label(cr, "太阳", 130, 360, {.size = 28, .colour = {0.3, 0.15, 0}, .bold = true});
  // The orbit seen a little from above: an ellipse.
  cairo_save(cr);
  cairo_translate(cr, 130, 360);
  // The squash applies only while the path is built. Restoring before the stroke keeps the path
  // but drops the scale, so the line has an even width.
  cairo_scale(cr, 1, 0.32);
  cairo_arc(cr, 0, 0, 470, -0.5, 0.5);
  cairo_restore(cr);
  diagram::SetColour(cr, diagram::kSoftText, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double angle = -0.35 + 0.7 * std::fmod(t / 60.0, 1.0);
  // The same 470 and 0.32 as in the arc above keep the earth on its line. Halfway through the 60
  // seconds the angle is 0 and the earth stands at (600, 360).
  const double ex = 130 + 470 * std::cos(angle), ey = 360 + 470 * 0.32 * std::sin(angle);
  if (art) PaintSquare(cr, art, ex, ey, 80);
  diagram::Arrow(cr, 270, 470, ex - 40, 470, diagram::kAccent, 3);
  diagram::Label(cr, "约1.5亿千米", (270 + ex) / 2, 498,
                 {.size = 24, .colour = diagram::kAccent, .bold = true});
}

struct Frame {
  double t = 0;
  int facts = 0;         // how many facts show
  std::string subtitle;  // empty: none
};

void PaintFrame(cairo_t* cr, const SpaceVideo& video, cairo_surface_t* art, const Frame& frame) {
  Backdrop(cr);
  diagram::Label(cr, video.title, kWidth / 2.0, 58, {.size = 44, .bold = true});
  diagram::Line(cr, kWidth / 2.0 - 60, 96, kWidth / 2.0 + 60, 96, diagram::kAccent, 4);
  cairo_save(cr);
  // The earth's disc is far wider than the diagram's area. The clip keeps it off the subtitle and
  // the right side, and must be lifted before the card is drawn.
  cairo_rectangle(cr, 0, 110, 720, 500);
  cairo_clip(cr);
  if (video.orbit_km > 0) {
    OrbitDiagram(cr, video, art, frame.t);
  } else {
    SunDiagram(cr, art, frame.t);
  }
  cairo_restore(cr);
  diagram::Card(cr, 740, 140, 480, 420);
  double y = 190;
  for (int i = 0; i < static_cast<int>(video.facts.size()); ++i) {
    // Facts still to come are laid out too, at zero alpha. A row's place depends only on the facts
    // above it, not on how many show.
    const double alpha = i < frame.facts ? 1 : 0.0;
    diagram::Dot(cr, 772, y, 7, diagram::kAccent, alpha);
    y += diagram::Label(cr, video.facts[static_cast<size_t>(i)], 792, y,
                        {.size = 28, .centred = false, .width = 410, .alpha = alpha}) /
             2.0 +
         62;
  }
  if (!frame.subtitle.empty()) {
    diagram::Label(cr, frame.subtitle, kWidth / 2.0, 652,
                   {.size = 30, .width = 1120, .backed = true});
  }
}

Result<> BakeVideo(const Folders& folders, const SpaceVideo& video) {
  auto narration = Narrate(folders, video.narration, kTiming);
  if (!narration) return Failure{video.id + ": " + narration.error()};
  auto art = EmojiSurface(folders, video.art);
  if (!art) return Failure{video.id + ": " + art.error()};
  const std::vector<std::string> outputs = VideoOutputs(folders, video);
  const std::string& target = outputs.front();
  // Sentences per fact: 6 sentences over 4 facts give 1.5.
  const double per_fact =
      static_cast<double>(video.narration.size()) / static_cast<double>(video.facts.size());
  auto paint = [&](cairo_t* cr, double t) {
    const int sentence = SentenceAt(*narration, t, kTiming.gap);
    int heard = 0;  // sentences begun
    // Counting the sentences begun, rather than using the current one, keeps facts on screen
    // through the gaps and the tail.
    for (const auto& span : narration->spans) heard += t >= span.first ? 1 : 0;
    // At 1.5 sentences a fact, 1 heard shows 1 fact, 2 or 3 show 2, 4 shows 3, and 5 or 6 show all
    // 4. The small subtraction stops a rounding error just above a whole number from showing a
    // fact too early.
    Frame frame{t, static_cast<int>(std::ceil(heard / per_fact - 1e-9)),
                sentence >= 0 ? video.narration[static_cast<size_t>(sentence)] : ""};
    PaintFrame(cr, video, *art, frame);
  };
  Result<> result = MakeVideo(EvenMoments(narration->length, kFrameRate), narration->length, paint,
                              narration->wav, target, {kWidth, kHeight});
  // The first failure, in rendering or copying, ends the loop and is what gets returned.
  for (size_t i = 1; i < outputs.size() && result; ++i) {
    std::error_code error;
    MakeFolders(ParentFolder(outputs[i]));
    std::filesystem::copy_file(target, outputs[i],
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) result = Failure{outputs[i] + ": " + error.message()};
  }
  // Reached on success and failure alike. The painter uses this surface, so it is freed only after
  // MakeVideo has returned.
  cairo_surface_destroy(*art);
  return result;
}

// The card the earth in space shows beside a spacecraft's video: the whole frame with every
// figure and no subtitle.
Result<> BakePicture(const Folders& folders, const SpaceVideo& video, const std::string& target) {
  auto art = EmojiSurface(folders, video.art);
  if (!art) return Failure{video.id + ": " + art.error()};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  PaintFrame(cr, video, *art, {10, static_cast<int>(video.facts.size()), ""});
  cairo_destroy(cr);
  // 1280 by 720 and 800 by 450 are both 16:9, so nothing is stretched.
  Picture picture = Resized(PictureFromCairo(surface), 800, 450);
  cairo_surface_destroy(surface);
  cairo_surface_destroy(*art);
  return WritePng(target, picture);
}

}  // namespace

Stage SpaceVideosStage() {
  return {
      .name = "space videos",
      .version = 2,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        auto videos = ReadScript(folders);
        if (!videos) return Failure{videos.error()};
        std::vector<std::string> inputs = VoiceInputs(folders);
        inputs.push_back(folders.Content(kScript));
        std::vector<Task> tasks;
        for (const SpaceVideo& video : *videos) {
          std::vector<std::string> own = inputs;
          own.push_back(EmojiPath(folders, video.art));
          auto outputs = VideoOutputs(folders, video);
          // The closure holds copies because the list of videos is local to the plan and is gone
          // when the task runs.
          tasks.push_back({.name = video.id + ".mp4",
                           .inputs = own,
                           .outputs = outputs,
                           .run = [folders, video, outputs] {
                             MakeFolders(ParentFolder(outputs.front()));
                             return BakeVideo(folders, video);
                           }});
          if (video.picture.empty()) continue;
          const std::string picture = folders.Resource("Textures/Pic/" + video.picture + ".png");
          tasks.push_back({.name = video.picture,
                           .inputs = own,
                           .outputs = {picture},
                           .run = [folders, video, picture] {
                             MakeFolders(ParentFolder(picture));
                             return BakePicture(folders, video, picture);
                           }});
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
