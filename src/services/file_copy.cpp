/*
 * Copies one regular file block by block into a new target and records the state of the source for
 * SourceStates. file_copy_one opens the source, notes its status, creates the target and lets
 * Transfer move the bytes, with direct I/O where both the flag and the transfer are accepted.
 * Failures travel through errno to copy_failure, so whatever runs between a failed call and
 * copy_failure must keep errno. A copy that fails after the target was created removes it.
 */
#include "services/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __mips__
#include <sys/cachectl.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/files.h"
#include "base/limits.h"
#include "base/malloced.h"
#include "base/text.h"
#include "base/units.h"
#include "vexa/vexa.h"

namespace vexa {
namespace {

// FAT keeps a file's size in 32 bits: 4294967295 bytes still fit, 4294967296 do not.
constexpr int64_t kFatSizeLimit = int64_t{1} << 32;
constexpr size_t kLargestBlock = kMebibyte;
constexpr size_t kSmallestBlock = 16 * kKibibyte;
constexpr size_t kAlignment = 4096;  // the largest sector
constexpr size_t kTestBlock = 512;
constexpr int64_t kSmallestDirectRead = 1024;

// The finaliser of SplitMix64: every bit of the value reaches every bit of the digest.
constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15;
constexpr uint64_t kFirstMultiplier = 0xBF58476D1CE4E5B9;
constexpr uint64_t kSecondMultiplier = 0x94D049BB133111EB;

// The digest so far goes into each step, so the order of the values counts. Sums and products wrap
// at 64 bits, and the added constant keeps a zero digest and a zero value from giving zero.
constexpr uint64_t mixed(uint64_t digest, uint64_t value) {
    uint64_t bits = digest + kGoldenGamma + value;
    bits = (bits ^ (bits >> 30)) * kFirstMultiplier;
    bits = (bits ^ (bits >> 27)) * kSecondMultiplier;
    return bits ^ (bits >> 31);
}

uint64_t digest_of(const struct stat& status) {
    uint64_t digest = 0;
    for (const auto value :
         {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
          static_cast<uint64_t>(status.st_size), static_cast<uint64_t>(status.st_mtim.tv_sec),
          static_cast<uint64_t>(status.st_mtim.tv_nsec), static_cast<uint64_t>(status.st_ctim.tv_sec),
          static_cast<uint64_t>(status.st_ctim.tv_nsec)}) {
        digest = mixed(digest, value);
    }
    return digest;
}

struct Buffer {
    Malloced bytes;
    size_t size = kLargestBlock;

    // Tries 1 MiB, then half of it each time, down to 16 KiB; each of these is a multiple of
    // kAlignment. If none can be had, bytes stays null, which the caller must check.
    Buffer() {
        for (; size >= kSmallestBlock; size /= 2) {
            bytes.reset(static_cast<char*>(std::aligned_alloc(kAlignment, size)));
            if (bytes) break;
        }
    }
};

// F_SETFL replaces the status flags as a whole, so either call also drops the O_NONBLOCK that the
// source was opened with.
bool set_direct(const Descriptor& file, bool direct) {
    return fcntl(file.get(), F_SETFL, direct ? O_DIRECT : 0) == 0;
}

// What the network card wrote may still be only in this processor's cache, where the disk controller cannot
// see it.
void flush_data_cache([[maybe_unused]] char* bytes, [[maybe_unused]] size_t count) {
#ifdef __mips__
    cacheflush(bytes, static_cast<int>(count), DCACHE);
#endif
}

struct Transfer {
    const Descriptor& source;
    const Descriptor& target;
    int64_t size;
    bool from_network;
    Buffer buffer{};
    bool writes_direct = false;
    int64_t done = 0;

    void try_direct_reading() const {
        if (size < kSmallestDirectRead || !set_direct(source, true)) return;
        // The flag may be accepted and the read still fail, so a trial read decides. pread leaves
        // the file offset at 0, where run begins.
        const bool works = pread(source.get(), buffer.bytes.get(), kTestBlock, 0) > 0;
        std::fputs(works ? "read  - Using DIRECT IO !!!\n" : "read  - Normal read !!!\n", stderr);
        if (!works) set_direct(source, false);
    }

