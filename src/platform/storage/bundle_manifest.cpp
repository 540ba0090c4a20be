/*
 * Turns manifest JSON into a checked list of bundles and back, and finds load orders by a
 * depth-first walk over the dependencies. Reading takes two passes: the first builds the entries
 * and refuses malformed or repeated ones, the second walks from each entry, so that a cycle or an
 * unlisted need fails here and not at a later load. Entries that are added one by one skip those
 * checks; the walk reports the trouble once an order is asked for.
 */
#include "platform/storage/bundle_manifest.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/json.h"

namespace geo {

Result<BundleManifest> BundleManifest::Read(std::string_view json) {
  Result<Json> parsed = ParseJson(json);
  if (!parsed) return Failure{"the bundle manifest is not JSON: " + parsed.error()};
  const Json& list = Member(*parsed, "bundles");
  if (!list.is_array()) return Failure{"the bundle manifest has no list \"bundles\""};
  BundleManifest manifest;
  for (const Json& item : list) {
    BundleEntry entry;
    entry.name = StringAt(item, "name");
    entry.hash = StringAt(item, "hash");
    if (entry.name.empty()) return Failure{"the bundle manifest has a bundle without a name"};
    // The new entry is not in the list yet, so a hit can only be an earlier one of the same name.
    if (manifest.Find(entry.name)) {
      return Failure{fmt::format("the bundle manifest lists \"{}\" twice", entry.name)};
    }
    const Json& needs = Member(item, "dependencies");
    if (!needs.is_null() && !needs.is_array()) {
      return Failure{
          fmt::format("the bundle manifest: \"{}\" has no list of dependencies", entry.name)};
    }
    // A null list counts as no dependencies. The conditional yields a copy, which the loop keeps
    // alive to its end.
    for (const Json& need : needs.is_array() ? needs : Json::array()) {
      if (!need.is_string()) {
        return Failure{
            fmt::format("the bundle manifest: a dependency of \"{}\" is no name", entry.name)};
      }
      entry.dependencies.push_back(need.get<std::string>());
    }
    manifest.bundles_.push_back(std::move(entry));
  }
  // Waits until all entries are in, since a bundle may need one that is listed after it.
  for (const BundleEntry& entry : manifest.bundles_) {
    Result<std::vector<std::string>> all = manifest.AllDependencies(entry.name);
    if (!all) return Failure{all.error()};
  }
  return manifest;
}

std::string BundleManifest::ToText() const {
  Json list = Json::array();
  for (const BundleEntry& entry : bundles_) {
    list.push_back(
        {{"name", entry.name}, {"hash", entry.hash}, {"dependencies", entry.dependencies}});
  }
  return geo::ToText(Json{{"bundles", list}});
}

// The pointer leads into the list, which Add may move or overwrite, so it must not be kept across
// an Add.
const BundleEntry* BundleManifest::Find(std::string_view name) const {
  auto found = std::find_if(bundles_.begin(), bundles_.end(),
                            [&](const BundleEntry& entry) { return entry.name == name; });
  return found == bundles_.end() ? nullptr : &*found;
}

void BundleManifest::Add(BundleEntry entry) {
  for (BundleEntry& held : bundles_) {
    if (held.name == entry.name) {
      held = std::move(entry);
      return;
    }
  }
  bundles_.push_back(std::move(entry));
}

Result<std::vector<std::string>> BundleManifest::AllDependencies(std::string_view name) const {
  std::vector<std::string> order, path;
  Result<void> visited = Visit(std::string(name), order, path);
  if (!visited) return Failure{visited.error()};
  // A walk that succeeds has put at least the named bundle into the order, so there is something
  // to pop.
  order.pop_back();  // the named bundle comes last
  return order;
}

// `order` holds the finished names and `path` the chain from the start to here. If a needs b and
// c, and b needs c, the walk finishes c, then b, finds c already in `order` and skips it, and ends
// with c, b, a.
Result<void> BundleManifest::Visit(const std::string& name, std::vector<std::string>& order,
                                   std::vector<std::string>& path) const {
  if (std::find(order.begin(), order.end(), name) != order.end()) return {};
  // A name on the path is still being visited, so meeting it again closes a circle: a needs b, b
  // needs a fails on the second a.
  if (std::find(path.begin(), path.end(), name) != path.end()) {
    return Failure{fmt::format("the bundle manifest has a cycle through \"{}\"", name)};
  }
  const BundleEntry* entry = Find(name);
  if (!entry) {
    return Failure{
        path.empty()
            ? fmt::format("the bundle manifest has no \"{}\"", name)
            : fmt::format("the bundle manifest: \"{}\" needs \"{}\", which it does not list",
                          path.back(), name)};
  }
  path.push_back(name);
  for (const std::string& need : entry->dependencies) {
    Result<void> visited = Visit(need, order, path);
    if (!visited) return visited;
  }
  // Taken off before the siblings are visited; otherwise two bundles that share a dependency would
  // look like a cycle.
  path.pop_back();
  order.push_back(name);
  return {};
}

}  // namespace geo
