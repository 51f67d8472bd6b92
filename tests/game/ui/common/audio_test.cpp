/*
 * Checks music changes, delayed sounds and fades by stepping frames and reading the music volume
 * and the names of the clips heard. Music and sounds get separate sources on one speaker. The
 * expected numbers rest on 60 frames to a second.
 */
#include "engine/async/time.h"
#include "game/ui/common/audio/audio_utils.h"
#include "game/ui/common/audio/sfx_params.h"
#include "support/engine_test.h"
#include "zarn/ui/audio/audio_2d.h"
#include "zarn/ui/audio/music.h"

namespace {

using testing::ElementsAre;
using Zarn::Music;

class InterfaceAudioTest : public EngineTest {
protected:
    InterfaceAudioTest() {
        m_speaker.Add<Music>().m_audioSource = m_musicSource;
        m_speaker.Add<Zarn::Audio2D>().m_audioSource = m_speaker.Add<AudioSource>();
        AudioSource::OnSound.Subscribe(&m_listener,
                                       [this](const AudioClip& clip, float) { m_heard.push_back(clip.Name()); });
    }

    Object& m_speaker = Object::Create("Speaker");
    AudioSource& m_musicSource = m_speaker.Add<AudioSource>();
    Ptr<const AudioClip> m_menu = AudioClip::Load("music/menu");
    Ptr<const AudioClip> m_battle = AudioClip::Load("music/battle");
    Ptr<const AudioClip> m_boss = AudioClip::Load("music/boss");
    Tracked m_listener;
    std::vector<std::string> m_heard;
};

TEST_F(InterfaceAudioTest, TheFirstPieceStartsAtOnceAndTheNextIsCrossFaded) {
    // A fade would move the volume away from 0.8, so an unchanged value shows that the first piece
    // skipped it.
    m_musicSource.SetVolume(0.8f);
    Music::ChangeMusic(m_menu, 1);
    Music::ChangeMusic(m_menu, 1);
    Step(10);
    EXPECT_EQ(m_musicSource.Volume(), 0.8f);

    Music::ChangeMusic(m_battle, 1);
    Step(15);
    // The old piece fades out over the first half second: 15 of those 30 frames take 0.8 down to
    // 0.4. After 45 frames the new piece is halfway up to 1.
    EXPECT_NEAR(m_musicSource.Volume(), 0.4f, 0.03f);
    EXPECT_THAT(m_heard, ElementsAre("music/menu"));
    Music::ChangeMusic(m_battle, 1);
    Step(30);
    EXPECT_NEAR(m_musicSource.Volume(), 0.5f, 0.04f);
    Step(20);
    EXPECT_EQ(m_musicSource.Volume(), 1);
    EXPECT_THAT(m_heard, ElementsAre("music/menu", "music/battle"));
}

TEST_F(InterfaceAudioTest, ANewerFadeTakesOverAndEvenTheShortestEndsAtFullVolume) {
    Music::ChangeMusic(m_menu, 1);
    Music::ChangeMusic(m_battle, 1);
    Step(15);
    const float reached = m_musicSource.Volume();
    // Comes before the halfway point where the battle piece would start, so that piece is never
    // heard. The fade is shorter than one frame and must still reach 1.
    Music::ChangeMusic(m_boss, 0.01f);
    EXPECT_EQ(m_musicSource.Volume(), reached);
    Step(3);
    EXPECT_EQ(m_musicSource.Volume(), 1);
    Step(60);
    EXPECT_THAT(m_heard, ElementsAre("music/menu", "music/boss"));
}

TEST_F(InterfaceAudioTest, DelayedSoundsAndFadesGoByGameTime) {
    AudioUtils::DelaySFX(0.5f, SFXParams::Load("ui/coin"));
    AudioUtils::Fade(m_musicSource, 0, 1, 1);
    Time::SetScale(0);
    Step(60);
    Time::SetScale(1);
    // The 60 frames at scale 0 count for nothing; these 27 make 0.45 seconds, short of the coin's
    // 0.5, and four more pass it.
    Step(27);
    EXPECT_THAT(m_heard, ElementsAre());
    EXPECT_NEAR(m_musicSource.Volume(), 0.45f, 1e-3f);
    Step(4);
    EXPECT_THAT(m_heard, ElementsAre("ui/coin"));
}

TEST_F(InterfaceAudioTest, SoundsAreSkippedWithoutAnInstanceButAnEmptyListFails) {
    // From here on m_musicSource refers to a destroyed object, so only m_heard is read.
    m_speaker.DestroyNow();
    SFXParams::Load("ui/coin")->Play();
    Music::ChangeMusic(m_menu, 1);
    EXPECT_THAT(m_heard, ElementsAre());
    EXPECT_THAT([] { SFXParams(std::vector<Ptr<const AudioClip>>()).Play(); },
                testing::ThrowsMessage<std::exception>("List is empty!"));
}

} // namespace
