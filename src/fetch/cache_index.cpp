#include "fetch/cache_index.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <span>
#include <unordered_set>

#include "base/files.h"
#include "base/limits.h"
#include "base/text.h"
#include "fetch/cache.h"
#include "fetch/places.h"

namespace vexa {
namespace {

constexpr char kRecordMark = '#';
constexpr size_t kMaxFileDigits = 9;  // so that the next number still fits

enum Line : size_t { kUrl, kFile, kSize, kIndexNumber };

bool is_numbered(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) { return is_digit(c); });
}

// Nothing for a name that the cache could not have given: trimming moves and deletes these files.
std::optional<int> file_number(std::string_view file) {
    if (!consume(file, paths::kCacheFolder) || file.size() > kMaxFileDigits || !is_numbered(file)) {
        return std::nullopt;
    }
    return leading_number(file);
}

// A file that is gone, or that has another size, is not the picture that the record was written for: a
// drive that filled up, or a power cut in the middle of a fetch, can leave one.
bool holds_its_picture(const std::string& file, int64_t size) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == size;
}

struct Record {
    std::string_view url;
    std::string_view file;
    int file_number = 0;
    int64_t size = 0;
    int index_number = 0;
};

// `lines` begins with the record and runs on to the end of the index.
std::optional<Record> read_record(std::span<const std::string_view> lines) {
    if (lines.size() <= kSize || !is_digit(lines[kSize].front())) return std::nullopt;
    const auto number = file_number(lines[kFile]);
    if (!number) return std::nullopt;
    Record record{.url = lines[kUrl].substr(1),
                  .file = lines[kFile],
                  .file_number = *number,
                  .size = leading_number(lines[kSize])};
    if (lines.size() > kIndexNumber) record.index_number = leading_number(lines[kIndexNumber]);
    return record;
}

void add_entry(PageCache& cache, const Record& record) {
    const auto entry = cache_add(cache, std::string(record.url), std::string(record.file));
    entry->size = record.size;
    entry->indexed = true;
    entry->index_number = record.index_number;
    cache.next_file_number = std::max(cache.next_file_number, record.file_number + 1);
}

// A line break in the URL would let a page write records of its own.
bool belongs_in_index(const CacheEntry& entry) {
    return entry.size > 0 && !entry.pending && entry.url.find_first_of("\r\n") == kNotFound;
}

std::string record_of(const CacheEntry& entry) {
    return std::string{'\n', kRecordMark} + entry.url +
           format("\n%s\n%lld\n%d", entry.file.c_str(), static_cast<long long>(entry.size),
                  entry.index_number);
}

}  // namespace

bool cache_load_file(PageCache& cache) {
    remove_drafts(paths::kCacheIndex);
    const auto read = read_fixed_file(paths::kCacheIndex, kLongestCacheIndex);
    if (!read || read->empty()) return false;
    // What lies past the bound is dropped for good: no cache that the box can fill writes so much.
    const bool whole = read->size() < kLongestCacheIndex;
    const std::string index = whole_lines_within(read, kLongestCacheIndex);
    // Left in the index, a record that was passed over could pair a later picture under its number with its
    // URL.
    if (!cache_parce(cache, index) || !whole) rewrite_index(cache);
    return true;
}

bool cache_parce(PageCache& cache, std::string_view index) {
    // Reading ends at the first empty line, and nothing after it is split: an index of empty lines would
    // take many times its size in pieces.
    std::string_view text = after(index, "\n").value_or("");
    text = text.starts_with('\n') ? std::string_view() : text.substr(0, text.find("\n\n"));
    std::vector<std::string_view> lines = split(text, '\n');
    lines.erase(std::ranges::find(lines, std::string_view()), lines.end());

    size_t count = 0;
    std::vector<Record> records;
    for (std::span<const std::string_view> rest = lines; !rest.empty(); rest = rest.subspan(1)) {
        if (rest.front().size() <= 1 || !rest.front().starts_with(kRecordMark)) continue;
        ++count;
        if (auto record = read_record(rest)) records.push_back(*record);
    }

    // A file holds the picture of the last record that names it, if any: an earlier one was written for a
    // picture that the file held before.
    std::unordered_set<std::string_view> claimed;
    std::vector<bool> sound(records.size());
    for (size_t place = records.size(); place-- > 0;) {
        const Record& record = records[place];
        sound[place] =
            claimed.insert(record.file).second && holds_its_picture(std::string(record.file), record.size);
    }
    size_t added = 0;
    for (size_t place = 0; place < records.size(); ++place) {
        if (!sound[place]) continue;
        add_entry(cache, records[place]);
        ++added;
    }
    return added == count;
}

void remove_unlisted_files(const PageCache& cache) {
    std::unordered_set<std::string_view> listed;
    for (const auto& entry : cache.entries) listed.insert(entry->file);

    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(paths::kCacheFolder), closedir);
    if (!folder) return;
    while (const dirent* item = readdir(folder.get())) {
        const std::string file = paths::kCacheFolder + std::string(item->d_name);
        if (is_numbered(item->d_name) && !listed.contains(file)) unlink(file.c_str());
    }
}

void append_to_index(CacheEntry& entry) {
    if (entry.indexed || !belongs_in_index(entry)) return;
    const Descriptor index = open_fixed_file(paths::kCacheIndex, O_WRONLY | O_CREAT | O_APPEND, kOthersRead);
    entry.indexed = index && write_all(index, record_of(entry));
}

void rewrite_index(PageCache& cache) {
    // Oldest first, as appending writes them, so that a restart keeps the order in which they were used.
    std::string index;
    for (auto entry = cache.entries.rbegin(); entry != cache.entries.rend(); ++entry) {
        (*entry)->indexed = belongs_in_index(**entry);
        if ((*entry)->indexed) index += record_of(**entry);
    }
    // An index that is out of date is worse than none: its numbers may now be other pictures'.
    if (index.empty() || !replace_file(paths::kCacheIndex, index)) unlink(paths::kCacheIndex);
}

}  // namespace vexa
