#pragma once

// The network threads, for the .cpp files of this folder: one I/O context that lives for the
// whole process (it is never destroyed, so late completions always find it).
namespace asio {
class io_context;
}  // namespace asio

namespace geo {
asio::io_context& NetContext();
}  // namespace geo
