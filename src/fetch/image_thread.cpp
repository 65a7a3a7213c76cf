#include "fetch/image_thread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <new>

#include "runtime/events.h"

namespace vexa {
namespace {

constexpr int kLongestSleepMs = 100;
constexpr int kChildPollMs = 5;  // where the kernel cannot tell of a child's end

Descriptor end_notice_of(const Child& child) {
    return Descriptor(static_cast<int>(syscall(SYS_pidfd_open, child.pid(), 0)));
}

}  // namespace

ImageThread::ImageThread() : alarm_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    running_.reserve(kMaxChildren);
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, vexa_load_img_thread, this) == 0) thread_ = thread;
}

ImageThread::~ImageThread() {
    stop_asked_ = true;
    wake();
    if (thread_) pthread_join(*thread_, nullptr);
}

ImageThread::JobId ImageThread::start(Command command) {
    const std::lock_guard guard(lock_);
    const JobId id = ++last_id_;
    if (thread_) {
        waiting_.emplace(id, std::move(command));
    } else {
        finished_.push_back(id);
    }
    wake();
    return id;
}

void ImageThread::cancel(JobId id) {
    const std::lock_guard guard(lock_);
    (waiting_.erase(id) != 0 ? finished_ : cancelled_).push_back(id);
    wake();
}

std::vector<ImageThread::JobId> ImageThread::take_finished() {
    const std::lock_guard guard(lock_);
    return std::exchange(finished_, {});
}

size_t ImageThread::finished_count() {
    const std::lock_guard guard(lock_);
    return finished_.size();
}

void* ImageThread::vexa_load_img_thread(void* self) {
    auto& thread = *static_cast<ImageThread*>(self);
    while (!thread.stop_asked_) {
        try {
            thread.reap_children();
            thread.start_children();
        } catch (const std::bad_alloc&) {
            // The jobs are all still listed, for the next round.
        }
        thread.sleep_until_needed();
    }
    thread.running_.clear();
    return nullptr;
}

void ImageThread::reap_children() {
    std::unique_lock guard(lock_);
    const std::vector<JobId> cancelled = std::exchange(cancelled_, {});
    guard.unlock();

    for (auto job = running_.begin(); job != running_.end();) {
        if (std::ranges::count(cancelled, job->id) != 0) job->child.kill();
        if (job->child.poll()) {
            report(job->id);
            job = running_.erase(job);
        } else {
            ++job;
        }
    }
}

void ImageThread::start_children() {
    while (running_.size() < kMaxChildren && !stop_asked_) {
        std::unique_lock guard(lock_);
        if (waiting_.empty()) return;
        const auto next = waiting_.extract(waiting_.begin());
        guard.unlock();

        // Listed first, so that it is reported even if it gets no child.
        Running& job = running_.emplace_back(Running{.id = next.key()});
        job.child = Child(next.mapped());
        if (job.child) job.end_notice = end_notice_of(job.child);
    }
}

// The browser thread looks at every tick anyway. Only the last picture is worth ending its wait for.
void ImageThread::report(JobId id) {
    std::unique_lock guard(lock_);
    finished_.push_back(id);
    const bool was_last = waiting_.empty() && running_.size() == 1;
    guard.unlock();
    if (was_last) wake_event_source();
}

void ImageThread::sleep_until_needed() {
    std::array<pollfd, kMaxChildren + 1> watched{};
    size_t count = 0;
    int timeout = kLongestSleepMs;
    const auto watch = [&](const Descriptor& source) {
        watched[count++] = {.fd = source.get(), .events = POLLIN};
        if (!source) timeout = kChildPollMs;
    };
    watch(alarm_);
    for (const Running& job : running_) watch(job.end_notice);
    poll(watched.data(), count, timeout);

    eventfd_t ignored = 0;
    eventfd_read(alarm_.get(), &ignored);
}

void ImageThread::wake() {
    eventfd_write(alarm_.get(), 1);
}

}  // namespace vexa
