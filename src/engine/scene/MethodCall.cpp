/*
 * Reads method calls from JSON and carries them out. The target is settled while reading, so its
 * components have to exist by then.
 */
#include "engine/scene/MethodCall.h"

#include "base/Json.h"
#include "engine/scene/SceneObject.h"

void ReadJson(JsonView json, MethodArgument& argument) {
    if (json.IsBool())
        argument = json.AsBool();
    else if (json.IsInteger())
        argument = static_cast<int>(json.AsInteger(INT32_MIN, INT32_MAX));
    else if (json.IsNumber())
        argument = json.AsFloat();
    else
        argument = json.AsString();
}

void MethodCall::Invoke(const MethodArgument& value) const {
    // An argument from the template wins over the caller's value. Nothing happens once the target
    // is gone.
    if (Target)
        Target->CallMethod(Method, std::holds_alternative<std::monostate>(Argument) ? value : Argument);
}

void ReadJson(JsonView json, MethodCall& call) {
    call = {};
    if (json.IsObject())
        ReadJson(json["With"], call.Argument);

    const std::string& text = (json.IsObject() ? json["Call"] : json).AsString();
    // "#Dialog.Close" splits at the last dot into the link "#Dialog" and the method "Close". A
    // plain "Close" starts from "#", the node itself.
    const size_t dot = text.rfind('.');
    const bool namesObject = dot != text.npos;
    call.Method = text.substr(namesObject ? dot + 1 : 0);

    const std::vector<Tracked*> candidates = json.LinkCandidates(namesObject ? text.substr(0, dot) : "#");
    auto* target = candidates.empty() ? nullptr : dynamic_cast<SceneObject*>(candidates.front());
    // Only an unnamed object is searched for upward; a named one must have the method itself.
    while (target && !target->HasMethod(call.Method))
        target = namesObject ? nullptr : target->Parent();
    if (!target)
        json.Fail("unknown method " + text);
    call.Target = target;
}
