#include "fetch/cache_index.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include "base/files.h"
#include "base/text.h"
#include "fetch/cache.h"
#include "fetch/places.h"

namespace vexa {
namespace {

constexpr char kRecordMark = '#';
constexpr size_t kMaxFileDigits = 9;  // so that the next number still fits

enum Line : size_t { kUrl, kFile, kSize, kIndexNumber };

// Nothing for a name that the cache could not have given: trimming moves and deletes these files.
std::optional<int> file_number(std::string_view file) {
    if (!consume(file, paths::kCacheFolder) || file.empty() || file.size() > kMaxFileDigits) {
        return std::nullopt;
    }
    if (!std::ranges::all_of(file, [](char c) { return is_digit(c); })) return std::nullopt;
    return leading_number(file);
}

// `lines` begins with the record and runs on to the end of the index.
void read_record(PageCache& cache, std::span<const std::string_view> lines) {
    if (lines.size() <= kSize || !is_digit(lines[kSize].front())) return;
    const auto number = file_number(lines[kFile]);
    if (!number) return;

    const auto entry = cache_add(cache, std::string(lines[kUrl].substr(1)), std::string(lines[kFile]));
    entry->size = leading_number(lines[kSize]);
    entry->indexed = true;
    if (lines.size() > kIndexNumber) entry->index_number = leading_number(lines[kIndexNumber]);
    cache.next_file_number = std::max(cache.next_file_number, *number + 1);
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
    const auto index = read_file(paths::kCacheIndex);
    if (!index || index->empty()) return false;
    cache_parce(cache, *index);
    return true;
}

void cache_parce(PageCache& cache, std::string_view index) {
    std::vector<std::string_view> lines = split(after(index, "\n").value_or(""), '\n');
    lines.erase(std::ranges::find(lines, std::string_view()), lines.end());

    for (std::span<const std::string_view> rest = lines; !rest.empty(); rest = rest.subspan(1)) {
        if (rest.front().size() > 1 && rest.front().starts_with(kRecordMark)) read_record(cache, rest);
    }
}

void append_to_index(CacheEntry& entry) {
    if (entry.indexed || !belongs_in_index(entry)) return;
    const Descriptor index = open_file(paths::kCacheIndex, O_WRONLY | O_CREAT | O_APPEND);
    entry.indexed = index && write_all(index, record_of(entry));
}

void rewrite_index(PageCache& cache) {
    std::string index;
    for (const auto& entry : cache.entries) {
        entry->indexed = belongs_in_index(*entry);
        if (entry->indexed) index += record_of(*entry);
    }
    // An index that is out of date is worse than none: its numbers may now be other pictures'.
    if (index.empty() || !replace_file(paths::kCacheIndex, index)) unlink(paths::kCacheIndex);
}

}  // namespace vexa
