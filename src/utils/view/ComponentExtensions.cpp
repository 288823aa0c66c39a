#include "utils/view/ComponentExtensions.h"

#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/layout/StackLayout.h"

namespace {

void CopyShape(UiRect& self, const UiRect& other) {
    self.SetPivot(other.Pivot());
    self.SetAnchors(other.GetAnchors());
    self.SetSizeDelta(other.SizeDelta());
    self.SetAnchoredPosition(other.AnchoredPosition());
}

} // namespace

void ComponentExtensions::Mimic(Component& self, const Component& other) {
    self.SetEnabled(other.IsEnabled());
    if (auto* rect = dynamic_cast<UiRect*>(&self)) {
        CopyShape(*rect, dynamic_cast<const UiRect&>(other));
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
    self.Object().SetParent(source.Object().Parent(), Keep::Local);
    CopyShape(self, source);
    self.Object().SetLocalPosition(
        {glm::vec2(self.Object().LocalPosition()), source.Object().LocalPosition().z});
}
