#pragma once
// System: an engine-wide service stepped with the frame (input, physics, HTTP, rendering, audio,
// the save writer). Every hook defaults to nothing.
namespace engine {

class System {
public:
    virtual ~System() = default;
    virtual void BeforeFrame() {}          // input and window events
    virtual void FixedStep(float dt) { (void)dt; }  // after the fixed updates of one step
    virtual void AfterUpdate() {}          // after updates, routines and late updates
    virtual void Render() {}
    virtual void EndOfFrame() {}           // before deferred destruction
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnQuit() {}
};

}  // namespace engine
