#pragma once
// CDebug: the log gate every developer diagnostic of the game passes through.
// Entries are written by CMain::logLevel: errors at 1..3, warnings at 2..3, information
// only at 3; 0 and any other value write nothing. Below the level an entry is dropped
// before its format is applied. Formats use fmt's "{0}", "{1}" placeholders.
//
// Entries go to standard error unless a sink is installed; tests use CDebug::Capture.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

class CDebug {
public:
    enum class Channel { Info, Warning, Error };
    using Sink = std::function<void(Channel, std::string_view)>;

    template <typename T>
    static void Log(const T& message) {
        if (Enabled(Channel::Info)) Write(Channel::Info, fmt::format("{}", message));
    }
    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(Channel::Info)) {
            Write(Channel::Info, fmt::format(format, std::forward<Args>(args)...));
        }
    }
    template <typename T>
    static void LogWarning(const T& message) {
        if (Enabled(Channel::Warning)) Write(Channel::Warning, fmt::format("{}", message));
    }
    template <typename... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(Channel::Warning)) {
            Write(Channel::Warning, fmt::format(format, std::forward<Args>(args)...));
        }
    }
    template <typename T>
    static void LogError(const T& message) {
        if (Enabled(Channel::Error)) Write(Channel::Error, fmt::format("{}", message));
    }
    template <typename... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(Channel::Error)) {
            Write(Channel::Error, fmt::format(format, std::forward<Args>(args)...));
        }
    }

    // Whether an entry of this channel is written at the current CMain::logLevel.
    static bool Enabled(Channel channel);

    // Receives every written entry; an empty sink restores standard error.
    static void SetSink(Sink sink);

    // Collects entries while alive (for tests) and restores the previous sink after.
    // Each entry is one line "info: ...", "warning: ..." or "error: ...".
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::string& Text() const { return text_; }
        bool Contains(std::string_view part) const { return text_.find(part) != std::string::npos; }
        int Count() const { return count_; }
        void Clear() {
            text_.clear();
            count_ = 0;
        }

    private:
        std::string text_;
        int count_ = 0;
        Sink previous_;
    };

private:
    static void Write(Channel channel, std::string_view text);
};
