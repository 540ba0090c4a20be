/*
 * Reads river lines from a shapefile and its attribute table, then looks them up by name. The two
 * files are joined by position: record i of the table describes shape i, so differing counts are
 * refused before anything is read. Any failure ends the whole read, and no partial list is
 * returned.
 */
#include "bake/maps/rivers.h"

#include <shapefil.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace geo {
namespace {

// These deleters let unique_ptr release the library's handles on each early return.
struct CloseShp {
  void operator()(SHPInfo* file) const { SHPClose(file); }
};
struct CloseDbf {
  void operator()(DBFInfo* file) const { DBFClose(file); }
};
struct DestroyObject {
  void operator()(SHPObject* object) const { SHPDestroyObject(object); }
};

// panPartStart gives only where a part begins, so a part ends where the next one starts, and the
// last at nVertices. With starts 0 and 5 and 9 vertices, the parts are 0–4 and 5–8. Parts of fewer
// than two points are dropped.
std::vector<Polyline> ReadParts(const SHPObject& object) {
  std::vector<Polyline> lines;
  for (int part = 0; part < object.nParts; ++part) {
    const int first = object.panPartStart[part];
    const int end = part + 1 < object.nParts ? object.panPartStart[part + 1] : object.nVertices;
    Polyline line;
    for (int i = first; i < end; ++i) {
      line.push_back({static_cast<float>(object.padfX[i]), static_cast<float>(object.padfY[i])});
    }
    if (line.size() >= 2) lines.push_back(std::move(line));
  }
  return lines;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: tolower is undefined for negative char values other than EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

Result<std::vector<River>> ReadRivers(const std::string& path) {
  std::unique_ptr<SHPInfo, CloseShp> shp(SHPOpen(path.c_str(), "rb"));
  if (!shp) return Failure{"cannot open the shapefile " + path};
  std::string dbf_path = path;
  if (dbf_path.size() > 4) dbf_path.replace(dbf_path.size() - 4, 4, ".dbf");
  std::unique_ptr<DBFInfo, CloseDbf> dbf(DBFOpen(dbf_path.c_str(), "rb"));
  if (!dbf) return Failure{"cannot open the attribute table " + dbf_path};

  int count = 0, type = 0;
  SHPGetInfo(shp.get(), &count, &type, nullptr, nullptr);
  if (type != SHPT_ARC && type != SHPT_ARCZ && type != SHPT_ARCM) {
    return Failure{path + ": shapes of type " + std::to_string(type) + ", not lines"};
  }
  if (DBFGetRecordCount(dbf.get()) != count) {
    return Failure{dbf_path + ": the record count differs from the shapefile's"};
  }
  const int name_field = DBFGetFieldIndex(dbf.get(), "name");
  if (name_field < 0) return Failure{dbf_path + ": no \"name\" field"};
  // Rank and kind are optional: without their field the index is negative and River's defaults
  // stay.
  const int rank_field = DBFGetFieldIndex(dbf.get(), "scalerank");
  const int kind_field = DBFGetFieldIndex(dbf.get(), "featurecla");

  std::vector<River> rivers;
  rivers.reserve(count);
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<SHPObject, DestroyObject> object(SHPReadObject(shp.get(), i));
    if (!object) return Failure{path + ": cannot read shape " + std::to_string(i)};
    River river;
    river.name = DBFReadStringAttribute(dbf.get(), i, name_field);
    if (rank_field >= 0) river.rank = DBFReadIntegerAttribute(dbf.get(), i, rank_field);
    if (kind_field >= 0) river.kind = DBFReadStringAttribute(dbf.get(), i, kind_field);
    river.lines = ReadParts(*object);
    rivers.push_back(std::move(river));
  }
  return rivers;
}

// The pointers refer to elements of rivers, which must outlive them and not be resized. An empty
// word matches every river, an empty word list none.
std::vector<const River*> FindRivers(const std::vector<River>& rivers,
                                     const std::vector<std::string_view>& words) {
  std::vector<const River*> found;
  for (const River& river : rivers) {
    const std::string name = Lower(river.name);
    if (std::any_of(words.begin(), words.end(), [&](std::string_view word) {
          return name.find(Lower(word)) != std::string::npos;
        })) {
      found.push_back(&river);
    }
  }
  return found;
}

}  // namespace geo
