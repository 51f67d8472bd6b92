#pragma once

#include "base/log.h"

#include <gmock/gmock.h>

// Collects the log while it lives. An error that the test has not taken by then fails the test.
class LogCapture : public Tracked {
public:
    LogCapture();
    ~LogCapture();

    // Errors and exceptions since the last call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    // Every line so far, of any severity.
    std::vector<std::string> Lines();

private:
    void OnMessage(Log::Severity severity, const std::string& message);

    std::mutex m_mutex;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_lines;
};
