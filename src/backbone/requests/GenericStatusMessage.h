#pragma once

#include "engine/canvas/graphics/Label.h"

// One line of text over everything else, such as the countdown to a maintenance.
class GenericStatusMessage : public Component {
public:
    const std::string& Message() const { return _label->Text(); }
    void SetMessage(std::string message) { _label->SetText(std::move(message)); }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_label", &GenericStatusMessage::_label)};
    }

private:
    Ref<Label> _label;
};
