/*
 * Checks the notation of tunes and the samples made from sounds and tunes, by numbers that stand
 * for what one would hear. Loudness finds silence, the peak finds clipping, and the values at both
 * ends find clicks and seams. The first two tests use input of their own; the others load the
 * game's audio through the engine and go through all its groups and playlists, so a new sound or
 * tune is covered without a change here.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/audio/Notes.h"
#include "engine/audio/SoundManager.h"
#include "engine/resources/Resources.h"
#include "support/engine/EngineTest.h"

namespace {

// The root mean square, as a share of full scale.
double Loudness(std::span<const int16_t> values) {
    // Needs at least one value, as an empty span would divide 0 by 0.
    double sum = 0;
    for (const double value : values)
        sum += value * value;
    return std::sqrt(sum / double(values.size())) / 32768;
}

int Peak(const Samples& samples) {
    // The plus turns the int16_t into an int, so both arguments of max have one type. As an int,
    // the negated minimum also has room for 32768. The samples must not be empty.
    return std::max(+std::ranges::max(samples.Values), -std::ranges::min(samples.Values));
}

TEST(Notes, AreReadWithTheirTimesChordsAndAccents) {
    // With bars of 3 beats the first holds 0.5, a rest of 0.5 and a chord of 2, and the second a
    // single note of 3. The rest gives no note but takes time, so the chord starts at beat 1.
    const Score score = ReadNotes(std::vector<std::string>{"A4:0.5 - Bb3+C#5!:2 | x:3"}, 3);
    EXPECT_EQ(score.Beats, 6);
    ASSERT_EQ(score.Notes.size(), 4u);
    EXPECT_FLOAT_EQ(score.Notes[0].Frequency, 440);
    EXPECT_NEAR(score.Notes[1].Frequency, 233.08, 0.01);
    EXPECT_NEAR(score.Notes[2].Frequency, 554.37, 0.01);
    EXPECT_EQ(score.Notes[2].Beat, 1);
    EXPECT_GT(score.Notes[2].Loudness, score.Notes[0].Loudness);

    // Every line has one fault. The last adds up to 3 beats, but its bar line splits them into two
    // bars that are both too short.
    for (const char* line : {"H4:3", "A:3", "A4:0", "A4:x", "A4+:3", "A4:2 | A4:1"})
        EXPECT_THROW(ReadNotes(std::vector<std::string>{line}, 3), std::invalid_argument) << line;
}

TEST(Synthesiser, PlaysEachToneAtItsPitch) {
    for (const Waveform wave :
         {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square, Waveform::Pluck}) {
        // The low-pass at the tone's own pitch weakens the overtones, which could otherwise cross
        // zero more than once in a cycle.
        const Samples samples = Synthesiser::Render(
            {.Layers = {{.Wave = wave, .Pitch = {440}, .Length = 1, .LowPass = {440}}}}, 0);
        int cycles = 0;
        // Counts the steps from below zero to zero or above. Over one second that is the frequency
        // in hertz.
        for (size_t i = 1; i < samples.Values.size(); ++i)
            cycles += samples.Values[i - 1] < 0 && samples.Values[i] >= 0;
        EXPECT_NEAR(cycles, 440, 2) << NameOf(wave);
    }
}

using ShippedAudio = EngineTest;

TEST_F(ShippedAudio, NoSoundIsSilentClipsOrClicks) {
    for (const SoundGroup& group : Resources::Load<SoundManager>("Audio/Audio")->Groups) {
        SCOPED_TRACE(group.Name);
        for (int variation = 0; variation < group.Variations; ++variation) {
            const Samples samples = Synthesiser::Render(group, variation);
            EXPECT_GT(Loudness(samples.Values), 0.015);
            EXPECT_LT(Peak(samples), 32000);
            if (group.Loop > 0) {
                // The end of a loop runs on into its start, so the two need only be close to each
                // other. The checks below are for sounds that begin and end in silence.
                EXPECT_NEAR(samples.Values.front(), samples.Values.back(), 1500);
                continue;
            }
            // A sound that starts or stops away from zero makes a jump, which is heard as a click.
            EXPECT_NEAR(samples.Values.front(), 0, 50);
            EXPECT_NEAR(samples.Values.back(), 0, 50);
            EXPECT_NEAR(double(samples.Values.size()) / Samples::Rate, Synthesiser::Seconds(group), 0.001);
        }
    }
}

TEST_F(ShippedAudio, TheTunesLoopWithoutAGapOrASeam) {
    for (const Playlist& playlist : Resources::Load<SoundManager>("Audio/Audio")->Playlists) {
        SCOPED_TRACE(playlist.Name);
        const Samples samples = Synthesiser::Render(playlist.Tune);
        const std::span values = samples.Values;
        EXPECT_LT(Peak(samples), 32000);
        EXPECT_NEAR(values[0], values[values.size() - 2], 1000);
        // Measures stretch by stretch, since a short gap would be lost in the loudness of the
        // whole tune. A remainder shorter than a stretch is left out.
        for (size_t start = 0; start + Samples::Rate <= values.size(); start += Samples::Rate)
            EXPECT_GT(Loudness(values.subspan(start, Samples::Rate)), 0.02) << start;
    }
}

} // namespace
