#pragma once

#include <string>

#include "bake/maps/map_projection.h"
#include "bake/videos/diagram_frames.h"

// Each knowledge point's own diagram, painted between the title and the subtitles. They read
// the narration's beat from the frame (sentence i runs from i to i + 1) and show each element
// as the voice names it.
namespace geo::bake::diagram {

using Painter = void (*)(cairo_t* cr, const FrameContent& frame);

// The whole world, equirectangular, filling the picture area's width; its sea, land and
// borders drawn once under `key`.
MapProjection WorldView();
void PaintWorldBase(cairo_t* cr, const FrameContent& frame, const MapProjection& projection,
                    const std::string& key);
// China's provinces over its neighbours' land and the sea, drawn once under `key`.
void PaintChinaBase(cairo_t* cr, const FrameContent& frame, const MapProjection& projection,
                    const std::string& key);
// The baked relief map of China fitted into the box; the projection that puts places on it.
MapProjection PaintChinaRelief(cairo_t* cr, const FrameContent& frame, double x, double y,
                               double width, double height);
// The painter of a diagram kind, or null.
Painter FindPainter(const std::string& kind);

// The earth and its grid.
void PaintEarthShape(cairo_t* cr, const FrameContent& frame);
void PaintGlobeLines(cairo_t* cr, const FrameContent& frame);
void PaintGlobeGrid(cairo_t* cr, const FrameContent& frame);
// Reading maps.
void PaintScale(cairo_t* cr, const FrameContent& frame);
void PaintDirection(cairo_t* cr, const FrameContent& frame);
void PaintContours(cairo_t* cr, const FrameContent& frame);
// The world's land and sea.
void PaintLandShare(cairo_t* cr, const FrameContent& frame);
void PaintContinents(cairo_t* cr, const FrameContent& frame);
void PaintOceans(cairo_t* cr, const FrameContent& frame);
void PaintPlates(cairo_t* cr, const FrameContent& frame);
void PaintRecords(cairo_t* cr, const FrameContent& frame);
void PaintDrift(cairo_t* cr, const FrameContent& frame);
// Landforms in profile.
void PaintSeaLandEvidence(cairo_t* cr, const FrameContent& frame);
void PaintAltitude(cairo_t* cr, const FrameContent& frame);
void PaintLandforms(cairo_t* cr, const FrameContent& frame);
// Weather and climate.
void PaintWeatherClimate(cairo_t* cr, const FrameContent& frame);
void PaintWeatherSymbols(cairo_t* cr, const FrameContent& frame);
void PaintAirQuality(cairo_t* cr, const FrameContent& frame);
void PaintTemperatureChange(cairo_t* cr, const FrameContent& frame);
void PaintTemperaturePattern(cairo_t* cr, const FrameContent& frame);
void PaintRainPattern(cairo_t* cr, const FrameContent& frame);
void PaintTropicalClimates(cairo_t* cr, const FrameContent& frame);
void PaintTemperateClimates(cairo_t* cr, const FrameContent& frame);
void PaintClimateFactors(cairo_t* cr, const FrameContent& frame);
// China.
void PaintChinaPosition(cairo_t* cr, const FrameContent& frame);
void PaintChinaNeighbours(cairo_t* cr, const FrameContent& frame);
void PaintChinaDivisions(cairo_t* cr, const FrameContent& frame);
void PaintChinaPlateaus(cairo_t* cr, const FrameContent& frame);
void PaintChinaBasins(cairo_t* cr, const FrameContent& frame);
void PaintInlandRivers(cairo_t* cr, const FrameContent& frame);

}  // namespace geo::bake::diagram
