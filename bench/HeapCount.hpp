// Counting the program's heap allocations: every malloc, calloc, realloc and aligned allocation
// of every library in this benchmark program (operator new, SDL, FreeType, the C library) goes
// through the counter before the C library's allocator serves it.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made so far by all threads of the program.
std::uint64_t heapAllocations();

// The allocations made while it is running; running from construction.
class HeapTally {
public:
    HeapTally() : since_(heapAllocations()) {}
    void pause();
    void resume();
    std::uint64_t counted() const;

private:
    std::uint64_t since_;
    std::uint64_t counted_ = 0;
    bool running_ = true;
};

} // namespace bench
