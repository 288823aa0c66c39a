/*
 * Enters the application's component types in the given registry, each under a string that spells
 * its class name. The string is a literal of its own, so renaming a class leaves the registered
 * name as it was unless both are changed. A component type that is missing here is not added by
 * this function.
 */
#include "app/AppComponents.h"

#include "app/cameras/CameraProviders.h"
#include "app/cameras/CameraSettings.h"
#include "app/cameras/CameraStack.h"
#include "app/cameras/OccluderFader.h"
#include "app/cameras/ParticlesCacheProxyAngleDependent.h"
#include "app/cameras/SimpleFollowCamera.h"
#include "app/cameras/wexCameraRotate.h"
#include "app/scene/TimeController.h"
#include "app/tools/DisableIfNotDebug.h"
#include "app/tools/ObjectPreview.h"
#include "app/tools/Screenshoter.h"
#include "app/tools/UserProfileViewer.h"
#include "engine/render/Light.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterAppComponents(ComponentRegistry& registry) {
    registry.Add<TimeController>("TimeController", CreationPriority::Manager);

    // Both providers publish themselves in the container from OnCreate, and they ask for the
    // Manager priority as TimeController does. The remaining types take the default of Add.
    registry.Add<MainCameraProvider>("MainCameraProvider", CreationPriority::Manager);
    registry.Add<UICameraProvider>("UICameraProvider", CreationPriority::Manager);
    registry.Add<CameraSettings>("CameraSettings");
    registry.Add<CameraStack>("CameraStack");
    registry.Add<CameraStackNode>("CameraStackNode");
    registry.Add<OccluderFader>("OccluderFader");
    registry.Add<ParticlesCacheProxyAngleDependent>("ParticlesCacheProxyAngleDependent");
    registry.Add<SimpleFollowCamera>("SimpleFollowCamera");
    registry.Add<wexCameraRotate>("wexCameraRotate");

    registry.Add<DisableIfNotDebug>("DisableIfNotDebug");
    registry.Add<ObjectPreview>("ObjectPreview");
    registry.Add<Screenshoter>("Screenshoter");
    registry.Add<UserProfileViewer>("UserProfileViewer");
}
