#pragma once

// A component that knows how much room it would like. Widths are settled first, since text wraps.
class IContentSize {
public:
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;

protected:
    ~IContentSize() = default;
};
