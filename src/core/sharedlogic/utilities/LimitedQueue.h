#pragma once

#include <deque>
#include <stdexcept>

// A first-in first-out queue that drops its oldest element to make room.
template <typename T>
class LimitedQueue {
public:
    explicit LimitedQueue(int maxCapacity) : _maxCapacity(maxCapacity) {
        if (maxCapacity < 1)
            throw std::invalid_argument("Capacity < 1. Use regular Queue.");
    }

    void Enqueue(T item) {
        if (_items.size() == _maxCapacity)
            _items.pop_front();
        _items.push_back(std::move(item));
    }

    // Both throw std::out_of_range when the queue is empty.
    const T& Peek() const { return _items.at(0); }
    T Dequeue() {
        T item = std::move(_items.at(0));
        _items.pop_front();
        return item;
    }

    void Clear() { _items.clear(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    size_t _maxCapacity;
    std::deque<T> _items;
};
