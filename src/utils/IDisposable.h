#pragma once

// Something that must let go of what it holds at a set moment, even though others still point at it.
class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};
