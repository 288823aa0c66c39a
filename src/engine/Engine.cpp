/*
 * Builds the systems, drives them and the scene through each frame, and takes it all down again.
 * RunFrame fixes the order: input, scene loading and posted work, fixed steps, the frame proper,
 * animation, layout and drawing, and last the quit announcement. The list of systems carries the
 * order of their turns and, reversed, that of their destruction. A failure in a system's turn or
 * in loading a scene is logged, and the frame goes on.
 */
#include "engine/Engine.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/draw/CanvasRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/FrameCap.h"
#include "engine/platform/PlatformComponents.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Random.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenSystem.h"

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (!_options.Clock)
        _options.Clock = std::make_shared<RealClock>();
    if (!_options.ContentFolders.empty())
        Resources::SetFolders(_options.ContentFolders);
    Time::UseClock(*_options.Clock);
    Random::Generator() = RandomGenerator(_options.Seed);

    // No destructor runs for an object whose constructor throws, so the systems made so far are
    // shut down here.
    try {
        AddSystems();
    } catch (...) {
        ShutDown();
        throw;
    }
}

Engine::~Engine() {
    ShutDown();
}

// The order of creation is also the order of turns at each moment of the frame, so moving a system
// here changes when it works.
void Engine::AddSystems() {
    ComponentRegistry registry;

    // The platform, and input.
    _systems.push_back(std::make_unique<PlatformSystem>(_options.Platform));
    RegisterPlatformComponents(registry);
    _systems.push_back(std::make_unique<InputSystem>());

    // Physics and navigation.
    _systems.push_back(std::make_unique<PhysicsSystem>());
    RegisterPhysicsComponents(registry);
    _systems.push_back(std::make_unique<NavigationSystem>());
    RegisterNavigationComponents(registry);

    // Tweens, then animators.
    _systems.push_back(std::make_unique<TweenSystem>());
    _systems.push_back(std::make_unique<AnimationSystem>());
    RegisterAnimationComponents(registry);

    // The renderer, and the canvas on top of it.
    _systems.push_back(std::make_unique<RenderSystem>(_options.Window, _options.Quality));
    RegisterRenderComponents(registry);
    _systems.push_back(std::make_unique<CanvasSystem>());
    _systems.push_back(std::make_unique<CanvasRenderer>(RenderSystem::Instance()));
    RegisterCanvasComponents(registry);

    // Sound, and last of all the wait for the next frame.
    _systems.push_back(std::make_unique<AudioSystem>(_options.Speakers));
    RegisterAudioComponents(registry);
    // With another clock there is no FrameCap, so frames follow one another without its wait.
    if (dynamic_cast<RealClock*>(_options.Clock.get()))
        _systems.push_back(std::make_unique<FrameCap>());

    if (_options.RegisterComponents)
        _options.RegisterComponents(registry);
}

void Engine::ShutDown() {
    // Changes nothing if the quit was already announced; otherwise, as after a hold, the
    // components hear of it now.
    Application::Quit();
    Application::AnnounceQuit();
    SceneGraph::Instance().Quit();
    RoutineScheduler::StopAll();

    // Globals may hold what a system made, and a system may use a Global on its way out.
    ResetGlobals();
    // One at a time from the back, because a vector does not promise the order in which it
    // destroys its elements. This way CanvasRenderer goes before the RenderSystem it was given.
    while (!_systems.empty())
        _systems.pop_back();
    ResetGlobals();
}

void Engine::RunFrame() {
    SceneGraph& scene = SceneGraph::Instance();
    const int fixedSteps = Time::BeginFrame();

    RunSystems(&EngineSystem::PollInput);
    LoadRequestedScene();
    Application::MainThread()->RunPosted();
    // Repeated after the fixed steps and after the routines, so that components made in one phase
    // are started before the next.
    scene.RunStarts();

    Time::SetInFixedStep(true);
    for (int step = 0; step < fixedSteps; ++step) {
        scene.RunFixedStep();
        RunSystems(&EngineSystem::FixedStep);
    }
    Time::SetInFixedStep(false);

    scene.RunStarts();
    RunSystems(&EngineSystem::DispatchInput);
    scene.RunFrame();
    RoutineScheduler::ResumeDue();
    scene.RunStarts();
    RunSystems(&EngineSystem::Animate);
    scene.RunLateFrame();

    // Comes before layout and drawing, so that objects destroyed in this frame no longer take part
    // in them.
    scene.KillDoomed();
    RunSystems(&EngineSystem::LayOut);
    RunSystems(&EngineSystem::Draw);
    RoutineScheduler::ResumeAtEndOfFrame();
    RunSystems(&EngineSystem::EndFrame);
    scene.Bury();
    // Comes last, so that a component's hold takes effect before Run looks at IsQuitting again.
    Application::AnnounceQuit();
}

int Engine::Run() {
    while (!Application::IsQuitting())
        RunFrame();
    return Application::ExitCode();
}

void Engine::LoadRequestedScene() {
    const std::optional<std::string> name = SceneGraph::Instance().TakeRequestedScene();
    if (!name)
        return;
    try {
        const JsonDocument* document = Resources::LoadJson("Scenes/" + *name);
        if (!document)
            throw std::runtime_error("there is no such scene");
        TemplateLoader loader;
        const std::unique_ptr<SceneObject> contents = loader.BuildTree(document->Root(), *name);
        loader.ReadFields();

        // Done only after the new tree is built and its fields are read, so a missing or
        // unreadable scene leaves the current one in place.
        SceneGraph::Instance().ReplaceScene(*name, *contents);
        RunSystems(&EngineSystem::SceneLoaded);
        Scene::onLoaded.Raise(*name);
    } catch (...) {
        Log::CurrentException("Loading the scene " + *name);
    }
}

void Engine::RunSystems(void (EngineSystem::*moment)()) {
    for (const std::unique_ptr<EngineSystem>& system : _systems) {
        // Caught for each system, so that one failure does not cost the others their turn.
        try {
            (*system.*moment)();
        } catch (...) {
            Log::CurrentException("The engine");
        }
    }
}
