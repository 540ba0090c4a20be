/*
 * Reads a file in binary mode, so that no newline translation alters its bytes, into one string.
 */
#include "bake/maps/data_file.h"

#include <fstream>
#include <sstream>

namespace geo {

Result<std::string> ReadDataFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Failure{"cannot open " + path};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return Failure{"cannot read " + path};
  return bytes.str();
}

}  // namespace geo
