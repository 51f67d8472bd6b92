/*
 * Runs a script line by line: the first word selects an entry of Commands, which then takes what
 * it needs from an Arguments object. Arguments is a shrinking view of the line, with each call
 * removing what it returns, so the order of calls in a command is its syntax. Errors are thrown
 * where they are found, and RunScript adds the line's number and text.
 */
#include "drive/script.h"

#include "base/strings.h"
#include "drive/commands/commands.h"

#include <charconv>

namespace Drive {
namespace {

std::optional<double> ParseNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "12px" is no number. from_chars also accepts "inf" and
    // "nan", which the finite test turns away.
    return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

void RunLine(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands)) {
        throw std::runtime_error("There is no such command");
    }
    command->Run(driver, arguments);
    // Tested after the command has run, since only the command knows how much it takes.
    if (!arguments.IsEmpty()) {
        throw std::runtime_error(fmt::format("Unexpected \"{}\"", arguments.Rest()));
    }
    driver.ThrowLoggedError();
}

} // namespace

// Keeps a view and not a copy, so the text must outlive this object.
Arguments::Arguments(std::string_view text) : m_text(Strings::Trim(text)) {}

std::string Arguments::Word() {
    if (IsEmpty()) {
        throw std::runtime_error("An argument is missing");
    }
    const size_t quotes = m_text.starts_with('"') ? 1 : 0;
    // An unclosed quote finds no end and takes the rest of the line. For "Show Kit" in quotes
    // followed by 3, the end is at 9, the word is the 8 characters from 1, and "3" is left.
    const size_t end = std::min(m_text.find(quotes ? '"' : ' ', quotes), m_text.size());
    const std::string word(m_text.substr(quotes, end - quotes));
    m_text = Strings::Trim(m_text.substr(std::min(end + 1, m_text.size())));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    if (const std::optional<double> number = ParseNumber(word)) {
        return *number;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
}

std::optional<float> Arguments::TrailingNumber() {
    const size_t space = m_text.rfind(' ');
    // With "Show Kit 0.5" this takes 0.5 and leaves "Show Kit". A lone "0.5" stays, as it may be a
    // name.
    const std::optional<double> number = space == m_text.npos ? std::nullopt : ParseNumber(m_text.substr(space + 1));
    if (number) {
        m_text = Strings::Trim(m_text.substr(0, space));
    }
    return number;
}

std::string Arguments::Rest() {
    // Goes through Word for quoted text, to strip the quotes, and for empty text, so that it
    // throws.
    return IsEmpty() || m_text.starts_with('"') ? Word() : std::string(std::exchange(m_text, {}));
}

void RunScript(Driver& driver, std::istream& script) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = Strings::Trim(text);
        try {
            if (!line.empty() && !line.starts_with('#')) {
                RunLine(driver, line);
            }
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
        // Flushed after each line, so that a program reading the output through a pipe sees
        // results as they happen.
        std::fflush(stdout);
    }
}

} // namespace Drive
