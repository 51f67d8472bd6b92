/*
 * Emits particles by rate and bursts, moves them once a frame and draws each as a quad. They live
 * in the object's own space or in the world's, as the settings say: the emitter's placement is
 * applied at birth in the second case, and in the first only when drawing. Under a canvas, a
 * graphic added to the same object draws them in the canvas's order through the same
 * `DrawParticles`.
 */
#include "engine/render/world/particle_system.h"

#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/render/quality.h"
#include "engine/render/world/camera.h"
#include "engine/scene/scene_changes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

// Gives a particle system its place in a canvas's drawing order.
class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(ParticleSystem& system) : m_system(system) { SetRaycastTarget(false); }

    void Draw(DrawList& list, const Affine& placement, Color color) override {
        if (m_system) {
            m_system->DrawParticles(list, placement, {}, color);
        }
    }

protected:
    // Goes on after emission has ended, until the last particle is gone.
    bool IsMoving() const override { return m_system && (m_system->IsPlaying() || m_system->ParticleCount() > 0); }

private:
    Ref<ParticleSystem> m_system;
};

// Stands in for a missing sprite. It is made once, on first use, and is white so that tints show
// unchanged.
const Sprite& Disc() {
    static const Ptr<const Sprite> disc =
        Sprite::FromSvg("disc", R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)");
    return *disc;
}

float Pick(ParticleRange range) {
    return Random::Range(range.min, range.max);
}

Vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int sortingOrder) : m_settings(std::move(settings)) {
    m_sortingOrder = sortingOrder;
}

// Starts the run over, but leaves the particles that are already out.
void ParticleSystem::Play() {
    SceneChanges::Note();
    m_playing = true;
    m_time = 0;
    m_owed = 0;
}

void ParticleSystem::Emit(int count) {
    SceneChanges::Note();
    // What a lower quality leaves out is carried over, so that a steady rate still makes its share.
    const float wanted = static_cast<float>(count) * Quality::ParticleShare() + m_qualityOwed;
    // At a share of 0.5, single particles make 0.5 and then 1, so every second one appears. Those
    // that exceed `maxParticles` are lost, not carried over.
    count = Math::FloorToInt(wanted);
    m_qualityOwed = wanted - static_cast<float>(count);
    const Affine emitter = EmitterPlacement();
    for (; count > 0 && ParticleCount() < m_settings.maxParticles; --count) {
        m_particles.push_back(NewParticle(emitter));
    }
}

