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
#include "bake/run_program.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"
#include "bake/videos/diagram_frames.h"

namespace geo::bake {
namespace {

constexpr const char* kScript = "course/point_videos.json";
constexpr double kFrameRate = 10;   // frames drawn a second; unchanged ones are merged
constexpr double kLeadIn = 0.8;     // seconds before the first sentence
constexpr double kGap = 0.45;       // between sentences
constexpr double kTail = 1.2;       // after the last
constexpr double kShortest = 20.5;  // no video is shorter
constexpr const char* kArchives = "zip/course/";  // on the content host: <course>.zip

struct PointVideo {
  std::string course, point, title, diagram;
  std::vector<std::string> narration;
};

bool IsSafeName(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

Result<std::vector<PointVideo>> ReadScript(const std::string& path) {
  auto text = ReadFile(path);
  if (!text) return Failure{text.error()};
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_array()) return Failure{path + ": must be a list of videos"};
  std::vector<PointVideo> videos;
  for (size_t i = 0; i < json.size(); ++i) {
    const auto& entry = json[i];
    const std::string where = path + ": entry " + std::to_string(i);
    PointVideo video;
    try {
      video.course = entry.at("course").get<std::string>();
      video.point = entry.at("point").get<std::string>();
      video.title = entry.at("title").get<std::string>();
      video.diagram = entry.at("diagram").get<std::string>();
      video.narration = entry.at("narration").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& error) {
      return Failure{where + ": " + error.what()};
    }
    if (!IsSafeName(video.course) || !IsSafeName(video.point)) {
      return Failure{where + ": \"course\" and \"point\" must be letters, digits, _ or -"};
    }
    if (!DiagramKnown(video.diagram)) {
      return Failure{where + ": no diagram \"" + video.diagram + "\""};
    }
    if (video.narration.empty()) return Failure{where + ": \"narration\" is empty"};
    videos.push_back(std::move(video));
  }
  return videos;
}

std::string VideoPath(const Folders& folders, const PointVideo& video) {
  return folders.out + "/videos/" + video.course + "/" + video.point + ".mp4";
}

// espeak-ng's WAV: 16-bit mono PCM; its rate from the header, its samples after "data".
struct Voice {
  int rate = 22050;
  std::string pcm;
};

Result<Voice> ReadVoice(const std::string& wav) {
  if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0) return Failure{"not a WAV"};
  Voice voice;
  std::uint32_t rate = 0;
  std::memcpy(&rate, wav.data() + 24, 4);
  voice.rate = static_cast<int>(rate);
  size_t data = wav.find("data", 12);
  if (data == std::string::npos || voice.rate <= 0) return Failure{"a WAV without data"};
  voice.pcm = wav.substr(data + 8);
  if (voice.pcm.size() % 2) voice.pcm.pop_back();
  // espeak-ng streams to stdout, leaving the header's sizes at their maximum.
  return voice;
}

std::string WavFile(int rate, const std::string& pcm) {
  std::string out = "RIFF";
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  put(static_cast<std::uint32_t>(36 + pcm.size()), 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(static_cast<std::uint32_t>(pcm.size()), 4);
  return out + pcm;
}

// When each sentence is spoken, in seconds, and the narration as one WAV.
struct Narration {
  std::vector<std::pair<double, double>> spans;
  double length = 0;
  std::string wav;
};

Result<Narration> Narrate(const Folders& folders, const PointVideo& video) {
  auto waves = VoiceWaves(folders, video.narration);
  if (!waves) return Failure{waves.error()};
  Narration narration;
  std::string pcm;
  int rate = 0;
  auto silence = [&](double seconds) { pcm.append(static_cast<size_t>(seconds * rate) * 2, '\0'); };
  for (size_t i = 0; i < waves->size(); ++i) {
    auto voice = ReadVoice((*waves)[i]);
    if (!voice) return Failure{video.narration[i] + ": " + voice.error()};
    if (rate == 0) {
      rate = voice->rate;
      silence(kLeadIn);
    }
    if (voice->rate != rate) return Failure{"the voice changed its rate"};
    double start = static_cast<double>(pcm.size()) / 2 / rate;
    pcm += voice->pcm;
    double end = static_cast<double>(pcm.size()) / 2 / rate;
    narration.spans.emplace_back(start, end);
    silence(kGap);
  }
  silence(kTail);
  narration.length = std::max(kShortest, static_cast<double>(pcm.size()) / 2 / rate);
  narration.wav = WavFile(rate, pcm);
  return narration;
}

double BeatAt(const Narration& narration, double t) {
  for (size_t i = 0; i < narration.spans.size(); ++i) {
    auto [start, end] = narration.spans[i];
    if (t < start) return static_cast<double>(i);
    if (t < end) return static_cast<double>(i) + (t - start) / (end - start);
  }
  return static_cast<double>(narration.spans.size());
}

std::string SubtitleAt(const PointVideo& video, const Narration& narration, double t) {
  for (size_t i = 0; i < narration.spans.size(); ++i) {
    auto [start, end] = narration.spans[i];
    if (t >= start - 0.05 && t < end + kGap) return video.narration[i];
  }
  return "";
}

// Draws the frames into `folder` and writes the concat list that gives each its duration;
// a frame that does not change is held rather than drawn again.
Result<std::string> DrawFrames(const PointVideo& video, const Narration& narration,
                               const std::string& folder) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kVideoWidth, kVideoHeight);
  cairo_t* cr = cairo_create(surface);
  std::string list = "ffconcat version 1.0\n";
  std::string last_pixels;
  std::string last_file;
  double held = 0;
  int count = 0;
  auto frames = static_cast<int>(std::ceil(narration.length * kFrameRate));
  Result<std::string> result = std::string();
  for (int i = 0; i < frames; ++i) {
    double t = i / kFrameRate;
    PaintFrame(cr, {.title = video.title,
                    .diagram = video.diagram,
                    .progress = t / narration.length,
                    .beat = BeatAt(narration, t),
                    .sentences = static_cast<int>(narration.spans.size()),
                    .subtitle = SubtitleAt(video, narration, t)});
    cairo_surface_flush(surface);
    const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
    std::string pixels(data,
                       static_cast<size_t>(cairo_image_surface_get_stride(surface)) * kVideoHeight);
    if (pixels == last_pixels) {
      held += 1 / kFrameRate;
      continue;
    }
    if (!last_file.empty())
      list += "file '" + last_file + "'\nduration " + std::to_string(held) + "\n";
    last_file = "f" + std::to_string(count++) + ".png";
    if (cairo_surface_write_to_png(surface, (folder + "/" + last_file).c_str()) !=
        CAIRO_STATUS_SUCCESS) {
      result = Failure{folder + ": cannot write a frame"};
      break;
    }
    last_pixels = std::move(pixels);
    held = 1 / kFrameRate;
  }
  // The last picture is named twice, so that its duration counts.
  list +=
      "file '" + last_file + "'\nduration " + std::to_string(held) + "\nfile '" + last_file + "'\n";
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (!result) return result;
  return list;
}

