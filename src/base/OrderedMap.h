#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

// A hash map that iterates in insertion order, because that order ends up in saves and their hash.
// Adding or removing a key invalidates iterators and pointers to values.
template <typename K, typename V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    // Null when the key is missing.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }

    bool Contains(const K& key) const { return _positions.contains(key); }

    // Throws std::out_of_range when the key is missing.
    V& At(const K& key) { return _entries[_positions.at(key)].second; }
    const V& At(const K& key) const { return _entries[_positions.at(key)].second; }

    // A key that is already there keeps its place.
    V& operator[](const K& key) {
        const auto [position, isNew] = _positions.try_emplace(key, _entries.size());
        if (isNew)
            _entries.emplace_back(key, V{});
        return _entries[position->second].second;
    }

    // False, and nothing changes, when the key is already there.
    bool TryAdd(K key, V value) {
        if (!_positions.try_emplace(key, _entries.size()).second)
            return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool Remove(const K& key) {
        const auto removed = _positions.extract(key);
        if (!removed)
            return false;
        _entries.erase(_entries.begin() + removed.mapped());
        for (auto& [other, position] : _positions)
            position -= position > removed.mapped();
        return true;
    }

    void clear() {
        _entries.clear();
        _positions.clear();
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::unordered_map<K, size_t> _positions;
};
