#pragma once

#include "engine/scene/Component.h"
#include "utils/IDisposable.h"

// Ties a plain object to a scene object: it is disposed of when this component is destroyed.
class DisposableHandler : public Component {
public:
    std::shared_ptr<IDisposable> Content;

private:
    void OnDestroy() override {
        if (Content)
            Content->Dispose();
    }
};
