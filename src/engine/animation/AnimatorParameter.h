#pragma once

#include <cstdint>
#include <string_view>

// Names a parameter of an animator graph. Declare one constexpr and its name is hashed at compile
// time: constexpr AnimatorParameter IsMoving = "IsMoving";
class AnimatorParameter {
public:
    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
    constexpr AnimatorParameter(std::string_view name) : _name(name) {
        // FNV-1a.
        for (const char letter : name)
            _hash = (_hash ^ static_cast<uint8_t>(letter)) * 0x100000001b3;
    }

    constexpr std::string_view Name() const { return _name; }
    constexpr uint64_t Hash() const { return _hash; }

private:
    std::string_view _name;
    uint64_t _hash = 0xcbf29ce484222325;
};
