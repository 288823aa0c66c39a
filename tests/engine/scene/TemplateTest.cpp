/*
 * Loads objects from JSON templates and checks how references, overrides and errors in them are
 * resolved. The fixture provides two templates that refer to each other; the tests load, copy or
 * extend them and look at the resulting probes. A reference starting with # names a node within
 * the same tree, while a plain path names another template.
 */
#include "Probe.h"
#include "engine/resources/Resources.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct TemplateTest : ProbeTest {
    TemplateTest() {
        // Dust and Door point at each other, so loading one must cope with meeting itself again by
        // way of the other.
        Provide("Things/Dust", R"({"components": {"Probe": {"Node": "Things/Door"}}})");
        Provide("Things/Door", R"({
            "components": {"Probe": {"Number": 1, "Node": "Things/Dust", "Links": [{"To": "#Leaf"}]}},
            "children": [{"name": "Frame", "children": [
                {"name": "Leaf", "components": {"Probe": {"Call": {"Call": "#Door.Add", "With": 10}}}}]}]})");
    }
};

TEST_F(TemplateTest, LoadingRunsNoCallbackAndEachCopyRefersToItsOwnNodes) {
    // The template's own probe is read but not brought to life, so it leaves no trace.
    const Probe* original = Resources::Load<Probe>("Things/Door");
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_TRUE(original->Node->GetComponent<Probe>()->Node == &original->Object());

    // The position is already set when create runs.
    script.Plans["Door.create"] = [](Probe& door) { EXPECT_EQ(door.Object().Position().x, 3); };
    Probe& door = Instantiate(*original, {3, 0, 0}, NoRotation);
    EXPECT_EQ(TakeTrace(), "Door.create Door.enable Leaf.create Leaf.enable");
    // Leaf adds 10 to the Door of its own copy: 1 becomes 11 here. The clone is made from that and
    // reaches 21, while the original stays at 1. A link still leading to the source would raise
    // the wrong number.
    door.Links[0].To->Call.Invoke();

    const Probe& clone = Instantiate(door);
    clone.Links[0].To->Call.Invoke();
    EXPECT_THAT((std::array{original->Number, door.Number, clone.Number}), ElementsAre(1, 11, 21));
    // A reference that leads out of the template is shared by the copies, not copied with them.
    EXPECT_TRUE(clone.Node == Resources::LoadTemplate("Things/Dust"));
}

// A null removes a component, a repeated name changes only the fields given, so Number stays 1,
// and "Probe 2" adds another of the same type. There are two leaves under the wall, and Gate's
// #Leaf means the one below Gate. A layer passes down until a node sets its own.
TEST_F(TemplateTest, ANodeOverridesTheTemplateItStartsFromAndTheNearestNameCounts) {
    const SceneObject& wall = Spawn(R"({"layer": "Units", "children": [
        {"template": "Things/Door", "overrides": {"Leaf": {"components": {"Probe": null}}}},
        {"template": "Things/Door", "name": "Gate", "layer": "UI",
         "components": {"Probe": {"Node": "#Leaf", "enabled": false}, "Probe 2": {"Number": 7}}}]})");

    EXPECT_EQ(wall.FindChild("Door/Frame/Leaf")->GetComponent<Probe>(), nullptr);
    const std::vector<Probe*> probes = wall.FindChild("Gate")->GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_THAT((std::array{probes[0]->Number, probes[1]->Number}), ElementsAre(1, 7));
    EXPECT_FALSE(probes[0]->IsEnabled());
    EXPECT_TRUE(probes[0]->Node == wall.FindChild("Gate/Frame/Leaf"));
    EXPECT_EQ(wall.FindChild("Door/Frame")->Layer(), wall.Layer());
    EXPECT_NE(probes[0]->Node->Layer(), wall.Layer());
}

TEST_F(TemplateTest, WhateverIsUnknownIsAnErrorThatNamesTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"colour": 1})", "/colour: unknown key"},
        {R"({"children": [{"name": "x", "components": {"Nope": {}}}]})",
         "/children/0(x)/components/Nope: unknown component"},
        {R"({"components": {"Probe": {"Size": 1}}})", "/components/Probe/Size: unknown field"},
        {R"({"components": {"Probe": {"Node": "#Nowhere"}}})", "/components/Probe/Node: nothing"},
        {R"({"components": {"Probe": {"Call": "Explode"}}})", "/components/Probe/Call: unknown method"},
        {R"({"template": "Things/None"})", "/template: unknown template"},
    };
    int number = 0;
    for (const auto& [json, message] : cases) {
        const std::string path = "Bad" + std::to_string(++number);
        Provide(path, json);
        // The second attempt shows that a failed load isn't remembered as a result: it fails with
        // the same message.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([&] { Resources::LoadTemplate(path); },
                        ThrowsMessage<JsonError>(HasSubstr(path + ".json at " + message)));
        }
    }

    // Unlike a reference, a child built from its own template would nest without end.
    Provide("Loop", R"({"children": [{"template": "Loop"}]})");
    EXPECT_THROW(Resources::LoadTemplate("Loop"), JsonError);
}

// The new scene is read before the old one is taken down, so an error in it leaves the objects in
// place and is logged instead of thrown.
TEST_F(TemplateTest, ABrokenSceneLeavesTheOldOneStanding) {
    Provide("Scenes/Broken", R"({"children": [{"scale": "large"}]})");
    const Ref<Probe> old = &Make("old");
    Scene::Load("Broken");
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Scenes/Broken.json at /children/0/scale")));
    EXPECT_TRUE(old);
}

TEST_F(TemplateTest, APathThatLeavesTheContentFolderIsAMissingResource) {
    EXPECT_THAT(Resources::List("Things"), ElementsAre("Things/Door", "Things/Dust"));
    // The path would lead back to a template that exists, yet it is refused for its "..".
    EXPECT_EQ(Resources::LoadTemplate("Things/../Things/Door"), nullptr);
    // The file is really there, so the refusal is due to where it lies.
    EXPECT_FALSE(Resources::LoadText(dataFolder.Write("Secret.json", "{}").replace_extension().string()));
    EXPECT_TRUE(Resources::List("..").empty());
}

} // namespace
