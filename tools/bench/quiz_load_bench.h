#pragma once

namespace geo {

// Fills a quiz server on loopback with `pupils` pupils, six a room, who play whole games, and
// prints the messages lost and the 99th percentile of the time from an answer to its
// acknowledgement, beside a bare loopback round trip.
void BenchQuizServer(int pupils);

}  // namespace geo
