#pragma once

#include <span>
#include <string>

class SceneObject;
struct ResourceInvestData;
namespace Qel {
class Unit;
}

// Whatever the hero can throw resources into.
class IResourceReciever {
public:
    virtual ~IResourceReciever() = default;

    virtual const std::string& Id() const = 0;
    virtual bool CanReceive() const = 0;
    // Where the resources fly to.
    virtual SceneObject& ReceiveTransform() const = 0;
    virtual void InvestResources(Qel::Unit& investor,
                                 std::span<const ResourceInvestData> resourceInvests) = 0;
};
