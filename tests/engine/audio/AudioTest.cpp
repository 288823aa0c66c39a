/*
 * Plays sounds and playlists through the static Audio calls and checks what reaches the output
 * device. The fixture starts the engine with a device that records its open channels, and spawns a
 * small SoundManager with two sounds and two tunes. Tests then move the game's clock and read the
 * gain, pan and number of those channels, or ask a Sound whether it is still playing. One test
 * starts the engine anew with a real device and with none.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/Synthesiser.h"
#include "support/engine/EngineTest.h"

#include <cstdlib>
#include <thread>

namespace {

// Speakers that tell what they are playing.
struct WatchedDevice : SoundDevice {
    // Enters itself in the device's list when made and leaves it when destroyed, so Playing holds
    // exactly the channels that someone still owns, oldest first. The device must outlive its
    // channels.
    struct Output : Channel {
        WatchedDevice& Device;
        // Serves only to tell clips apart by their address.
        const Clip* Source;
        float Gain;
        float Pan;

        Output(WatchedDevice& device, const Clip& clip, float gain, float pan)
            : Device(device), Source(&clip), Gain(gain), Pan(pan) {
            Device.Playing.push_back(this);
        }
        ~Output() override { std::erase(Device.Playing, this); }
        void Mix(float gain, float pan) override { std::tie(Gain, Pan) = std::pair(gain, pan); }
    };

    std::vector<Output*> Playing;
    // Counts the clips made, which shows whether a variation is made again or reused.
    int Loads = 0;

    std::unique_ptr<Clip> Load(const Samples&) override {
        ++Loads;
        return std::make_unique<Clip>();
    }
    // The loop flag is ignored and a channel does not end by itself: it lasts until its owner lets
    // go of it.
    std::unique_ptr<Channel> Play(const Clip& clip, bool, float gain, float pan) override {
        return std::make_unique<Output>(*this, clip, gain, pan);
    }
};

class AudioTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.Speakers = speakers; }

    void SetUp() override { Start(device); }

    // Configure hands over the speakers, so they must be set before the engine starts. Can be
    // called again within a test to start over with another device.
    void Start(std::shared_ptr<SoundDevice> with) {
        speakers = std::move(with);
        StartEngine();
        Spawn(R"({"components": {"SoundManager": {"NearDistance": 10, "FarDistance": 30,
            "Groups": [
                {"Name": "Hit", "Volume": 0.5, "Variations": 2, "MaxVoices": 2, "Layers": [{"Pitch": [200], "Length": 0.5}]},
                {"Name": "Hum", "Loop": 0.1, "Layers": [{"Pitch": [100], "Length": 0.1}]}],
            "Playlists": [
                {"Name": "Day", "Tune": {"Tracks": [{"Instrument": [{}], "Notes": ["A4:4"]}]}},
                {"Name": "Night", "Tune": {"Tracks": [{"Instrument": [{}], "Notes": ["A3:4"]}]}}]}}})");
    }

    // The tunes are made on other threads, so the game's clock must not run meanwhile.
    void WaitForChannels(size_t count) {
        clock->SetFrameSeconds(0);
        // Waits ten seconds of real time at most, 5000 times 2 milliseconds. The frames run in
        // between let the engine take up a finished tune, and with a frame time of 0 no fade moves
        // on.
        for (int wait = 0; wait < 5000 && device->Playing.size() < count; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            RunFrames();
        }
        clock->SetFrameSeconds(1.0 / 60);
        ASSERT_EQ(device->Playing.size(), count);
    }

    std::shared_ptr<WatchedDevice> device = std::make_shared<WatchedDevice>();
    std::shared_ptr<SoundDevice> speakers;
};

TEST_F(AudioTest, SoundsLastAsLongWithAnyDeviceOrNone) {
    // Makes OpenAL Soft use its silent output, so a machine without a sound card will do. It must
    // be set before the device is opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const std::shared_ptr<SoundDevice> real = SoundDevice::OpenDefault();
    ASSERT_TRUE(real);
    for (const auto& with : {real, std::shared_ptr<SoundDevice>()}) {
        Start(with);
        const Sound hit = Audio::Play("Hit");
        Sound hum = Audio::Play("Hum");
        // Hit lasts 0.5 seconds: it is still heard at 0.45 and over at 0.75. Hum loops, so only
        // Stop ends it.
        RunSeconds(0.45);
        EXPECT_TRUE(hit.IsPlaying());
        RunSeconds(0.3);
        EXPECT_FALSE(hit.IsPlaying());
        EXPECT_TRUE(hum.IsPlaying());
        hum.Stop();
        EXPECT_FALSE(hum.IsPlaying());
    }
}

TEST_F(AudioTest, VariationsAlternateAreMadeOnceAndTheOldestVoiceGivesWay) {
    const Sound first = Audio::Play("Hit");
    const Sound second = Audio::Play("Hit");
    Audio::Play("Hit");
    EXPECT_NE(device->Playing[0]->Source, device->Playing[1]->Source);
    // The third sound goes back to the first variation, so three plays need only two clips.
    EXPECT_EQ(device->Loads, 2);
    RunSeconds(0.1);
    // Only 0.1 of its 0.5 seconds have passed, so the first sound ended because the third took its
    // voice: MaxVoices is 2.
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(device->Playing.size(), 2u);
}

TEST_F(AudioTest, ALoopFollowsItsObjectAndEndsWithIt) {
    Spawn(R"({"components": {"AudioListener": {}}})");
    SceneObject& bee = Spawn(R"({"position": [5, 0, 0]})");
    Audio::SetSoundVolume(0.8f);
    Audio::PlayFollowing("Hum", bee);
    // At a distance of 5, within NearDistance, only the sound volume counts. The bee is straight
    // to the right, hence a pan of 1.
    EXPECT_FLOAT_EQ(device->Playing[0]->Gain, 0.8f);
    EXPECT_FLOAT_EQ(device->Playing[0]->Pan, 1);

    bee.SetPosition({-20, 0, 0});
    RunFrames();
    // A distance of 20 is half way from 10 to 30, yet the gain is a quarter of 0.8, not half: the
    // fall-off is no straight line.
    EXPECT_FLOAT_EQ(device->Playing[0]->Gain, 0.2f);
    EXPECT_FLOAT_EQ(device->Playing[0]->Pan, -1);
    EXPECT_FALSE(Audio::PlayAt("Hit", {0, 0, 31}).IsPlaying());

    Destroy(bee);
    // Destroy does not act at once, so the loop gets a few frames to end.
    RunFrames(3);
    EXPECT_TRUE(device->Playing.empty());
}

TEST_F(AudioTest, PlaylistsFadeUnderTheirOwnMasterVolumeAndOutlastStoppedSounds) {
    Audio::SetSoundVolume(0);
    Audio::SetMusicVolume(0.5f);
    Audio::StartPlaylist("Day");
    WaitForChannels(1);
    // The sound gives StopAllSounds something to stop, while the tune's channel must remain.
    Audio::Play("Hum");
    Audio::StopAllSounds();
    Audio::FadePlaylist(0, 4);
    RunSeconds(2);
    ASSERT_EQ(device->Playing.size(), 1u);
    // Two of the four seconds towards 0 leave half of the music volume: 0.5 * 0.5. A sound volume
    // of 0 has no part in it.
    EXPECT_NEAR(device->Playing[0]->Gain, 0.25f, 0.01f);

    Audio::FadePlaylist(1, 1);
    Audio::StartPlaylist("Night");
    // Both tunes have a channel while one gives way to the other. After 1.1 seconds only Night is
    // left, at the full music volume.
    WaitForChannels(2);
    RunSeconds(1.1);
    ASSERT_EQ(device->Playing.size(), 1u);
    EXPECT_FLOAT_EQ(device->Playing[0]->Gain, 0.5f);
    EXPECT_EQ(Audio::CurrentPlaylist(), "Night");
}

TEST_F(AudioTest, AMissingSoundIsLoggedOnce) {
    Tracked owner;
    int warnings = 0;
    Log::onMessage.Subscribe(&owner, [&] { ++warnings; });
    Audio::Play("");
    // A sound that was not found still gives back a Sound, whose methods can be called.
    Audio::Play("Moo").FadeOut();
    Audio::Play("Moo");
    EXPECT_EQ(warnings, 1);
}

} // namespace
