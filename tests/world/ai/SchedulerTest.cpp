/*
 * Checks which jobs a scheduler updates in which frame. An updated job adds its letter to a string
 * and Run adds a bar before each frame, so in "ab|cda" Play itself updated a and b, and the first
 * frame after it the rest.
 */
#include "world/ai/Scheduler.h"

#include "support/engine/EngineTest.h"

namespace {

struct Job : Tracked {
    char Name = 0;
    std::function<void()> Work;
};

class JobScheduler final : public Scheduler<Job> {
public:
    float PerFrame = 1;
    bool Shrinks = false;
    std::string Visits;

private:
    float ObjectsPerFrame() const override { return PerFrame; }
    bool MaintainConstantLoadAmmount() const override { return Shrinks; }
    void UpdateObject(Job& job) override {
        Visits += job.Name;
        if (job.Work)
            job.Work();
    }
};

class Scheduling : public EngineTest {
protected:
    void Register(int count, float perFrame) {
        scheduler.PerFrame = perFrame;
        for (int index = 0; index < count; ++index) {
            jobs[index].Name = static_cast<char>('a' + index);
            scheduler.Register(jobs[index]);
        }
    }

    void Play() { scheduler.Play(Scene::CreateObject("Host").AddComponent<Component>()); }

    // The visits since the last call and in so many more frames, with a bar where a frame begins.
    std::string Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scheduler.Visits += '|';
            RunFrames();
        }
        return std::exchange(scheduler.Visits, {});
    }

    std::array<Job, 5> jobs;
    JobScheduler scheduler;
};

TEST_F(Scheduling, AFractionOfTheBudgetCarriesOverAlsoAcrossAStop) {
    Register(4, 2.5f);
    scheduler.Register(jobs[0]);
    Play();
    Play();
    // A budget of 2.5 pays for 2 visits and leaves 0.5, so the next frame has 3 and the one after
    // it 2. The half left at the stop gives the next Play 3 visits, going on from d. Registering
    // or playing twice changes nothing.
    EXPECT_EQ(Run(2), "ab|cda|bc");

    scheduler.Stop();
    EXPECT_EQ(Run(1), "|");
    Play();
    EXPECT_EQ(Run(1), "dab|cd");
}

TEST_F(Scheduling, NoObjectIsUpdatedTwiceInAFrame) {
    Register(3, 20);
    Play();
    EXPECT_EQ(Run(2), "abc|abc|abc");
}

TEST_F(Scheduling, AnEmptySlotCostsAFrameUnlessTheCycleShrinks) {
    Register(5, 20);
    for (const int index : {1, 2, 3})
        scheduler.Unregister(jobs[index]);
    Play();
    EXPECT_EQ(Run(5), "ae|||ae||");

    scheduler.Shrinks = true;
    // A pass was due in the first of these frames anyway; only the second shows that the two idle
    // frames are gone.
    EXPECT_EQ(Run(2), "|ae|ae");
}

TEST_F(Scheduling, AnUpdateMayThrowOrUnregisterAnother) {
    Register(3, 20);
    jobs[0].Work = [] { throw std::runtime_error("Lost my way"); };
    jobs[1].Work = [&] { scheduler.Unregister(jobs[2]); };
    Play();
    // The letter is noted before the work, so a appears although it throws. Its error does not
    // keep b from running, and b removes c before c has its turn.
    EXPECT_EQ(Run(2), "ab|ab|ab");
    EXPECT_EQ(log.TakeErrors().size(), 3u);
}

TEST_F(Scheduling, ABudgetBelowOneWaitsTwoFramesAPass) {
    Register(2, 0.5f);
    Play();
    // Play and the first frame visit nobody and the second visits a; two more idle frames pass
    // before b.
    EXPECT_EQ(Run(5), "||a|||b");
}

} // namespace
