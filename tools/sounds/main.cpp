/*
 * Turns a sound description into a 16-bit stereo WAV file. The output is opened after reading,
 * synthesis and encoding have succeeded, so a faulty description leaves an existing file as it
 * was.
 */
#include "score.h"
#include "synth.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
}

std::string EncodeWav(const std::vector<Frame>& frames) {
    constexpr size_t Pcm = 1;
    constexpr size_t Channels = 2;
    constexpr size_t SampleBits = 16;
    constexpr size_t FrameSize = Channels * SampleBits / 8;

    std::string bytes = "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
    // chunk's header, then the samples. 100 frames make 436.
    AppendLittleEndian(bytes, 36 + frames.size() * FrameSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, Pcm, 2);
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * FrameSize, 4);
    AppendLittleEndian(bytes, FrameSize, 2);
    AppendLittleEndian(bytes, SampleBits, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames.size() * FrameSize, 4);
    for (const Frame& frame : frames) {
        for (const float sample : frame) {
            // Samples must lie within -1 and 1, which Normalise sees to. The cast keeps the two's
            // complement bits: -1 becomes -32767, stored as 01 80.
            AppendLittleEndian(bytes, static_cast<uint16_t>(std::lround(sample * INT16_MAX)), 2);
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pellmoor-sounds DESCRIPTION.sound OUTPUT.wav\n";
        return 2;
    }
    try {
        const std::string wav = EncodeWav(Synthesise(Score::Read(argv[1])));
        // Flushed before the test, so that an error in writing the last buffered bytes is noticed.
        if (!(std::ofstream(argv[2], std::ios::binary) << wav << std::flush)) {
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
