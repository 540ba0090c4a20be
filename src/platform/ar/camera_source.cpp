#include "platform/ar/camera_source.h"

#include <filesystem>
#include <fstream>

#include "platform/ar/camera_device.h"
#include "platform/base/log.h"
#include "platform/video/video_playback.h"

namespace geo {
namespace {

// Frames wider than this are scaled down: tracking costs grow with the pixels and gain little.
constexpr int kMaxFrameWidth = 960;

std::shared_ptr<const Picture> Fitted(const Picture& picture) {
  if (picture.width <= kMaxFrameWidth) return std::make_shared<Picture>(picture);
  int height = picture.height * kMaxFrameWidth / picture.width;
  return std::make_shared<Picture>(Resized(picture, kMaxFrameWidth, height));
}

Failure Failed(CameraFailure* why, CameraProblem problem, std::string detail) {
  Log::Warning("camera: {}", detail);
  if (why) *why = {problem, detail};
  return Failure{std::move(detail)};
}

// A still picture, shown for ever: handed in again at a camera's pace, as a camera held still
// before a page gives the same picture over and over, so that the tracker, which wants a
// target in frames in a row before it counts as found, finds it and keeps it.
class StillSource : public CameraSource {
 public:
  explicit StillSource(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}
  bool Update(double seconds) override {
    waited_ += seconds;
    if (number_ > 0 && waited_ < kStillInterval) return false;
    waited_ = 0;
    ++number_;
    return true;
  }
  std::shared_ptr<const Picture> picture() const override { return picture_; }
  std::uint64_t pictureNumber() const override { return number_; }
  CameraFailure failure() const override { return {}; }

 private:
  static constexpr double kStillInterval = 0.1;  // seconds between pictures: ten a second
  std::shared_ptr<const Picture> picture_;
  std::uint64_t number_ = 0;
  double waited_ = 0;
};

// A video file, played in a loop without sound. Each new picture is a copy, since the player
// reuses its own and the tracker reads them on its thread.
class VideoSource : public CameraSource {
 public:
  explicit VideoSource(const std::string& path) {
    playback_.SetLoop(true);
    playback_.SetMute(true);
    playback_.Open(path);
  }
  bool Update(double seconds) override {
    playback_.Update(seconds);
    if (playback_.failed() && failure_.problem == CameraProblem::None) {
      failure_ = {number_ ? CameraProblem::Broken : CameraProblem::NotReadable,
                  playback_.path() + " is not a video that can be played"};
      Log::Warning("camera: {}", failure_.detail);
    }
    if (!playback_.picture() || playback_.pictureVersion() == version_) return false;
    version_ = playback_.pictureVersion();
    picture_ = Fitted(*playback_.picture());
    ++number_;
    return true;
  }
  std::shared_ptr<const Picture> picture() const override { return picture_; }
  std::uint64_t pictureNumber() const override { return number_; }
  CameraFailure failure() const override { return failure_; }

 private:
  VideoPlayback playback_;
  std::uint64_t version_ = 0, number_ = 0;
  std::shared_ptr<const Picture> picture_;
  CameraFailure failure_;
};

bool LooksLikePicture(const std::string& head) {
  return head.starts_with("\x89PNG") || head.starts_with("\xFF\xD8\xFF") ||
         (head.starts_with("RIFF") && head.size() >= 12 && head.substr(8, 4) == "WEBP");
}

std::string& Choice() {
  static std::string choice;
  return choice;
}

}  // namespace

Result<std::unique_ptr<CameraSource>> CameraSource::Open(const std::string& device_or_file,
                                                         CameraFailure* why) {
  if (why) *why = {};
  if (device_or_file.empty() || device_or_file.starts_with("/dev/"))
    return OpenCameraDevice(device_or_file.empty() ? "/dev/video0" : device_or_file, why);
  std::error_code error;
  if (!std::filesystem::is_regular_file(device_or_file, error))
    return Failed(why, CameraProblem::NotReadable, device_or_file + " is no file");
  std::ifstream file(device_or_file, std::ios::binary);
  std::string head(16, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(file.gcount()));
  if (!LooksLikePicture(head))
    return std::unique_ptr<CameraSource>(std::make_unique<VideoSource>(device_or_file));
  file.seekg(0);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto picture = DecodePicture(bytes);
  if (!picture)
    return Failed(why, CameraProblem::NotReadable, device_or_file + ": " + picture.error());
  return std::unique_ptr<CameraSource>(std::make_unique<StillSource>(Fitted(*picture)));
}

void FedCameraSource::Push(std::shared_ptr<const Picture> picture) {
  picture_ = std::move(picture);
  ++number_;
}

bool FedCameraSource::Update(double) { return std::exchange(seen_, number_) != number_; }

void SetCameraChoice(std::string device_or_file) { Choice() = std::move(device_or_file); }
const std::string& CameraChoice() { return Choice(); }

}  // namespace geo
