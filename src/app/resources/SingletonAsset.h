#pragma once

#include "base/Global.h"
#include "engine/resources/Resources.h"

// The base of a configuration record that is reached through `T::Instance()` rather than the
// container. It is loaded at the first use from "Configs/" and its `TypeName`.
template <typename T>
class SingletonAsset {
public:
    virtual ~SingletonAsset() = default;

    static std::string Path() { return std::string("Configs/").append(T::TypeName); }

    static const T& Instance() {
        static Global<std::shared_ptr<T>> instance;
        if (!*instance) {
            *instance = Resources::LoadAsset<T>(Path());
            if (!*instance)
                throw std::runtime_error("The resource " + Path() + " is missing");
            static_cast<SingletonAsset&>(**instance).Initialize();
        }
        return **instance;
    }

protected:
    // Once, after the fields have been read.
    virtual void Initialize() {}
};
