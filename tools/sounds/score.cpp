/*
 * Reads a description line by line into one flat list of notes, timed in seconds. Voice lines
 * collect layers under an instrument's name, and play lines expand a row of steps into a note for
 * each chord member and layer. Tempo and instruments are running state: they affect the lines
 * below them, also across files joined by "use", so the order of lines matters. Errors travel up
 * as exceptions, to which each file on the way adds its name and line.
 */
#include "score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

const std::map<std::string, Wave> Waves = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
    {"saw", Wave::Saw},   {"noise", Wave::Noise},
};

// Names lead to pointers to members, so one ApplySetting serves voices and phrases alike. A new
// setting needs a field and an entry here.
const std::map<std::string, float Voice::*> VoiceSettings = {
    {"gain", &Voice::Gain},
    {"pitch", &Voice::Pitch},
    {"transpose", &Voice::Transpose},
    {"pan", &Voice::Pan},
    {"attack", &Voice::Attack},
    {"decay", &Voice::Decay},
    {"sustain", &Voice::Sustain},
    {"release", &Voice::Release},
    {"slide", &Voice::Slide},
    {"sweep", &Voice::Sweep},
    {"glide", &Voice::Glide},
    {"vibrato", &Voice::Vibrato},
    {"vibrato-rate", &Voice::VibratoRate},
    {"fm", &Voice::Fm},
    {"fm-ratio", &Voice::FmRatio},
    {"fm-decay", &Voice::FmDecay},
    {"lowpass", &Voice::LowPass},
    {"resonance", &Voice::Resonance},
    {"highpass", &Voice::HighPass},
};

// Where and how a row of notes is played. Times are in beats.
struct Phrase {
    float At = 0;
    float Step = 1;
    // The share of its time for which a note is held: 0.5 with a step of 1 sounds for half a beat.
    float Gate = 1;
    // Cut to a whole number of rounds: 2.5 plays the row twice, 0.5 not at all.
    float Times = 1;
    float Gain = 1;
    float Transpose = 0;
};

const std::map<std::string, float Phrase::*> PhraseSettings = {
    {"at", &Phrase::At},       {"step", &Phrase::Step}, {"gate", &Phrase::Gate},
    {"times", &Phrase::Times}, {"gain", &Phrase::Gain}, {"transpose", &Phrase::Transpose},
};

template <typename T>
const T& Find(const std::map<std::string, T>& table, const std::string& name, const std::string& kind) {
    const auto entry = table.find(name);
    if (entry == table.end()) {
        throw std::runtime_error("unknown " + kind + " '" + name + "'");
    }
    return entry->second;
}

std::string NextWord(std::istream& words) {
    std::string word;
    if (!(words >> word)) {
        throw std::runtime_error("the line ends too soon");
    }
    return word;
}

float ParseNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "3x" is refused, as are an empty text and a leading "+".
    if (result.ec != std::errc() || result.ptr != end) {
        throw std::runtime_error("'" + text + "' is not a number");
    }
    return value;
}

template <typename T>
void ApplySetting(T& target, const std::map<std::string, float T::*>& settings, const std::string& word) {
    // Without a "=" this is npos, and npos + 1 wraps to 0: the whole word then stands for both
    // name and number, and is refused as one or the other.
    const size_t equals = word.find('=');
    target.*Find(settings, word.substr(0, equals), "setting") = ParseNumber(word.substr(equals + 1));
}

// "A4" is 440 Hz; "F#3" and "Bb5" are written so.
float ParsePitch(const std::string& name) {
    // The position in the string is the number of semitones above C: C is 0, E 4, F 5, A 9 and B
    // 11. A single letter is refused, as it has no octave.
    const size_t degree = name.size() < 2 ? std::string::npos : std::string_view("C D EF G A B").find(name[0]);
    if (degree == std::string::npos) {
        throw std::runtime_error("'" + name + "' is not a note");
    }
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const float octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2));
    // Counts from A4, hence the 9. "F#3" gives -12 + 5 + 1 - 9 = -15 semitones, about 185 Hz;
    // "Bb5" gives 12 + 11 - 1 - 9 = 13, about 932 Hz.
    const float semitones = (octave - 4) * 12 + static_cast<float>(static_cast<int>(degree) + accidental - 9);
    return 440 * std::exp2(semitones / 12);
}

// Turns the lines of a description, and of the files that it uses, into notes.
class ScoreReader {
public:
    void ReadFile(const std::filesystem::path& file) {
        std::ifstream stream(file);
        if (!stream) {
            throw std::runtime_error("cannot read " + file.string());
        }
        std::string line;
        for (int number = 1; std::getline(stream, line); ++number) {
            try {
                ReadLine(std::istringstream(line), file.parent_path());
            } catch (const std::runtime_error& error) {
                // An error in a used file is wrapped once per level, so it reads from the
                // outermost file's line to the innermost.
                throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
            }
        }
    }

