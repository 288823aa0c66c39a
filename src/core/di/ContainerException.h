#pragma once

#include <stdexcept>

// A provider or a finder could not come up with its object, or a field could not be injected.
class ContainerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
