/*
 * Turns the command line into options, opens the script and runs it against a Driver. Failures
 * after parsing arrive as exceptions in main, which prints the reason to the error stream and
 * returns 1, so a calling program can rely on the exit code.
 */
#include "drive/commands/commands.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

Vec2 ParseSize(const std::string& text) {
    constexpr int Largest = 8192;
    int width = 0;
    int height = 0;
    char extra = 0;
    // The extra character catches trailing text: "540x960" converts two fields and passes, while
    // "540x960p" converts three and is refused. Reading at most five digits keeps the numbers
    // within an int before the range is tested.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < 1 ||
        std::max(width, height) > Largest) {
        throw std::invalid_argument(fmt::format("--size takes WxH, each from 1 to {}", Largest));
    }
    return {width, height};
}

std::string CommandHelp() {
    std::string help = "One command a line. NAME is an object's name, the end of its path or a component's class.\n";
    for (const Drive::Command& command : Drive::Commands) {
        help += fmt::format("  {:<12}{}\n", command.Name, command.Help);
    }
    return help;
}

void Run(const Drive::Options& options, const std::string& path) {
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        // Some platforms let a directory be opened as a stream, so that is tested separately. All
        // this comes before the Driver is made, so a mistyped path fails early.
        if (!file || std::filesystem::is_directory(path)) {
            throw std::runtime_error("Cannot read " + path);
        }
    }
    Drive::Driver driver(options);
    Drive::RunScript(driver, path == "-" ? std::cin : file);
}

} // namespace

int main(int argc, char** argv) {
    Drive::Options options;
    std::string size = "540x960";
    std::string script;
    CLI::App parser("Plays Pellmoor from a script, with no display");
    parser.add_option("--scene", options.scene, "A scene to open after the start-up, such as gallery")
        ->type_name("NAME");
    parser.add_option("--data", options.dataFolder, "The data folder; by default a temporary one")->type_name("DIR");
    parser.add_option("--server", options.serverUrl, "A server in place of the tool's own")->type_name("URL");
    parser.add_option("--size", size, "The screen in pixels")->type_name("WxH");
    parser.add_option("--seed", options.seed, "Seeds the client's random numbers")->type_name("N");
    parser.add_flag("--allow-errors", options.allowErrors, "A logged error does not fail the run");
    parser.add_option("script", script, "The script, or - for standard input")->required();
    parser.footer(CommandHelp());
    // On a bad option or a request for help, this macro returns from main with the parser's own
    // exit code.
    CLI11_PARSE(parser, argc, argv);

    try {
        // Parsed inside the try, so that a bad size is reported like any other failure.
        options.size = ParseSize(size);
        Run(options, script);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
