#pragma once

#include <glm/glm.hpp>

#include <span>
#include <stdexcept>
#include <tuple>
#include <vector>

// Rolls and picks on the engine's generator. The game rules have a generator of their own.
namespace DunmarLib::RandomUtils {

// A value and its share of the draws.
template <typename T>
struct Meta {
    T value{};
    float weight = 0;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("value", &Meta::value), field("weight", &Meta::weight)};
    }
};

// The dice go up to 0.99, so any chance above that is certain.
bool Bool(float chance);
bool Bool(float chance, float& dice);

// From min up to but not including max. Throws when the exceptions leave nothing.
int Integer(int min, int max, const std::vector<int>& exeptions);
int IntegerInclusive(int min, int max);

// Each component from -1 to 1.
glm::vec3 RandomVector3();
glm::vec3 RandomVector3(float minX, float maxX, float minY, float maxY, float minZ, float maxZ);

// -1 only when there are no weights, or all are zero.
int GetRandomIndex(std::span<const float> weights);
// The index that a draw from 0 to the sum of the weights, both included, stands for.
int IndexOfDraw(std::span<const float> weights, float draw);

// Throws when nothing has any weight.
template <typename T>
T GetRandomValue(const std::vector<Meta<T>>& metas) {
    std::vector<float> weights;
    for (const Meta<T>& meta : metas)
        weights.push_back(meta.weight);
    const int index = GetRandomIndex(weights);
    if (index < 0)
        throw std::invalid_argument("There is no weighted value to pick");
    return metas[index].value;
}

} // namespace DunmarLib::RandomUtils
