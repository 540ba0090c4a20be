// Reads a video file through FFmpeg on a worker thread: packets are read ahead, pictures are
// decoded into a small queue and turned into RGBA, sound is resampled into the player's stream.

#include "platform/video/video_decoding.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace geo {
namespace {

constexpr size_t kMostFrames = 4;                     // pictures queued ahead of the clock
constexpr size_t kMostPacketBytes = size_t{8} << 20;  // compressed data read ahead
constexpr size_t kEnoughPackets = 24;                 // per stream, before reading further
constexpr int kMostSide = 4096;                       // larger pictures are refused
// An idle worker looks again after this long. Its wait ends early only for a stop or a seek, so
// freed room in the picture queue or the sound stream is noticed on the next round.
constexpr auto kIdleWait = std::chrono::milliseconds(2);

constexpr AVCodecID kVideoCodecs[] = {AV_CODEC_ID_H264, AV_CODEC_ID_VP8, AV_CODEC_ID_VP9};
constexpr AVCodecID kAudioCodecs[] = {AV_CODEC_ID_AAC, AV_CODEC_ID_MP3, AV_CODEC_ID_OPUS,
                                      AV_CODEC_ID_VORBIS};

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// FFmpeg's closing calls mostly take the address of a pointer so that they can null it. The
// by-value parameter serves for that, and the unique_ptr's own copy is not used again.
struct FormatDeleter {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecDeleter {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerDeleter {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerDeleter {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;

// No timestamp lies at or below minus infinity, so the comparisons with a target need no separate
// flag for "no seek under way".
constexpr double kNoTarget = -std::numeric_limits<double>::infinity();

// One stream's decoder and what it is given.
struct StreamDecoder {
  // Stays -1 for a stream that was not opened, which matches no packet's stream index.
  int index = -1;
  CodecPtr codec;
  // Seconds per timestamp unit, as a fraction: at 1/90000 a stamp of 180000 is 2 s.
  AVRational time_base{0, 1};
  // Compressed packets in file order; their sizes are counted in MediaFile::queued_bytes_, so they
  // enter through ReadPacket and leave through TakePacket or Seek.
  std::deque<PacketPtr> packets;
  bool flushed = false;  // the end was sent and every frame taken out
  explicit operator bool() const { return codec != nullptr; }
};

// Creates a decoder from the parameters the container gives. The settings have to be in place
// before avcodec_open2, which sets up the threads; on an early return the CodecPtr frees the
// half-made context.
Result<CodecPtr> OpenCodec(const AVStream& stream, int threads) {
  const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!codec) return Failure{"no decoder for its codec"};
  CodecPtr context(avcodec_alloc_context3(codec));
  if (!context) return Failure{"out of memory"};
  if (int error = avcodec_parameters_to_context(context.get(), stream.codecpar); error < 0) {
    return Failure{"bad codec parameters: " + ErrorText(error)};
  }
  context->thread_count = threads;
  context->pkt_timebase = stream.time_base;
  if (int error = avcodec_open2(context.get(), codec, nullptr); error < 0) {
    return Failure{"cannot open its decoder: " + ErrorText(error)};
  }
  return context;
}

// The open file and its two decoders; only the worker touches it.
class MediaFile {
 public:
  // Opens the container, then the picture stream, then the sound. Trouble with the container or
  // the picture fails the whole call, while sound that cannot be decoded only costs a warning and
  // leaves audio_ empty.
  static Result<std::unique_ptr<MediaFile>> Open(const std::string& path) {
    av_log_set_level(AV_LOG_FATAL);  // we say what went wrong ourselves, once
    auto file = std::unique_ptr<MediaFile>(new MediaFile);
    AVDictionary* options = nullptr;
    // Local files only, and only the containers we bake: outside bytes reach no other reader.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm", 0);
    AVFormatContext* format = nullptr;
    int error = avformat_open_input(&format, path.c_str(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed whether or not
    // the opening worked.
    av_dict_free(&options);
    if (error < 0) return Failure{path + ": " + ErrorText(error)};
    // Ownership passes only now, because avformat_open_input frees the context itself when it
    // fails.
    file->format_.reset(format);
    if ((error = avformat_find_stream_info(format, nullptr)) < 0) {
      return Failure{path + ": " + ErrorText(error)};
    }
    int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0) return Failure{path + ": no picture in it"};
    if (auto made = file->OpenStream(file->video_, video, kVideoCodecs, 4); !made) {
      return Failure{path + ": picture: " + made.error()};
    }
    const AVCodecParameters& picture = *format->streams[video]->codecpar;
    // This checks the size the container states; Emit checks every decoded picture again, since a
    // stream may change size midway.
    if (picture.width <= 0 || picture.height <= 0 || picture.width > kMostSide ||
        picture.height > kMostSide) {
      return Failure{path + ": its picture size is not usable"};
    }
    // Naming the picture stream as the related one makes FFmpeg prefer sound from the same
    // program.
    int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
    if (audio >= 0) {
      if (auto made = file->OpenStream(file->audio_, audio, kAudioCodecs, 1); !made) {
        Log::Warning("video: {}: its sound is left out: {}", path, made.error());
      }
    }
    file->info_.width = picture.width;
    file->info_.height = picture.height;
    file->info_.has_audio = static_cast<bool>(file->audio_);
    // Some files do not start at zero. The offset is in AV_TIME_BASE units, so 1500000 becomes 1.5
    // s; TimeOf subtracts it and Seek adds it back, and callers see times from 0.
    file->start_ = format->start_time != AV_NOPTS_VALUE
                       ? static_cast<double>(format->start_time) / AV_TIME_BASE
                       : 0;
    // The container's duration comes first, then the picture stream's in its own time base: 450000
    // units of 1/90000 are 5 s. With neither, the duration keeps its default.
    if (format->duration > 0) {
      file->info_.duration = static_cast<double>(format->duration) / AV_TIME_BASE;
    } else if (const AVStream* stream = format->streams[video]; stream->duration > 0) {
      file->info_.duration = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    }
    return file;
  }

  const VideoInfo& info() const { return info_; }
  StreamDecoder& video() { return video_; }
  StreamDecoder& audio() { return audio_; }
  bool at_end() const { return at_end_; }
  size_t queued_bytes() const { return queued_bytes_; }

  // Reads one packet into its stream's queue; false at the end of the data.
  bool ReadPacket() {
    if (at_end_) return false;
    PacketPtr packet(av_packet_alloc());
    int error = av_read_frame(format_.get(), packet.get());
    if (error < 0) {
      // An error other than the end of the file is logged but handled as the end too, so what was
      // already queued still plays out.
      if (error != AVERROR_EOF) Log::Warning("video: reading stopped: {}", ErrorText(error));
      at_end_ = true;
      return false;
    }
    StreamDecoder* stream = packet->stream_index == video_.index   ? &video_
                            : packet->stream_index == audio_.index ? &audio_
                                                                   : nullptr;
    // Packets of other streams are dropped here, yet the call returns true, because the file moved
    // on and there may be more to read.
    if (stream && *stream) {
      queued_bytes_ += static_cast<size_t>(packet->size);
      stream->packets.push_back(std::move(packet));
    }
    return true;
  }

  // The next packet of a stream, or the end (null) once the data is over.
  std::optional<PacketPtr> TakePacket(StreamDecoder& stream) {
    if (stream.packets.empty()) {
      // With data still to come, or with the decoder already emptied, there is nothing to hand
      // over. Otherwise the null packet tells the decoder to give up the pictures or sound it
      // still holds, and it may be handed out repeatedly until flushed is set.
      if (!at_end_ || stream.flushed) return std::nullopt;
      return PacketPtr{};
    }
    PacketPtr packet = std::move(stream.packets.front());
    stream.packets.pop_front();
    queued_bytes_ -= static_cast<size_t>(packet->size);
    return packet;
  }

  // Goes back to a point at or before the time asked for, from which decoding can begin, so the
  // worker must discard what comes before the target. With a start of 1.5 s, seeking to 2 s asks
  // for 3500000. If the seek fails, the queues and decoders are emptied all the same.
  void Seek(double seconds) {
    auto at = static_cast<std::int64_t>((seconds + start_) * AV_TIME_BASE);
    if (int error = av_seek_frame(format_.get(), -1, at, AVSEEK_FLAG_BACKWARD); error < 0) {
      Log::Warning("video: cannot seek to {:.3f} s: {}", seconds, ErrorText(error));
    }
    for (StreamDecoder* stream : {&video_, &audio_}) {
      if (!*stream) continue;
      // Besides dropping old frames, this lets a decoder that has been sent the end accept packets
      // again.
      avcodec_flush_buffers(stream->codec.get());
      stream->packets.clear();
      stream->flushed = false;
    }
    queued_bytes_ = 0;
    at_end_ = false;
  }

  // Seconds from the video's start of a frame's timestamp in its stream.
  double TimeOf(const AVFrame& frame, const StreamDecoder& stream) const {
    // FFmpeg's best guess covers frames whose own timestamp is missing or broken. A frame with no
    // stamp at all counts as time 0.
    std::int64_t stamp = frame.best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) stamp = frame.pts;
    if (stamp == AV_NOPTS_VALUE) return 0;
    return static_cast<double>(stamp) * av_q2d(stream.time_base) - start_;
  }

