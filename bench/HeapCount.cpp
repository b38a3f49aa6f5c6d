#include "bench/HeapCount.hpp"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The C library's own allocator under its internal names, which glibc exports so that a program
// can put its own malloc in front of it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

// The one counter the allocation functions below share: they are called before main and from
// every thread, so it cannot live in any object the program builds.
std::atomic<std::uint64_t> allocationCount{0};

void countOne() { allocationCount.fetch_add(1, std::memory_order_relaxed); }

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    countOne();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    countOne();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept {
    countOne();
    return __libc_realloc(pointer, size);
}

void free(void* pointer) noexcept { __libc_free(pointer); }

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    countOne();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    countOne();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    countOne();
    void* pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr)
        return ENOMEM;
    *out = pointer;
    return 0;
}

} // extern "C"

namespace bench {

std::uint64_t heapAllocations() { return allocationCount.load(std::memory_order_relaxed); }

void HeapTally::pause() {
    if (running_)
        counted_ += heapAllocations() - since_;
    running_ = false;
}

void HeapTally::resume() {
    if (!running_)
        since_ = heapAllocations();
    running_ = true;
}

std::uint64_t HeapTally::counted() const {
    return counted_ + (running_ ? heapAllocations() - since_ : 0);
}

} // namespace bench
