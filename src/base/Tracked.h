#pragma once

#include <memory>

// Tells, from afar, whether something still exists: it has `expired()` once its subject is gone.
using Lifetime = std::weak_ptr<const void>;

// The base of whatever a Ref may point at, or an event subscription or a routine may belong to.
// Interfaces never derive from it; the classes that implement them do.
class Tracked {
public:
    Tracked() = default;
    virtual ~Tracked() = default;

    // A copy is another object, with a life of its own.
    Tracked(const Tracked&) noexcept {}
    Tracked& operator=(const Tracked&) noexcept { return *this; }

    Lifetime GetLifetime() const;

protected:
    // Counts this object as gone from now on, although its memory is released later.
    void EndLifetime();

private:
    mutable std::shared_ptr<const void> _token;
    bool _ended = false;
};
