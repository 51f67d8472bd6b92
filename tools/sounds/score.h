#pragma once

#include <filesystem>
#include <vector>

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One layer of an instrument: an oscillator, a filter and an envelope. assets/sounds/README.md explains each setting.
struct Voice {
    Wave Shape = Wave::Sine;
    float Gain = 1;
    float Pitch = 440;
    float Transpose = 0;
    float Pan = 0;
    float Attack = 0.003f;
    float Decay = 0.2f;
    float Sustain = 0;
    float Release = 0.05f;
    float Slide = 0;
    float Sweep = 0;
    float Glide = 0.05f;
    float Vibrato = 0;
    float VibratoRate = 5.5f;
    float Fm = 0;
    float FmRatio = 1;
    float FmDecay = 0.2f;
    float LowPass = 16000;
    float Resonance = 0.7f;
    float HighPass = 20;
};

// One voice sounding once. Times are in seconds.
struct Note {
    Voice Sound;
    float Start = 0;
    float Length = 0;
    float Frequency = 0;
};

// Everything that one description asks for.
struct Score {
    std::vector<Note> Notes;
    float LoopLength = 0;
    float Reverb = 0;
    float Loudness = -18;

    // Throws std::runtime_error, naming the file and line, on anything that it does not understand.
    static Score Read(const std::filesystem::path& file);
};
