#pragma once

// Data from Debian packages, at the paths the packages install them to.
namespace geo::bake {

inline constexpr const char* kSrtmFolder = "/usr/share/marble/data/maps/earth/srtm";
inline constexpr const char* kEtopo5 = "/usr/share/ferret-vis/data/etopo5.cdf";
inline constexpr const char* kRivers = "/usr/share/magics/50m/ne_50m_rivers_lake_centerlines.shp";

}  // namespace geo::bake
