#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/net/sockets.h"

namespace geo {

using NameLookupResult = Result<std::vector<std::string>>;  // addresses in text form
using NameResolver = std::function<NameLookupResult(const std::string& host)>;

// Looks the host up on a thread of its own, so that a slow answer never holds anyone up; `done`
// runs through `post` with the addresses, IPv4 first. An address in text form answers itself.
void LookupHost(const std::string& host, NetPost post, std::function<void(NameLookupResult)> done);

// Replaces the system's resolver (tests); an empty one puts it back. It runs on lookup threads.
void SetNameResolver(NameResolver resolver);

// The blocking lookup that LookupHost runs, for network threads.
NameLookupResult ResolveHost(const std::string& host);

}  // namespace geo
