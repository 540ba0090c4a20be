// Decodes a whole sound from memory through FFmpeg, into a clip at the mixer's rate.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace geo {
namespace {

// 28,800,000 frames, about 115 MB as 16-bit stereo; Convert enforces it.
constexpr std::int64_t kMostFrames = std::int64_t{10} * 60 * AudioClip::kRate;
constexpr int kReadBufferBytes = 32 * 1024;

// Checked apart from the container, since an allowed container can carry other codings.
constexpr AVCodecID kAllowedCodecs[] = {
    AV_CODEC_ID_PCM_U8,    AV_CODEC_ID_PCM_S16LE, AV_CODEC_ID_PCM_S24LE,
    AV_CODEC_ID_PCM_S32LE, AV_CODEC_ID_PCM_F32LE, AV_CODEC_ID_PCM_F64LE,
    AV_CODEC_ID_VORBIS,    AV_CODEC_ID_MP3,       AV_CODEC_ID_AAC,
};

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// The bytes being read, and how far; FFmpeg calls back into these.
struct MemoryFile {
  // A view only: the caller's bytes must last until decoding ends.
  std::string_view bytes;
  size_t position = 0;
};

int ReadPacket(void* opaque, std::uint8_t* buffer, int size) {
  auto& file = *static_cast<MemoryFile*>(opaque);
  // Seek and this function keep position within the size, so the subtraction cannot wrap. With 10
  // bytes left, a request for 32768 returns 10 and the next one AVERROR_EOF, which FFmpeg expects
  // at the end instead of 0.
  size_t count = std::min(static_cast<size_t>(size), file.bytes.size() - file.position);
  if (count == 0) return AVERROR_EOF;
  std::memcpy(buffer, file.bytes.data() + file.position, count);
  file.position += count;
  return static_cast<int>(count);
}

std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
  auto& file = *static_cast<MemoryFile*>(opaque);
  auto size = static_cast<std::int64_t>(file.bytes.size());
  std::int64_t target;
  // AVSEEK_FORCE is a flag mixed into whence and would hide the real value. AVSEEK_SIZE asks for
  // the length and leaves the position alone.
  switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
      return size;
    case SEEK_SET:
      target = offset;
      break;
    case SEEK_CUR:
      target = static_cast<std::int64_t>(file.position) + offset;
      break;
    case SEEK_END:
      target = size + offset;
      break;
    default:
      return AVERROR(EINVAL);
  }
  // Seeking exactly to the end is allowed; the next read then reports the end.
  if (target < 0 || target > size) return AVERROR(EINVAL);
  file.position = static_cast<size_t>(target);
  return target;
}

struct IoDeleter {
  void operator()(AVIOContext* io) const {
    // Frees the buffer the context holds now, because FFmpeg may have replaced the one it was
    // given, and avio_context_free does not free it.
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};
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
struct ResamplerDeleter {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

// Turns decoded frames of any layout, format and rate into floats at the mixer's rate: mono
// stays mono (the clip copies it to both sides at full level), anything else becomes stereo.
class Resampler {
 public:
  Resampler() = default;
  // A channel layout can own heap memory, which is also why copying is switched off.
  ~Resampler() { av_channel_layout_uninit(&frame_layout_); }
  Resampler(const Resampler&) = delete;
  Resampler& operator=(const Resampler&) = delete;

  // Builds the resampler on the first frame and again when the format, rate or layout changes
  // midway. The old one is flushed first, so the sound it still holds lands before the new frames.
  Result<void> Add(const AVFrame& frame) {
    if (!resampler_ || !Matches(frame)) {
      if (resampler_) Flush();
      if (auto made = Make(frame); !made) return made;
    }
    // extended_data reaches every plane, even when planar sound has more channels than the frame's
    // fixed data array has places.
    return Convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
  }

  Result<void> Finish() {
    if (resampler_) Flush();
    return {};
  }

  int channels() const { return channels_; }
  std::vector<std::int16_t>& samples() { return samples_; }

 private:
  bool Matches(const AVFrame& frame) const {
    return frame.format == format_ && frame.sample_rate == rate_ &&
           av_channel_layout_compare(&frame.ch_layout, &frame_layout_) == 0;
  }

  Result<void> Make(const AVFrame& frame) {
    av_channel_layout_uninit(&frame_layout_);
    if (av_channel_layout_copy(&frame_layout_, &frame.ch_layout) < 0) {
      return Failure{"cannot copy its channel layout"};
    }
    format_ = frame.format;
    rate_ = frame.sample_rate;
    // Plain WAV files name no speakers: take the usual ones for the count.
    AVChannelLayout in_layout = {};
    // The filled-in layout goes into in_layout only. In frame_layout_ it would differ from the
    // next frame's unnamed one, and Add would rebuild the resampler for every frame.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&in_layout, std::max(frame.ch_layout.nb_channels, 1));
    } else if (av_channel_layout_copy(&in_layout, &frame.ch_layout) < 0) {
      return Failure{"cannot copy its channel layout"};
    }
    int channels = in_layout.nb_channels == 1 ? 1 : 2;
    // All samples share one array with one channel count, so a change between mono and stereo
    // cannot be stored. A change from six channels to two passes, as both come out as 2; 0 means
    // nothing is decided yet.
    if (channels_ != 0 && channels != channels_) {
      av_channel_layout_uninit(&in_layout);
      return Failure{"its channel count changes"};
    }
    channels_ = channels;

