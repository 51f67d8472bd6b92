#pragma once

#include "base/signal.h"

#include <fmt/format.h>

#include <exception>
#include <string>

// The log. It may be written from any thread.
namespace Log {

enum class Severity { Info, Warning, Error, Exception };

// Raised on the thread that wrote the line.
inline Signal<Severity, const std::string&> OnMessage;

// Lines of at least this severity are also printed to standard error.
void SetPrintThreshold(Severity severity);

void Write(Severity severity, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// `where` says what was running, if that is known.
void Exception(std::exception_ptr failure, std::string_view where = {});

// Runs `work`; a failure is logged instead of thrown.
template <class Work>
void Guard(Work&& work) {
    try {
        work();
    } catch (...) {
        Exception(std::current_exception());
    }
}

} // namespace Log
