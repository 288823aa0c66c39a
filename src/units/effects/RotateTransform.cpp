#include "units/effects/RotateTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void RotateTransform::OnFrame() {
    // Angles read back from a rotation fold at a quarter turn about X, where the spin would stall.
    // So they are read only when someone else has turned the object.
    if (Object().LocalRotation() != _rotation)
        _angles = ToEuler(Object().LocalRotation());

    _angles = glm::mod(_angles + Speed * Time::DeltaTime(), 360.0f);
    Object().SetLocalRotation(FromEuler(_angles));
    _rotation = Object().LocalRotation();
}
