#pragma once

#include <utility>

// Owns one OpenGL object. Like all in this folder, it may live only while a Window does.
class GlName {
public:
    using Deleter = void (*)(unsigned);

    GlName() = default;
    GlName(unsigned name, Deleter deleter) : _name(name), _deleter(deleter) {}
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_deleter, other._deleter);
        return *this;
    }
    ~GlName() {
        if (_name != 0)
            _deleter(_name);
    }

    operator unsigned() const { return _name; }

private:
    unsigned _name = 0;
    Deleter _deleter = nullptr;
};
