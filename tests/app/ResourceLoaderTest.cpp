/*
 * Checks that loading onto the scene reports by callback a frame later, with a fresh copy or with
 * null for a missing resource.
 */
#include "app/resources/ResourceLoaderService.h"
#include "engine/scene/Scene.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ResourceLoading = EngineTest;

TEST_F(ResourceLoading, ACopyArrivesInTheNextFrameAndAMissingOneAsNothing) {
    Provide("Crate", "{}");
    const ResourceLoaderService loader;
    std::vector<SceneObject*> arrivals;
    const auto receive = [&](SceneObject* copy) { arrivals.push_back(copy); };
    loader.LoadResourceOnSceneAsync<SceneObject>("Crate", receive, {1, 2, 3}, NoRotation, nullptr);
    loader.LoadResourceOnSceneAsync<SceneObject>("Barrel", receive, nullptr, Keep::Local);
    EXPECT_TRUE(arrivals.empty());

    RunFrames();
    // The answers come in the order of the requests. A mismatch ends the test here, before
    // arrivals[0] is dereferenced.
    ASSERT_THAT(arrivals, ElementsAre(testing::NotNull(), nullptr));
    EXPECT_NE(arrivals[0], loader.LoadResource<SceneObject>("Crate"));
    EXPECT_EQ(arrivals[0]->Position(), glm::vec3(1, 2, 3));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Barrel")));
}

} // namespace
