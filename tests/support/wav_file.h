/*
 * Builds the bytes of a small WAV file from fields that a test may alter, and writes them to a
 * path.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A sound file of 8,000 frames a second, whose samples count up from -3; each field can be set wrong.
struct WavFile {
    static constexpr int SampleRate = 8000;

    std::string_view riff = "RIFF";
    int channels = 2;
    int bits = 16;
    uint32_t claimedFrames = 4;
    int frames = 4;
    bool extraChunk = false;
    bool data = true;

    static int16_t Sample(int index) { return static_cast<int16_t>(index - 3); }

    std::string Encode() const {
        std::string bytes;
        // Writes the lowest byte first, as RIFF wants: put(8000, 4) gives 40 1F 00 00 in hex.
        const auto put = [&](uint32_t value, int size) {
            for (int i = 0; i < size; ++i) {
                bytes += static_cast<char>(value >> (8 * i));
            }
        };
        bytes += riff;
        put(0, 4);
        bytes += "WAVE";
        if (extraChunk) {
            bytes += "LIST";
            put(3, 4);
            // The chunk claims 3 bytes, and RIFF pads odd chunks to an even length, so the
            // literal's closing zero is written as a fourth.
            bytes += std::string_view("abc", 4);
        }
        bytes += "fmt ";
        put(16, 4);
        put(1, 2);
        put(channels, 2);
        put(SampleRate, 4);
        put(SampleRate * 4, 4);
        put(4, 2);
        put(bits, 2);
        if (data) {
            bytes += "data";
            // The claimed size is separate from the samples written below, so a test can make the
            // two disagree. By default both are 16 bytes.
            put(claimedFrames * 4, 4);
            for (int i = 0; i < frames * 2; ++i) {
                put(static_cast<uint16_t>(Sample(i)), 2);
            }
        }
        return bytes;
    }

    void Write(const std::filesystem::path& path) const { std::ofstream(path, std::ios::binary) << Encode(); }
};
