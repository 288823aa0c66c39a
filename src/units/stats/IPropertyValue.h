#pragma once

// One of a unit's numbers, as seen by code that only reads it.
class IPropertyValue {
public:
    virtual ~IPropertyValue() = default;

    virtual float Value() const = 0;
};
