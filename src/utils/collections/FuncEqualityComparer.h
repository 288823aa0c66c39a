#pragma once

#include <functional>

// Equality and hash from two functions. It serves as both the hasher and the comparer of a hash container.
template <typename T>
class FuncEqualityComparer {
public:
    // With no hash, everything lands in one bucket: correct, but slow.
    explicit FuncEqualityComparer(std::function<bool(const T&, const T&)> comparer,
                                  std::function<size_t(const T&)> hash = {})
        : _comparer(std::move(comparer)), _hash(std::move(hash)) {}

    bool operator()(const T& a, const T& b) const { return _comparer(a, b); }
    size_t operator()(const T& value) const { return _hash ? _hash(value) : 0; }

private:
    std::function<bool(const T&, const T&)> _comparer;
    std::function<size_t(const T&)> _hash;
};
