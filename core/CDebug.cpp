/*
 * Filters log entries by level, then sends each to the installed sink or to standard error. One
 * process-wide sink is shared by SetSink, Write and Capture.
 */
#include "core/CDebug.h"

#include <cstdio>

#include "core/CMain.h"

namespace {

// A function-local static is built on first use, so logging works even during other files' static
// initialisation.
CDebug::Sink& CurrentSink() {
    static CDebug::Sink sink;
    return sink;
}

const char* ChannelName(CDebug::Channel channel) {
    switch (channel) {
        case CDebug::Channel::Info:
            return "info";
        case CDebug::Channel::Warning:
            return "warning";
        case CDebug::Channel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

bool CDebug::Enabled(Channel channel) {
    const int level = CMain::logLevel;
    if (level < 1 || level > 3) return false;
    switch (channel) {
        case Channel::Error:
            return true;
        case Channel::Warning:
            return level >= 2;
        case Channel::Info:
            return level == 3;
    }
    return false;
}

void CDebug::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void CDebug::Write(Channel channel, std::string_view text) {
    if (CurrentSink()) {
        CurrentSink()(channel, text);
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", ChannelName(channel), static_cast<int>(text.size()),
                 text.data());
}

// Saves the old sink before replacing it. The new sink points at this object, so nested captures
// must end in reverse order.
CDebug::Capture::Capture() : previous_(CurrentSink()) {
    CurrentSink() = [this](Channel channel, std::string_view text) {
        text_ += ChannelName(channel);
        text_ += ": ";
        text_ += text;
        text_ += '\n';
        ++count_;
    };
}

CDebug::Capture::~Capture() {
    CurrentSink() = std::move(previous_);
}
