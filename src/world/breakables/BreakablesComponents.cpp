/*
 * Enters the components for trees and rocks in the registry, each under a string equal to its
 * class name. A new component needs its own line, or this function will not register it.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/WorldComponents.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/breakables/ChopAnimation.h"
#include "world/breakables/FallingTreeAnimation.h"
#include "world/breakables/RockView.h"
#include "world/breakables/TreeView.h"

void RegisterBreakablesComponents(ComponentRegistry& registry) {
    registry.Add<BreakableObjectEntity>("BreakableObjectEntity");
    registry.Add<ChopAnimation>("ChopAnimation");
    registry.Add<FallingTreeAnimation>("FallingTreeAnimation");
    registry.Add<RockView>("RockView");
    registry.Add<TreeView>("TreeView");
}
