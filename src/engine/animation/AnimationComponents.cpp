/*
 * Adds the animator to a component registry under the name "Animator", with engine creation
 * priority.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Add<Animator>("Animator", CreationPriority::Engine);
}
