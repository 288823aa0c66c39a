#pragma once

#include "engine/maths/Curve.h"
#include "utils/visual/ParticlesCache.h"

class CameraStack;

// A cached effect, such as the glare of a lamp, whose size and opacity depend on how squarely it faces
// the top camera of the registered stack.
class ParticlesCacheProxyAngleDependent : public ParticlesCacheProxy {
public:
    static constexpr auto Fields(auto field) {
        using S = ParticlesCacheProxyAngleDependent;
        return std::tuple_cat(ParticlesCacheProxy::Fields(field),
                              std::tuple{field("_angleToSize", &S::_angleToSize)});
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_cameraStack", &ParticlesCacheProxyAngleDependent::_cameraStack)};
    }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<CameraStack> _cameraStack;
    // From 0, side-on or turned away, to 1, head-on.
    Curve _angleToSize;
};
