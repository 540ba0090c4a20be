// Decoding and encoding through libpng, libjpeg and libwebp. Nothing here keeps state between
// calls, so any thread may decode.

#include "platform/picture/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// libjpeg's headers need size_t and FILE declared first, and jerror.h comes after jpeglib.h.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>
#include <webp/decode.h>

namespace geo {
namespace {

// A progressive JPEG may hold thousands of tiny scans that take minutes to decode.
constexpr int kMaxJpegScans = 256;
// libjpeg's working memory: a progressive picture at the size limit needs about 400 MiB.
constexpr long kMaxJpegMemory = 512L << 20;

// Each decoder asks this before it allocates pixels. The byte limit of 256 MiB equals 8192 × 8192
// pixels, so 16384 × 4096 just passes and 16384 × 16384 does not. The sides are compared first,
// which keeps the 64-bit product from overflowing.
Result<void> CheckSize(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return Failure{"the picture has no pixels"};
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height * 4 > kMaxPictureBytes)
    return Failure{fmt::format("the picture is too large: {} × {}", width, height)};
  return {};
}

bool StartsWith(std::string_view bytes, std::string_view magic) { return bytes.starts_with(magic); }

// Begin reads the header, finish converts whatever the file holds to the requested format. libpng
// frees its own state when either call fails and when finish succeeds, so only the exit between
// them calls png_image_free.
Result<Picture> DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return Failure{fmt::format("broken PNG: {}", image.message)};
  if (auto size = CheckSize(image.width, image.height); !size) {
    png_image_free(&image);
    return Failure{size.error()};
  }
  image.format = PNG_FORMAT_RGBA;
  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr))
    return Failure{fmt::format("broken PNG: {}", image.message)};
  return picture;
}

// manager must stay the first member: libjpeg hands the callbacks info->err, a pointer to manager,
// and they cast it back to the whole JpegErrors.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
  bool truncated = false;
  char message[JMSG_LENGTH_MAX] = {};
};

// libjpeg expects error_exit not to return. This one keeps the message and jumps back to the
// setjmp in RunJpegDecoder or RunJpegEncoder, which must still be running.
void JpegFail(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->escape, 1);
}

// Warnings are ignored, except running out of data: the rest would be made up.
void JpegWarn(j_common_ptr info, int level) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) errors->truncated = true;
}

void JpegProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxJpegScans) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "too many scans");
    std::longjmp(errors->escape, 1);
  }
}

// Adobe's CMYK is stored inverted: a byte of 255 is no ink.
void CmykToRgba(const std::uint8_t* cmyk, std::uint8_t* rgba, int width) {
  for (int x = 0; x < width; ++x, cmyk += 4, rgba += 4) {
    // Multiplying by the inverted black gives the colour directly: 200 with black 128 is 25600,
    // plus 127 for rounding, over 255, which is 100. Black 0 gives 0, and black 255 leaves the
    // colour as it is.
    for (int c = 0; c < 3; ++c)
      rgba[c] = static_cast<std::uint8_t>((cmyk[c] * cmyk[3] + 127) / 255);
    rgba[3] = 255;
  }
}

// Reads the scanlines; libjpeg leaves through JpegFail on broken data.
void ReadJpegRows(jpeg_decompress_struct& info, Picture& picture, std::vector<std::uint8_t>& row) {
  const bool cmyk = info.out_color_space == JCS_CMYK;
  while (info.output_scanline < info.output_height) {
    // Taken before the read, since jpeg_read_scanlines moves output_scanline on. RGBA rows go
    // straight into the picture; CMYK ones pass through row first.
    std::uint8_t* target = picture.At(0, static_cast<int>(info.output_scanline));
    JSAMPROW rows[1] = {cmyk ? row.data() : target};
    jpeg_read_scanlines(&info, rows, 1);
    if (cmyk) CmykToRgba(row.data(), target, picture.width);
  }
}

// Reduces the Result to a bool here, so that none is alive in RunJpegDecoder when libjpeg jumps.
bool FitsTheLimits(std::int64_t width, std::int64_t height) {
  return static_cast<bool>(CheckSize(width, height));
}

