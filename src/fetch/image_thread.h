// The thread that runs the children which fetch pictures. It knows nothing of pages or of the cache: it is
// given numbered commands and hands back the numbers of those that are over.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "base/files.h"
#include "base/process.h"

namespace vexa {

class ImageThread {
public:
    using JobId = uint64_t;

    static constexpr size_t kMaxChildren = 29;

    ImageThread();
    ImageThread(const ImageThread&) = delete;
    ImageThread& operator=(const ImageThread&) = delete;
    ~ImageThread();  // kills the children and joins

    // Jobs start in the order given. Each is reported as finished exactly once, whatever becomes of it.
    JobId start(Command command);
    void cancel(JobId id);

    std::vector<JobId> take_finished();
    size_t finished_count();

private:
    struct Running {
        JobId id = 0;
        Child child;
        Descriptor end_notice;  // readable once the child has ended; older kernels have none
    };

    static void* vexa_load_img_thread(void* self);

    void reap_children();
    void start_children();
    void report(JobId id);
    void sleep_until_needed();
    void wake();

    std::mutex lock_;  // for the next four
    std::map<JobId, Command> waiting_;
    std::vector<JobId> cancelled_;
    std::vector<JobId> finished_;
    JobId last_id_ = 0;

    std::vector<Running> running_;  // the thread's own
    Descriptor alarm_;
    std::atomic<bool> stop_asked_ = false;
    std::optional<pthread_t> thread_;
};

}  // namespace vexa
