// The thread that runs the children which fetch pictures. It knows nothing of pages or of the cache: it is
// given numbered commands, each with the file that it writes, and hands back the numbers of those that are
// over.
//
// Those files, with those that the caller says it keeps, stay within the room of the RAM disk that the thread
// is given, each counted as what it takes there. A child may write only what has been set aside for it, and
// is given more as it writes, while there is room; one that has run out before its command's own limit is
// started again with more. When no running child could give room back, a job is tried once more with
// whatever is left, if that is more than it had, and is otherwise over without a child.
#pragma once

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/limits.h"
#include "base/process.h"

namespace vexa {

class ImageThread {
public:
    using JobId = uint64_t;

    // As many as the programs' memory holds, beside the fetch of a document and a download that may run too.
    static constexpr size_t kOtherChildren = 2;
    static constexpr size_t kMostChildren = 29;
    static constexpr size_t kMaxChildren =
        std::min(kMostChildren, kChildrenMemory / kMemoryOfAChild - kOtherChildren);

    explicit ImageThread(size_t room = kFetchedPictures);
    ImageThread(const ImageThread&) = delete;
    ImageThread& operator=(const ImageThread&) = delete;
    ~ImageThread();  // kills the children and joins

    // Jobs start in the order given, as far as there is room. Each is reported as finished exactly once,
    // whatever becomes of it.
    JobId start(Command command, std::string file);
    void cancel(JobId id);

    std::vector<JobId> take_finished();
    size_t finished_count();

    // The caller keeps files that take this much of the RAM disk within the room, the files of the finished
    // jobs `settled` among them or already deleted: those no longer count on their own.
    void keep(size_t bytes, const std::vector<JobId>& settled = {});

private:
    struct Job {
        Command command;
        std::string file;
        size_t wanted = 0;  // to be set aside at its start, as far as there is room
        size_t least = 0;   // with less it does not start, while others run
        size_t tried = 0;   // what it was allowed when it last ran out
    };

    struct Running {
        JobId id = 0;
        Job job;
        Child child;
        Descriptor end_notice;  // readable once the child has ended; older kernels have none
        size_t allowed = 0;     // what its file may grow to
        // What it was given at first, and before the last time it was given more: its file may end at either.
        size_t allowed_at_start = 0;
        size_t allowed_before = 0;
        bool cancelled = false;
        bool made = false;  // its file was made the browser's own, and the child started on it
    };

    static void* vexa_load_img_thread(void* self);

    size_t longest_file(const Command& command) const;
    size_t free_room();  // takes the lock
    size_t free_room_locked() const;

    void reap_children();
    void finish(Running& running, int status);
    void allow_more();
    void start_children();
    void give_up_without_room();
    void report_locked(JobId id, size_t bytes);
    void sleep_until_needed();
    void wake();

    const size_t room_;

    std::mutex lock_;  // for the next six
    std::map<JobId, Job> waiting_;
    std::vector<JobId> cancelled_;
    std::vector<JobId> finished_;
    std::map<JobId, size_t> unsettled_;  // the files of finished jobs, until the caller keeps them
    size_t kept_ = 0;
    JobId last_id_ = 0;

    std::vector<Running> running_;  // the thread's own, like the next
    bool reported_ = false;
    Descriptor alarm_;
    std::atomic<bool> stop_asked_ = false;
    std::optional<pthread_t> thread_;
};

}  // namespace vexa
