/*
 * Sets up visual effects on an inactive object, activates it, and compares colours, positions and
 * lifetimes after a known stretch of time. Besides the normal course, several tests cut an effect
 * short, stop game time or begin without a usable size, and check the state that is left.
 * Durations and speeds are chosen so that the expected values can be worked out by hand.
 */
#include "content/loadable_assets.h"
#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/audio/audio_source.h"
#include "engine/render/world/particle_system.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/common/effects/highlights.h"
#include "game/ui/common/effects/scenery.h"
#include "game/ui/common/effects/stored_tweens.h"
#include "support/engine_test.h"
#include "support/wav_file.h"
#include "zarn/ui/effects/animation_behaviours.h"
#include "zarn/ui/effects/fx.h"
#include "zarn/ui/effects/motions.h"

namespace {

// Each test fills in its components on the inactive root, and then activates that.
class Effects : public EngineTest {
protected:
    // A real file is written so that the clip has a known length. The lambda uses the data folder
    // of the base class, which is constructed before this member.
    const std::unique_ptr<AudioClip> m_twoSeconds = [this] {
        const auto path = m_dataFolder.Path() / "two_seconds.wav";
        WavFile{.claimedFrames = 2 * WavFile::SampleRate, .frames = 2 * WavFile::SampleRate}.Write(path);
        return AudioClip::Open("Two seconds", path);
    }();
    Object& m_root = Object::Create("Root", false);
};

TEST_F(Effects, AFlashEndsHiddenEvenWhenItIsCutShort) {
    auto& image = m_root.Add<Image>();
    auto& flash = m_root.Add<Flash>();
    flash.m_graphic = image;
    flash.m_duration = 0.5f;
    flash.m_gradient = Gradient::Between(Color::White(), Color::Clear());
    m_root.SetActive(true);

    flash.Play();
    StepSeconds(0.25f);
    EXPECT_TRUE(image.IsEnabled());
    // Half the duration has passed but alpha is near 0.25 and not 0.5, so the fade is not even in
    // time.
    EXPECT_NEAR(image.GetColor().A, 0.25f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_FALSE(image.IsEnabled());

    flash.Play();
    // Disabled in the middle of a flash, the component must hide the image itself, as no later
    // frame will do it.
    flash.SetEnabled(false);
    EXPECT_FALSE(image.IsEnabled());
}

TEST_F(Effects, AMarkerCirclesItsFrameOnceThatHasASize) {
    Object& marker = m_root.AddChild("Marker");
    auto& highlight = m_root.Add<FrameHighlight>();
    highlight.m_rect = m_root.GetRect();
    highlight.m_object = marker.GetRect();
    highlight.m_speedMinMax = Vec2(100);
    // With a size of zero there is no path to follow; these frames must not spoil the position for
    // later.
    m_root.GetRect().SetSize(Vec2(0));
    m_root.SetActive(true);
    Step(3);

    m_root.GetRect().SetSize(Vec2(100));
    StepSeconds(0.5f);
    // The sides are 100 long and the speed is 100, so a side takes one second. After the first
    // half second the marker is in the middle of the top side, then it goes clockwise and is back
    // after four.
    for (const Vec2& middle : {Vec2(0, 50), Vec2(50, 0), Vec2(0, -50), Vec2(-50, 0), Vec2(0, 50)}) {
        EXPECT_LT(glm::distance(Vec2(marker.LocalPosition()), middle), 12);
        StepSeconds(1);
    }
}

TEST_F(Effects, OnlyThePulseGoesOnWhileGameTimeStandsStill) {
    auto& pulse = m_root.Add<HighlightImage>();
    pulse.m_image = m_root.Add<Image>();
    pulse.m_endColor = Color::Black();
    m_root.Add<Zarn::Move>().Speed = {2, 0, 0};
    // The speed follows the object's own axes: turned by 90 degrees, 2 units along x become 2
    // units along y.
    m_root.SetLocalRotation(Math::RotationZ(90));
    m_root.SetActive(true);

    StepSeconds(1);
    EXPECT_NEAR(pulse.m_image->GetColor().R, 0, 0.03f);
    EXPECT_NEAR(m_root.Position().y, 2, 0.05f);
    Time::SetScale(0);
    StepSeconds(1);
    // The pulse went to black in the first second and is back at white after the second, while the
    // moved object stays at 2.
    EXPECT_NEAR(pulse.m_image->GetColor().R, 1, 0.05f);
    EXPECT_NEAR(m_root.Position().y, 2, 0.05f);
}

TEST_F(Effects, DisablingStopsAStoredTweenHoweverOftenItWasPlayed) {
    auto& tween = m_root.Add<TweenScale>();
    tween.m_settings = {.from = Vec3(1), .to = Vec3(2), .options = {.duration = 1, .cycles = TweenOptions::Forever}};
    m_root.SetActive(true);
    tween.Play();
    Step(10);
    tween.SetEnabled(false);
    const float scale = m_root.LocalScale().x;
    // An endless tween left over from an earlier start would keep changing the scale during these
    // frames.
    Step(10);
    EXPECT_GT(scale, 1);
    EXPECT_EQ(m_root.LocalScale().x, scale);
}

TEST_F(Effects, AnEffectLastsAsLongAsItsLongestPart) {
    m_root.AddChild("Sparks").Add<ParticleSystem>(ParticleSettings{.duration = 1.5f});
    // At 2 seconds the sound outlasts the 1.5 seconds of sparks and sets the lifetime.
    auto& source = m_root.AddChild("Sound").Add<AudioSource>(m_twoSeconds.get());
    const Ref<Zarn::FX> effect = m_root.Add<Zarn::FX>();
    effect->m_playOnAwake = true;
    effect->m_destroyAfter = true;
    m_root.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());

    StepSeconds(1.9f);
    // Played again at 1.9 seconds, the effect must still be gone at 2.1; a restarted timer would
    // keep it until 3.9.
    effect->Play();
    StepSeconds(0.2f);
    EXPECT_FALSE(effect) << "a second Play must not restart the timer";
}

TEST_F(Effects, RepeatedCopiesComeAndGoUntilDisabled) {
    auto& repeat = m_root.Add<Zarn::RepeatAnimation>();
    repeat.m_prefab = Template<Zarn::Move>("Cloud", [](Object& root) { root.Add<Zarn::Move>(); });
    repeat.m_speed = {1, 0, 0};
    repeat.m_delay = 1;
    repeat.m_duration = 2;
    m_root.SetActive(true);
    // A copy starts every second and lives for two, so at 3.5 seconds those from 2 and 3 are left,
    // and the older has moved 1.5 units.
    StepSeconds(3.5f);
    ASSERT_EQ(m_root.ChildCount(), 2);
    EXPECT_NEAR(m_root.Child(0).Position().x, 1.5f, 0.1f);
    repeat.SetEnabled(false);
    // Disabling stops new copies, while those already out live to their end.
    StepSeconds(2);
    EXPECT_EQ(m_root.ChildCount(), 0);
}

TEST_F(Effects, AnOffsetHoldsWhicheverComponentIsEnabledFirst) {
    auto& offset = m_root.Add<Zarn::OffsetAnimation>();
    // Added after the offset component. Half a second is a quarter of the clip, and the offset of
    // 0.25 brings it to 0.5.
    offset.m_animation = m_root.Add<Animation>(AnimationClip("Idle").Lasting(2).Looping());
    offset.m_offset = 0.25f;
    m_root.SetActive(true);
    StepSeconds(0.5f);
    EXPECT_NEAR(offset.m_animation->NormalizedTime(), 0.5f, 0.03f);
}

TEST_F(Effects, SpritesAreVariedOnce) {
    auto& shuffle = m_root.Add<ShuffleSprites>();
    // With an even chance for each, 20 tiles all facing the same way would come up about once in
    // 500,000 runs.
    for (int i = 0; i < 20; ++i) {
        shuffle.m_renderers.emplace_back(m_root.AddChild("Tile").Add<SpriteRenderer>());
    }
    shuffle.m_mirror = true;
    const auto orientations = [&] {
        const auto scales =
            m_root.Children() | std::views::transform([](Object* tile) { return tile->LocalScale().x; });
        return std::vector(scales.begin(), scales.end());
    };
    m_root.SetActive(true);
    Step();
    const std::vector<float> first = orientations();
    EXPECT_THAT(first, testing::IsSupersetOf({-1, 1}));
    Step(3);
    EXPECT_EQ(orientations(), first);
}

TEST_F(Effects, AWaveShrinksToHalfAndBeginsAgain) {
    Object& wave = m_root.AddChild("Wave");
    m_root.Add<WaveMaker>();
    m_root.SetActive(true);
    Step();
    const float drawn = wave.LocalScale().x;
    // Lifts the wave off 0, or the loop below would end before its first pass.
    Step(2);
    float last = 0;
    // The scale is read before each step, so last holds the value just before the wave starts
    // over. The limit of 245 frames keeps a wave that never returns from hanging the test.
    for (int frame = 0; frame < 245 && wave.LocalPosition().y > 0; ++frame) {
        last = wave.LocalScale().x;
        Step();
    }
    EXPECT_EQ(wave.LocalPosition().y, 0);
    EXPECT_NEAR(last, drawn / 2, 0.01f);
}

TEST_F(Effects, AFlagShowsOnlyForAKnownCountry) {
    InstallLoadableAssets();
    auto& flag = m_root.Add<CountryFlag>();
    flag.m_flagIcon = m_root.AddChild("Icon").Add<Image>();
    // No code, an unknown one, and a path that leads out of the flags folder.
    for (const std::optional<std::string>& code : {std::optional<std::string>(), {"??"}, {"../ui/circle"}}) {
        // Shows a valid flag first in each round, so that the hiding is due to the code that
        // follows. The capital letters find the sprite flags/de.
        flag.Prepare("DE");
        EXPECT_EQ(flag.m_flagIcon->GetSprite(), Sprite::Load("flags/de"));
        EXPECT_TRUE(flag.m_flagIcon->Owner().IsActive());
        flag.Prepare(code);
        EXPECT_FALSE(flag.m_flagIcon->Owner().IsActive());
    }
}

} // namespace
