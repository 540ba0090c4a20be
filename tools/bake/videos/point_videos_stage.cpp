// Each knowledge point's video: its narration voiced sentence by sentence, a diagram that moves
// with it, the sentence being spoken as a subtitle, encoded as H.264 and AAC at 1280 × 720.
// A second stage packs each course's videos into its archive for the content host.

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/bundle_writer.h"
#include "bake/files.h"
#include "bake/globe/system_data.h"
#include "bake/maps/map_projection.h"
#include "bake/maps/rivers.h"
#include "bake/run_program.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"
#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_frames.h"
#include "bake/videos/diagram_painters.h"
#include "bake/videos/narrated_video.h"

namespace geo::bake {
namespace {

constexpr const char* kDiagrams = "videos/point_diagrams.json";  // point tag → diagram kind
constexpr double kFrameRate = 10;  // frames drawn a second; unchanged ones are merged
// Seconds before the first sentence, between them, after the last; no video is shorter than 20.5.
constexpr NarrationTiming kTiming{.lead_in = 0.8, .gap = 0.45, .tail = 1.2, .shortest = 20.5};
constexpr double kGap = kTiming.gap;
constexpr const char* kArchives = "course/packages/";  // on the content host: <course tag>.zip

struct PointVideo {
  std::string source;  // the chapter file it comes from
  std::string course, point, title, diagram;
  std::vector<std::string> narration;  // one sentence each, as the subtitles show them
};

bool IsSafeName(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

// The chapter files of the course: content/course/<nn>_<chapter>.json.
std::vector<std::string> ChapterFiles(const Folders& folders) {
  std::vector<std::string> files;
  for (const auto& name : ListFiles(folders.Content("course"))) {
    if (name.ends_with(".json") && name.find('/') == std::string::npos) {
      files.push_back(folders.Content("course/" + name));
    }
  }
  std::ranges::sort(files);
  return files;
}

// Every knowledge point of every course, with the diagram the table names for it; a point the
// table leaves out is shown on the relief map of China (its chapter on China) or the world,
// beside its key phrases.
Result<std::vector<PointVideo>> ReadPoints(const Folders& folders) {
  const std::string table_path = folders.Content(kDiagrams);
  auto table_text = ReadFile(table_path);
  if (!table_text) return Failure{table_text.error()};
  auto table = nlohmann::json::parse(*table_text, nullptr, false);
  if (!table.is_object()) return Failure{table_path + ": must map point tags to diagrams"};
  std::vector<PointVideo> videos;
  for (const auto& path : ChapterFiles(folders)) {
    auto text = ReadFile(path);
    if (!text) return Failure{text.error()};
    auto chapter = nlohmann::json::parse(*text, nullptr, false);
    if (!chapter.is_object()) return Failure{path + ": not a JSON object"};
    try {
      const std::string chapter_tag = chapter.at("tag").get<std::string>();
      const auto& courses = chapter.at("courses");
      for (size_t c = 0; c < courses.size(); ++c) {
        const auto& points = courses[c].at("points");
        for (size_t p = 0; p < points.size(); ++p) {
          const std::string where =
              path + ": course " + std::to_string(c) + ", point " + std::to_string(p);
          PointVideo video;
          video.source = path;
          video.course = courses[c].at("tag").get<std::string>();
          video.point = points[p].at("tag").get<std::string>();
          video.title = points[p].at("name").get<std::string>();
          video.narration = SplitSentences(points[p].at("narration").get<std::string>());
          video.diagram = table.value(
              video.point,
              std::string(chapter_tag.starts_with("china") ? "china_map" : "world_map"));
          if (!IsSafeName(video.course) || !IsSafeName(video.point)) {
            return Failure{where + ": tags must be letters, digits, _ or -"};
          }
          if (!DiagramKnown(video.diagram)) {
            return Failure{table_path + ": no diagram \"" + video.diagram + "\""};
          }
          if (video.narration.empty()) return Failure{where + ": \"narration\" is empty"};
          videos.push_back(std::move(video));
        }
      }
    } catch (const nlohmann::json::exception& error) {
      return Failure{path + ": " + error.what()};
    }
  }
  return videos;
}

std::string VideoPath(const Folders& folders, const PointVideo& video) {
  return folders.out + "/videos/" + video.course + "/" + video.point + ".mp4";
}

double BeatAt(const Narration& narration, double t) {
  for (size_t i = 0; i < narration.spans.size(); ++i) {
    auto [start, end] = narration.spans[i];
    if (t < start) return i == 0 ? 0 : static_cast<double>(i) - 1e-3;  // the gap: it holds
    if (t < end) return static_cast<double>(i) + (t - start) / (end - start);
  }
  // The last sentence holds while its subtitle does.
  bool heard = narration.spans.empty() || t >= narration.spans.back().second + kGap;
  return static_cast<double>(narration.spans.size()) - (heard ? 0 : 1e-3);
}

using RiverLines = std::vector<std::vector<std::pair<double, double>>>;

// The course of the river a "river:<word>" diagram names, in the pixels of the China relief
// picture (its own projection: Lambert's conic over 72–136° E, 17–54° N, 2048 × 1536). The lines
// run west to east, westmost first, as both great rivers flow: so the drawing starts at the source.
constexpr double kChinaMapWidth = 2048;

Result<RiverLines> RiverCourse(const std::string& diagram) {
  if (!diagram.starts_with("river:")) return RiverLines{};
  auto rivers = ReadRivers(kRivers);
  if (!rivers) return Failure{rivers.error()};
  const std::string word = diagram.substr(6);
  auto found = FindRivers(*rivers, {word});
  if (found.empty()) return Failure{"no river named \"" + word + "\" in " + kRivers};
  const MapProjection china({.kind = ProjectionOptions::Kind::Conic,
                             .window = {72, 17, 136, 54},
                             .area_width = 2048,
                             .area_height = 1536,
                             .keep_aspect = true});
  std::vector<Polyline> lines;
  for (const River* river : found) {
    for (Polyline line : river->lines) {
      if (line.size() < 2) continue;
      if (line.front().lon > line.back().lon) std::ranges::reverse(line);
      lines.push_back(std::move(line));
    }
  }
  std::ranges::sort(
      lines, [](const Polyline& a, const Polyline& b) { return a.front().lon < b.front().lon; });
  RiverLines pixels;
  for (const Polyline& line : lines) {
    auto& out = pixels.emplace_back();
    for (const LonLat& place : line) {
      Vec2 at = china.Project(place);
      out.emplace_back(at.x, at.y);
    }
  }
  return pixels;
}

std::string SubtitleAt(const PointVideo& video, const Narration& narration, double t) {
  const int sentence = SentenceAt(narration, t, kGap);
  return sentence < 0 ? "" : video.narration[static_cast<size_t>(sentence)];
}

Result<> BakeVideo(const Folders& folders, const PointVideo& video, const std::string& target) {
  auto narration = Narrate(folders, video.narration, kTiming);
  if (!narration) return Failure{video.course + "/" + video.point + ": " + narration.error()};
  auto river = RiverCourse(video.diagram);
  if (!river) return Failure{river.error()};
  // The map data, read only for the diagrams that draw on it.
  const diagram::DiagramData* data = nullptr;
  if (diagram::FindPainter(video.diagram)) {
    auto loaded = diagram::LoadDiagramData(folders);
    if (!loaded) return Failure{video.course + "/" + video.point + ": " + loaded.error()};
    data = *loaded;
  }
  std::vector<double> moments;
  auto frames = static_cast<int>(std::ceil(narration->length * kFrameRate));
  for (int i = 0; i < frames; ++i) moments.push_back(i / kFrameRate);
  const std::string resources = folders.Resource("");
  auto paint = [&](cairo_t* cr, double t) {
    PaintFrame(cr, {.resources = resources,
                    .title = video.title,
                    .diagram = video.diagram,
                    .progress = t / narration->length,
                    .beat = BeatAt(*narration, t),
                    .sentences = static_cast<int>(narration->spans.size()),
                    .narration = &video.narration,
                    .river = &*river,
                    .river_space = kChinaMapWidth,
                    .subtitle = SubtitleAt(video, *narration, t),
                    .data = data});
  };
  return MakeVideo(moments, narration->length, paint, narration->wav, target);
}

constexpr const char* kLessonVideos = "videos/lesson_videos.json";

// The lessons' own videos: each with its file under the app's streaming assets, its title, its
// diagram and its sentences.
Result<std::vector<std::pair<std::string, PointVideo>>> ReadLessonVideos(const Folders& folders) {
  const std::string path = folders.Content(kLessonVideos);
  auto text = ReadFile(path);
  if (!text) return Failure{text.error()};
  auto list = nlohmann::json::parse(*text, nullptr, false);
  if (!list.is_object() || !list["videos"].is_array()) {
    return Failure{path + ": must hold a list \"videos\""};
  }
  std::vector<std::pair<std::string, PointVideo>> videos;
  for (size_t i = 0; i < list["videos"].size(); ++i) {
    const auto& entry = list["videos"][i];
    const std::string where = path + ": video " + std::to_string(i);
    PointVideo video;
    video.source = path;
    video.course = "lessons";
    video.point = entry.value("name", std::string());
    video.title = entry.value("title", std::string());
    video.diagram = entry.value("diagram", std::string());
    if (entry.contains("narration") && entry["narration"].is_array()) {
      for (const auto& sentence : entry["narration"]) {
        if (sentence.is_string()) video.narration.push_back(sentence.get<std::string>());
      }
    }
    if (!IsSafeName(video.point))
      return Failure{where + ": \"name\" must be letters, digits, _ or -"};
    if (!DiagramKnown(video.diagram))
      return Failure{where + ": no diagram \"" + video.diagram + "\""};
    if (video.title.empty() || video.narration.empty()) {
      return Failure{where + ": needs a \"title\" and its \"narration\""};
    }
    videos.emplace_back(folders.out + "/assets/Movies/Lessons/" + video.point + ".mp4",
                        std::move(video));
  }
  return videos;
}

std::map<std::string, std::vector<PointVideo>> ByCourse(const std::vector<PointVideo>& videos) {
  std::map<std::string, std::vector<PointVideo>> courses;
  for (const auto& video : videos) courses[video.course].push_back(video);
  return courses;
}

}  // namespace

Stage PointVideosStage() {
  return {
      .name = "point videos",
      .version = 19,
      .phase = 1,  // after the relief maps it draws on
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        auto videos = ReadPoints(folders);
        if (!videos) return Failure{videos.error()};
        std::vector<std::string> inputs = VoiceInputs(folders);
        inputs.push_back(folders.Content(kDiagrams));
        for (const auto& input : diagram::DiagramDataInputs(folders)) inputs.push_back(input);
        for (const auto& name : {"China.jpg", "World.jpg"}) {
          inputs.push_back(folders.Resource(std::string("Textures/Relief/") + name));
        }
        std::vector<Task> tasks;
        for (const auto& video : *videos) {
          // Only its own chapter's file: editing one chapter bakes only its videos again.
          std::vector<std::string> own = inputs;
          own.push_back(video.source);
          tasks.push_back({
              .name = video.course + "/" + video.point,
              .inputs = own,
              .outputs = {VideoPath(folders, video)},
              .run =
                  [folders, video] {
                    MakeFolders(ParentFolder(VideoPath(folders, video)));
                    return BakeVideo(folders, video, VideoPath(folders, video));
                  },
          });
        }
        return tasks;
      },
  };
}

// The lessons' videos, played by the lesson video panel from Movies/Lessons/<name>.mp4 under the
// app's streaming assets.
Stage LessonVideosStage() {
  return {
      .name = "lesson videos",
      .version = 1,
      .phase = 1,  // after the relief maps it may draw on
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        auto videos = ReadLessonVideos(folders);
        if (!videos) return Failure{videos.error()};
        std::vector<std::string> inputs = VoiceInputs(folders);
        inputs.push_back(folders.Content(kLessonVideos));
        for (const auto& input : diagram::DiagramDataInputs(folders)) inputs.push_back(input);
        std::vector<Task> tasks;
        for (const auto& [target, video] : *videos) {
          tasks.push_back({
              .name = video.point,
              .inputs = inputs,
              .outputs = {target},
              .run =
                  [folders, video, target] {
                    MakeFolders(ParentFolder(target));
                    return BakeVideo(folders, video, target);
                  },
          });
        }
        return tasks;
      },
  };
}

