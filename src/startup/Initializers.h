#pragma once

#include "app/tasks/TaskQueue.h"
#include "engine/scene/Component.h"

// Starts the application from the scene that it stands in: the base list, then its own tasks.
// Only the first initializer of a process does anything.
class InitializerBase : public Component {
public:
    bool Complete() const { return _complete; }

protected:
    virtual TaskList SpecialTasks() const = 0;
    virtual void ServicesInitializationComplete();
    virtual void ServicesInitializationFailed(Task& task, const std::exception& error);

private:
    void OnCreate() override;

    bool _complete = false;
};

// In the start scene: shows it for a moment, then goes on to the camp.
class ApplicationInitializer : public InitializerBase {
    TaskList SpecialTasks() const override;
    void ServicesInitializationComplete() override;
};

// In the camp, for a start directly in it.
class GameInitializer : public InitializerBase {
    TaskList SpecialTasks() const override;
};

namespace Game::Playground {

// For a test scene, which has none of the camp's services.
class Initializer : public InitializerBase {
    TaskList SpecialTasks() const override;
};

} // namespace Game::Playground