    const Score& Result() const { return m_score; }

private:
    void ReadLine(std::istringstream words, const std::filesystem::path& folder) {
        std::string command;
        if (!(words >> command) || command.starts_with('#')) {
            return;
        }
        if (command == "use") {
            // The path is relative to the file that holds the line, not to the working directory.
            ReadFile(folder / NextWord(words));
        } else if (command == "voice") {
            ReadVoice(words);
        } else if (command == "play") {
            ReadPhrase(words);
        } else if (command == "tempo") {
            // Seconds per beat: a tempo of 120 gives 0.5. Notes and loop lengths read earlier keep
            // the beat they were computed with.
            m_beat = 60 / ParseNumber(NextWord(words));
        } else if (command == "loop") {
            m_score.LoopLength = ParseNumber(NextWord(words)) * m_beat;
        } else if (command == "reverb") {
            m_score.Reverb = ParseNumber(NextWord(words));
        } else if (command == "loudness") {
            m_score.Loudness = ParseNumber(NextWord(words));
        } else {
            throw std::runtime_error("unknown command '" + command + "'");
        }
    }

    void ReadVoice(std::istream& words) {
        // A name used again adds a layer to the same instrument. Notes copy their voices, so
        // layers added after a play line don't change what it played.
        Voice& voice = m_instruments[NextWord(words)].emplace_back();
        voice.Shape = Find(Waves, NextWord(words), "wave");
        for (std::string word; words >> word;) {
            ApplySetting(voice, VoiceSettings, word);
        }
    }

    void ReadPhrase(std::istream& words) {
        const auto& instrument = Find(m_instruments, NextWord(words), "voice");
        Phrase phrase;
        std::vector<std::string> steps;
        for (std::string word; words >> word;) {
            // Settings may stand anywhere in the row, since they are all gathered before a step is
            // placed. A "|" takes no time.
            if (word.find('=') != std::string::npos) {
                ApplySetting(phrase, PhraseSettings, word);
            } else if (word != "|") {
                steps.push_back(word);
            }
        }
        for (int round = 0; round < static_cast<int>(phrase.Times); ++round) {
            AddSteps(instrument, phrase, steps);
            // The next round begins where the row ended: 4 steps of 0.5 from beat 8 put it at beat
            // 10.
            phrase.At += static_cast<float>(steps.size()) * phrase.Step;
        }
    }

    void AddSteps(const std::vector<Voice>& instrument, const Phrase& phrase, const std::vector<std::string>& steps) {
        for (auto step = steps.begin(); step != steps.end(); ++step) {
            if (*step == "." || *step == "-") {
                continue;
            }
            // Each "-" lengthens the step before it: "C4 - - ." holds for 3 steps, which at a step
            // of 0.5 and a beat of 0.5 s is 0.75 s. A "-" that opens the row or follows a "." is
            // silent, and a hold doesn't reach into the next round.
            const auto end = std::find_if(step + 1, steps.end(), [](const std::string& next) { return next != "-"; });
            const float start = (phrase.At + static_cast<float>(step - steps.begin()) * phrase.Step) * m_beat;
            const float length = static_cast<float>(end - step) * phrase.Step * phrase.Gate * m_beat;
            std::istringstream chord(*step);
            for (std::string name; std::getline(chord, name, '+');) {
                // Taken by value, so that the gain of one hit doesn't carry over to the next. "x"
                // and "o" sound at the voice's own pitch, "o" more softly; "C4+E4+G4" on two
                // layers makes 6 notes.
                for (Voice voice : instrument) {
                    voice.Gain *= phrase.Gain * (name == "o" ? 0.45f : 1);
                    const float pitch = name == "x" || name == "o" ? voice.Pitch : ParsePitch(name);
                    const float frequency = pitch * std::exp2((voice.Transpose + phrase.Transpose) / 12);
                    m_score.Notes.push_back({voice, start, length, frequency});
                }
            }
        }
    }

    Score m_score;
    std::map<std::string, std::vector<Voice>> m_instruments;
    float m_beat = 1;
};

} // namespace

Score Score::Read(const std::filesystem::path& file) {
    ScoreReader reader;
    reader.ReadFile(file);
    // Tested here and not in ReadFile, so that a used file may hold nothing but voices.
    if (reader.Result().Notes.empty()) {
        throw std::runtime_error(file.string() + ": nothing is played");
    }
    return reader.Result();
}