Result<> BakeVideo(const Folders& folders, const PointVideo& video) {
  auto narration = Narrate(folders, video);
  if (!narration) return Failure{video.course + "/" + video.point + ": " + narration.error()};
  const std::string target = VideoPath(folders, video);
  const std::string work = target + ".frames";
  std::filesystem::remove_all(work);
  MakeFolders(work);
  auto list = DrawFrames(video, *narration, work);
  Result<> result;
  if (!list) result = Failure{list.error()};
  if (result) result = WriteFile(work + "/list.txt", *list);
  if (result) result = WriteFile(work + "/voice.wav", narration->wav);
  if (result) {
    const std::string part = target + ".part.mp4";
    auto encoded = RunProgram({"ffmpeg",    "-v",
                               "error",     "-y",
                               "-f",        "concat",
                               "-safe",     "0",
                               "-i",        work + "/list.txt",
                               "-i",        work + "/voice.wav",
                               "-map",      "0:v",
                               "-map",      "1:a",
                               "-pix_fmt",  "yuv420p",
                               "-fps_mode", "vfr",
                               "-c:v",      "libx264",
                               "-preset",   "veryfast",
                               "-crf",      "28",
                               "-bf",       "0",
                               "-g",        "50",
                               "-c:a",      "aac",
                               "-b:a",      "96k",
                               "-movflags", "+faststart",
                               part});
    if (!encoded) {
      result = Failure{target + ": " + encoded.error()};
    } else {
      std::error_code error;
      std::filesystem::rename(part, target, error);
      if (error) result = Failure{target + ": " + error.message()};
    }
  }
  std::filesystem::remove_all(work);
  return result;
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
      .version = 3,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        const std::string script = folders.Content(kScript);
        auto videos = ReadScript(script);
        if (!videos) return Failure{videos.error()};
        std::vector<std::string> inputs = VoiceInputs(folders);
        inputs.push_back(script);
        std::vector<Task> tasks;
        for (const auto& video : *videos) {
          tasks.push_back({
              .name = video.course + "/" + video.point,
              .inputs = inputs,
              .outputs = {VideoPath(folders, video)},
              .run =
                  [folders, video] {
                    MakeFolders(ParentFolder(VideoPath(folders, video)));
                    return BakeVideo(folders, video);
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
      .phase = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        auto videos = ReadScript(folders.Content(kScript));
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
