// What the tests of the services change around the code, each for as long as the object lives.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "base/clock.h"
#include "base/files.h"
#include "support/box.h"
#include "support/overlays.h"

namespace vexa {

class FastClock {
public:
    explicit FastClock(int factor) { speed_up_long_waits(factor); }
    ~FastClock() { speed_up_long_waits(1); }
};

// A stand-in in the place of one of the box's programs, or where there is none.
class Replaced {
public:
    Replaced(std::string path, std::string_view script = "") : path_(std::move(path)) {
        rename(path_.c_str(), kept().c_str());
        put_stand_in(path_, script);
    }
    ~Replaced() {
        unlink(path_.c_str());
        rename(kept().c_str(), path_.c_str());
    }

private:
    std::string kept() const { return path_ + ".kept"; }

    std::string path_;
};

// Does the work in a child process that the write passing `largest_file` bytes ends on the spot, with no
// clean-up and no core dump, as a crash would. Whether it ended so.
inline bool killed_in_mid_write(rlim_t largest_file, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_DUMPABLE, 0);
        const rlimit limit = {largest_file, largest_file};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

// The reading end of a FIFO.
class Listener {
public:
    explicit Listener(std::string path) : path_(std::move(path)) {
        mkfifo(path_.c_str(), kAllWrite);
        fifo_ = open_file(path_, O_RDWR | O_NONBLOCK);
    }
    ~Listener() { unlink(path_.c_str()); }

    const std::string& heard() { return heard_ += read_all(fifo_).value_or(""); }

private:
    std::string path_;
    Descriptor fifo_;
    std::string heard_;
};

}  // namespace vexa
