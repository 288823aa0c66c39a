#pragma once

#include "base/JsonFields.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"

#include <vector>

// A module class, for code that does not know it by its type.
struct ModuleType {
    // A type under which the module is resolved, and the way to see it as one.
    struct Key {
        TypeId Type;
        AnyObject (*Cast)(const std::shared_ptr<ISharedLogicModule>&);
    };

    // `Extended` are the module classes that M derives from, the nearest first.
    template <typename M, typename... Extended>
    static ModuleType Of() {
        using State = typename M::StateType;
        return {
            .Name = M::TypeName,
            .Keys = {KeyOf<M>(), KeyOf<Extended>()..., KeyOf<SharedLogicModule<State>>()},
            .Create = [](Container& container) -> std::shared_ptr<ISharedLogicModule> {
                return std::make_shared<M>(container);
            },
            .BuildUp = [](Container& container,
                          ISharedLogicModule& module) { container.BuildUp(&static_cast<M&>(module)); },
            .TearDown = [](ISharedLogicModule& module) { Container::TearDown(&static_cast<M&>(module)); },
            .WriteState =
                [](JsonWriter& writer, const ISharedLogicModule& module) {
                    WriteJson(writer, std::any_cast<State>(module.RawState()));
                },
        };
    }

    TypeId Type() const { return Keys.front().Type; }
    bool Extends(const ModuleType& other) const { return Keys[1].Type == other.Type(); }

    // A new module that is not injected yet. If its constructor throws, that is logged and there is none.
    std::shared_ptr<ISharedLogicModule> Instantiate(Container& container) const;

    std::string_view Name;
    // The class itself, then its base classes.
    std::vector<Key> Keys;
    std::shared_ptr<ISharedLogicModule> (*Create)(Container&);
    void (*BuildUp)(Container&, ISharedLogicModule&);
    void (*TearDown)(ISharedLogicModule&);
    void (*WriteState)(JsonWriter&, const ISharedLogicModule&);

private:
    template <typename T>
    static Key KeyOf() {
        return {TypeId::Of<T>(), [](const std::shared_ptr<ISharedLogicModule>& module) {
                    return AnyObject{TypeId::Of<T>(), static_cast<T*>(module.get()), module, module};
                }};
    }
};

// Owns one module of a shared logic, and makes it when it is first resolved.
class ModuleProvider : public Tracked {
public:
    explicit ModuleProvider(const ModuleType& type) : _type(type) {}
    // Lets go of the module's dependencies, since modules hold one another.
    ~ModuleProvider() override;

    // Offers the module under its class and each of its base classes.
    void RegisterIn(Container& container);

    const ModuleType& Type() const { return _type; }
    // Null before the first resolve, and for good when the module's constructor threw.
    ISharedLogicModule* Module() const { return _instance.get(); }

private:
    const std::shared_ptr<ISharedLogicModule>& GetObject(Container& container);

    const ModuleType& _type;
    std::shared_ptr<ISharedLogicModule> _instance;
    bool _isCreated = false;
};