    AVChannelLayout out_layout;
    av_channel_layout_default(&out_layout, channels_);
    SwrContext* made = nullptr;
    int error =
        swr_alloc_set_opts2(&made, &out_layout, AV_SAMPLE_FMT_S16, AudioClip::kRate, &in_layout,
                            static_cast<AVSampleFormat>(format_), rate_, 0, nullptr);
    av_channel_layout_uninit(&in_layout);
    // Taken over before the error check, so a context that was allocated but fails in swr_init is
    // freed as well.
    resampler_.reset(made);
    if (error < 0 || (error = swr_init(made)) < 0) {
      resampler_.reset();
      return Failure{"cannot resample it: " + ErrorText(error)};
    }
    return {};
  }

  Result<void> Convert(const std::uint8_t** in, int in_frames) {
    // An upper bound that counts the samples still held inside, not the exact number to come.
    int room = swr_get_out_samples(resampler_.get(), in_frames);
    if (room < 0) return Failure{"cannot resample it: " + ErrorText(room)};
    size_t old_size = samples_.size();
    // Tested against that bound before the array grows, which also limits the memory a long sound
    // can take.
    if (static_cast<std::int64_t>(old_size / channels_) + room > kMostFrames) {
      return Failure{"longer than ten minutes"};
    }
    // Grows for the bound, converts in place, then trims. In stereo, 96000 samples with room for
    // 1100 frames grow to 98200; if 1024 frames come out, 98048 remain.
    samples_.resize(old_size + static_cast<size_t>(room) * channels_);
    // Taken after the resize, which may move the array. One pointer is enough because the output
    // is interleaved.
    auto* out = reinterpret_cast<std::uint8_t*>(samples_.data() + old_size);
    int made = swr_convert(resampler_.get(), &out, room, in, in_frames);
    if (made < 0) return Failure{"cannot resample it: " + ErrorText(made)};
    samples_.resize(old_size + static_cast<size_t>(made) * channels_);
    return {};
  }

  // The frames still held inside for filtering.
  void Flush() {
    (void)Convert(nullptr, 0);
    resampler_.reset();
  }

