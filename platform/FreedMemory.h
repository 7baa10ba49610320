// Handing memory the program has freed back to the system.
#pragma once

namespace tilvora {

// Returns to the system the whole free pages that the C library's allocator keeps for reuse,
// wherever they lie in its heaps (it gives back on its own only what is freed at the top of
// a heap). Walks the free blocks: call it at quiet moments, not on every frame.
void ReturnFreedMemory();

} // namespace tilvora
