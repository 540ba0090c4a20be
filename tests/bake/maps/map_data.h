#pragma once

#include <string>

namespace geo::test {

// A data package's file, from the packages folder beside the test program (or above it).
std::string PackageFile(const std::string& relative);
// A file of the project's content folder.
std::string ContentFile(const std::string& relative);
// A file the bake made for the content host, under build/site/.
std::string SiteFile(const std::string& relative);

inline const std::string kSrtmFolder = "/usr/share/marble/data/maps/earth/srtm";
inline const std::string kEtopo5 = "/usr/share/ferret-vis/data/etopo5.cdf";
inline const std::string kRivers = "/usr/share/magics/50m/ne_50m_rivers_lake_centerlines.shp";

}  // namespace geo::test
