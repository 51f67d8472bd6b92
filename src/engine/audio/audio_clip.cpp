/*
 * Finds WAV sounds by name and reads their samples on demand. Find caches what Open gives, which
 * holds the sample rate, the number of frames and the offset of the samples, but no samples.
 * ReadOn opens the file again and reads from that offset, and ReadSamples uses it to fetch a whole
 * clip.
 */
#include "engine/audio/audio_clip.h"

#include "base/log.h"
#include "platform/files.h"

#include <bit>
#include <fstream>
#include <map>

namespace {

static_assert(std::endian::native == std::endian::little, "The sounds' samples are read as they lie in the file");

// One left and one right sample, 4 bytes together. Positions and counts in frames become bytes
// through this.
constexpr size_t FrameBytes = AudioClip::Channels * sizeof(int16_t);

uint32_t LittleEndian(const char* bytes, int size) {
    uint32_t value = 0;
    // Goes from the last byte to the first, which is the least significant: 44 AC 00 00 in hex
    // gives 0xAC44, or 44100.
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    }
    return value;
}

} // namespace

// Walks the file's chunks to its format and its samples, which must be 16-bit stereo PCM.
std::unique_ptr<AudioClip> AudioClip::Open(std::string name, const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    char riff[12];
    // A missing file, or one under 12 bytes, gives null without a log line.
    if (!file.read(riff, sizeof riff)) {
        return nullptr;
    }
    if (std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE") {
        Log::Error("The sound '{}' is not a WAV file", name);
        return nullptr;
    }
    std::error_code error;
    // Does not throw: on an error it gives the largest value, and the size in the chunk's header
    // then stands.
    const size_t fileSize = std::filesystem::file_size(path, error);
    int sampleRate = 0;
    // Each chunk starts with a four-letter id and the size of its body, which does not count these
    // 8 bytes.
    for (char chunk[8]; file.read(chunk, sizeof chunk);) {
        const size_t size = LittleEndian(chunk + 4, 4);
        const std::string_view id(chunk, 4);
        if (id == "fmt ") {
            char format[16];
            if (size < sizeof format || !file.read(format, sizeof format)) {
                break;
            }
            const bool pcm = LittleEndian(format, 2) == 1;
            const uint32_t channels = LittleEndian(format + 2, 2);
            const uint32_t bits = LittleEndian(format + 14, 2);
            if (!pcm || channels != Channels || bits != 16) {
                Log::Error("The sound '{}' is not 16-bit stereo", name);
                return nullptr;
            }
            sampleRate = static_cast<int>(LittleEndian(format + 4, 4));
            // Skips what the format has beyond the 16 bytes read, and the padding byte after an
            // odd size: 18 skips 2, and 17 skips 1 + 1.
            file.seekg(static_cast<std::streamoff>(size - sizeof format + size % 2), std::ios::cur);
        } else if (id == "data") {
            // The format must come before the samples. This also keeps a rate of 0 out of Length,
            // which divides by it.
            if (sampleRate <= 0) {
                break;
            }
            // A file cut short keeps what it has.
            const auto offset = static_cast<size_t>(file.tellg());
            // If the header claims 1000 bytes but 402 remain, the clip gets 402 / 4 = 100 frames,
            // and the last 2 bytes are left out.
            const size_t bytes = std::min<size_t>(size, fileSize > offset ? fileSize - offset : 0);
            return std::make_unique<AudioClip>(std::move(name), path, sampleRate, bytes / FrameBytes, offset);
        } else {
            file.seekg(static_cast<std::streamoff>(size + size % 2), std::ios::cur);
        }
    }
    Log::Error("The sound '{}' has no samples", name);
    return nullptr;
}

Ptr<const AudioClip> AudioClip::Find(std::string_view name) {
    // Entries are not removed, so a clip that was found stays at its address. `std::less<>` lets a
    // string_view be looked up without making a string.
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    auto entry = clips.find(name);
    if (entry == clips.end()) {
        // Names come from data sheets, and must not lead out of the folder.
        std::unique_ptr<AudioClip> clip;
        if (name.find("..") == name.npos) {
            clip = Open(std::string(name), Resources::PathOf(fmt::format("sounds/{}.wav", name)));
        }
        // A failure is stored as null, so a missing or unsuitable file is not opened again at each
        // call.
        entry = clips.emplace(name, std::move(clip)).first;
    }
    return entry->second.get();
}

Ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    const Ptr<const AudioClip> clip = Find(name);
    if (!clip) {
        Log::Error("There is no sound '{}'", name);
    }
    return clip;
}

std::vector<int16_t> AudioClip::ReadSamples() const {
    std::vector<int16_t> samples(m_frames * Channels);
    size_t next = 0;
    // Without a loop, and with exactly `m_frames` wanted, fewer frames can only mean that reading
    // failed.
    if (ReadOn(next, false, samples) < m_frames) {
        return {};
    }
    return samples;
}

size_t AudioClip::ReadOn(size_t& next, bool loop, std::span<int16_t> samples) const {
    const size_t wanted = samples.size() / Channels;
    std::ifstream file;
    size_t read = 0;
    while (read < wanted) {
        if (next >= m_frames) {
            // The test for an empty clip matters when looping, as `next` would otherwise go back
            // to 0 for ever.
            if (!loop || m_frames == 0) {
                break;
            }
            next = 0;
        }
        // Opened only once there is something to read, so a call at the end of a clip does not
        // touch the file.
        if (!file.is_open()) {
            file.open(m_path, std::ios::binary);
        }
        // Reads up to the end of the clip at most. With 100 frames, `next` at 90 and 30 wanted in
        // a loop, it takes 10, goes round and takes 20, leaving `next` at 20.
        const size_t count = std::min(wanted - read, m_frames - next);
        // Sought in every round, because going round the loop jumps back to the first sample.
        file.seekg(static_cast<std::streamoff>(m_dataOffset + next * FrameBytes));
        if (!file.read(reinterpret_cast<char*>(samples.data() + read * Channels),
                       static_cast<std::streamsize>(count * FrameBytes))) {
            Log::Error("The sound '{}' can no longer be read", Name());
            return 0;
        }
        next += count;
        read += count;
    }
    return read;
}
