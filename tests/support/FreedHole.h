// A block freed between two blocks that stay in use, as a picture freed among objects that
// live on: the allocator keeps it in its heap, where only a release of free pages returns it.
#pragma once

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tilvora::testing {

// AddressSanitizer brings an allocator of its own, which keeps freed blocks on purpose.
#if defined(__SANITIZE_ADDRESS__)
#define TILVORA_TEST_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TILVORA_TEST_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__GLIBC__) && !defined(TILVORA_TEST_OWN_ALLOCATOR)
inline constexpr bool glibc_allocator = true;
#else
inline constexpr bool glibc_allocator = false;
#endif

class freed_hole_t {
  public:
    // Below the allocator's bound for blocks mapped on their own, so all three lie in its heap.
    static constexpr size_t block_bytes = 96 * 1024;

    freed_hole_t() {
        auto middle = std::make_unique<char[]>(block_bytes); // written: its pages are resident
        after = std::make_unique<char[]>(block_bytes);
        address = reinterpret_cast<uintptr_t>(middle.get());
    }

    // The whole pages of the freed block that are resident.
    size_t ResidentPages() const {
        const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t first = (address + page - 1) / page * page;
        const uintptr_t end = (address + block_bytes) / page * page;
        std::vector<unsigned char> states((end - first) / page);
        if (mincore(reinterpret_cast<void*>(first), end - first, states.data()) != 0)
            ADD_FAILURE() << "mincore failed";
        size_t resident = 0;
        for (const unsigned char state : states)
            resident += state & 1u;
        return resident;
    }

    // The block lies between the other two, with most of its pages resident after its free.
    bool Between() const {
        return reinterpret_cast<uintptr_t>(before.get()) < address &&
               address < reinterpret_cast<uintptr_t>(after.get()) &&
               ResidentPages() > block_bytes / sysconf(_SC_PAGESIZE) / 2;
    }

  private:
    std::unique_ptr<char[]> before = std::make_unique<char[]>(block_bytes);
    std::unique_ptr<char[]> after;
    uintptr_t address = 0;
};

} // namespace tilvora::testing
