#include "core/di/Providers.h"

#include <utility>

namespace {

class InstanceProvider : public IProviderWrapper {
public:
    explicit InstanceProvider(AnyObject instance) : _instance(std::move(instance)) {}

    AnyObject GetObject(Container&) override { return _instance; }

private:
    AnyObject _instance;
};

class ActivatorObjectProvider : public IProviderWrapper {
public:
    ActivatorObjectProvider(ObjectFactory create, ObjectInjector inject)
        : _create(std::move(create)), _inject(inject) {}

    AnyObject GetObject(Container& container) override {
        AnyObject object = _create();
        _inject(container, object);
        return object;
    }

private:
    ObjectFactory _create;
    ObjectInjector _inject;
};

class SingletonProvider : public IProviderWrapper {
public:
    SingletonProvider(ObjectFactory create, ObjectInjector inject)
        : _create(std::move(create)), _inject(inject) {}

    AnyObject GetObject(Container& container) override {
        if (!_instance) {
            // Kept before it is injected, so that singletons may depend on one another.
            _instance = _create();
            _inject(container, _instance);
        }
        return _instance;
    }

private:
    ObjectFactory _create;
    ObjectInjector _inject;
    AnyObject _instance;
};

class CustomProvider : public IProviderWrapper {
public:
    explicit CustomProvider(ObjectFactory getter) : _getter(std::move(getter)) {}

    AnyObject GetObject(Container&) override { return _getter(); }

private:
    ObjectFactory _getter;
};

class CustomProviderSingleton : public IProviderWrapper {
public:
    explicit CustomProviderSingleton(ObjectFactory getter) : _getter(std::move(getter)) {}

    AnyObject GetObject(Container&) override {
        if (!_instance)
            _instance = _getter();
        return _instance;
    }

private:
    ObjectFactory _getter;
    AnyObject _instance;
};

} // namespace

std::shared_ptr<IProviderWrapper> MakeInstanceProvider(AnyObject instance) {
    return std::make_shared<InstanceProvider>(std::move(instance));
}

std::shared_ptr<IProviderWrapper> MakeActivatorProvider(ObjectFactory create, ObjectInjector inject) {
    return std::make_shared<ActivatorObjectProvider>(std::move(create), inject);
}

std::shared_ptr<IProviderWrapper> MakeSingletonProvider(ObjectFactory create, ObjectInjector inject) {
    return std::make_shared<SingletonProvider>(std::move(create), inject);
}

std::shared_ptr<IProviderWrapper> MakeCustomProvider(ObjectFactory getter) {
    return std::make_shared<CustomProvider>(std::move(getter));
}

std::shared_ptr<IProviderWrapper> MakeCustomSingletonProvider(ObjectFactory getter) {
    return std::make_shared<CustomProviderSingleton>(std::move(getter));
}
