/*
 * Supplies helpers for rotations, vectors and angles, and reads vectors and rotations from JSON.
 * Callers give and get degrees; radians stay inside. A vector too short to have a direction
 * normalises to exactly zero, which AngleAxis and LookRotation test for to return NoRotation.
 */
#include "engine/maths/Maths.h"

#include "base/Json.h"

namespace {

constexpr float ShortestDirection = 1e-5f;

template <typename Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

template <typename Vector>
void ReadVector(JsonView json, Vector& vector) {
    if (json.IsNumber()) {
        // A single number fills every component: 2 reads as (2, 2, 2) for a vec3.
        vector = Vector(json.AsFloat());
        return;
    }
    int index = 0;
    for (const JsonView element : json.Elements(Vector::length()))
        vector[index++] = element.AsFloat();
}

} // namespace

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    // The rightmost factor turns first: roll, then pitch, then yaw. ToEuler takes rotations apart
    // in this same order, so the two must change together.
    return glm::angleAxis(angles.y, Axis::Up) * glm::angleAxis(angles.x, Axis::Right) *
           glm::angleAxis(angles.z, Axis::Forward);
}

glm::vec3 ToEuler(glm::quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const glm::vec3 forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);

    // Looking straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
    const bool isVertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = isVertical ? std::atan2(-basis[0].z, basis[0].x) : std::atan2(forward.x, forward.z);
    // The cosine of the pitch scales both arguments alike and cancels out. Near vertical it
    // approaches 0 and leaves no usable roll, hence the separate case.
    const float roll = isVertical ? 0 : std::atan2(basis[0].y, basis[1].y);
    // Angles come out from 0 up to 360, so a pitch of -30 returns as about 330.
    return {Repeat(glm::degrees(pitch), 360), Repeat(glm::degrees(yaw), 360),
            Repeat(glm::degrees(roll), 360)};
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    const glm::vec3 direction = Normalized(axis);
    return direction == glm::vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const glm::vec3 z = Normalized(forward);
    if (z == glm::vec3(0))
        return NoRotation;
    glm::vec3 x = Normalized(glm::cross(up, z));
    // With up along the view their cross product vanishes. Another axis takes its place, chosen so
    // that it is not nearly parallel to z itself.
    if (x == glm::vec3(0))
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

glm::vec2 Normalized(glm::vec2 vector) {
    return UnitOrZero(vector);
}

glm::vec3 Normalized(glm::vec3 vector) {
    return UnitOrZero(vector);
}

float AngleBetween(glm::vec3 a, glm::vec3 b) {
    // Needs no unit vectors, and stays precise near 0 and 180 degrees, where an arc cosine would
    // not. Adding 0.0f turns a dot product of -0 into +0, so that a zero vector gives 0 degrees
    // and not 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

float InverseLerp(float from, float to, float value) {
    // The ends may run downwards: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxDistance) {
    return std::abs(to - from) <= maxDistance ? to : from + glm::sign(to - from) * maxDistance;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // -30 in a length of 360 wraps to 330. A tiny negative value can round up to the length
    // itself, and a length of 0 gives NaN; both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // Takes the shorter way round: 350 to 10 is 20, and 10 to 350 is -20. An exact half turn stays
    // +180.
    return turn > 180 ? turn - 360 : turn;
}

void ReadJson(JsonView json, glm::vec2& vector) {
    ReadVector(json, vector);
}

void ReadJson(JsonView json, glm::vec3& vector) {
    ReadVector(json, vector);
}

void ReadJson(JsonView json, glm::vec4& vector) {
    ReadVector(json, vector);
}

void ReadJson(JsonView json, glm::quat& rotation) {
    glm::vec3 degrees{};
    ReadVector(json, degrees);
    rotation = FromEuler(degrees);
}
