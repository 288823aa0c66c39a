#pragma once

#include "core/sharedlogic/runtime/ModuleType.h"

#include <map>

struct CompositeModuleState {
    std::optional<ModuleStates> ModulesDict{std::in_place};

    static constexpr auto Fields(auto field) {
        return std::tuple{field(0, "ModulesDict", &CompositeModuleState::ModulesDict)};
    }
};

// Several named modules of one class that count as one module and share one entry of the profile. Each has a
// container of its own, so that a subclass can give each its own collaborators.
template <typename TModule>
class CompositeModule : public SharedLogicModule<CompositeModuleState>, public IDependent {
public:
    using SharedLogicModule::SharedLogicModule;

    std::map<std::string, std::shared_ptr<TModule>> Modules;

    // Null, and logged, when the module's constructor throws.
    static std::shared_ptr<ISharedLogicModule>
    InstantiateSharedLogicModule(::Container& container, const ModuleType& type, bool instantBuildUp) {
        std::shared_ptr<ISharedLogicModule> module = type.Instantiate(container);
        if (module && instantBuildUp)
            type.BuildUp(container, *module);
        return module;
    }

    void OnInjected() override {
        for (const std::string& name : GetModuleNames()) {
            ::Container& container = *_containers.emplace_back(GetDependencyInjectionContainer(name));
            if (const auto module = InstantiateSharedLogicModule(container, ModuleType::Of<TModule>(), true))
                Modules[name] = std::static_pointer_cast<TModule>(module);
        }
    }

    Bytes SerializedState() override {
        for (const auto& [name, module] : Modules)
            (*State.ModulesDict)[name] = module->SerializedState();
        return SharedLogicModule::SerializedState();
    }

    void SetSerializedState(ByteView bytes) override {
        SharedLogicModule::SetSerializedState(bytes);
        if (!State.ModulesDict)
            State.ModulesDict.emplace();
        for (const auto& [name, module] : Modules)
            module->LoadState(*State.ModulesDict, name);
    }

    void MakeDefaultState() override {
        SharedLogicModule::MakeDefaultState();
        for (const auto& [name, module] : Modules)
            module->MakeDefaultState();
    }

protected:
    virtual std::vector<std::string> GetModuleNames() const { return {}; }
    // For a subclass to call and to override as it sees fit.
    virtual void OnInitialize() {}

    virtual std::shared_ptr<::Container> GetDependencyInjectionContainer(const std::string& moduleName) {
        auto container = std::make_shared<::Container>();
        container->ParentContainer = &Container();
        CustomizeDependencyInjectionContainer(moduleName, *container);
        return container;
    }

    virtual void CustomizeDependencyInjectionContainer(const std::string& /*moduleName*/, ::Container&) {}

private:
    std::vector<std::shared_ptr<::Container>> _containers;
};
