#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/mixer_stream.h"
#include "platform/base/result.h"
#include "platform/picture/picture.h"

namespace geo {

// What a video file holds, once it is open.
struct VideoInfo {
  double duration = 0;  // seconds; 0 when the file does not say
  int width = 0, height = 0;
  bool has_audio = false;
};

// One decoded picture and the moment, in seconds from the video's start, from which it shows.
struct VideoFrame {
  double time = 0;
  std::shared_ptr<Picture> picture;
};

// Reads a video file on a worker thread: the pictures wait in a small queue (a few frames), the
// sound goes into a MixerStream. Compressed packets are read ahead (a few megabytes at most), so
// that sound stored late in the file still arrives while the picture queue is full.
//
// A seek drops everything queued; the first picture after it is the one that shows at the
// target, and the sound starts at the target. Bad data never crashes it: a file that cannot be
// opened gives a failure, a damaged packet is skipped, and the end of the data is the end.
// Only the containers MP4/MOV and Matroska/WebM, with H.264, VP8 or VP9 pictures and AAC, MP3,
// Opus or Vorbis sound, are read. Main thread only, apart from its own worker.
class VideoDecoding {
 public:
  // Starts opening `path` at once; `sound` (may be empty) receives the sound from the start.
  VideoDecoding(std::string path, MixerStream* sound);
  ~VideoDecoding();  // stops the worker and waits for it
  VideoDecoding(const VideoDecoding&) = delete;
  VideoDecoding& operator=(const VideoDecoding&) = delete;

  // The outcome of opening, once the worker knows it: handed over once.
  std::optional<Result<VideoInfo>> TakeOpened();

  void Seek(double seconds);

  // The earliest queued picture, if any: a copy, since the worker adds to the queue meanwhile.
  std::optional<VideoFrame> Front();
  void Pop();
  // The worker has read and decoded the whole file since the last seek, and the queue is empty.
  bool Drained();
  // All of the sound since the last seek is in the stream (or the file has none).
  bool SoundDone();
  // Pictures decoded since the start.
  std::int64_t decodedFrames();

  struct Worker;

 private:
  std::unique_ptr<Worker> worker_;
  std::thread thread_;
};

}  // namespace geo
