/*
 * Renders a score to stereo samples: each note is added to a common mix, which then gets its
 * reverb, is looped or trimmed, and is brought to the wanted loudness. Reverb comes before the
 * loop is folded, so its tail wraps round as well. One noise generator with the default seed
 * serves all notes in turn, so the same score gives the same samples, while reordering notes
 * changes their noise.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SampleTime = 1.0f / SampleRate;
// The highest sample after normalising, about 1 dB below full scale.
constexpr float PeakCeiling = 0.89f;
// 60 dB below full scale.
constexpr float Inaudible = 0.001f;

size_t ToFrames(float seconds) {
    // Multiplied as double, since a float can't tell neighbouring frames apart beyond 2^24.
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

float Peak(const Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

float Fraction(float value) {
    return value - std::floor(value);
}

// Falls from 1 to a twentieth in `duration` seconds.
float Fall(float time, float duration) {
    return std::exp(-3 * time / duration);
}

// Rounds off a waveform's jump at phase 0, which would otherwise alias.
float SmoothJump(float phase, float step) {
    // `step` is the phase covered in one sample, and only samples within one step of the jump are
    // changed. With a step of 0.1, phase 0.95 gives 0.25 and phase 0.05 gives -0.25, so Saw goes
    // from 0.65 to -0.65 instead of from 0.9 to -0.9.
    if (phase < step) {
        return -(1 - phase / step) * (1 - phase / step);
    }
    if (phase > 1 - step) {
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    }
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SmoothJump(phase, step);
}

float Oscillate(Wave shape, float phase, float step, std::minstd_rand& noise) {
    switch (shape) {
    case Wave::Sine: return std::sin(2 * Pi * phase);
    // Shifted by a quarter so that it starts at 0 and rises like the sine: phase 0.25 gives 1,
    // phase 0.75 gives -1.
    case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
    // The ramps of two saws half a cycle apart cancel, leaving -1 in the first half and 1 in the
    // second, with both jumps already smoothed.
    case Wave::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
    case Wave::Saw: return Saw(phase, step);
    case Wave::Noise: return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
    }
    return 0;
}

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    void Tune(float cutoff, float resonance) {
        // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of
        // it. The filter's state is left alone, which lets AddNote retune it for each sample.
        m_gain = std::tan(Pi * std::min(cutoff * SampleTime, 0.45f));
        m_damping = 1 / resonance;
    }

    float LowPass(float input) { return Step(input).Low; }
    float HighPass(float input) { return Step(input).High; }

private:
    struct Output {
        float Low;
        float High;
    };

    Output Step(float input) {
        // High, band and low of one sample depend on each other. Solving for high first, from the
        // state of the last sample, avoids a delay in the feedback; the other two follow from it,
        // and the state is updated last.
        const float high = (input - (m_damping + m_gain) * m_band - m_low) / (1 + m_gain * (m_damping + m_gain));
        const float band = m_gain * high + m_band;
        const float low = m_gain * band + m_low;
        m_band = m_gain * high + band;
        m_low = m_gain * band + low;
        return {low, high};
    }

    float m_gain = 0;
    float m_damping = 0;
    float m_band = 0;
    float m_low = 0;
};

float Envelope(const Note& note, float time) {
    const Voice& voice = note.Sound;
    // Rises evenly to 1, then falls towards Sustain. An attack of 0 skips the division.
    const float held = time < voice.Attack ? time / voice.Attack
                                           : std::lerp(voice.Sustain, 1.0f, Fall(time - voice.Attack, voice.Decay));
    // Stays 1 until the note's length is over, then reaches 0 after Release. Squaring makes the
    // fade quick at first: halfway through, a quarter is left.
    const float released = std::clamp(1 - (time - note.Length) / voice.Release, 0.0f, 1.0f);
    return held * released * released;
}

void AddNote(std::vector<Frame>& mix, const Note& note, std::minstd_rand& noise) {
    const Voice& voice = note.Sound;
    const size_t first = ToFrames(note.Start);
    const size_t count = ToFrames(note.Length + voice.Release);
    // The mix grows as needed, so notes may come in any order and overlap. The release sounds
    // after the note's length.
    mix.resize(std::max(mix.size(), first + count));

    // Keeps the power equal across the pan: -1 is left alone, 0 gives both sides 0.71 of the gain,
    // 1 is right alone.
    const float left = voice.Gain * std::cos((voice.Pan + 1) * Pi / 4);
    const float right = voice.Gain * std::sin((voice.Pan + 1) * Pi / 4);
    Filter lowPass;
    Filter highPass;
    highPass.Tune(voice.HighPass, 0.7f);
    float phase = 0;
    float modulatorPhase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * SampleTime;
        // Falls from 1 towards 0, so Slide and Sweep set where a note starts, not where it ends: a
        // slide of 12 begins an octave up, a sweep of 2 with the cutoff at four times its value.
        const float glide = Fall(time, voice.Glide);
        const float semitones = voice.Slide * glide + voice.Vibrato * std::sin(2 * Pi * voice.VibratoRate * time);
        const float step = note.Frequency * std::exp2(semitones / 12) * SampleTime;
        // Phases count cycles, so Fm, in radians, is divided by 2 * Pi: an Fm of 1 shifts the
        // phase by at most 0.16 cycles.
        const float modulation = voice.Fm * Fall(time, voice.FmDecay) * std::sin(2 * Pi * modulatorPhase) / (2 * Pi);
        lowPass.Tune(voice.LowPass * std::exp2(voice.Sweep * glide), voice.Resonance);

        const float raw = Oscillate(voice.Shape, Fraction(phase + modulation), step, noise);
        const float sample = highPass.HighPass(lowPass.LowPass(raw) * Envelope(note, time));
        mix[first + i][0] += sample * left;
        mix[first + i][1] += sample * right;
        // Wrapped at each sample, or a long note's growing phase would lose precision.
        phase = Fraction(phase + step);
        modulatorPhase = Fraction(modulatorPhase + step * voice.FmRatio);
    }
}

// A small hall: four damped delay lines that feed each other, behind two stages that smear the attack.
void AddReverb(std::vector<Frame>& mix, float amount) {
    constexpr float Feedback = 0.8f;
    constexpr float Brightness = 0.45f;
    std::array diffusers = {std::vector<float>(241), std::vector<float>(563)};
    std::array lines = {std::vector<float>(1433), std::vector<float>(1801), std::vector<float>(2239),
                        std::vector<float>(2687)};
    std::array<float, 4> damped{};
    Filter bassCut;
    bassCut.Tune(250, 0.7f);

    // Room for the tail to ring out.
    mix.resize(mix.size() + ToFrames(2));
    for (size_t i = 0; i < mix.size(); ++i) {
        float input = bassCut.HighPass((mix[i][0] + mix[i][1]) / 2);
        for (auto& diffuser : diffusers) {
            // Each buffer is a ring: the cell at i holds what was written one buffer length ago,
            // and must be read before it is overwritten.
            float& cell = diffuser[i % diffuser.size()];
            const float delayed = cell;
            cell = input + 0.6f * delayed;
            input = delayed - 0.6f * cell;
        }
        float sum = 0;
        for (size_t line = 0; line < lines.size(); ++line) {
            // A low-pass inside the loop, which makes high tones die away sooner than low ones.
            damped[line] += Brightness * (lines[line][i % lines[line].size()] - damped[line]);
            sum += damped[line];
        }
        for (size_t line = 0; line < lines.size(); ++line) {
            // Taking off half the sum mixes the lines without changing their energy: 1, 0, 0, 0
            // becomes 0.5, -0.5, -0.5, -0.5. Feedback below 1 thus makes the hall die away. This
            // needs a second loop, as the sum takes in all four lines.
            lines[line][i % lines[line].size()] = input + Feedback * (damped[line] - sum / 2);
        }
        mix[i][0] += amount * (damped[0] - damped[2]);
        mix[i][1] += amount * (damped[1] - damped[3]);
    }
}

// What rings on past the end is heard at the start, as it would be on the next time round.
void FoldIntoLoop(std::vector<Frame>& mix, size_t length) {
    // With a length of 100, frame 250 is added to frame 50. A mix shorter than the loop is padded
    // with silence by the resize.
    for (size_t i = length; i < mix.size(); ++i) {
        mix[i % length][0] += mix[i][0];
        mix[i % length][1] += mix[i][1];
    }
    mix.resize(length);
}

void TrimTail(std::vector<Frame>& mix) {
    while (!mix.empty() && Peak(mix.back()) < Inaudible) {
        mix.pop_back();
    }
    // The last frame is scaled by 0 and earlier ones by more, so the sound ends without a click.
    const size_t fade = std::min(mix.size(), ToFrames(0.005f));
    for (size_t i = 0; i < fade; ++i) {
        for (float& sample : mix[mix.size() - 1 - i]) {
            sample *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

// The RMS level of the loudest stretch of `window` frames.
float Level(const std::vector<Frame>& mix, size_t window) {
    const auto power = [&](size_t i) { return (mix[i][0] * mix[i][0] + mix[i][1] * mix[i][1]) / 2; };
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        // A running sum: the newest frame comes in and the one that leaves the window goes out. A
        // mix shorter than the window is still divided by the full window, and so counts as
        // quieter.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

// A sound too spiky to reach its loudness stays quieter: it is never clipped.
void Normalise(std::vector<Frame>& mix, float decibels, size_t window) {
    const float level = Level(mix, window);
    // Written this way round to catch NaN as well.
    if (!(level > 0)) {
        throw std::runtime_error("the sound is silent");
    }
    const float peak = Peak(*std::ranges::max_element(mix, {}, Peak));
    // The smaller gain wins. At -18 dB the target is 0.126: a level of 0.05 asks for a gain of
    // 2.52, but a peak of 0.5 allows 1.78.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / level, PeakCeiling / peak);
    for (Frame& frame : mix) {
        frame = {frame[0] * gain, frame[1] * gain};
    }
}

} // namespace

std::vector<Frame> Synthesise(const Score& score) {
    std::vector<Frame> mix;
    std::minstd_rand noise;
    for (const Note& note : score.Notes) {
        AddNote(mix, note, noise);
    }
    if (score.Reverb > 0) {
        AddReverb(mix, score.Reverb);
    }

    if (score.LoopLength > 0) {
        FoldIntoLoop(mix, ToFrames(score.LoopLength));
        // A loop is measured over its whole length, other sounds over their loudest tenth of a
        // second.
        Normalise(mix, score.Loudness, mix.size());
    } else {
        Normalise(mix, score.Loudness, ToFrames(0.1f));
        // Trimmed after normalising, because Inaudible is measured against the final level. A loop
        // isn't trimmed, as that would change its length.
        TrimTail(mix);
    }
    return mix;
}
