#include "fetch/image_thread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <new>

#include "base/heap.h"
#include "base/ram_disk.h"
#include "runtime/events.h"

namespace vexa {
namespace {

constexpr int kLongestSleepMs = 100;  // and so how often a child that writes is given more
constexpr int kChildPollMs = 5;       // where the kernel cannot tell of a child's end

// What a child may write at first, of the room: most pictures are smaller, and all the children can run at
// once while the cache keeps half the room. With less than an eighth of that, hardly a picture would fit.
constexpr size_t kFirstShare = 64;
constexpr size_t kLeastShare = kFirstShare * 8;

// Every file that the room may hold at once, each taking at least a page and its entry, with the others that
// the browser keeps in /tmp, stays within the RAM disk's count of files.
static_assert(kFetchedPictures / kSmallestRamDiskFile + ImageThread::kMaxChildren + kStoredFiles <=
              kRamDiskFiles);

// The most that a file may be allowed to grow to, in whole pages, where it may take `room` of the RAM disk.
size_t bytes_within(size_t room) {
    const size_t page = memory_page();
    return room < kRamDiskEntry ? 0 : (room - kRamDiskEntry) / page * page;
}

// Of the browser's own file at the name, never of what a link there leads to.
size_t bytes_in(const std::string& file) {
    struct stat status {};
    const bool own = lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    return own ? static_cast<size_t>(status.st_size) : 0;
}

Descriptor end_notice_of(const Child& child) {
    return Descriptor(static_cast<int>(syscall(SYS_pidfd_open, child.pid(), 0)));
}

}  // namespace

ImageThread::ImageThread(size_t room) : room_(room), alarm_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    running_.reserve(kMaxChildren);
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, vexa_load_img_thread, this) == 0) thread_ = thread;
}

ImageThread::~ImageThread() {
    stop_asked_ = true;
    wake();
    if (thread_) pthread_join(*thread_, nullptr);
}

