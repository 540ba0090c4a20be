#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/mesh.h"

namespace geo {

class LineRenderer;
class Object;

// The pieces the net lesson draws on its spheres, all in the sphere's own frame (a unit sphere
// with north +y and 0° E towards -z, as OnSphere has it).
namespace net_shapes {

// The part of a sphere between two longitudes (eastward from lon_from) and two latitudes, its
// uv that of an equirectangular picture of the whole earth, facing outwards.
MeshData SphereBand(float lon_from, float lon_to, float lat_from, float lat_to, float radius,
                    float step = 3);
// Thin bands along the meridians at the longitudes, lying on the sphere, width in world units:
// lines whose colour is their material's.
MeshData MeridianBands(const std::vector<float>& longitudes, float radius, float width,
                       float lat_from = -90, float lat_to = 90);
// Points along a meridian from south to north, or along a parallel eastward from lon_from.
std::vector<Vec3> Meridian(float lon, float radius, float lat_from = -90, float lat_to = 90);
std::vector<Vec3> Parallel(float lat, float radius, float lon_from = -180, float lon_to = 180);

// A line of those points in its object's frame.
LineRenderer& MakeLine(Object& parent, const std::string& name, std::vector<Vec3> points,
                       Color colour, float width, bool loop = false);
// The first `fraction` of the points, as a line draws itself.
std::vector<Vec3> Part(const std::vector<Vec3>& points, float fraction);

}  // namespace net_shapes
}  // namespace geo
