/*
 * Reads a V4L2 camera through FFmpeg and turns its frames into RGBA pictures. OpenCameraDevice
 * checks the path, loads libavdevice, opens the input and a decoder, and hands both to a
 * DeviceSource, which owns them from then on. The source's thread reads, decodes and converts
 * until it is stopped or a read fails. Pictures cross to the main thread through a single slot
 * under a mutex, so a picture not taken in time is replaced by the next.
 */
#include "platform/ar/camera_device.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/base/log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

namespace geo {
namespace {

// The detail goes to three places, so it is copied into `why` before being moved into the result;
// the caller may pass no `why`.
Failure Failed(CameraFailure* why, CameraProblem problem, std::string detail) {
  Log::Warning("camera: {}", detail);
  if (why) *why = {problem, detail};
  return Failure{std::move(detail)};
}

// libavdevice registers the v4l2 input with libavformat; it is loaded once, when first needed.
bool LoadDevices() {
  // A static local is set once, even with several threads calling, and a failed load is remembered
  // too: later opens fail without searching again.
  static const bool loaded = [] {
    for (const char* name :
         {"libavdevice.so.59", "libavdevice.so.60", "libavdevice.so.61", "libavdevice.so"}) {
      if (void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
        // The library is not closed after registering, since the input format found later lives
        // inside it.
        auto register_all = reinterpret_cast<void (*)()>(dlsym(library, "avdevice_register_all"));
        if (register_all) {
          register_all();
          return true;
        }
      }
    }
    Log::Warning("camera: libavdevice is not installed");
    return false;
  }();
  return loaded;
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Reads the device on its own thread; the newest picture waits for the main thread.
class DeviceSource : public CameraSource {
 public:
  DeviceSource(AVFormatContext* format, AVCodecContext* codec, int stream)
      : format_(format), codec_(codec), stream_(stream) {
    // Started in the body, not the initialiser list, because Read uses the mutex and slots
    // declared after thread_, which must be built first.
    thread_ = std::thread([this] { Read(); });
  }
  ~DeviceSource() override {
    stop_ = true;
    // The join comes before the frees, since Read uses all three. It waits for the read in
    // progress, as stop_ is looked at only between reads.
    thread_.join();
    sws_freeContext(scale_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
  }

  bool Update(double) override {
    std::lock_guard lock(mutex_);
    if (!newest_) return false;
    // The move leaves the slot null, so Update returns false until the thread fills it again.
    // number_ therefore counts pictures taken, not frames decoded.
    picture_ = std::move(newest_);
    ++number_;
    return true;
  }
  std::shared_ptr<const Picture> picture() const override { return picture_; }
  std::uint64_t pictureNumber() const override { return number_; }
  CameraFailure failure() const override {
    std::lock_guard lock(mutex_);
    return failure_;
  }

 private:
  void Read() {
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    while (!stop_) {
      int code = av_read_frame(format_, packet);
      // Nothing ready yet is no failure; going round again also looks at stop_.
      if (code == AVERROR(EAGAIN)) continue;
      if (code < 0) {
        std::lock_guard lock(mutex_);
        failure_ = {CameraProblem::Broken, "the camera stopped: " + AvError(code)};
        break;
      }
      // One packet can give no frame or several, so the decoder is drained after each.
      if (packet->stream_index == stream_ && avcodec_send_packet(codec_, packet) >= 0) {
        while (avcodec_receive_frame(codec_, frame) >= 0) Publish(*frame);
      }
      av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
  }

  void Publish(const AVFrame& frame) {
    // The context is reused while size and format stay the same and rebuilt when they change.
    // Input and output sizes are equal, so only the pixel format is converted.
    scale_ = sws_getCachedContext(
        scale_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
        frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scale_) return;
    // A new picture for each frame, because earlier ones may still be held by readers who rely on
    // their pixels not changing.
    auto picture = std::make_shared<Picture>(frame.width, frame.height);
    std::uint8_t* planes[1] = {picture->rgba.data()};
    // RGBA is one packed plane: a row 640 pixels wide takes 2560 bytes.
    int strides[1] = {frame.width * 4};
    sws_scale(scale_, frame.data, frame.linesize, 0, frame.height, planes, strides);
    // Locked only for the swap, so that a slow conversion never holds up Update.
    std::lock_guard lock(mutex_);
    newest_ = std::move(picture);
  }

  AVFormatContext* format_;
  AVCodecContext* codec_;
  int stream_;
  SwsContext* scale_ = nullptr;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  // Guards newest_ and failure_, which both threads touch; picture_ and number_ belong to the
  // caller's thread.
  mutable std::mutex mutex_;
  std::shared_ptr<const Picture> newest_;
  CameraFailure failure_;
  std::shared_ptr<const Picture> picture_;
  std::uint64_t number_ = 0;
};

}  // namespace

Result<std::unique_ptr<CameraSource>> OpenCameraDevice(const std::string& path,
                                                       CameraFailure* why) {
  std::error_code error;
  if (!std::filesystem::exists(path, error))
    return Failed(why, CameraProblem::NoCamera, "no camera at " + path);
  if (!LoadDevices()) return Failed(why, CameraProblem::NoCamera, "cameras cannot be read here");
  const AVInputFormat* input = av_find_input_format("v4l2");
  if (!input) return Failed(why, CameraProblem::NoCamera, "no v4l2 input in libavdevice");

  AVDictionary* options = nullptr;
  av_dict_set(&options, "video_size", "640x480", 0);
  AVFormatContext* format = nullptr;
  int code = avformat_open_input(&format, path.c_str(), input, &options);
  // The open call leaves the options it did not use in the dictionary, so it is freed whether or
  // not the open worked.
  av_dict_free(&options);
  if (code == AVERROR(EBUSY))
    return Failed(why, CameraProblem::Busy, path + " is in use by another program");
  // A failed open frees the format context itself, so these returns have nothing to close.
  if (code < 0) return Failed(why, CameraProblem::NoCamera, path + ": " + AvError(code));

  int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const AVCodec* decoder =
      stream >= 0 ? avcodec_find_decoder(format->streams[stream]->codecpar->codec_id) : nullptr;
  // A missing stream gives no decoder, and that no codec, so the test below stops before it
  // indexes streams with a negative number.
  AVCodecContext* codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
  if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
      avcodec_open2(codec, decoder, nullptr) < 0) {
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return Failed(why, CameraProblem::NoCamera, path + " gives no pictures that can be read");
  }
  return std::unique_ptr<CameraSource>(std::make_unique<DeviceSource>(format, codec, stream));
}

}  // namespace geo