ImageThread::JobId ImageThread::start(Command command, std::string file) {
    const size_t first = std::min(room_ / kFirstShare, longest_file(command));
    const size_t least = std::min(room_ / kLeastShare, first);
    Job job{.command = std::move(command), .file = std::move(file), .wanted = first, .least = least};
    const std::lock_guard guard(lock_);
    const JobId id = ++last_id_;
    if (thread_) {
        waiting_.emplace(id, std::move(job));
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

void ImageThread::keep(size_t bytes, const std::vector<JobId>& settled) {
    const std::lock_guard guard(lock_);
    kept_ = bytes;
    for (const JobId id : settled) unsettled_.erase(id);
    wake();
}

void* ImageThread::vexa_load_img_thread(void* self) {
    auto& thread = *static_cast<ImageThread*>(self);
    while (!thread.stop_asked_) {
        try {
            thread.reap_children();
            thread.allow_more();
            thread.start_children();
            thread.give_up_without_room();
        } catch (const std::bad_alloc&) {
            // The jobs are all still listed, for the next round.
        }
        // The browser thread looks at every tick anyway. Only the last picture is worth ending its wait for.
        if (std::exchange(thread.reported_, false)) {
            const std::lock_guard guard(thread.lock_);
            if (thread.waiting_.empty() && thread.running_.empty()) wake_event_source();
        }
        thread.sleep_until_needed();
    }
    thread.running_.clear();
    return nullptr;
}

size_t ImageThread::longest_file(const Command& command) const {
    return std::min(command.longest_file.value_or(room_), room_);
}

size_t ImageThread::free_room() {
    const std::lock_guard guard(lock_);
    return free_room_locked();
}

size_t ImageThread::free_room_locked() const {
    size_t used = kept_;
    for (const auto& [id, bytes] : unsettled_) used += ram_disk_cost(bytes);
    for (const Running& running : running_) used += ram_disk_cost(running.allowed);
    return used < room_ ? room_ - used : 0;
}

void ImageThread::reap_children() {
    std::unique_lock guard(lock_);
    const std::vector<JobId> cancelled = std::exchange(cancelled_, {});
    guard.unlock();

    for (auto running = running_.begin(); running != running_.end();) {
        if (std::ranges::count(cancelled, running->id) != 0) {
            running->child.kill();
            running->cancelled = true;
        }
        if (const auto status = running->child.poll()) {
            finish(*running, *status);
            running = running_.erase(running);
        } else {
            ++running;
        }
    }
}

// A child that ran out of what was set aside for it, before its command's own limit, has left a file that
// is of no use: it starts again from the beginning, with room for the whole of that limit if there is any.
// Such a file ends exactly at a limit that the child was given: the last; the one before, if it ran out
// just before it was given more; or the first, which a program that a script started keeps, as the script
// alone is given more. The status would not tell: such a script, or a program that runs on another
// processor's signal numbers, reports the signal that stopped it in a way of its own.
void ImageThread::finish(Running& running, int status) {
    // Whatever stands at a name that could not be made the browser's own is none of its pictures.
    const size_t written = running.made ? bytes_in(running.job.file) : 0;
    const size_t longest = longest_file(running.job.command);
    const bool at_a_limit = written > 0 && (written == running.allowed || written == running.allowed_before ||
                                            written == running.allowed_at_start);
    const bool ran_out = status != 0 && at_a_limit && written < longest && !running.cancelled;
    if (ran_out) unlink(running.job.file.c_str());

    const std::lock_guard guard(lock_);
    if (ran_out && std::ranges::count(cancelled_, running.id) == 0) {
        running.job.wanted = longest;
        running.job.least = std::min(longest, running.allowed * 2);
        running.job.tried = running.allowed;
        waiting_.emplace(running.id, std::move(running.job));
    } else {
        report_locked(running.id, ran_out ? 0 : written);
    }
}

// Those past half of what they may write get twice that, as far as the room goes.
void ImageThread::allow_more() {
    for (Running& running : running_) {
        const size_t longest = longest_file(running.job.command);
        if (running.allowed >= longest) continue;
        if (bytes_in(running.job.file) < running.allowed / 2) continue;
        const size_t page = memory_page();
        const size_t more = std::min({running.allowed, longest - running.allowed, free_room()}) / page * page;
        if (more == 0 || !running.child.allow_file(running.allowed + more)) continue;
        running.allowed_before = std::exchange(running.allowed, running.allowed + more);
    }
}

void ImageThread::start_children() {
    JobId last_tried = 0;
    while (running_.size() < kMaxChildren && !stop_asked_) {
        std::unique_lock guard(lock_);
        const size_t room = bytes_within(free_room_locked());
        const auto next = std::find_if(waiting_.upper_bound(last_tried), waiting_.end(),
                                       [&](const auto& waiting) { return waiting.second.least <= room; });
        if (next == waiting_.end()) return;
        last_tried = next->first;
        auto job = waiting_.extract(next);
        const size_t allowed = std::min(job.mapped().wanted, room);
        // Listed first, so that it is reported even if it gets no child, and its room is taken at once.
        Running& running = running_.emplace_back(Running{.id = job.key(),
                                                         .job = std::move(job.mapped()),
                                                         .allowed = allowed,
                                                         .allowed_at_start = allowed});
        guard.unlock();

        running.job.command.allowed_file = running.allowed;
        // Each time, as a child that starts again begins a new file. Its program may follow a link there.
        running.made = make_fixed_file(running.job.file, kOwnerOnly);
        if (running.made) running.child = Child(running.job.command);
        if (running.child) running.end_notice = end_notice_of(running.child);
    }
}

// Only the running children can give room back, as they end: what the caller keeps stays for its page. With
// none running, a job has one more try with all the room there is, if that is more than it had last time.
void ImageThread::give_up_without_room() {
    if (!running_.empty()) return;
    std::unique_lock guard(lock_);
    const size_t room = bytes_within(free_room_locked());
    bool last_tries = false;
    for (auto waiting = waiting_.begin(); waiting != waiting_.end();) {
        Job& job = waiting->second;
        if (job.tried < room) {
            job.least = std::min(job.least, room);
            last_tries = true;
            ++waiting;
        } else {
            report_locked(waiting->first, 0);
            waiting = waiting_.erase(waiting);
        }
    }
    guard.unlock();
    if (last_tries) start_children();
}

void ImageThread::report_locked(JobId id, size_t bytes) {
    finished_.push_back(id);
    if (bytes > 0) unsettled_.emplace(id, bytes);
    reported_ = true;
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
