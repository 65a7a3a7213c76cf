#include "services/image_header.h"

#include <endian.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/files.h"
#include "base/limits.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/settings.h"
#include "base/text.h"
#include "vexa/host.h"

FlashHeader mtd_fheader;

namespace vexa {
namespace {

constexpr size_t kWord = sizeof(uint32_t);
constexpr size_t kEntrySize = 2 * kWord;
constexpr size_t kConditionSize = 4;
constexpr size_t kIdLength = 3;
constexpr size_t kKernelVersionLength = 2;
constexpr size_t kIdentityOffset = 13;  // in the firmware version

constexpr int kLastKernelLevel = 1;
constexpr int kFirstHardwareLevel = 1;
constexpr int kFirstUnknownLevel = 4;

constexpr uint32_t ImageHeader::*kHeaderWords[] = {
    &ImageHeader::header_size, &ImageHeader::max_ksize,  &ImageHeader::data_num,
    &ImageHeader::data_size,   &ImageHeader::conds_size, &ImageHeader::crctt,
};

struct Identity {
    std::string kernel;
    std::string customer;
    std::string hardware;
};

uint32_t word_at(const void* bytes) {
    uint32_t word = 0;
    std::memcpy(&word, bytes, kWord);
    return le32toh(word);
}

std::string text_of(const char* field) {
    return {field, strnlen(field, kWord)};
}

DataEntry entry_at(const uint8_t* bytes) {
    return {text_of(reinterpret_cast<const char*>(bytes)), word_at(bytes + kWord)};
}

// Takes up to `count` bytes off the front.
std::string take(std::string_view& text, size_t count) {
    std::string taken(text.substr(0, count));
    text.remove_prefix(taken.size());
    return taken;
}

std::optional<std::string> deciphered_block(std::string_view image) {
    const auto key = host_setting("image_header_key");
    if (!key || key->size() != HOST_DES3_KEY_SIZE || image.size() < kWord) return std::nullopt;
    const uint32_t length = word_at(image.data());
    if (length < kWord || length > image.size() || length > INT32_MAX) return std::nullopt;

    std::string block(image.substr(kWord, length - kWord));
    des3_decrypt_block(reinterpret_cast<uint8_t*>(block.data()), static_cast<int>(block.size()),
                       reinterpret_cast<const uint8_t*>(key->data()));
    return block;
}

bool read_fields(std::string_view block, BundleHeader& header) {
    if (block.size() < std::size(kHeaderWords) * kWord) return false;
    for (const auto word : kHeaderWords) header.*word = word_at(take(block, kWord).data());
    std::printf("data_size=%d data_num=%d\n", static_cast<int>(header.data_size),
                static_cast<int>(header.data_num));

    const uint64_t entry_bytes = uint64_t{header.data_num} * header.data_size;
    if (entry_bytes + header.conds_size > block.size()) return false;
    header.entries = take(block, static_cast<size_t>(entry_bytes));
    header.conditions = take(block, header.conds_size);
    header.data = reinterpret_cast<const uint8_t*>(header.entries.data());
    header.conds = header.conditions.c_str();
    return true;
}

FlashHeader read_conditions(BundleHeader& header, int& level) {
    FlashHeader wanted{};
    for (std::string_view rest = header.conditions; !rest.empty();) {
        const char letter = take(rest, 1).front();
        const std::string value = take(rest, kConditionSize - 1);
        switch (letter) {
            case 't':
                level = static_cast<int>(
                    std::min<unsigned long>(std::strtoul(value.c_str(), nullptr, 0), INT32_MAX));
                break;
            case 'k': value.copy(wanted.kernel_version, kIdLength); break;
            case 'd': value.copy(wanted.customer_id, kIdLength); break;
            case 'c': value.copy(wanted.customer_code, kIdLength); break;
            case 'x': header.extra = value; break;
            default: break;
        }
    }
    return wanted;
}

std::optional<Identity> identity_from_flash() {
    run_shell("genxenv g /dev/mtdblock0 y.custid > /temp.custid");
    const auto file = read_file("/temp.custid", kLongestVersionFile);
    if (!file) return std::nullopt;
    std::string_view text = *file;
    take(text, 1);
    return Identity{.customer = take(text, kIdLength), .hardware = take(text, kIdLength)};
}

std::optional<Identity> box_identity(int level) {
    const auto version = read_file(paths::kFirmwareVersion, kLongestVersionFile);
    if (!version) {
        if (level != 0) return identity_from_flash();
        std::puts("fail read header file");
        return std::nullopt;
    }
    std::string_view text = before(*version, "\n");
    take(text, kIdentityOffset);
    Identity identity{.kernel = take(text, kKernelVersionLength)};
    if (consume(text, "-")) identity.customer = take(text, kIdLength);
    if (consume(text, "-")) identity.hardware = take(text, kIdLength);
    return identity;
}

bool differs(const char* field, const std::string& own, const char* complaint) {
    if (text_of(field) == own) return false;
    std::printf("[%s] vs [%s] \n%s", text_of(field).c_str(), own.c_str(), complaint);
    return true;
}

// A box that does not say what it is cannot refuse an image.
HeaderVerdict judge(const FlashHeader& wanted, int level) {
    const HeaderVerdict verdict = check_fheader_target(wanted, level);
    return verdict == HEADER_UNREADABLE ? HEADER_ACCEPTED : verdict;
}

void print_flash_header(const FlashHeader& header) {
    std::printf(
        "\n\nfsize: %u \nkernel version: %.4s \ncustomer id: %.4s \ncustomer code: %.4s \nfw crctt: %x ",
        header.fsize, header.kernel_version, header.customer_id, header.customer_code, header.crctt);
}

void print_image_header(const ImageHeader& header) {
    std::printf("\n\nheader_size: %u \n\nmax_ksize: %u \ndata_num: %u \ndata_size: %u \nconds_size: %u ",
                header.header_size, header.max_ksize, header.data_num, header.data_size, header.conds_size);
    for (size_t i = 0; header.data_size >= kEntrySize && i < header.data_num; ++i) {
        const DataEntry entry = entry_at(header.data + i * header.data_size);
        std::printf("\ntype=%s size=%u", entry.type.c_str(), entry.size);
    }
    std::printf("\ncondition: ");
    for (size_t i = 0; i < header.conds_size; ++i) std::printf("=%c,", header.conds[i]);
    std::printf("\nheader.crctt: %x ", header.crctt);
}

}  // namespace

DataEntry BundleHeader::first_entry() const {
    return entries.size() >= kEntrySize ? entry_at(data) : DataEntry{};
}

HeaderVerdict get_header(std::string_view image, BundleHeader& header, int& level) {
    const auto block = deciphered_block(image);
    if (!block || !read_fields(*block, header)) return HEADER_UNREADABLE;
    if (header.conditions.empty()) return HEADER_ACCEPTED;

    const FlashHeader wanted = read_conditions(header, level);
    return level >= kFirstUnknownLevel ? HEADER_WRONG_KERNEL : judge(wanted, level);
}

HeaderVerdict check_fheader_target(const FlashHeader& wanted, int level) {
    const auto own = box_identity(level);
    if (!own) return HEADER_UNREADABLE;
    if (level <= kLastKernelLevel &&
        differs(wanted.kernel_version, own->kernel, "wrong kernel version!!!\n")) {
        return HEADER_WRONG_KERNEL;
    }
    if (differs(wanted.customer_id, own->customer, "wrong customer id!!!\n")) return HEADER_WRONG_CUSTOMER;
    if (level >= kFirstHardwareLevel &&
        differs(wanted.customer_code, own->hardware, "unmatch hardware content!!!")) {
        return HEADER_WRONG_HARDWARE;
    }
    return HEADER_ACCEPTED;
}

}  // namespace vexa

HeaderVerdict verify_fheader(const void* flash_header, int level) {
    if (!flash_header) return HEADER_MISSING;
    FlashHeader wanted;
    std::memcpy(&wanted, flash_header, sizeof wanted);
    return vexa::judge(wanted, level);
}

void printf_header(const ImageHeader* image_header, const FlashHeader* flash_header) {
    if (flash_header) vexa::print_flash_header(*flash_header);
    if (image_header) vexa::print_image_header(*image_header);
}
