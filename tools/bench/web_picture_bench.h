#pragma once

#include <functional>
#include <string>

namespace geo {

class World;

struct WebPictureTimes {
  double fromNetwork = 0;  // the longest frame, ms, while the picture comes from the server
  double fromCache = 0;    // the same for the picture's second request, served by its file
};

// Shows a picture fetched by URL on a card, served from loopback, and times every frame (through
// `frame`, which steps and draws one and gives its milliseconds) until it is on the screen.
// The picture is the resource `picture`; none when it is missing.
WebPictureTimes TimeWebPicture(World& world, const std::function<double()>& frame,
                               const std::string& picture);

}  // namespace geo
