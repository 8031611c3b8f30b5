/*
 * Sends each diagnostic either to the installed sink or, when there is none, to standard error.
 * One static sink serves the whole process, and LogCapture swaps itself in and out of it.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace platform {
namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void SetLogSink(LogSink sink) {
    Sink() = std::move(sink);
}

void LogMessage(LogLevel level, std::string_view text) {
    if (Sink()) {
        Sink()(level, text);
        return;
    }
    // The precision bounds the print, as a string_view need not end in a null.
    std::fprintf(stderr, "[platform %s] %.*s\n", Prefix(level), static_cast<int>(text.size()),
                 text.data());
}

// The sink holds this object's address, and messages are not passed on to the previous sink.
// Nested captures must end in reverse order.
LogCapture::LogCapture() : previous_(Sink()) {
    Sink() = [this](LogLevel level, std::string_view text) {
        text_ += Prefix(level);
        text_ += ": ";
        text_ += text;
        text_ += '\n';
    };
}

LogCapture::~LogCapture() {
    Sink() = std::move(previous_);
}

}  // namespace platform