void ParticleSystem::OnEnable() {
    JoinCanvas();
    if (m_settings.playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::JoinCanvas() {
    // The second test keeps a repeated enabling from adding another graphic.
    if (Owner().FindInParents<Canvas>() && !Owner().Find<ParticleGraphic>()) {
        Owner().Add<ParticleGraphic>(*this);
    }
}

void ParticleSystem::OnLateFrame() {
    // Old particles move before new ones are made, so a new one is first drawn at its starting
    // place and age.
    if (!m_particles.empty()) {
        Advance(Time::Delta());
    }
    if (m_playing) {
        RunEmission(Time::Delta());
    }
}

void ParticleSystem::Advance(float seconds) {
    const Vec2 pull = m_settings.gravity * EmitterPlacement().Scale().x * seconds;
    // An exponential, so that the drag over a second does not depend on how many frames it is
    // split into.
    const float kept = std::exp(-m_settings.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * kept + pull;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    // Each pass covers the time up to the end of the frame or of the run, whichever comes first.
    // With a duration of 1, a frame of 0.25 from 0.9 is split into 0.1 and, when looping, 0.15 of
    // the next run.
    while (m_playing && seconds > 0) {
        const float end = std::min(m_time + seconds, m_settings.duration);
        // An exact comparison will do, as `std::min` returns one of its two arguments unchanged.
        const bool runEnds = end == m_settings.duration;
        for (const ParticleBurst& burst : m_settings.bursts) {
            // The start counts and the end does not, so a burst on the border of two frames fires
            // once. The last stretch of a run has no upper limit and fires all that remain, even
            // those set later than the duration.
            if (burst.time >= m_time && (burst.time < end || runEnds)) {
                Emit(burst.count);
            }
        }
        // At a rate of 10, a frame of 0.25 owes 2.5: two are emitted and 0.5 waits for the next
        // frame.
        m_owed += m_settings.rate * (end - m_time);
        Emit(Math::FloorToInt(m_owed));
        m_owed -= std::floor(m_owed);

        // Must come before `m_time` is reset, which it still needs.
        seconds = runEnds ? seconds - (end - m_time) : 0;
        m_time = runEnds ? 0 : end;
        // A run of no duration uses up no time, so looping it would never end; it fires its bursts
        // once and stops.
        m_playing = !runEnds || (m_settings.loop && m_settings.duration > 0);
    }
}

// Takes the object's own space to the one that the particles live in.
Affine ParticleSystem::EmitterPlacement() const {
    return m_settings.worldSpace ? Affine::From(Owner().LocalToWorld()) : Affine();
}

// One direction serves both the radius and the speed, so particles fly outwards from the rim they
// start on. The lifetime is kept above zero because drawing divides by it.
ParticleSystem::Particle ParticleSystem::NewParticle(const Affine& emitter) const {
    const ParticleSettings& settings = m_settings;
    const Vec2 direction = Direction(Pick(settings.direction));
    const Vec2 inArea = {Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const int colorCount = static_cast<int>(settings.colors.size());
    return {.Position = emitter.Apply(inArea * settings.area + direction * Pick(settings.radius)),
            .Velocity = emitter.Turn(direction * Pick(settings.speed)),
            .Size = Pick(settings.size) * emitter.Scale().x,
            .Angle = Pick(settings.rotation),
            .Spin = Pick(settings.spin),
            .Tint = colorCount > 0 ? settings.colors[Random::Range(0, colorCount)] : Color::White(),
            .Lifetime = std::max(Pick(settings.lifetime), 1e-3f)};
}

void ParticleSystem::Draw(DrawList& list, const WorldView& view) {
    if (!m_particles.empty()) {
        // The identity matrix gives the placement of the world's own xy plane, for particles that
        // live there.
        DrawParticles(list, view.Project(Owner().LocalToWorld()), view.Project(Mat4(1)), Color::White());
    }
}

void ParticleSystem::DrawParticles(DrawList& list, const Affine& localToScreen, const Affine& worldToScreen,
                                   Color tint) const {
    if (m_particles.empty()) {
        return;
    }
    const Affine& space = m_settings.worldSpace ? worldToScreen : localToScreen;
    const Sprite& sprite = m_settings.sprite ? *m_settings.sprite : Disc();
    const float aspect = sprite.Size().y / sprite.Size().x;
    // Sized for the largest particle at birth. The object's scale counts in both spaces, since
    // world particles had it multiplied into their size.
    const AtlasRegion region =
        list.CoarseRegion(&sprite, Vec2(1, aspect) * m_settings.size.max * localToScreen.Scale());
    for (const Particle& particle : m_particles) {
        const float life = particle.Age / particle.Lifetime;
        const float size = particle.Size * m_settings.sizeOverLife.Evaluate(life);
        const Color fade = m_settings.colorOverLife.Evaluate(life);
        // The sprite's x axis at the particle's size. When facing the velocity, the particle's own
        // angle is added on top of the direction of flight.
        const Vec2 axis =
            Direction(particle.Angle + (m_settings.faceVelocity ? Math::AngleOf(particle.Velocity) : 0)) * size;
        // `up` is the axis turned a quarter to the left and scaled by the aspect: (2, 0) at an
        // aspect of 0.5 gives (0, 1).
        const Vec2 right = space.Turn(axis), up = space.Turn(Vec2(-axis.y, axis.x) * aspect);
        list.AddQuad(region, {right, up, space.Apply(particle.Position) - (right + up) / 2.0f},
                     ToTint(particle.Tint * fade * tint, m_settings.blend));
    }
}
