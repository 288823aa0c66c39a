/*
 * Copies settings and placement from one interface component to another, choosing what to copy by
 * the runtime type of the target.
 */
#include "utils/view/ComponentExtensions.h"

#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/layout/StackLayout.h"

void ComponentExtensions::Mimic(Component& self, const Component& other) {
    // This comes before the type is checked, so the flag has already changed if the call then
    // throws.
    self.SetEnabled(other.IsEnabled());
    if (auto* rect = dynamic_cast<UiRect*>(&self)) {
        // A cast to a reference throws std::bad_cast when `other` is of a different kind.
        rect->CopyShape(dynamic_cast<const UiRect&>(other));
    } else if (auto* fitter = dynamic_cast<SizeFitter*>(&self)) {
        const auto& model = dynamic_cast<const SizeFitter&>(other);
        fitter->SetFit(model.FitsWidth(), model.FitsHeight());
    } else if (auto* layout = dynamic_cast<StackLayout*>(&self)) {
        layout->CopySettings(dynamic_cast<const StackLayout&>(other));
    } else {
        throw std::logic_error("Mimic is not implemented for " + self.Describe());
    }
}

void ExtensionMethods::CopyFromRect(UiRect& self, const UiRect& source) {
    // The parent is set first because the local positions below are relative to it.
    self.Object().SetParent(source.Object().Parent(), Keep::Local);
    self.CopyShape(source);
    self.Object().SetLocalPosition(
        {glm::vec2(self.Object().LocalPosition()), source.Object().LocalPosition().z});
}