  std::unique_ptr<SwrContext, ResamplerDeleter> resampler_;
  AVChannelLayout frame_layout_ = {};  // as the decoder gives it, to notice a change
  int format_ = -1, rate_ = 0, channels_ = 0;
  std::vector<std::int16_t> samples_;
};

// Only these containers are read: outside bytes never reach FFmpeg's many other readers.
bool IsAllowedContainer(const AVInputFormat& container) {
  // The last item is the full name of a single FFmpeg reader, matched as a whole; "mp4" alone
  // would not match.
  constexpr std::string_view kNames[] = {"wav", "ogg", "mp3", "aac", "mov,mp4,m4a,3gp,3g2,mj2"};
  return std::ranges::find(kNames, container.name) != std::end(kNames);
}

Result<std::unique_ptr<AVFormatContext, FormatDeleter>> OpenFormat(AVIOContext* io) {
  const AVInputFormat* container = nullptr;
  // Probing first lets the type be refused before its reader runs. The probe rewinds the input,
  // and passing the container on spares avformat_open_input a guess of its own.
  if (av_probe_input_buffer2(io, &container, nullptr, nullptr, 0, 0) < 0 || !container) {
    return Failure{"not a sound file"};
  }
  if (!IsAllowedContainer(*container)) {
    return Failure{std::string("unsupported file type ") + container->name};
  }
  AVFormatContext* format = avformat_alloc_context();
  if (!format) return Failure{"out of memory"};
  format->pb = io;
  // Tells FFmpeg that io belongs to the caller, so closing the format leaves it for IoDeleter.
  format->flags |= AVFMT_FLAG_CUSTOM_IO;
  // On failure this frees the context itself.
  if (int error = avformat_open_input(&format, nullptr, container, nullptr); error < 0) {
    return Failure{"not a sound file: " + ErrorText(error)};
  }
  // Owned only from here on: wrapped any earlier, a failed open would free the context twice.
  std::unique_ptr<AVFormatContext, FormatDeleter> owned(format);
  if (int error = avformat_find_stream_info(format, nullptr); error < 0) {
    return Failure{"cannot read its streams: " + ErrorText(error)};
  }
  return owned;
}

Result<std::unique_ptr<AVCodecContext, CodecDeleter>> OpenDecoder(const AVStream& stream) {
  AVCodecID id = stream.codecpar->codec_id;
  if (std::ranges::find(kAllowedCodecs, id) == std::end(kAllowedCodecs)) {
    return Failure{std::string("unsupported coding ") + avcodec_get_name(id)};
  }
  const AVCodec* codec = avcodec_find_decoder(id);
  if (!codec) return Failure{std::string("no decoder for ") + avcodec_get_name(id)};
  std::unique_ptr<AVCodecContext, CodecDeleter> context(avcodec_alloc_context3(codec));
  if (!context) return Failure{"out of memory"};
  // Brings over the setup data that some containers keep outside the packets, as M4A does for AAC.
  if (int error = avcodec_parameters_to_context(context.get(), stream.codecpar); error < 0) {
    return Failure{"bad stream parameters: " + ErrorText(error)};
  }
  context->pkt_timebase = stream.time_base;  // lets the decoder trim encoder padding quietly
  if (int error = avcodec_open2(context.get(), codec, nullptr); error < 0) {
    return Failure{"cannot open its decoder: " + ErrorText(error)};
  }
  return context;
}

// Takes every frame the decoder has ready. A damaged packet is skipped, as players do.
Result<void> Drain(AVCodecContext& decoder, AVFrame& frame, Resampler& resampler) {
  while (true) {
    int error = avcodec_receive_frame(&decoder, &frame);
    // EAGAIN means the decoder wants another packet, AVERROR_EOF that it is fully drained; neither
    // is a failure.
    if (error == AVERROR(EAGAIN) || error == AVERROR_EOF) return {};
    if (error == AVERROR_INVALIDDATA) return {};  // the rest of this packet is lost
    if (error < 0) return Failure{"cannot decode it: " + ErrorText(error)};
    auto added = resampler.Add(frame);
    // Released before the result is checked, so both paths let go of the frame; its sound has been
    // converted by then.
    av_frame_unref(&frame);
    if (!added) return added;
  }
}

Result<void> DecodeStream(AVFormatContext& format, int stream_index, AVCodecContext& decoder,
                          Resampler& resampler) {
  std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
  if (!packet || !frame) return Failure{"out of memory"};
  while (true) {
    int error = av_read_frame(&format, packet.get());
    if (error == AVERROR_EOF) break;
    if (error < 0) return Failure{"cannot read it: " + ErrorText(error)};
    if (packet->stream_index == stream_index) {
      error = avcodec_send_packet(&decoder, packet.get());
      if (error == AVERROR(EAGAIN)) {  // full: take its frames, then give the packet again
        if (auto drained = Drain(decoder, *frame, resampler); !drained) return drained;
        error = avcodec_send_packet(&decoder, packet.get());
      }
      // The decoder keeps its own reference to what it needs. The second unref below serves
      // packets of other streams and does nothing to a packet already blank.
      av_packet_unref(packet.get());
      if (error < 0 && error != AVERROR_INVALIDDATA) {
        return Failure{"cannot decode it: " + ErrorText(error)};
      }
      if (auto drained = Drain(decoder, *frame, resampler); !drained) return drained;
    }
    av_packet_unref(packet.get());
  }
  // A null packet makes the decoder give up the frames it holds back. They pass through the
  // resampler, so its own remainder can be taken only afterwards, by Finish.
  avcodec_send_packet(&decoder, nullptr);
  if (auto drained = Drain(decoder, *frame, resampler); !drained) return drained;
  return resampler.Finish();
}

}  // namespace

Result<std::shared_ptr<AudioClip>> DecodeAudio(std::string_view bytes, std::string name) {
  // Holds name by reference, so name must stay intact until the final return moves it.
  auto fail = [&](const std::string& why) { return Failure{"sound " + name + ": " + why}; };
  if (bytes.empty()) return fail("empty");

  // Declared before io, format and decoder because locals are destroyed in reverse: the format
  // closes while io and the bytes behind it still exist.
  MemoryFile file{bytes};
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferBytes));
  if (!buffer) return fail("out of memory");
  std::unique_ptr<AVIOContext, IoDeleter> io(
      avio_alloc_context(buffer, kReadBufferBytes, 0, &file, ReadPacket, nullptr, Seek));
  if (!io) {
    // The context takes the buffer over only if it was created.
    av_free(buffer);
    return fail("out of memory");
  }

  auto format = OpenFormat(io.get());
  if (!format) return fail(format.error());
  int stream_index = av_find_best_stream(format->get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream_index < 0) return fail("no sound in it");
  auto decoder = OpenDecoder(*(*format)->streams[stream_index]);
  if (!decoder) return fail(decoder.error());

  Resampler resampler;
  if (auto decoded = DecodeStream(**format, stream_index, **decoder, resampler); !decoded) {
    return fail(decoded.error());
  }
  // Also guards the call below: with no frame decoded channels() is still 0, and FromPcm16 divides
  // by it.
  if (resampler.samples().empty()) return fail("no sound in it");
  return AudioClip::FromPcm16(std::move(resampler.samples()), resampler.channels(),
                              std::move(name));
}

}  // namespace geo
