/*
 * Reads two height grids and merges them into one field. ReadSrtmHeights decodes grey JPEG tiles
 * with libjpeg and turns each pixel into metres through a table; ReadEtopo5Heights takes
 * big-endian floats from a fixed place in its file and reorders them to the field's layout.
 * CombineEarthHeights resamples both over one window and chooses sea or land cell by cell. Either
 * reader gives up at the first bad file or value, so no half-filled field is returned.
 */
#include "bake/maps/earth_heights.h"

#include <fmt/core.h>
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstring>

#include "bake/maps/data_file.h"

namespace geo {
namespace {

struct GreyTile {
  int width = 0, height = 0;
  std::vector<unsigned char> grey;
};

// manager must stay the first member: libjpeg holds only a pointer to it, which OnJpegError casts
// back to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The message is written out before the jump,
// which lands at the setjmp in DecodeGreyJpeg.
void OnJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  info->err->format_message(info, error->message);
  std::longjmp(error->jump, 1);
}

// Kept free of C++ objects with destructors, since an error jumps out of it.
bool DecodeGreyJpeg(const std::string& bytes, GreyTile& tile, char* message) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  // Set before the first decoder call, so that an error in any of them lands here, where the
  // decoder's memory is released.
  if (setjmp(error.jump)) {
    std::strncpy(message, error.message, JMSG_LENGTH_MAX);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  // Must come after the header is read, which sets a default colour space, and before
  // decompression starts. One channel makes a row exactly output_width bytes, the size that the
  // buffer below counts on.
  info.out_color_space = JCS_GRAYSCALE;
  jpeg_start_decompress(&info);
  tile.width = static_cast<int>(info.output_width);
  tile.height = static_cast<int>(info.output_height);
  tile.grey.resize(static_cast<size_t>(tile.width) * tile.height);
  // Each read advances output_scanline, which both places the next row and ends the loop.
  // jpeg_finish_decompress needs every row to have been read.
  while (info.output_scanline < info.output_height) {
    unsigned char* row = tile.grey.data() + static_cast<size_t>(info.output_scanline) * tile.width;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

Result<GreyTile> ReadTile(const std::string& path) {
  auto bytes = ReadDataFile(path);
  if (!bytes) return Failure{bytes.error()};
  GreyTile tile;
  char message[JMSG_LENGTH_MAX] = {};
  if (!DecodeGreyJpeg(*bytes, tile, message)) return Failure{path + ": " + message};
  return tile;
}

// Grey levels and the metres fitted to them.
constexpr std::array<std::array<float, 2>, 13> kGreyToMetres{{{0, 0},
                                                              {96, 30},
                                                              {112, 60},
                                                              {128, 160},
                                                              {144, 400},
                                                              {160, 690},
                                                              {176, 990},
                                                              {192, 1850},
                                                              {208, 3160},
                                                              {224, 4650},
                                                              {240, 5490},
                                                              {248, 6600},
                                                              {255, 8000}}};

}  // namespace

// Grey 100 lies between the entries 96 and 112, so it gives 30 + (60 - 30) × 4 / 16 = 37.5 m.
float SrtmGreyToMetres(float grey) {
  // Within 0 to 255 the loop finds a segment, as the last entry is 255; it starts at 1 so that
  // there is an entry before it.
  grey = std::clamp(grey, 0.f, 255.f);
  for (size_t i = 1; i < kGreyToMetres.size(); ++i) {
    const auto [g1, m1] = kGreyToMetres[i];
    if (grey <= g1) {
      const auto [g0, m0] = kGreyToMetres[i - 1];
      return m0 + (m1 - m0) * (grey - g0) / (g1 - g0);
    }
  }
  return kGreyToMetres.back()[1];
}

Result<HeightField> ReadSrtmHeights(const std::string& folder, const SrtmOptions& options) {
  if (options.level < 0 || options.level > 10) return Failure{"no such tile level"};
  const int rows = 1 << options.level, columns = 2 << options.level;
  const float tile_degrees = 180.f / rows;
  const LonLatBox& want = options.window;
  // The first column is rounded down and the end, which is exclusive, up. At level 3 a tile is
  // 22.5° wide, so a window from 73° E to 135° E takes columns 11 (253 / 22.5 = 11.2) up to but
  // not including 14 (315 / 22.5). The clamps leave at least one tile, even for a window with no
  // width.
  const int column0 =
      std::clamp(static_cast<int>(std::floor((want.min_lon + 180) / tile_degrees)), 0, columns - 1);
  const int column1 = std::clamp(static_cast<int>(std::ceil((want.max_lon + 180) / tile_degrees)),
                                 column0 + 1, columns);
  // Rows count southwards from 90° N, so the window's northern edge gives the first row: 54° N at
  // level 3 is row 1 (36 / 22.5 = 1.6).
  const int row0 =
      std::clamp(static_cast<int>(std::floor((90 - want.max_lat) / tile_degrees)), 0, rows - 1);
  const int row1 =
      std::clamp(static_cast<int>(std::ceil((90 - want.min_lat) / tile_degrees)), row0 + 1, rows);

  // A pixel has only 256 possible values, so the curve is worked out once for each and not per
  // pixel.
  std::array<float, 256> metres{};
  for (int grey = 0; grey < 256; ++grey) metres[grey] = SrtmGreyToMetres(static_cast<float>(grey));

  HeightField field;
  int tile_size = 0;
  for (int row = row0; row < row1; ++row) {
    for (int column = column0; column < column1; ++column) {
      const std::string path =
          fmt::format("{}/{}/{:06}/{:06}_{:06}.jpg", folder, options.level, row, row, column);
      auto tile = ReadTile(path);
      if (!tile) return Failure{tile.error()};
      // The tile size is known only once a tile is decoded, so the first one sizes the field. The
      // check that follows also covers that first tile, which must be square.
      if (field.empty()) {
        tile_size = tile->width;
        const LonLatBox box{column0 * tile_degrees - 180, 90 - row1 * tile_degrees,
                            column1 * tile_degrees - 180, 90 - row0 * tile_degrees};
        field = HeightField((column1 - column0) * tile_size, (row1 - row0) * tile_size, box);
      }
      if (tile->width != tile_size || tile->height != tile_size) {
        return Failure{fmt::format("{}: {} × {} where the tiles are {} square", path, tile->width,
                                   tile->height, tile_size)};
      }
      const int x0 = (column - column0) * tile_size, y0 = (row - row0) * tile_size;
      for (int y = 0; y < tile_size; ++y) {
        const unsigned char* grey = tile->grey.data() + static_cast<size_t>(y) * tile_size;
        // Writing through this pointer relies on the field keeping the cells of a row side by
        // side.
        float* out = &field.At(x0, y0 + y);
        for (int x = 0; x < tile_size; ++x) out[x] = metres[grey[x]];
      }
    }
  }
  return field;
}

Result<HeightField> ReadEtopo5Heights(const std::string& path) {
  constexpr int kWidth = 4320, kHeight = 2161;
  constexpr size_t kStart = 52552;
  auto bytes = ReadDataFile(path);
  if (!bytes) return Failure{bytes.error()};
  // Checked before any indexing: the grid must end within the file, at byte 37,394,632. A longer
  // file is accepted.
  if (bytes->size() < kStart + size_t{kWidth} * kHeight * 4) {
    return Failure{fmt::format("{}: {} bytes, too short for a {} × {} grid", path, bytes->size(),
                               kWidth, kHeight)};
  }
  if (bytes->compare(0, 3, "CDF") != 0) return Failure{path + ": not a netCDF file"};
  // Cells are centred on the grid's points: half a cell beyond each pole row.
  const float step = 1.f / 12;
  // The columns are shifted by half a cell too, so that column 0 is centred on 180° W exactly.
  HeightField field(kWidth, kHeight,
                    LonLatBox{-180 - step / 2, -90 - step / 2, 180 - step / 2, 90 + step / 2});
  const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes->data()) + kStart;
  for (int row = 0; row < kHeight; ++row) {
    const int y = kHeight - 1 - row;  // the file starts in the south
    // The columns turn by half the globe: file column 2160, at 180° E, lands in column 0, and file
    // column 0 in column 2160.
    for (int column = 0; column < kWidth; ++column) {
      const unsigned char* p = data + (static_cast<size_t>(row) * kWidth + column) * 4;
      // Put together by shifts, so the result does not depend on the machine's byte order.
      const std::uint32_t bits =
          std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
      const float value = std::bit_cast<float>(bits);
      // NaN compares false with both limits, hence the separate test for finite values.
      if (!std::isfinite(value) || value < -12000 || value > 9000) {
        return Failure{fmt::format("{}: {} m at row {}, column {}", path, value, row, column)};
      }
      // Column 0 is 0° E; the field starts at 180° W.
      field.At((column + kWidth / 2) % kWidth, y) = value;
    }
  }
  return field;
}

HeightField CombineEarthHeights(const HeightField& land, const HeightField& sea,
                                const LonLatBox& window, int width, int height) {
  // Above this the land model is sure of land, even where the coarse grid's coast says sea.
  constexpr float kSureLandMetres = 200;
  // Keeps land off 0 and below, where it would no longer read as land.
  constexpr float kLowestLandMetres = 1;
  HeightField out =
      land.Window(window.min_lon, window.min_lat, window.max_lon, window.max_lat, width, height);
  const float lon_step = (window.max_lon - window.min_lon) / width;
  const float lat_step = (window.max_lat - window.min_lat) / height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float& metres = out.At(x, y);
      // Sampled at the middle of the output cell, with y counting down from the northern edge to
      // match the rows of out.
      const float floor = sea.Sample(
          {window.min_lon + (x + 0.5f) * lon_step, window.max_lat - (y + 0.5f) * lat_step});
      // With a floor of -30 m, land at 50 m becomes -30, but land at 250 m stays 250. With a floor
      // of 0 or more, land at 0 m becomes 1.
      if (floor < 0 && metres < kSureLandMetres) {
        metres = floor;
      } else {
        metres = std::max(metres, kLowestLandMetres);
      }
    }
  }
  return out;
}

}  // namespace geo
