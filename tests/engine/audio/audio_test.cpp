/*
 * Checks the shipped sounds, the WAV reader, playing sources and the mixer. Files for the reader
 * are written to the fixture's data folder with WavFile, whose Sample function gives the values to
 * expect back. Sources are played through simulated frames, and the cases without a sound device
 * run in a child process that reports its verdict through the exit code.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

#include "engine/async/time.h"
#include "support/engine_test.h"
#include "support/wav_file.h"

#include <AL/al.h>

namespace {

using AudioTest = EngineTest;

// Gives the RMS level relative to full scale, so a signal constantly at INT16_MAX comes to 0 dB.
// Squares are summed as doubles, which keeps long clips from overflowing. The span must not be
// empty.
double Decibels(std::span<const int16_t> samples) {
    double energy = 0;
    for (const double sample : samples) {
        energy += sample * sample;
    }
    return 10 * std::log10(energy / samples.size()) - 20 * std::log10(INT16_MAX);
}

TEST_F(AudioTest, NoShippedSoundClipsOrClicksWhereItWrapsOrEnds) {
    const auto folder = Resources::PathOf("sounds");
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_directory()) {
            continue;
        }
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        const std::vector samples = AudioClip::Load(name)->ReadSamples();
        const auto [low, high] = std::minmax_element(samples.data(), samples.data() + samples.size());
        // Negating an int16_t promotes it to int, so even -32768 gives a valid peak of 32768.
        EXPECT_THAT(std::max<int>(-*low, *high), testing::AllOf(testing::Gt(2000), testing::Lt(30'000))) << name;

        // The step across the end is no steeper than those beside it.
        std::vector<int> around(samples.end() - 100, samples.end());
        // The end of the clip is laid before its start, as in a loop: index 100 is the first
        // sample and 98 the last one of the same channel. Samples alternate between the channels,
        // hence the steps of 2. The seam itself is left out of the steepest step, since it is what
        // gets compared. Clips need at least 100 samples.
        around.insert(around.end(), samples.begin(), samples.begin() + 100);
        int steepest = 0;
        for (int i = 2; i < 200; i += 2) {
            steepest = std::max(steepest, i == 100 ? 0 : std::abs(around[i] - around[i - 2]));
        }
        EXPECT_LE(std::abs(around[100] - around[98]), steepest) << name;
        ++count;
    }
    EXPECT_GT(count, 0);
    // The two pieces of music may differ by at most 1 dB in level.
    EXPECT_NEAR(Decibels(AudioClip::Load("music/menu")->ReadSamples()),
                Decibels(AudioClip::Load("music/boss")->ReadSamples()), 1);
}

TEST_F(AudioTest, AFileIsReadAsFarAsItHoldsSamplesOfTheOneKindPlayed) {
    // Each case changes only the fields it names; an untouched WavFile has four frames. When the
    // header claims 1000 frames but 3 are there, those 3 are played and nothing is logged.
    const struct {
        const char* name;
        WavFile wav;
        int frames; // -1: refused
        const char* error;
    } cases[] = {
        {"plain", {}, 4, nullptr},
        {"with a chunk of its own before the samples", {.extraChunk = true}, 4, nullptr},
        {"cut short", {.claimedFrames = 1000, .frames = 3}, 3, nullptr},
        {"mono", {.channels = 1}, -1, "not 16-bit stereo"},
        {"8-bit", {.bits = 8}, -1, "not 16-bit stereo"},
        {"of another kind", {.riff = "RIFX"}, -1, "not a WAV file"},
        {"without samples", {.data = false}, -1, "has no samples"},
    };
    for (const auto& each : cases) {
        const auto path = m_dataFolder.Path() / "sound.wav";
        each.wav.Write(path);
        const std::unique_ptr<AudioClip> clip = AudioClip::Open(each.name, path);
        const std::vector<std::string> errors = m_log.TakeErrors();
        if (each.frames < 0) {
            EXPECT_FALSE(clip) << each.name;
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(each.error))) << each.name;
            continue;
        }
        ASSERT_TRUE(clip) << each.name;
        EXPECT_THAT(errors, testing::IsEmpty()) << each.name;
        EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(each.frames) / WavFile::SampleRate) << each.name;
        std::vector<int16_t> expected;
        for (int i = 0; i < each.frames * 2; ++i) {
            expected.push_back(WavFile::Sample(i));
        }
        EXPECT_EQ(clip->ReadSamples(), expected) << each.name;
    }

    // A missing file gives no clip and no error, unlike one that exists but is refused.
    EXPECT_FALSE(AudioClip::Open("missing", m_dataFolder.Path() / "missing.wav"));
    EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty());

    // A file that shrank after it was found gives silence, and says so.
    const auto path = m_dataFolder.Path() / "sound.wav";
    WavFile().Write(path);
    const std::unique_ptr<AudioClip> clip = AudioClip::Open("shrinking", path);
    // The clip was opened while the file was whole, so the shortage shows only when the samples
    // are fetched.
    std::filesystem::resize_file(path, 50);
    EXPECT_THAT(clip->ReadSamples(), testing::IsEmpty());
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("can no longer be read")));
}

// A long clip is read a little at a time: the pieces must follow on, and go round to the start where it loops.
TEST_F(AudioTest, ReadingOnFollowsOnAndGoesRoundOnlyWhereItLoops) {
    const auto path = m_dataFolder.Path() / "sound.wav";
    WavFile().Write(path);
    const std::unique_ptr<AudioClip> clip = AudioClip::Open("four frames", path);
    // Turns samples back into frame numbers, relying on Sample growing by 1 with each index: the
    // left sample of frame 2 is Sample(4), and 4 / 2 = 2.
    const auto frames = [](std::span<const int16_t> samples, size_t count) {
        std::vector<int> firsts;
        for (size_t i = 0; i < count; ++i) {
            firsts.push_back((samples[2 * i] - WavFile::Sample(0)) / 2);
        }
        return firsts;
    };
    for (const bool loop : {true, false}) {
        size_t next = 0;
        std::vector<int> read;
        // Three frames do not divide the clip's four, so pieces straddle its end. Looping, four
        // reads give 12 frames, exactly three rounds; otherwise they give 3, 1, 0 and 0.
        std::array<int16_t, 3 * AudioClip::Channels> piece{};
        for (int i = 0; i < 4; ++i) {
            const size_t count = clip->ReadOn(next, loop, piece);
            std::ranges::copy(frames(piece, count), std::back_inserter(read));
        }
        const std::vector once = {0, 1, 2, 3};
        const std::vector thrice = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
        EXPECT_EQ(read, loop ? thrice : once);
    }
    EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty());
}

TEST_F(AudioTest, ALongClipIsStreamedAndStopsCleanly) {
    const auto music = AudioClip::Load("music/menu");
    // Makes sure the clip is long enough to be streamed, or the rest would test another path.
    ASSERT_GT(music->Length(), AudioDevice::StreamedSeconds);
    auto& source = Object::Create("Speaker").Add<AudioSource>(music);
    source.m_loop = true;
    source.Play();
    Step(10);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    // Started again with no frame in between, and destroyed below while still playing, so that
    // buffers left over from a stream would show up as an OpenAL error.
    source.Play();
    Step();
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().Destroy();
    Step();
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty());
}

TEST_F(AudioTest, AnUnknownSoundIsReportedAndPlaysAsNothing) {
    // The path leads back into the sounds folder, yet a name that climbs out of it is refused,
    // without an entry in the log.
    EXPECT_FALSE(AudioClip::Find("../sounds/ui/click"));
    auto& source = Object::Create("Speaker").Add<AudioSource>(AudioClip::Load("ui/none"));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("ui/none")));
}

TEST_F(AudioTest, AOneShotLastsItsLengthOverItsPitchAndALoopOutlastsAnyCrowd) {
    const auto clip = AudioClip::Load("battle/explosion");
    auto& source = Object::Create("Speaker").Add<AudioSource>(clip);
    // Sounds keep to real time, so a time scale of 0 does not hold them up. At pitch 2 the shot
    // lasts half its length: it still plays at 0.4 and is over at 0.6.
    Time::SetScale(0);
    source.SetPitch(2);
    source.PlayOneShot(clip);
    StepSeconds(clip->Length() * 0.4f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(clip->Length() * 0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.m_loop = true;
    source.Play();
    // Far more shots than can sound together: the loop must not lose its voice to them. They are
    // over after the wait below, so what still plays is the loop.
    for (int i = 0; i < 500; ++i) {
        source.PlayOneShot(clip);
    }
    StepSeconds(clip->Length() * 2);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceThereIsOneWarningAndPlayingGoesOn) {
    // In this style the child starts the test program afresh instead of only forking, so it has
    // not chosen a driver yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [this] {
        setenv("ALSOFT_DRIVERS", "absent", 1);
        auto& source = Object::Create("Speaker").Add<AudioSource>(AudioClip::Load("ui/click"));
        source.Play();
        source.Play();
        Step();
        const bool sound = source.IsPlaying() && m_log.TakeWarnings().size() == 1;
        // _Exit skips destructors, so the fixture would not remove its folder in the child.
        std::filesystem::remove_all(m_dataFolder.Path());
        std::_Exit(sound ? 0 : 1);
    };
    // The driver is chosen once for each process.
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

// ALSA and OpenAL would each tell of the missing card on the console before the one warning that says it.
TEST_F(AudioTest, WithoutASoundCardTheLibrariesKeepQuiet) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [this] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        // Points ALSA at a configuration that does not exist, so that it finds no card whatever
        // the machine has.
        setenv("ALSA_CONFIG_PATH", (m_dataFolder.Path() / "no-alsa.conf").c_str(), 1);
        // A level inherited from the environment could make OpenAL print messages and fail the
        // check on the error output.
        unsetenv("ALSOFT_LOGLEVEL");
        Object::Create("Speaker").Add<AudioSource>(AudioClip::Load("ui/click")).Play();
        Step();
        const bool warned = m_log.TakeWarnings().size() == 1;
        std::filesystem::remove_all(m_dataFolder.Path());
        std::_Exit(warned ? 0 : 1);
    };
    EXPECT_EXIT(
        play(), testing::ExitedWithCode(0),
        testing::AllOf(testing::Not(testing::HasSubstr("ALSA lib")), testing::Not(testing::HasSubstr("AL lib"))));
}

TEST_F(AudioTest, TheMixerAddsVolumesAndTheSnapshot) {
    AudioMixer& mixer = AudioMixer::Main();
    mixer.SetVolume("MasterVolume", -20);
    mixer.SetVolume("SFXVolume", AudioMixer::Silent);
    mixer.TransitionTo({.music = -40}, 1);
    // Half of the transition: the snapshot stands at -20 dB, and with the master's -20 that makes
    // -40 dB, a gain of 0.01.
    Step(30);
    EXPECT_NEAR(mixer.Gain(AudioGroup::Music), 0.01f, 1e-5f);
    EXPECT_EQ(mixer.Gain(AudioGroup::Effects), 0);

    mixer.TransitionTo({}, 1);
    // A new transition starts from the level reached, so nothing jumps. Once it is over only the
    // master's -20 dB remains, a gain of 0.1.
    EXPECT_NEAR(mixer.Gain(AudioGroup::Music), 0.01f, 1e-5f);
    Step(70);
    EXPECT_NEAR(mixer.Gain(AudioGroup::Music), 0.1f, 1e-5f);
}

} // namespace
