#pragma once

#include "core/di/ContainerHolder.h"

// A dependency that is resolved at its first use, for an owner that may be older than what it needs.
// It keeps asking until there is an answer, and then keeps that answer.
template <typename T>
class LazyDependency {
public:
    const Resolved<T>& Val() const {
        if (!_val)
            _val = Resolve<T>();
        return _val;
    }

private:
    mutable Resolved<T> _val;
};
