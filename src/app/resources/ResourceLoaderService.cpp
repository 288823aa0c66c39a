/*
 * Binds the loader's primitives to the static Resources functions and the main thread's queue.
 */
#include "app/resources/ResourceLoaderService.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/resources/Resources.h"

std::nullptr_t IResourceLoaderService::ReportMissing(std::string_view fullPath) {
    Log::Error("The template to place is missing: {}", fullPath);
    return nullptr;
}

SceneObject* ResourceLoaderService::LoadTemplate(std::string_view fullPath) const {
    return Resources::LoadTemplate(fullPath);
}

std::vector<std::string> ResourceLoaderService::ListFolder(std::string_view path) const {
    return Resources::List(path);
}

void ResourceLoaderService::RunLater(std::function<void()> work) const {
    // Queued work refers to the service, so its lifetime is tested when the work runs, not when it
    // is posted. If the service has ended, the callback is never called.
    Application::MainThread()->Post([lifetime = GetLifetime(), work = std::move(work)] {
        if (!lifetime.expired())
            work();
    });
}
