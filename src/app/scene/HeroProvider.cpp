/*
 * Finds the hero through the container, asking first whether a provider is registered before
 * resolving it.
 */
#include "app/scene/HeroProvider.h"

#include "core/di/ContainerHolder.h"

Game::Unit* FindHero() {
    if (!ContainerHolder::Container().IsRegistred<IHeroProvider>())
        return nullptr;
    const Ref<IHeroProvider> provider = Resolve<IHeroProvider>();
    return provider ? provider->Hero() : nullptr;
}
