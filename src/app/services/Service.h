#pragma once

// The contract of the services that task lists create. Such a service also derives from Tracked,
// so that its subscriptions and routines end with it.

class ILoadableService {
public:
    // Called once, after the service has been registered and injected.
    virtual void Load() = 0;

protected:
    ~ILoadableService() = default;
};

class IUnloadableService {
public:
    // Called after its registration has been removed. Scene objects may still use it for a frame.
    virtual void Unload() = 0;

protected:
    ~IUnloadableService() = default;
};