 private:
  MediaFile() = default;

  // Writes to `into` only after the decoder has opened, so a refused stream stays empty and tests
  // false.
  template <size_t N>
  Result<void> OpenStream(StreamDecoder& into, int index, const AVCodecID (&allowed)[N],
                          int threads) {
    const AVStream& stream = *format_->streams[index];
    if (std::ranges::find(allowed, stream.codecpar->codec_id) == std::end(allowed)) {
      return Failure{std::string("its codec is not one we read: ") +
                     avcodec_get_name(stream.codecpar->codec_id)};
    }
    auto codec = OpenCodec(stream, threads);
    if (!codec) return Failure{codec.error()};
    into.index = index;
    into.codec = std::move(*codec);
    into.time_base = stream.time_base;
    return {};
  }

  std::unique_ptr<AVFormatContext, FormatDeleter> format_;
  StreamDecoder video_, audio_;
  VideoInfo info_;
  double start_ = 0;  // the container's first timestamp, in seconds
  size_t queued_bytes_ = 0;
  bool at_end_ = false;
};

}  // namespace

// The caller and the worker thread meet here. The caller posts seeks and takes pictures; the
// worker reads packets, decodes them and posts results under the mutex. Slow work such as reading,
// decoding and converting runs without the lock, so results are checked against the serial before
// they are published.
struct VideoDecoding::Worker {
  std::string path;
  // Null when there is no usable stream; the sound is then decoded and thrown away.
  MixerStream* sound = nullptr;

