/*
 * Files every logged message under one mutex: each goes to m_lines, and errors and warnings also
 * to lists of their own, which the Take methods empty as they return them. The destructor takes
 * the errors that are left and fails the test if there are any.
 */
#include "support/log_capture.h"

LogCapture::LogCapture() {
    Log::OnMessage.Subscribe(this, &LogCapture::OnMessage);
}

LogCapture::~LogCapture() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Errors were logged that the test did not expect";
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_errors, {});
}

std::vector<std::string> LogCapture::TakeWarnings() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_warnings, {});
}

std::vector<std::string> LogCapture::Lines() {
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

void LogCapture::OnMessage(Log::Severity severity, const std::string& message) {
    const std::lock_guard lock(m_mutex);
    m_lines.push_back(message);
    if (severity >= Log::Severity::Error) {
        m_errors.push_back(message);
    } else if (severity == Log::Severity::Warning) {
        m_warnings.push_back(message);
    }
}
