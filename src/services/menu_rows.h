// What the rows of the `menu` table are told, and what they answer.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "page/page_record.h"
#include "vexa/vexa.h"

namespace vexa {

// The bits of the word by which a row decides whether it is offered.
namespace situation {
constexpr uint32_t kFolderReadable = 1 << 0;
constexpr uint32_t kFolderWritable = 1 << 1;
constexpr uint32_t kSelectionExists = 1 << 2;
constexpr uint32_t kOnItem = 1 << 3;
constexpr uint32_t kItemUnselected = 1 << 4;
constexpr uint32_t kDeletionLocked = 1 << 5;
constexpr uint32_t kOnMaintenancePage = 1 << 6;
constexpr uint32_t kOnUsbDrive = 1 << 7;
constexpr uint32_t kOnSataDisk = 1 << 8;
}  // namespace situation

uint32_t situation_of(const PageRecord& page);

// Whether the lock is on and the row is one that changes files.
bool is_barred_by_deletion_lock(const MenuRow& row);

// An action runs while the page's timers go on, so it never touches the page. It gets copies, and leaves what
// the page is to do next for the browser thread.
struct MenuJob {
    std::string page_url;
    std::string focus_link;  // as the page wrote it
    std::optional<std::string> item_url;
    std::string typed_name;
    std::stop_token stop;

    bool changed_files = false;
    bool resets_cache = false;
    std::optional<std::string> next_url;
};

MenuJob job_for(const PageRecord& page);

}  // namespace vexa