// Leaving through JpegFail skips destructors, and the locals of the function that called setjmp
// are unreliable afterwards. So whatever must be freed lives in the caller's frame, and this
// function only reads and writes it through references.
bool RunJpegDecoder(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes,
                    Picture& picture, std::vector<std::uint8_t>& row) {
  // Gives 0 when first called and 1 after a jump. It precedes jpeg_create_decompress because that
  // can already fail.
  if (setjmp(errors.escape)) return false;
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMaxJpegMemory;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  if (!FitsTheLimits(info.image_width, info.image_height)) {
    std::snprintf(errors.message, sizeof errors.message, "too large or empty: %u × %u",
                  info.image_width, info.image_height);
    return false;
  }
  // libjpeg turns YCCK into CMYK but does not convert CMYK to RGB, so both go out as CMYK and
  // CmykToRgba does the rest. The choice has to fall between jpeg_read_header, which sets a
  // default, and jpeg_start_decompress.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  picture = Picture(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  row.resize(static_cast<size_t>(info.output_width) * 4);
  ReadJpegRows(info, picture, row);
  // Running out of data is only a warning to libjpeg, which carries on and delivers all rows, so
  // the flag is checked once they are read.
  if (errors.truncated) {
    std::snprintf(errors.message, sizeof errors.message, "the file ends early");
    return false;
  }
  jpeg_finish_decompress(&info);
  return true;
}

Result<Picture> DecodeJpeg(std::string_view bytes) {
  jpeg_decompress_struct info{};
  JpegErrors errors;
  jpeg_progress_mgr progress{};
  Picture picture;
  std::vector<std::uint8_t> row;
  // The error handlers go in before RunJpegDecoder, since jpeg_create_decompress keeps info.err
  // and may report through it.
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  errors.manager.emit_message = JpegWarn;
  progress.progress_monitor = JpegProgress;
  info.progress = &progress;
  const bool decoded = RunJpegDecoder(info, errors, bytes, picture, row);
  // Runs on success and failure alike, because libjpeg's memory has no destructor to free it.
  jpeg_destroy_decompress(&info);
  if (!decoded) return Failure{fmt::format("broken JPEG: {}", errors.message)};
  return picture;
}

Result<Picture> DecodeWebp(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  int width = 0, height = 0;
  if (!WebPGetInfo(data, bytes.size(), &width, &height)) return Failure{"broken WebP"};
  if (auto size = CheckSize(width, height); !size) return Failure{size.error()};
  Picture picture(width, height);
  if (!WebPDecodeRGBAInto(data, bytes.size(), picture.rgba.data(), picture.rgba.size(), width * 4))
    return Failure{"broken WebP"};
  return picture;
}

}  // namespace

Result<Picture> DecodePicture(std::string_view bytes) {
  if (StartsWith(bytes, "\x89PNG\r\n\x1a\n")) return DecodePng(bytes);
  if (StartsWith(bytes, "\xff\xd8\xff")) return DecodeJpeg(bytes);
  // A WebP file is a RIFF container: bytes 4 to 7 hold a length and the type follows at 8, hence
  // the demand for 12 bytes before substr.
  if (bytes.size() >= 12 && StartsWith(bytes, "RIFF") && bytes.substr(8, 4) == "WEBP")
    return DecodeWebp(bytes);
  return Failure{"not a PNG, JPEG or WebP picture"};
}

std::string EncodePng(const Picture& picture) {
  if (picture.empty()) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first call only measures; the second writes and sets size to the bytes used, to which the
  // string is then cut.
  if (!png_image_write_get_memory_size(image, size, 0, picture.rgba.data(), 0, nullptr)) return {};
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr))
    return {};
  bytes.resize(size);
  return bytes;
}

namespace {

// As RunJpegDecoder: what must be freed lives in the caller's frame.
bool RunJpegEncoder(jpeg_compress_struct& info, JpegErrors& errors, const Picture& picture,
                    int quality, unsigned char*& buffer, unsigned long& size) {
  if (setjmp(errors.escape)) return false;
  jpeg_create_compress(&info);
  // With buffer null, libjpeg allocates the output with malloc and grows it as needed;
  // jpeg_finish_compress sets the final buffer and size.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  // The defaults depend on in_color_space, so that is set before, and they reset the quantisation
  // tables, so the quality comes after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    JSAMPROW rows[1] = {const_cast<std::uint8_t*>(picture.At(0, y))};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

// A failed encode returns an empty string too, and its message is dropped.
std::string EncodeJpeg(const Picture& picture, int quality) {
  if (picture.empty()) return {};
  jpeg_compress_struct info{};
  JpegErrors errors;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  std::string bytes;
  if (RunJpegEncoder(info, errors, picture, quality, buffer, size))
    bytes.assign(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

}  // namespace geo
