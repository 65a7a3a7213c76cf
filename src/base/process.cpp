#include "base/process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <span>
#include <utility>

#include "base/files.h"

namespace vexa {
namespace {

constexpr int kFirstPrivateDescriptor = STDERR_FILENO + 1;

// A child reads the environment until it has started its program.
std::mutex environment_lock;

// Holds the environment still and keeps the host's signal handlers out of a child that shares our memory.
class SpawnGuard {
public:
    SpawnGuard() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous_);
    }
    ~SpawnGuard() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SpawnGuard(const SpawnGuard&) = delete;
    SpawnGuard& operator=(const SpawnGuard&) = delete;

private:
    std::lock_guard<std::mutex> lock_{environment_lock};
    sigset_t previous_{};
};

struct Pipe {
    Descriptor from;
    Descriptor into;
};

std::optional<Pipe> make_pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    return Pipe{Descriptor(ends[0]), Descriptor(ends[1])};
}

std::vector<char*> argument_vector(const Command& command) {
    std::vector<char*> vector;
    vector.reserve(command.arguments.size() + 1);
    for (const std::string& argument : command.arguments) {
        vector.push_back(const_cast<char*>(argument.c_str()));
    }
    vector.push_back(nullptr);
    return vector;
}

constexpr std::string_view kProxyVariables[] = {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"};

// The programs' own home, which only the browser may write: HOME is where wget, the shells and the rest look
// for start-up files, and on the device it is /tmp, where anyone may put one.
constexpr char kProgramsHome[] = "/tmp/.vexa-home";
constexpr char kWgetStartFile[] = "/tmp/.vexa-home/wgetrc";  // empty
constexpr char kProgramsPath[] = "/bin:/sbin:/usr/bin:/usr/sbin";
// Whatever the host's environment says of these, each program's says what the browser chose, or nothing:
// ENV and BASH_ENV name start-up files for shells.
constexpr std::string_view kLeftOutVariables[] = {"HOME", "WGETRC", "PATH", "ENV", "BASH_ENV"};

const std::vector<std::string>& chosen_entries() {
    static const std::vector<std::string> entries = {std::string("HOME=") + kProgramsHome,
                                                     std::string("WGETRC=") + kWgetStartFile,
                                                     std::string("PATH=") + kProgramsPath};
    return entries;
}

bool sets_one_of(std::string_view entry, std::span<const std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) {
        return entry.starts_with(name) && entry.substr(name.size()).starts_with('=');
    });
}

// Made anew whenever something else stands there. A program that cannot read its start-up file fails, which
// is safer than one that reads another's.
void make_programs_home() {
    if (!make_fixed_folder(kProgramsHome, S_IRWXU)) return;
    open_fixed_file(kWgetStartFile, O_RDONLY | O_CREAT, kOwnerOnly);
}

// Made before the new process starts, which may not allocate; it points into the environment, which the
// caller holds still.
std::vector<char*> environment_of(const Command& command) {
    std::vector<char*> entries;
    for (const std::string& entry : chosen_entries()) entries.push_back(const_cast<char*>(entry.c_str()));
    for (char** entry = environ; *entry; ++entry) {
        if (sets_one_of(*entry, kLeftOutVariables)) continue;
        if (!command.without_proxy || !sets_one_of(*entry, kProxyVariables)) entries.push_back(*entry);
    }
    entries.push_back(nullptr);
    return entries;
}

int status_from(int wait_status) {
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : kKilledBySignal + WTERMSIG(wait_status);
}

// The next three run in the new process, where nothing may allocate or take a lock.

void reset_signals() {
    for (int number = 1; number < NSIG; ++number) std::signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

void arrange_descriptors(const Command& command) {
    const int nowhere = open("/dev/null", O_RDWR);
    dup2(nowhere, STDIN_FILENO);
    if (command.output || command.discard_output) dup2(command.output.value_or(nowhere), STDOUT_FILENO);
    if (command.discard_errors) dup2(nowhere, STDERR_FILENO);

    if (close_range(kFirstPrivateDescriptor, UINT_MAX, CLOSE_RANGE_CLOEXEC) != 0) {
        const int limit = getdtablesize();
        for (int file = kFirstPrivateDescriptor; file < limit; ++file) fcntl(file, F_SETFD, FD_CLOEXEC);
    }
    if (command.inherited) fcntl(*command.inherited, F_SETFD, 0);
}

// Returns only if the program could not be started.
void become(const Command& command, char* const* arguments, char* const* environment) {
    arrange_descriptors(command);
    if (command.file_mask) umask(*command.file_mask);
    if (command.longest_file) {
        const rlimit longest{
            .rlim_cur = std::min(*command.longest_file, command.allowed_file.value_or(SIZE_MAX)),
            .rlim_max = *command.longest_file};
        if (setrlimit(RLIMIT_FSIZE, &longest) != 0) return;
    }
    if (chdir(command.directory.empty() ? "/" : command.directory.c_str()) != 0) return;
    reset_signals();
    execvpe(command.path.empty() ? arguments[0] : command.path.c_str(), arguments, environment);
}

// With vfork, because a fork would have the browser fault in every page of its screens again.
[[gnu::noinline]] pid_t spawn(const Command& command, char* const* arguments, char* const* environment) {
    const pid_t pid = vfork();  // NOLINT(clang-analyzer-security.insecureAPI.vfork)
    if (pid == 0) {
        setpgid(0, 0);  // NOLINT(clang-analyzer-unix.Vfork)
        become(command, arguments, environment);
        _exit(kCannotStart);
    }
    if (pid > 0) setpgid(pid, pid);  // where vfork is a plain fork, the child may not have got that far
    return pid;
}

}  // namespace

