#pragma once

namespace geo {

// Hands the heap's free pages back to the system, as after a scene's pictures and meshes went:
// the allocator keeps large freed blocks for reuse otherwise, and the process stays as large.
// A no-op where the C library has no way to do it.
void ReturnFreedMemory();

}  // namespace geo
