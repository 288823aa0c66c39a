/*
 * Sets up the user interface without starting the game: a table of texts, the localization that
 * serves them, and the Gui with its canvas. Tests then place JSON templates on that canvas and
 * look up nodes and labels in them.
 */
#include "support/game/UiTest.h"

#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "core/sharedlogic/definitions/LocalizationDef.h"
#include "engine/canvas/graphics/Label.h"
#include "startup/Launch.h"

namespace {

LocalizationDef Text(std::string key, std::string english, std::string french = {}) {
    LocalizationDef row;
    row.Id = std::move(key);
    row.en_US = std::move(english);
    row.fr_FR = std::move(french);
    return row;
}

} // namespace

void UiTest::SetUp() {
    EngineTest::SetUp();
    using Rows = DefTable<LocalizationDef>;
    // The table holds a key that occurs twice, an empty key and rows without a French text. A
    // change to these rows affects the tests that count on them.
    const auto rows = {Text("greeting", "Replaced"),         Text("left", "{0} left", "Reste {0}"),
                       Text("greeting", "Hello", "Bonjour"), Text("", "Nameless"),
                       Text("time/DaysShort", "d"),          Text("time/HoursShort", "h"),
                       Text("time/MinutesShort", "m"),       Text("time/SecondsShort", "s")};

    Container& container = ContainerHolder::Container();
    container.RegisterInstance<Rows>(std::make_shared<Rows>(rows));
    // Goes through LocalizationData instead of holding an object, so it can be registered before
    // StartLocalization() makes one.
    container.RegisterCustom<ILocalization>([] { return Resolve<LocalizationData>(); });
    StartLocalization();
    ContainerExtensions::RegisterSceneSingleton<Gui>(container, Lifespan::Persistent);
    gui = Resolve<Gui>();
    RunFrames();
}

void UiTest::RegisterComponents(ComponentRegistry& registry) {
    Launch::RegisterComponents(registry);
}

void UiTest::StartLocalization() {
    // Makes a new object on each call and registers it in the container.
    localization = std::make_shared<LocalizationData>();
    ContainerHolder::Container().RegisterInstance<LocalizationData>(localization);
}

SceneObject& UiTest::Place(std::string_view json) {
    SceneObject& object = Spawn(json, &gui->Canvas().Object());
    // Gives the new object a frame on the canvas before the test looks at it.
    RunFrames();
    return object;
}

SceneObject& UiTest::Node(const Component& whole, std::string_view path) {
    SceneObject* node = whole.Object().FindDescendant(path);
    // A wrong path ends the test with its name instead of a null dereference.
    if (!node)
        throw std::logic_error("No node " + std::string(path));
    return *node;
}

const std::string& UiTest::TextOf(const Component& component) {
    // The component's object or one of its children must have a Label, as the result is used
    // unchecked.
    return component.Object().GetComponentInChildren<Label>()->Text();
}
