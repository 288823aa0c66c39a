/*
 * Derives from a class's Fields and Methods tables the functions that let the engine create, fill,
 * clone and call a component knowing only its ComponentType. The public Add instantiates them for
 * one class and hands them to the private Add, which stores them. Cloning goes through CopyFields
 * and Remap, and calls by name through CallMethod and Invoke.
 */
#pragma once

#include "base/JsonFields.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

// Teaches the engine the component classes that templates may name. Each folder has one function
// that adds its own, and only that function's file needs this header:
//
//     void RegisterUtilsComponents(ComponentRegistry& registry) {
//         registry.Add<UpdateProvider>("UpdateProvider");
//     }
class ComponentRegistry {
public:
    template <std::derived_from<Component> T>
    void Add(std::string name, CreationPriority priority = CreationPriority::Normal) {
        // Each pointer is the instantiation for T, which is what makes the static_casts to T&
        // below valid: a ComponentType may only be used with components of its own class.
        Add(typeid(T), {std::move(name), priority, &Create<T>, &ReadField<T>, &CopyFields<T>, &HasMethod<T>,
                        &CallMethod<T>});
    }

    void AddNodeExpander(std::string key, NodeExpander expander);

private:
    void Add(std::type_index id, ComponentType type);

    template <typename T>
    static std::unique_ptr<Component> Create() {
        return std::make_unique<T>();
    }

    template <typename T>
    static bool ReadField(Component& component, std::string_view name, JsonView json) {
        // A class without a Fields table has no fields to set, so TemplateLoader reports any name
        // as unknown.
        if constexpr (HasFields<T>)
            return ReadJsonField(name, json, static_cast<T&>(component));
        else
            return false;
    }

    template <typename T>
    static void CopyFields(const Component& from, Component& to, const CloneMap& clones) {
        if constexpr (HasFields<T>) {
            ForEachField<T>([&](const auto& field) {
                auto& member = static_cast<T&>(to).*field.Member;
                // Copies the value whole first, with references still leading into the original;
                // Remap then redirects them. The map must therefore already hold all the clones.
                member = static_cast<const T&>(from).*field.Member;
                Remap(member, clones);
            });
        }
    }

    // Points the references inside a value that led into the original at the clone.
    template <typename T>
    static void Remap(Ref<T>& reference, const CloneMap& clones) {
        // A reference to something outside the cloned tree is not in the map and stays as copied.
        // The casts go through Tracked because that is what the map holds, whatever T is.
        if (const auto clone = clones.find(dynamic_cast<const Tracked*>(reference.Get()));
            clone != clones.end())
            reference = {dynamic_cast<T*>(clone->second), clone->second->GetLifetime()};
    }

    // Searches a value for references by its shape: each field of a record, the content of a
    // filled optional, the second half of a pair, each element of a sequence. Anything else, such
    // as a number or a string, stays as copied. A MethodCall has a Fields table, so its Target is
    // redirected as well.
    template <typename T>
    static void Remap(T& value, const CloneMap& clones) {
        if constexpr (HasFields<T>) {
            ForEachField<T>([&](const auto& field) { Remap(value.*field.Member, clones); });
        } else if constexpr (IsInstanceOf<T, std::optional>) {
            if (value)
                Remap(*value, clones);
        } else if constexpr (IsInstanceOf<T, std::pair>) {
            Remap(value.second, clones);
        } else if constexpr (!std::same_as<T, std::string> && requires { *value.begin() = *value.begin(); }) {
            for (auto& element : value)
                Remap(element, clones);
        }
    }

    template <typename T>
    static constexpr auto MethodsOf() {
        // A class without a Methods table gets an empty tuple, so HasMethod answers false and
        // CallMethod does nothing.
        if constexpr (requires { T::Methods(FieldMaker{}); })
            return T::Methods(FieldMaker{});
        else
            return std::tuple{};
    }

    template <typename T>
    static bool HasMethod(std::string_view name) {
        bool found = false;
        ForEachEntry(MethodsOf<T>(), [&](const auto& method) { found |= method.Name == name; });
        return found;
    }

    template <typename T>
    static void CallMethod(Component& component, std::string_view name, const MethodArgument& argument) {
        ForEachEntry(MethodsOf<T>(), [&](const auto& method) {
            if (method.Name == name)
                Invoke(static_cast<T&>(component), method.Member, argument);
        });
    }

    template <typename T, typename Method>
    static void Invoke(T& component, Method method, const MethodArgument& argument) {
        // A method without parameters ignores the argument.
        if constexpr (std::invocable<Method, T&>) {
            (component.*method)();
        } else {
            const auto call = [&](const auto& value) {
                // Accepts whatever C++ converts implicitly: the int 5 reaches a float parameter as
                // 5.0. A string for a number throws, and so does a missing argument, which arrives
                // as std::monostate.
                if constexpr (std::invocable<Method, T&, decltype(value)>)
                    (component.*method)(value);
                else
                    throw std::invalid_argument("A method was called with an argument of the wrong type");
            };
            std::visit(call, argument);
        }
    }
};
