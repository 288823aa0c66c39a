#pragma once

#include <span>
#include <stdexcept>
#include <vector>

// A scratch array that grows to exactly the largest size asked of it. Growing invalidates its views.
template <typename T>
class GrowingBuffer {
public:
    explicit GrowingBuffer(size_t initialSize) : _buffer(initialSize) {}

    std::span<T> Array() { return _buffer; }

    void EnsureSize(size_t size, bool copy) {
        if (size <= _buffer.size())
            return;
        if (!copy)
            _buffer.clear();
        _buffer.resize(size);
    }

    std::span<T> GetBuffer(size_t size) {
        EnsureSize(size, false);
        return _buffer;
    }

    std::span<T> GetSegment(size_t offset, size_t size) {
        if (offset > _buffer.size() || size > _buffer.size() - offset)
            throw std::out_of_range("The segment lies outside the buffer");
        return Array().subspan(offset, size);
    }

private:
    std::vector<T> _buffer;
};
