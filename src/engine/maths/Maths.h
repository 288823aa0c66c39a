#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class JsonView;

// The engine's conventions on top of GLM: Y is up, +Z forward, +X right. Angles are in degrees, and
// Euler angles are applied Z, X, Y.

namespace Axis {
inline const glm::vec3 Right{1, 0, 0};
inline const glm::vec3 Up{0, 1, 0};
inline const glm::vec3 Forward{0, 0, 1};
} // namespace Axis

inline const glm::quat NoRotation{1, 0, 0, 0};

glm::quat FromEuler(glm::vec3 degrees);
// Each angle is in [0, 360).
glm::vec3 ToEuler(glm::quat rotation);
glm::quat AngleAxis(float degrees, glm::vec3 axis);
// Turns +Z to `forward`; no rotation for a vector of no length.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = Axis::Up);

// The unit vector, or zero for a vector too short to have a direction.
glm::vec2 Normalized(glm::vec2 vector);
glm::vec3 Normalized(glm::vec3 vector);
inline float SqrMagnitude(glm::vec2 vector) {
    return glm::dot(vector, vector);
}
inline float SqrMagnitude(glm::vec3 vector) {
    return glm::dot(vector, vector);
}
// Component by component, and 0 where the divisor is: nothing has a place inside what is scaled to nothing.
inline glm::vec3 DivideOrZero(glm::vec3 value, glm::vec3 divisor) {
    return glm::mix(value / divisor, glm::vec3(0), glm::equal(divisor, glm::vec3(0)));
}
// From 0 to 180.
float AngleBetween(glm::vec3 a, glm::vec3 b);
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxDistance);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}
// Stays between its ends; glm::mix does not.
template <typename T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxDistance);
// The value wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

// In JSON a vector is an array, or one number for all its components; a rotation is Euler angles.
void ReadJson(JsonView json, glm::vec2& vector);
void ReadJson(JsonView json, glm::vec3& vector);
void ReadJson(JsonView json, glm::vec4& vector);
void ReadJson(JsonView json, glm::quat& rotation);
