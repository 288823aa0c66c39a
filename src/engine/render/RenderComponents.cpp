/*
 * Ties the names of the rendering components to their types in the registry, and the template key
 * "model" to the code that unfolds it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/terrain/GroundRenderer.h"
#include "engine/render/terrain/ScatterRenderer.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera", CreationPriority::Engine);
    registry.Add<BlurEffect>("BlurEffect");
    registry.Add<Light>("Light");
    registry.Add<ModelRenderer>("ModelRenderer");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<TrailRenderer>("TrailRenderer");
    registry.Add<ParticleSystem>("ParticleSystem", CreationPriority::Engine);
    registry.Add<GroundRenderer>("GroundRenderer");
    registry.Add<ScatterRenderer>("ScatterRenderer");
    // Unlike the lines above, this registers a function. Expand gets or adds the ModelRenderer
    // itself, so a node with a "model" key need not list that component.
    registry.AddNodeExpander("model", &ModelRenderer::Expand);
}
