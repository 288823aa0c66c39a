#pragma once

#include "base/Format.h"
#include "core/sharedlogic/utilities/ObjectScopeGuard.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <map>
#include <mutex>

// A pool of arrays, safe to use from any thread. Their sizes are one less than a power of two.
template <typename T>
class BufferManager {
public:
    using Buffer = std::vector<T>;

    explicit BufferManager(int32_t maxSize = INT32_MAX) : _maxSize(maxSize) {}

    // At least `size` elements, all at their default. Throws for more than the limit.
    Buffer AllocBuffer(int32_t size) {
        if (size > _maxSize)
            throw std::length_error(Format("Allocation size {0} exceeds the limit of {1}", size, _maxSize));
        const size_t capacity = std::bit_ceil(static_cast<size_t>(std::max(size, 1)) + 1) - 1;

        const std::scoped_lock lock(_lock);
        const auto free = _buffers.find(capacity);
        if (free == _buffers.end() || free->second.empty())
            return Buffer(capacity);
        Buffer buffer = std::move(free->second.front());
        free->second.pop_front();
        return buffer;
    }

    void FreeBuffer(Buffer buffer) {
        if (std::cmp_greater(buffer.size(), _maxSize))
            return;
        std::ranges::fill(buffer, T());
        const std::scoped_lock lock(_lock);
        _buffers[buffer.size()].push_back(std::move(buffer));
    }

    // The pool must outlive the guard.
    ObjectScopeGuard<Buffer> AllocBufferGuard(int32_t size) {
        return {AllocBuffer(size), [this](Buffer buffer) { FreeBuffer(std::move(buffer)); }};
    }

    // Swaps `buffer` for a new one, without copying its contents.
    void AllocExchange(Buffer& buffer, int32_t size) {
        Buffer old = std::exchange(buffer, AllocBuffer(size));
        if (!old.empty())
            FreeBuffer(std::move(old));
    }

    // Keeps the contents, and never shrinks.
    Buffer Resize(Buffer old, int32_t newSize) {
        if (std::cmp_less(newSize, old.size()))
            return old;
        Buffer buffer = AllocBuffer(newSize);
        std::ranges::move(old, buffer.begin());
        FreeBuffer(std::move(old));
        return buffer;
    }

    void Clear() {
        const std::scoped_lock lock(_lock);
        _buffers.clear();
    }

    std::string ToString() const {
        const std::scoped_lock lock(_lock);
        size_t reserved = 0;
        std::vector<std::string> lines;
        for (const auto& [capacity, free] : _buffers) {
            reserved += capacity * free.size();
            lines.push_back(Format("{0}: {1}", capacity, free.size()));
        }
        return Format("BufferManager reserved({0}):\n{1}", reserved, Join(lines, "\n"));
    }

private:
    int32_t _maxSize;
    std::map<size_t, std::deque<Buffer>> _buffers; // the free ones by size, oldest first
    mutable std::mutex _lock;
};
