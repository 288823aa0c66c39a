#pragma once

#include <set>
#include <string>
#include <string_view>

// Lists a resource as being loaded for as long as it lives, which shows up one that needs itself.
class LoadingMark {
public:
    using Paths = std::set<std::string, std::less<>>;

    LoadingMark(Paths& beingLoaded, std::string_view path)
        : _beingLoaded(beingLoaded), _path(path), _isCircular(!beingLoaded.insert(_path).second) {}

    ~LoadingMark() {
        if (!_isCircular)
            _beingLoaded.erase(_path);
    }

    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

    // Whether the resource was being loaded already.
    bool IsCircular() const { return _isCircular; }

private:
    Paths& _beingLoaded;
    std::string _path;
    bool _isCircular;
};