Child::Child(const Command& command) {
    const std::vector<char*> arguments = argument_vector(command);
    const SpawnGuard guard;
    make_programs_home();
    const std::vector<char*> environment = environment_of(command);
    pid_ = spawn(command, arguments.data(), environment.data());
}

Child::Child(Child&& other) noexcept : pid_(std::exchange(other.pid_, 0)), status_(other.status_) {}

Child& Child::operator=(Child other) noexcept {
    std::swap(pid_, other.pid_);
    std::swap(status_, other.status_);
    return *this;
}

Child::~Child() {
    kill();
}

std::optional<int> Child::poll() {
    if (status_ || !*this || child_has_ended(pid_)) return wait();
    return std::nullopt;
}

int Child::wait() {
    if (!status_) {
        int wait_status = 0;
        const bool reaped = *this && TEMP_FAILURE_RETRY(waitpid(pid_, &wait_status, 0)) == pid_;
        status_ = reaped ? status_from(wait_status) : kCannotStart;
    }
    return *status_;
}

int Child::wait(const std::stop_token& stop) {
    if (*this && !status_) {
        // Not reaped while the callback can run, so its number cannot have gone to another process.
        const std::stop_callback on_stop(stop, [this] { killpg(pid_, SIGKILL); });
        siginfo_t info{};
        TEMP_FAILURE_RETRY(waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT));
    }
    return wait();
}

void Child::signal(int number) const {
    if (*this && !status_) ::kill(pid_, number);
}

bool Child::allow_file(size_t longest) const {
    rlimit limit{};
    if (!*this || status_ || prlimit(pid_, RLIMIT_FSIZE, nullptr, &limit) != 0) return false;
    limit.rlim_cur = std::min<rlim_t>(longest, limit.rlim_max);
    return prlimit(pid_, RLIMIT_FSIZE, &limit, nullptr) == 0;
}

void Child::kill() {
    if (poll()) return;
    killpg(pid_, SIGKILL);
    signal(SIGKILL);  // it may have left its group
    wait();
}

void Child::release() {
    pid_ = 0;
}

bool child_has_ended(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

int run_program(const Command& command) {
    return Child(command).wait();
}

std::optional<std::string> program_output(Command command) {
    auto pipe = make_pipe();
    if (!pipe) return std::nullopt;
    command.output = pipe->into.get();
    Child child(command);
    pipe->into.close();
    auto output = read_all(pipe->from);
    if (child.wait() != 0) return std::nullopt;
    return output;
}

Command shell_command(std::string line) {
    return {.arguments = {"sh", "-c", std::move(line)}, .path = "/bin/sh"};
}

int run_shell(std::string line) {
    return run_program(shell_command(std::move(line)));
}

bool run_in_background(const Command& command) {
    // Starting the program closes the pipe; a byte in it means that it did not start.
    auto failure = make_pipe();
    if (!failure) return false;
    const std::vector<char*> arguments = argument_vector(command);
    const SpawnGuard guard;
    make_programs_home();
    const std::vector<char*> environment = environment_of(command);

    // The process in between ends at once, which leaves the program for init to reap.
    const pid_t between = fork();
    if (between == 0) {
        setsid();
        const pid_t program = fork();
        if (program == 0) become(command, arguments.data(), environment.data());
        _exit(program > 0 || write_all(failure->into, "!") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (between < 0) return false;
    waitpid(between, nullptr, 0);
    failure->into.close();
    return read_all(failure->from) == "";
}

void set_environment(const std::string& name, const std::optional<std::string>& value) {
    const std::lock_guard lock(environment_lock);
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

}  // namespace vexa
