#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace Drive {

class Driver;

// What follows a command's name. Taking what is not there throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return m_text.empty(); }
    // Up to the next space, or between double quotes.
    std::string Word();
    double Number();
    // The last word, if that is a number and not the only word.
    std::optional<float> TrailingNumber();
    // All that is left, so that a name may hold spaces.
    std::string Rest();

private:
    std::string_view m_text;
};

// Runs one command a line; blank lines and those that begin with "#" are skipped. Throws at the first that fails,
// naming the line and the reason.
void RunScript(Driver& driver, std::istream& script);

} // namespace Drive
