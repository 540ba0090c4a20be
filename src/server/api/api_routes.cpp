#include <httplib.h>

#include "server/routes.h"
#include "server/server_options.h"

namespace geo {

// The API answers nothing yet: its routes come with the account store.
void MountApi(httplib::Server& /*server*/, const ServerOptions& /*options*/) {}

}  // namespace geo