  std::mutex mutex;  // guards what follows, and writing into `sound`
  std::condition_variable wake;
  bool stop = false;
  std::optional<double> seek;  // asked for and not taken yet
  // Work begun before a seek may finish after it. Comparing this with my_serial keeps such late
  // results out of the queue and the flags.
  std::uint64_t serial = 0;    // grows with every seek
  std::deque<VideoFrame> frames;
  bool drained = false;     // for the current serial
  bool sound_done = false;  // all of the sound is in the stream, for the current serial
  // Empty until the opening has ended one way or the other, and empty again once TakeOpened has
  // fetched the result.
  std::optional<Result<VideoInfo>> opened;
  // Counts the pictures put in the queue over the whole life of the object; a seek does not reset
  // it.
  std::int64_t decoded = 0;

  // The worker's own state.
  std::unique_ptr<MediaFile> file;
  std::uint64_t my_serial = 0;
  // Set by a seek, and cleared separately for picture and sound once each has reached its target.
  double video_target = kNoTarget, audio_target = kNoTarget;
  FramePtr held;  // the last picture before the seek's target, until a later one shows up
  double held_time = 0;
  // Interleaved stereo at AudioClip::kRate, two floats for each moment.
  std::vector<float> sound_waiting;  // decoded, not yet in the stream
  std::unique_ptr<SwsContext, ScalerDeleter> scaler;
  std::unique_ptr<SwrContext, ResamplerDeleter> resampler;
  int resampler_rate = 0, resampler_format = -1, resampler_channels = 0;
  // Let each end flag be posted once per seek, without taking the lock again on every round.
  bool announced_end = false, announced_sound_end = false;
  int damaged_sound = 0, damaged_pictures = 0;  // logged once each

