/*
 * Registers the placeholder video's screen and the reachability verifier, each under the same text
 * as its class name.
 */
#include "engine/platform/PlatformComponents.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/PlaceholderVideo.h"
#include "engine/platform/ReachabilityVerifier.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<PlaceholderVideoScreen>("PlaceholderVideoScreen");
    registry.Add<ReachabilityVerifier>("ReachabilityVerifier");
}
