#pragma once
// The log. Messages go to every sink; the app prints them, tests read them. Messages with arguments
// use positional formatting, so "{0} 张" is written as it stands.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error };

class Debug {
public:
    using Sink = std::function<void(LogType, const std::string&)>;

    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }

    template <class A, class... Rest>
    static void Log(std::string_view format, const A& a, const Rest&... rest) {
        Write(LogType::Log, Format(format, a, rest...));
    }
    template <class A, class... Rest>
    static void LogWarning(std::string_view format, const A& a, const Rest&... rest) {
        Write(LogType::Warning, Format(format, a, rest...));
    }
    template <class A, class... Rest>
    static void LogError(std::string_view format, const A& a, const Rest&... rest) {
        Write(LogType::Error, Format(format, a, rest...));
    }

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void Write(LogType type, std::string_view message);

    // While one lives, nothing is written anywhere: game code played through in a dry run (the round
    // timeline's look ahead) tells nobody what it did.
    class Muted {
    public:
        Muted();
        ~Muted();
        Muted(const Muted&) = delete;
        Muted& operator=(const Muted&) = delete;
    };

private:
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        try {
            return fmt::format(fmt::runtime(format), args...);
        } catch (const fmt::format_error&) {
            return std::string(format);  // a bad pattern is still worth seeing as written
        }
    }
};

}  // namespace engine
