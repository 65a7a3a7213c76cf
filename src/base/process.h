// Outside programs. They get an argument vector, never a command line made from a name or a URL, and start
// in a state that the browser chose: at the root, with the standard descriptors and any one that they are
// given, and with a PATH, a HOME and a start-up file for wget of the browser's own.
#pragma once

#include <sys/types.h>

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

constexpr int kCannotStart = 127;     // the status of a program that could not be started
constexpr int kKilledBySignal = 128;  // plus the signal's number

struct Command {
    std::vector<std::string> arguments;  // the first is the program's name
    std::string path;                    // where the program is, if it is not to be looked up by that name
    std::string directory;               // where it runs, if not at the root
    bool discard_output = false;
    bool discard_errors = false;
    std::optional<int> output;        // a descriptor to be its standard output
    std::optional<int> inherited;     // one more descriptor that it keeps, under the same number
    std::optional<mode_t> file_mask;  // its umask
    // It does not get the proxy settings, so that it reaches its server directly: for the box's own servers,
    // which no proxy may answer for.
    bool without_proxy = false;
    // The longest file that it may write. It is killed when it tries to write beyond.
    std::optional<size_t> longest_file;
    // Less, for as long as its owner has not let it write more (Child::allow_file).
    std::optional<size_t> allowed_file;
};

// A running program. When its owner goes, it is killed, with whatever it started, and reaped.
class Child {
public:
    Child() = default;
    explicit Child(const Command& command);
    Child(Child&& other) noexcept;
    Child& operator=(Child other) noexcept;
    ~Child();

    // False if no process could be made. One that cannot run its program ends with kCannotStart.
    explicit operator bool() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    std::optional<int> poll();  // its status, once it has ended
    int wait();
    int wait(const std::stop_token& stop);  // a request to stop kills it
    void signal(int number) const;
    // Lets it write files of up to `longest` bytes from now on, within its command's longest_file. False if
    // it has ended.
    bool allow_file(size_t longest) const;
    void kill();     // it and whatever it started; then waits
    void release();  // lets it run on, for a program that must never be cut short

private:
    pid_t pid_ = 0;
    std::optional<int> status_;
};

// Looks without reaping, so the owner still gets the status.
bool child_has_ended(pid_t pid);

int run_program(const Command& command);

// What the program prints; nothing if it fails.
std::optional<std::string> program_output(Command command);

// For lines made only of fixed texts and numbers.
Command shell_command(std::string line);
int run_shell(std::string line);

// Starts a program that is meant to outlast the caller, in a session of its own. False if it did not start.
bool run_in_background(const Command& command);

// Whether a program would take this URL or path for an option.
constexpr bool looks_like_option(std::string_view argument) {
    return argument.starts_with('-');
}

// Sets or removes an environment variable, safely against children being started on other threads.
void set_environment(const std::string& name, const std::optional<std::string>& value);

}  // namespace vexa
