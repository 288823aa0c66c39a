/*
 * Keeps the latest elements in a ring of slots whose number is set at construction. An index,
 * counted from the oldest element, becomes a slot by adding _oldest and wrapping at the capacity,
 * so adding to a full buffer moves no other element. Insertion and removal further in shift the
 * newer elements by one slot. Every change raises _version, by which an iterator notices that it
 * is stale.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

// A list of fixed capacity in which a new element pushes out the oldest. Index 0 is the oldest;
// an index out of range throws std::out_of_range.
template <typename T>
class RingBuffer {
public:
    // Throws when it is read after the buffer has changed.
    class Iterator {
    public:
        explicit Iterator(const RingBuffer& buffer) : _buffer(&buffer), _version(buffer._version) {}

        const T& operator*() const {
            if (_version != _buffer->_version)
                throw std::logic_error("Collection changed");
            return (*_buffer)[_index];
        }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        // Compares with the live count and leaves the version alone; only reading an element
        // checks it.
        bool operator==(std::default_sentinel_t) const { return _index >= _buffer->Count(); }

    private:
        const RingBuffer* _buffer;
        uint64_t _version;
        int _index = 0;
    };

    explicit RingBuffer(int capacity) {
        if (capacity <= 0)
            throw std::invalid_argument("Must be greater than zero (capacity)");
        _slots.resize(capacity);
    }

    int Capacity() const { return static_cast<int>(_slots.size()); }
    int Count() const { return _count; }
    bool IsFull() const { return _count == Capacity(); }

    const T& operator[](int index) const {
        RequireBelow(index, _count);
        return _slots[SlotOf(index)];
    }

    // Inserts before the element at `index`; it does not replace it.
    void Set(int index, T item) { Insert(index, std::move(item)); }

    void Add(T item) {
        // In a full buffer the slot after the newest element is that of the oldest. With capacity
        // 3 and _oldest at 2, the item overwrites slot 2 and _oldest becomes 0.
        _slots[SlotOf(_count)] = std::move(item);
        if (IsFull())
            _oldest = SlotOf(1);
        else
            ++_count;
        ++_version;
    }

    // In a full buffer this drops the newest element, unless it adds at the end.
    void Insert(int index, T item) {
        RequireBelow(index, _count + 1);
        if (index == _count)
            return Add(std::move(item));
        _count = std::min(_count + 1, Capacity());
        // Runs from the end down, so that each element is moved on before its slot is overwritten.
        // Inserting x at 1 into a full [a, b, c] gives [a, x, b].
        for (int i = _count - 1; i > index; --i)
            _slots[SlotOf(i)] = std::move(_slots[SlotOf(i - 1)]);
        _slots[SlotOf(index)] = std::move(item);
        ++_version;
    }

    void RemoveAt(int index) {
        RequireBelow(index, _count);
        --_count;
        for (int i = index; i < _count; ++i)
            _slots[SlotOf(i)] = std::move(_slots[SlotOf(i + 1)]);
        // The slot past the new end is reset, so that nothing of a removed element lives on in it.
        _slots[SlotOf(_count)] = T();
        ++_version;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void Clear() {
        std::fill(_slots.begin(), _slots.end(), T());
        _count = 0;
        ++_version;
    }

    // -1 when it is not there.
    int IndexOf(const T& item) const {
        for (int i = 0; i < _count; ++i) {
            if ((*this)[i] == item)
                return i;
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        // Checked before anything is written: 3 elements fit into a span of 5 at 0, 1 or 2, and a
        // span shorter than the count has no valid index.
        RequireBelow(arrayIndex, static_cast<int>(array.size()) - _count + 1);
        for (const T& item : *this)
            array[arrayIndex++] = item;
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    static void RequireBelow(int index, int limit) {
        if (index < 0 || index >= limit)
            throw std::out_of_range("Index out of range");
    }

    size_t SlotOf(int index) const { return (_oldest + index) % _slots.size(); }

    std::vector<T> _slots;
    size_t _oldest = 0;
    int _count = 0;
    uint64_t _version = 0;
};
