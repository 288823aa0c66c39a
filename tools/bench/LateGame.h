#pragma once

#include "engine/Engine.h"
#include "support/base/TemporaryFolder.h"

#include <optional>

// The real game, headless in its camp and on a data folder of its own, with the profile of a long
// play-through: all built, half the trees felled, the bag and the traders full.
class LateGame {
public:
    LateGame();

    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    TemporaryFolder _dataFolder;
    std::optional<Engine> _engine;
};
