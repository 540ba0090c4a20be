#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/picture/picture.h"

namespace geo {

// Why a camera source gives no pictures, so that a screen can say so in its own words.
enum class CameraProblem {
  None,
  NoCamera,     // no such device, or no camera at all
  Busy,         // the device is held by another program
  NotReadable,  // the file is missing, or neither a picture nor a video
  Broken,       // it gave pictures, then stopped
};

// The failure of a camera source: its kind, and a line for the log.
struct CameraFailure {
  CameraProblem problem = CameraProblem::None;
  std::string detail;
};

// Where the AR scenes' pictures come from: a camera device (a path under /dev, or "" for the
// first camera), a video file, played in a loop, or a still picture (PNG, JPEG, WebP), shown
// for ever and handed on ten times a second like a camera's pictures of a page held still.
// Main thread only; devices and videos are read on a thread of their own.
class CameraSource {
 public:
  virtual ~CameraSource() = default;

  // Opens what `device_or_file` names. Failures that show at once (no such file, no camera)
  // come back here, with their kind in `why`; later ones (a file that is no video, a camera
  // taken away) from failure() after an Update.
  static Result<std::unique_ptr<CameraSource>> Open(const std::string& device_or_file,
                                                    CameraFailure* why = nullptr);

  // Moves the source on by `seconds` of unscaled time. True when a new picture is there.
  virtual bool Update(double seconds) = 0;
  // The newest picture, none before the first; its pixels are not changed afterwards.
  virtual std::shared_ptr<const Picture> picture() const = 0;
  // Grows with every new picture.
  virtual std::uint64_t pictureNumber() const = 0;
  // None while it works.
  virtual CameraFailure failure() const = 0;
};

// A source fed by hand, for tests and the benchmark: each Push is the next picture.
class FedCameraSource : public CameraSource {
 public:
  void Push(std::shared_ptr<const Picture> picture);
  void Fail(CameraFailure failure) { failure_ = std::move(failure); }

  bool Update(double seconds) override;
  std::shared_ptr<const Picture> picture() const override { return picture_; }
  std::uint64_t pictureNumber() const override { return number_; }
  CameraFailure failure() const override { return failure_; }

 private:
  std::shared_ptr<const Picture> picture_;
  std::uint64_t number_ = 0, seen_ = 0;
  CameraFailure failure_;
};

// The app's `--camera` choice, which a session opens unless told otherwise; "" is the first
// camera device.
void SetCameraChoice(std::string device_or_file);
const std::string& CameraChoice();

}  // namespace geo
