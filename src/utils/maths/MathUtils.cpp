/*
 * Computes headings, points on circles, helices and curves, and angles in the horizontal plane.
 * Points on a circle all come from AngleToVector2, whose sine and cosine are placed so that 0
 * points ahead and 90 to the right. Signed angles all come from SignedAngleXZ, which takes its
 * size from RelativeUnsignedAngleXZ and its sign from a cross product. That sign runs against the
 * headings, so the absolute variants negate it.
 */
#include "utils/maths/MathUtils.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2 * Pi;
constexpr float DegreesPerRadian = 57.29578f;

// From +Z to +X the cross product is 0 * 0 - 1 * 1 = -1, which gives -90. Exactly opposite
// directions make it zero and give +180.
float SignedAngleXZ(glm::vec3 from, glm::vec3 to) {
    const float angle = MathUtils::RelativeUnsignedAngleXZ(from, to);
    return from.x * to.z - from.z * to.x >= 0 ? angle : -angle;
}

} // namespace

namespace MathUtils {

float Radians(float degrees) {
    return glm::radians(degrees);
}

float SignedTo360(float signedAngle) {
    return signedAngle < 0 ? signedAngle + 360 : signedAngle;
}

float CircleLength(float radius) {
    return radius * TwoPi;
}

float ArcLength(float radius, float degrees) {
    return degrees * Pi / 180 * radius;
}

float CylindricSpiralLength(float radius, float risePerTurn) {
    // Unrolled, one turn is the hypotenuse of a right triangle whose sides are the circumference
    // and the rise; here 2 pi is taken out of the root.
    return TwoPi * glm::length(glm::vec2(risePerTurn / TwoPi, radius));
}

std::vector<int> GetRange(int min, int max, const std::vector<int>& exeptions) {
    std::vector<int> range;
    for (int value = min; value < max; ++value) {
        if (std::ranges::find(exeptions, value) == exeptions.end())
            range.push_back(value);
    }
    return range;
}

glm::vec3 AngleToVector3XZ(float degrees) {
    const glm::vec2 direction = AngleToVector2(degrees);
    return {direction.x, 0, direction.y};
}

glm::vec2 AngleToVector2(float degrees) {
    const float radians = degrees * Pi / 180;
    return {std::sin(radians), std::cos(radians)};
}

glm::vec3 PositionOnCircle3D(glm::vec3 origin, float degrees, float radius) {
    return origin + AngleToVector3XZ(degrees) * radius;
}

glm::vec2 PositionOnCircle2D(glm::vec2 origin, float degrees, float radius) {
    return origin + AngleToVector2(degrees) * radius;
}

glm::vec3 RandomPositionOnCircle(glm::vec3 origin, float radius) {
    return PositionOnCircle3D(origin, Random::Range(-180.0f, 180.0f), radius);
}

glm::vec3 RandomPointOnArc(const SceneObject& axis, float radius, float degrees) {
    const glm::vec2 offset = AngleToVector2(Random::Range(-degrees / 2, degrees / 2)) * radius;
    // Uses the object's own axes, so the arc tilts with the object. A width of 90 draws from -45
    // to 45 degrees around Forward.
    return axis.Position() + axis.Forward() * offset.y + axis.Right() * offset.x;
}

glm::vec3 PointOnCylindricSpiral(glm::vec3 origin, float radius, float height, float t, bool clockwise,
                                 float initialAngle) {
    // Clockwise is as seen from above. With a height of 4 and an initial angle of 0, t = 0.25 is 1
    // up at heading 90, or at -90 the other way round.
    const float heading = initialAngle + (clockwise ? 360 : -360) * t;
    return PositionOnCircle3D(origin + Axis::Up * (height * t), heading, radius);
}

glm::vec3 PointOnQuadCurve(glm::vec3 start, glm::vec3 handle, glm::vec3 end, float t) {
    const float rest = 1 - t;
    return rest * rest * start + 2 * t * rest * handle + t * t * end;
}

glm::vec3 PointOnQuadCurveClamped(glm::vec3 start, glm::vec3 handle, glm::vec3 end, float t) {
    return PointOnQuadCurve(start, handle, end, Clamp01(t));
}

float QuadCurveLengthSlow(glm::vec3 start, glm::vec3 handle, glm::vec3 end, int divCount) {
    float length = 0;
    glm::vec3 previous = start;
    for (int i = 0; i < divCount; ++i) {
        // The cast keeps the division from being one of integers. Four chords end at t = 0.25,
        // 0.5, 0.75 and 1; a count of zero or less gives length 0.
        const glm::vec3 point = PointOnQuadCurve(start, handle, end, static_cast<float>(i + 1) / divCount);
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

glm::vec3 LookPositionOnQuad(glm::vec3 /*start*/, glm::vec3 handle, glm::vec3 end, float t) {
    // The tangent at t crosses the line from handle to end at just this fraction, so the start is
    // not needed. At t = 1 the point meets the curve's own end.
    return handle + (end - handle) * t;
}

glm::vec3 Project(glm::vec3 position, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 direction = Normalized(b - a);
    // The distance along the line is not clamped, so the result may lie beyond a or b.
    return a + direction * glm::dot(position - a, direction);
}

float ShortestRotationAngle(float from, float to) {
    from = SignedTo360(from);
    to = SignedTo360(to);
    if (from == to)
        return 0;
    // From 350 to 10, up is 360 - 350 + 10 = 20 and down is 340, so the result is 20; from 10 to
    // 350 it is -20.
    const float up = from < to ? to - from : 360 - from + to;
    const float down = from < to ? from + 360 - to : from - to;
    return up <= down ? up : -down;
}

int ShortestRotationDirection(float from, float to) {
    const float angle = ShortestRotationAngle(from, to);
    return (angle > 0) - (angle < 0);
}

float DistanceXZ(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

float RelativeUnsignedAngleXZ(glm::vec3 directionA, glm::vec3 directionB) {
    const glm::vec2 a(directionA.x, directionA.z);
    const glm::vec2 b(directionB.x, directionB.z);
    const float lengths = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    // Keeps a direction without a horizontal part from causing a division by zero.
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the quotient just past 1, for which acos would give NaN.
    const double cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return static_cast<float>(std::acos(cosine)) * DegreesPerRadian;
}

float RelativeSignedAngleXZ(const SceneObject& origin, glm::vec3 position) {
    return SignedAngleXZ(origin.Forward(), position - origin.Position());
}

float RelativeSignedAngleXZ(glm::vec3 origin, glm::vec3 positionA, glm::vec3 positionB) {
    return SignedAngleXZ(positionA - origin, positionB - origin);
}

float AbsoluteSignedAngleXZ(glm::vec3 origin, glm::vec3 position) {
    return AbsoluteSignedAngleXZ(position - origin);
}

float AbsoluteSignedAngleXZ(glm::vec3 direction) {
    // The sign is turned back to that of a heading: +X gives -90 from SignedAngleXZ and 90 here.
    return -SignedAngleXZ(Axis::Forward, direction);
}

float AbsoluteSignedAngleXZ(glm::vec2 direction) {
    return AbsoluteSignedAngleXZ(glm::vec3(direction.x, 0, direction.y));
}

float FacingSignedAngleXZ(const SceneObject& object) {
    return AbsoluteSignedAngleXZ(object.Forward());
}

} // namespace MathUtils
