#include "base/Tracked.h"

Lifetime Tracked::GetLifetime() const {
    if (!_token && !_ended)
        _token = std::make_shared<char>();
    return _token;
}

void Tracked::EndLifetime() {
    _ended = true;
    _token.reset();
}
