#pragma once

#include "support/engine/EngineTest.h"
#include "ui/gui/Gui.h"
#include "ui/localization/LocalizationData.h"

// A test on the shipped screen manager and a few texts of its own, with no scene and no other service.
class UiTest : public EngineTest {
protected:
    void SetUp() override;
    void RegisterComponents(ComponentRegistry& registry) override;

    // Makes the localisation service anew, as at the start of the game.
    void StartLocalization();
    // Puts a template on the main canvas and runs its first frame.
    SceneObject& Place(std::string_view json);

    template <typename T>
    T& Place(std::string_view json) {
        return *Place(json).GetComponentInChildren<T>();
    }

    template <typename T>
    static T& Part(const Component& whole, std::string_view path) {
        return *Node(whole, path).GetComponent<T>();
    }
    // Throws when there is none below the component's object.
    static SceneObject& Node(const Component& whole, std::string_view path);
    // Of the first label on or below the component's object.
    static const std::string& TextOf(const Component& component);

    Ref<Gui> gui;
    std::shared_ptr<LocalizationData> localization;
};