// A still of each point's video, its diagram built up whole and no subtitle left: the picture of
// the point on the course page, in the app's resources as Textures/Course/<point>.jpg.
Stage PointStillsStage() {
  return {
      .name = "point stills",
      .version = 1,
      .phase = 2,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        auto videos = ReadPoints(folders);
        if (!videos) return Failure{videos.error()};
        std::vector<Task> tasks;
        for (const auto& video : *videos) {
          const std::string still = folders.Resource("Textures/Course/" + video.point + ".jpg");
          tasks.push_back({
              .name = video.point,
              .inputs = {VideoPath(folders, video)},
              .outputs = {still},
              .run = [folders, video, still]() -> Result<> {
                MakeFolders(ParentFolder(still));
                const std::string part = still + ".part.jpg";
                // 0.3 s before the end: after the last subtitle, which goes 0.45 s after its
                // sentence, and within the 1.2 s of quiet that follow.
                auto made = RunProgram({"ffmpeg", "-v", "error", "-y", "-sseof", "-0.3", "-i",
                                        VideoPath(folders, video), "-frames:v", "1", "-vf",
                                        "scale=384:216", "-q:v", "3", part});
                if (!made) return Failure{still + ": " + made.error()};
                std::error_code error;
                std::filesystem::rename(part, still, error);
                if (error) return Failure{still + ": " + error.message()};
                return {};
              },
          });
        }
        return tasks;
      },
  };
}

// Each course's archive holds <course>/<point>.mp4 for each of its points.
Stage CourseArchivesStage() {
  return {
      .name = "course archives",
      .version = 1,
      .phase = 2,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        auto videos = ReadPoints(folders);
        if (!videos) return Failure{videos.error()};
        std::vector<Task> tasks;
        for (const auto& [course, points] : ByCourse(*videos)) {
          std::vector<std::string> inputs;
          for (const auto& video : points) inputs.push_back(VideoPath(folders, video));
          tasks.push_back({
              .name = course,
              .inputs = inputs,
              .outputs = {folders.Site(kArchives + course + ".zip")},
              .run = [folders, course, points]() -> Result<> {
                std::vector<BundleAsset> assets;
                for (const auto& video : points) {
                  auto bytes = ReadFile(VideoPath(folders, video));
                  if (!bytes) return Failure{bytes.error()};
                  assets.push_back({course + "/" + video.point + ".mp4", std::move(*bytes)});
                }
                const std::string folder = folders.Site(kArchives);
                MakeFolders(folder);
                auto written = WriteBundle(folder, course + ".zip", assets);
                if (!written) return Failure{written.error()};
                return {};
              },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
