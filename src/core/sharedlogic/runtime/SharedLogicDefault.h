#pragma once

#include "core/sharedlogic/runtime/SharedLogicRuntime.h"

// A shared logic over one kind of definitions, which offer
// `static void RegisterTables(const std::shared_ptr<TDef>&, Container&)`.
template <typename TDef>
class SharedLogicDefault : public SharedLogicRuntime {
public:
    static void RegisterDefsInContainer(const std::shared_ptr<TDef>& definitions, ::Container& container) {
        TDef::RegisterTables(definitions, container);
    }

    const TDef& Defs() const { return *_defs; }

protected:
    // The constructor of the final class ends by calling InitDependencyInjection.
    SharedLogicDefault(S::UserProfile state, std::shared_ptr<TDef> defs, const SharedLogicUtils& types,
                       IFeature* features = nullptr)
        : SharedLogicRuntime(std::move(state), types, features), _defs(std::move(defs)) {}

private:
    void RegisterDefs() override { RegisterDefsInContainer(_defs, Container()); }

    std::shared_ptr<TDef> _defs;
};