  void Run();
  bool TakeSeek();
  bool FeedSound();
  bool FeedPicture();
  void Emit(const AVFrame& frame, double time);
  void Resample(const AVFrame& frame, double time);
  bool Current() const { return my_serial == serial; }  // with the lock held
};

// Opens the file, then loops until told to stop: take a seek, feed sound, feed pictures, read one
// packet, post the ends. Each round does a small piece of work, so a stop or a seek waits for no
// more than one.
void VideoDecoding::Worker::Run() {
  auto made = MediaFile::Open(path);
  {
    std::lock_guard lock(mutex);
    if (made) {
      file = std::move(*made);
      opened = file->info();
    } else {
      opened = Failure{made.error()};
    }
  }
  // After a failed opening the thread simply ends; the destructor can still join it.
  if (!file) return;
  FramePtr scratch(av_frame_alloc());
  while (true) {
    {
      std::lock_guard lock(mutex);
      if (stop) return;
    }
    TakeSeek();
    bool busy = FeedSound();
    // The call stands first so that it runs even when the sound was busy; the other way round, ||
    // would skip it.
    busy = FeedPicture() || busy;
    StreamDecoder& video = file->video();
    StreamDecoder& audio = file->audio();
    bool want_more =
        video.packets.size() < kEnoughPackets || (audio && audio.packets.size() < kEnoughPackets);
    // Reading goes on while either stream is short of packets, so one may grow well past 24 while
    // the other waits. The limit on bytes keeps that from using up memory.
    if (want_more && file->queued_bytes() < kMostPacketBytes) busy = file->ReadPacket() || busy;
    bool sound_over = !audio || (audio.flushed && sound_waiting.empty());
    if (sound_over && !announced_sound_end) {
      std::lock_guard lock(mutex);
      // If a newer seek is waiting, the end belongs to the old position and is not posted.
      // TakeSeek clears the announced flags, so the new position posts its own.
      if (Current()) sound_done = true;
      announced_sound_end = true;
    }
    // A picture still held has to go out through FeedPicture first, or Drained could report the
    // end before it is queued.
    if (sound_over && video.flushed && !held && !announced_end) {
      std::lock_guard lock(mutex);
      if (Current()) drained = true;
      announced_end = true;
    }
    if (!busy) {
      std::unique_lock lock(mutex);
      wake.wait_for(lock, kIdleWait, [&] { return stop || seek.has_value(); });
    }
  }
}

bool VideoDecoding::Worker::TakeSeek() {
  double target;
  {
    std::lock_guard lock(mutex);
    if (!seek) return false;
    target = *seek;
    seek.reset();
    // Taken under the same lock as the target, so the two belong together. If two seeks arrive
    // before the worker looks, only the last target is used and my_serial jumps by two.
    my_serial = serial;
  }
  file->Seek(target);
  video_target = audio_target = target;
  // Everything decoded for the old position goes, since it would otherwise be published under the
  // new serial.
  held.reset();
  sound_waiting.clear();
  announced_end = announced_sound_end = false;
  return true;
}

// Puts waiting sound into the stream, or decodes the next sound packet; true when it did work.
bool VideoDecoding::Worker::FeedSound() {
  StreamDecoder& audio = file->audio();
  if (!audio) return false;
  // Waiting sound goes first and nothing more is decoded until it is gone, so a full stream holds
  // the decoder back.
  if (!sound_waiting.empty()) {
    std::lock_guard lock(mutex);
    if (!Current() || !sound) {
      sound_waiting.clear();
      return true;
    }
    size_t taken = sound->Write(sound_waiting);
    // Write counts stereo pairs: with 1000 floats waiting and 300 pairs taken, 600 floats go and
    // 400 stay.
    sound_waiting.erase(sound_waiting.begin(),
                        sound_waiting.begin() + static_cast<std::ptrdiff_t>(taken * 2));
    // A full stream counts as no work, which lets the loop sleep instead of spinning.
    return taken > 0;
  }
  if (audio.flushed) return false;
  auto packet = file->TakePacket(audio);
  if (!packet) return false;
  int error = avcodec_send_packet(audio.codec.get(), packet->get());
  if (error < 0 && error != AVERROR(EAGAIN) && error != AVERROR_EOF) {
    if (damaged_sound++ == 0) Log::Warning("video: damaged sound is skipped: {}", ErrorText(error));
  }
  FramePtr frame(av_frame_alloc());
  // One packet may give several frames or none. Taking them all out leaves the decoder ready for
  // the next packet.
  while ((error = avcodec_receive_frame(audio.codec.get(), frame.get())) >= 0) {
    Resample(*frame, file->TimeOf(*frame, audio));
    av_frame_unref(frame.get());
  }
  if (error == AVERROR_EOF) audio.flushed = true;
  return true;
}

void VideoDecoding::Worker::Resample(const AVFrame& frame, double time) {
  if (frame.nb_samples <= 0 || frame.sample_rate <= 0) return;
  // The converter is built for one input format, so it is made anew whenever the rate, sample
  // format or channel count changes.
  if (!resampler || frame.sample_rate != resampler_rate || frame.format != resampler_format ||
      frame.ch_layout.nb_channels != resampler_channels) {
    AVChannelLayout in_layout = {};
    // Some files give only a channel count; the usual layout for that count is then assumed.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&in_layout, std::max(frame.ch_layout.nb_channels, 1));
    } else if (av_channel_layout_copy(&in_layout, &frame.ch_layout) < 0) {
      return;
    }
    AVChannelLayout out_layout;
    av_channel_layout_default(&out_layout, 2);
    SwrContext* made = nullptr;
    int error = swr_alloc_set_opts2(&made, &out_layout, AV_SAMPLE_FMT_FLT, AudioClip::kRate,
                                    &in_layout, static_cast<AVSampleFormat>(frame.format),
                                    frame.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in_layout);
    resampler.reset(made);
    if (error < 0 || swr_init(made) < 0) {
      resampler.reset();
      Log::Warning("video: its sound cannot be resampled");
      return;
    }
    resampler_rate = frame.sample_rate;
    resampler_format = frame.format;
    resampler_channels = frame.ch_layout.nb_channels;
  }
  // An upper bound that includes samples the converter kept from earlier calls; the buffer is cut
  // to the real count afterwards.
  int room = swr_get_out_samples(resampler.get(), frame.nb_samples);
  if (room <= 0) return;
  std::vector<float> out(static_cast<size_t>(room) * 2);
  auto* out_data = reinterpret_cast<std::uint8_t*>(out.data());
  int made = swr_convert(resampler.get(), &out_data, room,
                         const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
  if (made <= 0) return;
  out.resize(static_cast<size_t>(made) * 2);
  // After a seek, the sound before the target is dropped, so that it starts where the clock does.
  size_t skip = 0;
  if (time < audio_target) {
    // A block at 9.75 s with the target at 10 s loses its first quarter second, 0.25 * kRate
    // pairs. A block wholly before the target is dropped and the target stays for the next one.
    double late = (audio_target - time) * AudioClip::kRate;
    skip = std::min(out.size() / 2, static_cast<size_t>(late));
  }
  if (skip * 2 >= out.size()) return;
  audio_target = kNoTarget;
  sound_waiting.insert(sound_waiting.end(), out.begin() + static_cast<std::ptrdiff_t>(skip * 2),
                       out.end());
}

// Decodes the next picture packet while the queue has room; true when it did work.
bool VideoDecoding::Worker::FeedPicture() {
  StreamDecoder& video = file->video();
  if (video.flushed) {
    if (!held) return false;
    // The picture keeps its own time, which is not after the target.
    Emit(*held, held_time);  // the file ends before its target: its last picture shows
    held.reset();
    return true;
  }
  {
    std::lock_guard lock(mutex);
    // Checked once per packet, so a packet that yields several pictures can take the queue a
    // little over the limit.
    if (Current() && frames.size() >= kMostFrames) return false;
  }
  auto packet = file->TakePacket(video);
  if (!packet) return false;
  int error = avcodec_send_packet(video.codec.get(), packet->get());
  if (error < 0 && error != AVERROR(EAGAIN) && error != AVERROR_EOF) {
    if (damaged_pictures++ == 0) {
      Log::Warning("video: damaged pictures are skipped: {}", ErrorText(error));
    }
  }
  FramePtr frame(av_frame_alloc());
  while ((error = avcodec_receive_frame(video.codec.get(), frame.get())) >= 0) {
    double time = file->TimeOf(*frame, video);
    // With pictures at 0.96, 1.00 and 1.04 s and a target of 1.01, the first is held, the second
    // replaces it, and the third sends out 1.00 and then itself.
    if (time <= video_target) {
      // Before the target, only the latest picture matters: it is the one that shows there.
      held = std::move(frame);
      held_time = time;
      // The move left this pointer empty, and the decoder needs a frame to write into.
      frame.reset(av_frame_alloc());
      continue;
    }
    video_target = kNoTarget;
    if (held) {
      Emit(*held, held_time);
      held.reset();
    }
    Emit(*frame, time);
    av_frame_unref(frame.get());
  }
  if (error == AVERROR_EOF) video.flushed = true;
  return true;
}

void VideoDecoding::Worker::Emit(const AVFrame& frame, double time) {
  if (frame.width <= 0 || frame.height <= 0 || frame.width > kMostSide ||
      frame.height > kMostSide) {
    return;
  }
  // sws_getCachedContext either returns the context it was given or frees it and makes another, so
  // ownership is released to it first; otherwise the old one could be freed twice.
  scaler.reset(sws_getCachedContext(
      scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler) {
    Log::Warning("video: its pictures cannot be converted");
    return;
  }
  auto picture = std::make_shared<Picture>();
  picture->width = frame.width;
  picture->height = frame.height;
  picture->rgba.resize(static_cast<size_t>(frame.width) * frame.height * 4);
  std::uint8_t* out[1] = {picture->rgba.data()};
  // RGBA is one plane of four bytes a pixel with no padding between rows, so a width of 640 gives
  // 2560 bytes a row.
  int out_stride[1] = {frame.width * 4};
  sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, out, out_stride);
  std::lock_guard lock(mutex);
  // A seek may have come while the picture was being converted; it cleared the queue, and an old
  // picture must not enter it.
  if (!Current()) return;
  frames.push_back({time, std::move(picture)});
  ++decoded;
}

VideoDecoding::VideoDecoding(std::string path, MixerStream* sound)
    : worker_(std::make_unique<Worker>()) {
  worker_->path = std::move(path);
  // A stream object that tests false is treated like none, so the worker has only null to check
  // for.
  worker_->sound = sound && *sound ? sound : nullptr;
  // Starts last, when the path and the stream are set. The plain pointer holds because the
  // destructor joins the thread before worker_ is freed.
  thread_ = std::thread([worker = worker_.get()] { worker->Run(); });
}

VideoDecoding::~VideoDecoding() {
  {
    std::lock_guard lock(worker_->mutex);
    // Set under the lock so that the worker cannot miss it between testing its condition and going
    // to sleep.
    worker_->stop = true;
  }
  worker_->wake.notify_all();
  thread_.join();
}

std::optional<Result<VideoInfo>> VideoDecoding::TakeOpened() {
  std::lock_guard lock(worker_->mutex);
  return std::exchange(worker_->opened, std::nullopt);
}

// Replaces any seek not yet taken; a negative or non-finite time becomes 0. The old pictures, the
// end flags and the sound stream are reset in one locked step with the serial, so the worker
// cannot slip old data in between.
void VideoDecoding::Seek(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  {
    std::lock_guard lock(worker_->mutex);
    worker_->seek = seconds;
    ++worker_->serial;
    worker_->frames.clear();
    worker_->drained = worker_->sound_done = false;
    if (worker_->sound) worker_->sound->Restart(seconds);
  }
  worker_->wake.notify_all();
}

// Returns a copy and leaves the picture queued until Pop, so the caller can look at its time
// before using it up.
std::optional<VideoFrame> VideoDecoding::Front() {
  std::lock_guard lock(worker_->mutex);
  if (worker_->frames.empty()) return std::nullopt;
  return worker_->frames.front();
}

void VideoDecoding::Pop() {
  {
    std::lock_guard lock(worker_->mutex);
    if (!worker_->frames.empty()) worker_->frames.pop_front();
  }
  worker_->wake.notify_all();
}

bool VideoDecoding::Drained() {
  std::lock_guard lock(worker_->mutex);
  // The worker sets its flag while pictures may still be waiting, so the end counts only once the
  // caller has popped them all.
  return worker_->drained && worker_->frames.empty();
}

// Tells that all sound has been handed to the stream, not that it has been heard. A file without
// usable sound reports true soon after opening or a seek.
bool VideoDecoding::SoundDone() {
  std::lock_guard lock(worker_->mutex);
  return worker_->sound_done;
}

std::int64_t VideoDecoding::decodedFrames() {
  std::lock_guard lock(worker_->mutex);
  return worker_->decoded;
}

}  // namespace geo
