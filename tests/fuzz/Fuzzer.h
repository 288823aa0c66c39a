#pragma once

#include "base/Bytes.h"

#include <functional>
#include <random>

// Feeds a decoder damaged copies of good inputs. It is seeded, so a failure comes back at the next run.
class Fuzzer {
public:
    // Whether it took the input. Throwing a std::exception is a fair way to refuse.
    using Decoder = std::function<bool(const Bytes&)>;

    // --gtest_random_seed gives other inputs.
    Fuzzer();

    // Fails the test at the first input that takes too long or asks for too much memory, and also when the
    // decoder takes all inputs or none, since then the run has shown little.
    void Run(int inputs, const std::function<Bytes()>& makeInput, const Decoder& decode);

    // A few random edits, with a liking for what MessagePack and JSON give a meaning to.
    Bytes Mutate(Bytes bytes);

    size_t Below(size_t limit) { return _random() % limit; }
    bool OneIn(size_t chances) { return Below(chances) == 0; }
    auto& AnyOf(auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }

private:
    void Edit(Bytes& bytes);

    std::mt19937 _random;
};
