#pragma once

#include "core/di/Container.h"

#include <memory>
#include <vector>

// A bundle of registrations that is applied to a container in one call.
class IFeature {
public:
    virtual ~IFeature() = default;
    virtual void Visit(Container& container) = 0;
};

// Registers one object.
template <typename TFeature>
class Feature : public IFeature {
public:
    explicit Feature(std::shared_ptr<TFeature> feature) : _feature(std::move(feature)) {}

    void Visit(Container& container) override { container.RegisterInstance<TFeature>(_feature); }

private:
    std::shared_ptr<TFeature> _feature;
};

// Applies its features in the order added, also one that is added meanwhile.
class FeaturesCollection : public IFeature {
public:
    void AddFeature(std::shared_ptr<IFeature> feature) { _features.push_back(std::move(feature)); }

    void Visit(Container& container) override {
        for (size_t i = 0; i < _features.size(); ++i)
            _features[i]->Visit(container);
    }

private:
    std::vector<std::shared_ptr<IFeature>> _features;
};
