#pragma once

class Component;
class UiRect;

namespace ComponentExtensions {

// Copies the enabled flag and the settings of a rectangle, a size fitter, or a row or column onto
// another of its kind. Throws std::logic_error for any other component.
void Mimic(Component& self, const Component& other);

} // namespace ComponentExtensions

namespace ExtensionMethods {

// Puts `self` exactly where `source` is, under the same parent.
void CopyFromRect(UiRect& self, const UiRect& source);

} // namespace ExtensionMethods
