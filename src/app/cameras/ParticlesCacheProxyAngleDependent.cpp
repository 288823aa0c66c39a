/*
 * Each frame, measures how squarely the effect faces the stack's top camera, and turns that
 * through a curve into one share that drives both opacity and size. Without a stack or a top
 * camera the effect is left as it was.
 */
#include "app/cameras/ParticlesCacheProxyAngleDependent.h"

#include "app/cameras/CameraStack.h"
#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void ParticlesCacheProxyAngleDependent::OnStart() {
    BuildUp(this);
}

void ParticlesCacheProxyAngleDependent::OnFrame() {
    const Camera* camera = _cameraStack ? _cameraStack->TopCamera() : nullptr;
    if (!camera)
        return;
    // Forward directions that oppose each other have a dot product of -1, hence the minus: head-on
    // gives 1, 60 degrees off gives 0.5, and anything past side-on is clamped to 0.
    const float facing = Clamp01(-glm::dot(Object().Forward(), camera->Object().Forward()));
    const float share = _angleToSize.Evaluate(facing);
    // Only the opacity is clamped, and rounded to steps of 1/255. A share of 1.5 thus gives full
    // opacity but one and a half times StartSize.
    UpdateReference(StartColor.WithAlpha(RoundHalfEven(Clamp01(share) * 255) / 255), share * StartSize);
}
