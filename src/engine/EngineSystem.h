#pragma once

// A part of the engine that has work to do in each frame, such as physics or drawing. At each of
// these moments the systems take turns in the order in which Engine made them. They outlive every
// scene object and every Global.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // Before anything else.
    virtual void PollInput() {}
    // Once a new scene's components have had their OnCreate and OnEnable, before their OnStart.
    virtual void SceneLoaded() {}
    // After the components' OnFixedStep.
    virtual void FixedStep() {}
    // Just before the components' OnFrame.
    virtual void DispatchInput() {}
    // After routines, before OnLateFrame.
    virtual void Animate() {}
    // After the frame's destructions.
    virtual void LayOut() {}
    virtual void Draw() {}
    // After the routines that waited for the end of the frame.
    virtual void EndFrame() {}
};
