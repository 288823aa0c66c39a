#pragma once

#include "base/Ref.h"

#include <string>
#include <tuple>
#include <variant>

class JsonView;
class SceneObject;

// A method that data can name takes nothing, or one value of one of these types.
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string>;

void ReadJson(JsonView json, MethodArgument& argument);

// A method named in a template, such as the listener of a button. Components offer theirs in a table:
//
//     static constexpr auto Methods(auto method) { return std::tuple{method("Close", &Dialog::Close)}; }
//
// In JSON, "Close" is that method of the nearest object that has one, from this node upward;
// "#Dialog.Close" names the object; {"Call": "Rate", "With": 5} adds an argument.
struct MethodCall {
    Ref<SceneObject> Target;
    std::string Method;
    MethodArgument Argument;

    // `value`, such as a slider's, is passed when the template gave no argument.
    void Invoke(const MethodArgument& value = {}) const;

    static constexpr auto Fields(auto field) {
        using S = MethodCall;
        return std::tuple{field("Target", &S::Target), field("Method", &S::Method),
                          field("Argument", &S::Argument)};
    }
};

void ReadJson(JsonView json, MethodCall& call);