    void try_direct_writing() {
        writes_direct = set_direct(target, true);
        if (writes_direct) std::fputs("write - Using DIRECT IO !!!\n", stderr);
    }

    // Direct transfers need whole, aligned blocks.
    void leave_direct_mode() {
        set_direct(source, false);
        set_direct(target, false);
        writes_direct = false;
    }

    bool write_block(size_t count) {
        const std::string_view block(buffer.bytes.get(), count);
        if (from_network) flush_data_cache(buffer.bytes.get(), count);
        // With 1 MiB blocks, a file of 2.5 MiB ends in a block of 512 KiB, which is written in
        // normal mode.
        if (count < buffer.size) leave_direct_mode();
        if (write_all(target, block)) return true;

        // Some file systems take the flag and then refuse the write.
        if (writes_direct) {
            leave_direct_mode();
            // The refused write may have moved the offset, so the retry goes back to done, the end
            // of the last complete block.
            if (lseek(target.get(), done, SEEK_SET) == done && write_all(target, block)) return true;
        }
        const int reason = errno;
        std::fprintf(stderr, "write error=%d -1\n", reason);
        errno = reason;
        return false;
    }

    FileError run(FileOpProgress& progress) {
        while (!progress.cancelled()) {
            const ssize_t count = TEMP_FAILURE_RETRY(read(source.get(), buffer.bytes.get(), buffer.size));
            // A source that shrank during the copy fails here; one that grew is copied to its new
            // end.
            if (count == 0) return done >= size ? FileError::None : FileError::Invalid;
            if (count < 0 || !write_block(static_cast<size_t>(count))) return copy_failure();
            done += count;
            progress.add(count);
        }
        return FileError::Cancelled;
    }
};

}  // namespace

void SourceStates::note(const struct stat& status) {
    // A file left out here counts as changed later, so a move keeps it.
    if (digests_.size() >= kFilesOfAMove) return;
    digests_.push_back(digest_of(status));
    sorted_ = false;
}

bool SourceStates::unchanged(const std::string& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) return false;
    if (!sorted_) std::ranges::sort(digests_);
    sorted_ = true;
    return std::ranges::binary_search(digests_, digest_of(status));
}

FileError copy_failure() {
    switch (errno) {
        case ENOSPC:
        case ENAMETOOLONG:
        case EACCES:
        case EPERM: return last_file_error();
        default: return FileError::Invalid;
    }
}

FileError file_copy_one(const std::string& source, const std::string& target, CopyOptions options,
                        FileOpProgress& progress, SourceStates& sources) {
    // O_NOFOLLOW refuses a link that has taken the file's place. O_NONBLOCK keeps a pipe without a
    // writer from holding up the open, and the check for a regular file then turns it away.
    const Descriptor from = open_file(source, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (!from) return copy_failure();
    struct stat status {};
    if (fstat(from.get(), &status) != 0 || !S_ISREG(status.st_mode)) return FileError::Invalid;
    sources.note(status);
    if (options.target_is_fat && status.st_size >= kFatSizeLimit) return FileError::TooBigForFat;

    Descriptor to;
    // Transfer refers to the descriptor, so it sees the one that is opened below. With the buffer
    // allocated first, a lack of memory leaves no target behind.
    Transfer transfer{from, to, status.st_size, contains(source, "/NETWORK_SHARE/")};
    if (!transfer.buffer.bytes) return file_error(ENOMEM);
    // O_EXCL makes an existing target fail here, before the unlink below could remove it.
    to = open_file(target, O_WRONLY | O_CREAT | O_EXCL, kAllAccess);
    if (!to) return copy_failure();

    const bool worth_showing = status.st_size > 0;
    if (worth_showing) {
        transfer.try_direct_reading();
        if (!contains(target, "SATA_")) transfer.try_direct_writing();
        if (number == 0) progress.show_opening();
    }
    FileError error = transfer.run(progress);
    // close can report a write error that was held back until then, so its result counts too.
    if (!failed(error) && ((options.durable && fsync(to.get()) != 0) || !to.close())) error = copy_failure();

    // Half a film would pass for a whole one, and stand in the way of the next try.
    if (failed(error)) unlink(target.c_str());
    if (!failed(error) && worth_showing) progress.report();
    return error;
}

}  // namespace vexa
