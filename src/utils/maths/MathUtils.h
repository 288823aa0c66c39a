#pragma once

#include "engine/maths/Maths.h"

#include <vector>

class SceneObject;

// The geometry of gameplay. Angles are in degrees. A heading lies in the horizontal plane: 0 is
// +Z and 90 is +X.
namespace MathUtils {

float Radians(float degrees);
// Adds one turn to a negative angle.
float SignedTo360(float signedAngle);
float CircleLength(float radius);
float ArcLength(float radius, float degrees);
// Of one turn of a helix.
float CylindricSpiralLength(float radius, float risePerTurn);
// From min up to but not including max, without the exceptions.
std::vector<int> GetRange(int min, int max, const std::vector<int>& exeptions);

// The unit vector of a heading; in two dimensions 0 is +Y.
glm::vec3 AngleToVector3XZ(float degrees);
glm::vec2 AngleToVector2(float degrees);
glm::vec3 PositionOnCircle3D(glm::vec3 origin, float degrees, float radius);
glm::vec2 PositionOnCircle2D(glm::vec2 origin, float degrees, float radius);
glm::vec3 RandomPositionOnCircle(glm::vec3 origin, float radius);
// On an arc that is `degrees` wide in all and centred on where the object faces.
glm::vec3 RandomPointOnArc(const SceneObject& axis, float radius, float degrees);
// One whole turn, and a rise of `height`, for each unit of t.
glm::vec3 PointOnCylindricSpiral(glm::vec3 origin, float radius, float height, float t, bool clockwise,
                                 float initialAngle);

// A quadratic Bezier curve. Unless it is clamped, t outside [0, 1] extrapolates.
glm::vec3 PointOnQuadCurve(glm::vec3 start, glm::vec3 handle, glm::vec3 end, float t);
glm::vec3 PointOnQuadCurveClamped(glm::vec3 start, glm::vec3 handle, glm::vec3 end, float t);
// Measured along `divCount` chords.
float QuadCurveLengthSlow(glm::vec3 start, glm::vec3 handle, glm::vec3 end, int divCount);
// A point ahead on the tangent at t, for something that flies along the curve to look at.
glm::vec3 LookPositionOnQuad(glm::vec3 start, glm::vec3 handle, glm::vec3 end, float t);

// The nearest point of the endless line through a and b.
glm::vec3 Project(glm::vec3 position, glm::vec3 a, glm::vec3 b);

// The shorter turn between two headings in [-360, 360]; +180 between opposite ones.
float ShortestRotationAngle(float from, float to);
// The sign of that turn: -1, 0 or 1.
int ShortestRotationDirection(float from, float to);

// Along the ground, leaving heights out.
float DistanceXZ(glm::vec3 a, glm::vec3 b);

// From 0 to 180, and 0 when a direction has no horizontal part.
float RelativeUnsignedAngleXZ(glm::vec3 directionA, glm::vec3 directionB);
// Mind that these two turn against the headings: they are positive from +Z towards -X.
float RelativeSignedAngleXZ(const SceneObject& origin, glm::vec3 position);
float RelativeSignedAngleXZ(glm::vec3 origin, glm::vec3 positionA, glm::vec3 positionB);

// Headings from -180, which is straight back, to 180.
float AbsoluteSignedAngleXZ(glm::vec3 origin, glm::vec3 position);
float AbsoluteSignedAngleXZ(glm::vec3 direction);
float AbsoluteSignedAngleXZ(glm::vec2 direction);
float FacingSignedAngleXZ(const SceneObject& object);

} // namespace MathUtils
