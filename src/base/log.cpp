/*
 * Prints messages that reach the threshold and raises OnMessage for every one, printed or not. The
 * threshold is atomic, so it can change while other threads write.
 */
#include "base/log.h"

#include <cstdio>

namespace Log {
namespace {

std::atomic<Severity> printThreshold = Severity::Warning;

std::string Describe(std::exception_ptr failure) {
    try {
        // Rethrowing gives access to the stored exception, which must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown failure";
    }
}

} // namespace

void SetPrintThreshold(Severity severity) {
    printThreshold = severity;
}

void Write(Severity severity, const std::string& message) {
    if (severity >= printThreshold) {
        // Indexed by Severity, so the order must match the enumeration's.
        constexpr std::array Labels{"info", "warning", "error", "exception"};
        std::fprintf(stderr, "%s: %s\n", Labels[static_cast<size_t>(severity)], message.c_str());
    }
    OnMessage.Raise(severity, message);
}

void Exception(std::exception_ptr failure, std::string_view where) {
    const std::string what = Describe(failure);
    Write(Severity::Exception, where.empty() ? what : fmt::format("{} (in {})", what, where));
}

} // namespace Log
