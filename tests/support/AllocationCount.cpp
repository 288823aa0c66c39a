/*
 * Replaces the global new and delete of the whole program in order to count allocations. Each form
 * of new ends in Allocate, which adds one to a shared counter, and each form of delete hands its
 * block to free. The count never goes down, so the cost of a piece of code is the difference
 * between two readings of AllocationCount.
 */
#include "support/AllocationCount.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

// Every form is replaced, those of arrays and those that do not throw too: where a form is left to the
// library, a sanitizer's own stands in for it, and the blocks that it hands out must not come back through
// free.

namespace {

// Initialized at compile time, so it is ready for allocations made by the constructors of other
// globals.
std::atomic<uint64_t> allocations{0};

// Rounds the size up to a multiple of the alignment, as aligned_alloc asks, and treats zero as
// one. With an alignment of 16, a size of 0 gives 16 and 17 gives 32.
void* Allocate(std::size_t size, std::size_t alignment) {
    // Relaxed order is enough, since no other data depends on the counter. A request that then
    // fails has been counted too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // Either block goes back through free, as the library's own delete would send it.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    // The blocks of malloc suit any alignment up to that of max_align_t; only stricter ones need
    // aligned_alloc.
    void* block = alignment <= alignof(std::max_align_t) ? std::malloc(rounded)
                                                         : std::aligned_alloc(alignment, rounded);
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace

uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception that left a noexcept function would end the program, so it becomes a null
    // pointer here.
    try {
        return Allocate(size, alignof(std::max_align_t));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, static_cast<std::size_t>(alignment));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The array forms pass through the single ones and are therefore counted once, not twice.
void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    return operator new(size, alignment, tag);
}

// Deleting a null pointer does nothing, since free accepts one.
void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}

// The size is not needed, as free finds it by itself.
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

// Called when a constructor throws after a new that does not throw itself.
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
