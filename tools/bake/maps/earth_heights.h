#pragma once

#include <string>

#include "bake/maps/height_field.h"
#include "platform/base/result.h"

// The earth's heights from two grids: a shaded land model and a coarser sea-floor grid.
namespace geo {

// The land model: a pyramid of grey JPEG tiles, FOLDER/LEVEL/RRRRRR/RRRRRR_CCCCCC.jpg.
// Level L has 2^L rows by 2^(L+1) columns of square tiles; row 0 starts at 90° N and column 0
// at 180° W. Level 3 is 16 × 8 tiles of 675 pixels: 10800 × 5400, 2 arc-minutes a cell, and
// 233 MB of floats for the whole world (0.3 s to read): read a window, or a lower level, where
// that is enough. Every reader here is a pure function, safe on any thread.
struct SrtmOptions {
  int level = 3;
  // Only the tiles that touch this window are read; the field covers exactly those tiles.
  LonLatBox window{-180, -90, 180, 90};
};

// Grey to metres by a fitted table (96 → 30 m … 240 → 5490 m), piecewise linear. Grey below
// the first entry falls linearly to 0 m at grey 0 (the sea is painted near grey 30, among the
// lowlands, so this model alone cannot draw a coast); above 240 the table climbs
// to 8000 m at 255, since the model flattens the highest peaks. Land only: never negative.
float SrtmGreyToMetres(float grey);

Result<HeightField> ReadSrtmHeights(const std::string& folder, const SrtmOptions& options = {});

// The sea-floor grid: a netCDF file holding 4320 × 2161 big-endian 32-bit floats in metres from
// byte 52552, rows from 90° S to 90° N at 1/12° (2161 rows include both poles), columns from
// 0° E eastwards. It is returned as a HeightField over -180..180, north row first, with
// cells centred on the grid's points.
Result<HeightField> ReadEtopo5Heights(const std::string& path);

// The land model's grey cannot tell the sea from the lowest land (both lie near grey 30), so the
// sea-floor grid decides: where it is below sea level, its depth, unless the land model is
// sure of high land there (200 m and up, where the grid's coarse coast strays); elsewhere the
// land model's height, at least 1 m. So every cell above 0 is land and every cell below is sea.
// Weak: land below sea level (Turpan, the Dead Sea, the Caspian's shores) reads as sea.
HeightField CombineEarthHeights(const HeightField& land, const HeightField& sea,
                                const LonLatBox& window, int width, int height);

}  // namespace geo
