#include "services/menu_rows.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/url.h"
#include "page/browser_context.h"
#include "services/disk_scan.h"
#include "services/drive_paths.h"
#include "services/drive_removal.h"
#include "services/file_engine.h"
#include "services/selection.h"
#include "widgets/dialog.h"

namespace vexa {
namespace {

using namespace situation;

constexpr char kMaintenancePage[] = "file:///opt/zeruvavu/default/maintenance.html";
constexpr char kScanResultPage[] = VEXA_WEB_SERVER "/disk_utils.cgi?pgIndeX=3";
constexpr char kDriveListPage[] = VEXA_WEB_SERVER "/start.cgi?list";
constexpr char kMetadataPage[] = "/imdb_1.8/main.php";

constexpr int kGoOn = 0;
constexpr int kGiveUp = -1;

// It is set on the top page, and holds for that page's frames as well.
bool deletion_is_locked() {
    return vexa_page->top_page.deletion_locked;
}

bool leads_to_drive(const Link& link, std::string_view kind) {
    return drive_named_in(link.href, kind) && contains(link.href, "?home");
}

std::optional<std::string> get_focus_url(const PageRecord& page) {
    const Link* link = page.focused_link();
    if (!link || (link->href == kMuteLink && link->is_media() && !link->is_media(LinkKind::Photo))) {
        return std::nullopt;
    }
    const auto url =
        link->is_media(LinkKind::Photo) ? link->pictures() : std::string(before(link->href, "?"));
    return url ? page.resolve(*url) : std::nullopt;
}

// ---- When a row is offered ----

template <uint32_t kNeeded, uint32_t kExcluded = 0>
int when(uint32_t word) {
    return (word & (kNeeded | kExcluded)) == kNeeded ? 1 : 0;
}

constexpr auto menu_show_addlist = when<kFolderReadable | kOnItem | kItemUnselected>;
constexpr auto menu_show_dellist = when<kFolderReadable | kOnItem, kItemUnselected>;
constexpr auto menu_show_paste = when<kFolderWritable | kSelectionExists>;
constexpr auto menu_show_del = when<kSelectionExists, kDeletionLocked>;
constexpr auto menu_show_clear = when<kSelectionExists>;
constexpr auto menu_show_create = when<kFolderWritable>;
constexpr auto menu_show_rename = when<kFolderWritable | kOnItem>;
constexpr auto menu_show_playlist = menu_show_paste;
constexpr auto menu_show_nocache = when<kOnMaintenancePage>;
constexpr auto menu_show_unmount = when<kOnUsbDrive>;
constexpr auto menu_show_unmount_sata = when<kOnSataDisk>;

int menu_show_never(uint32_t /*word*/) {
    return 0;
}

// ---- What it asks, on the browser thread ----

int ask_name(MenuJob& job, Message title, const std::string& preset) {
    const Dialog dialog{
        .title = translate(title, vexa_page->language), .text = preset, .kind = DialogKind::Information};
    job.typed_name = popup_prompt(*vexa_browser, dialog).value_or("");
    return job.typed_name.empty() ? kGiveUp : kGoOn;
}

int menu_infold(MenuJob* job) {
    return ask_name(*job, menu_folder, "New Folder");
}

int menu_inname(MenuJob* job) {
    if (!job->item_url) return kGiveUp;
    const std::string name = name_of(drive_path_of(*job->item_url).value_or(*job->item_url));
    return ask_name(*job, menu_name, name) == kGoOn && job->typed_name != name ? kGoOn : kGiveUp;
}

// ---- What it does, on the worker ----

Message operate(MenuJob& job, FileOperation operation, const std::string& url) {
    using enum FileOperation;
    job.changed_files = operation != Select && operation != Unselect && operation != ClearSelection;
    return file_operator({operation, url, job.typed_name, job.stop});
}

template <FileOperation kOperation>
Message on_item(MenuJob* job) {
    return job->item_url ? operate(*job, kOperation, *job->item_url) : nullptr;
}

template <FileOperation kOperation>
Message on_page(MenuJob* job) {
    return operate(*job, kOperation, job->page_url);
}

constexpr auto menu_do_addlist = on_item<FileOperation::Select>;
constexpr auto menu_do_dellist = on_item<FileOperation::Unselect>;
constexpr auto menu_do_rename = on_item<FileOperation::Rename>;
constexpr auto menu_do_delone = on_item<FileOperation::DeleteOne>;
constexpr auto menu_do_paste = on_page<FileOperation::CopyHere>;
constexpr auto menu_do_move = on_page<FileOperation::MoveHere>;
constexpr auto menu_do_del = on_page<FileOperation::DeleteSelected>;
constexpr auto menu_do_clear = on_page<FileOperation::ClearSelection>;
constexpr auto menu_do_create = on_page<FileOperation::MakeFolder>;
constexpr auto menu_do_playlist = on_page<FileOperation::MakePlaylist>;

Message menu_do_nocache(MenuJob* job) {
    job->resets_cache = true;
    return nullptr;
}

Message menu_do_scandisk(MenuJob* job) {
    job->next_url = kScanResultPage;
    const auto query = after(job->page_url, contains(job->page_url, "?") ? "?" : "&");
    return scan_disk(query.value_or(""), job->stop);
}

Message menu_agg(MenuJob* job) {
    const auto host = host_setting("metadata_host");
    if (!host) return menu_internet_connection;
    Child probe({.arguments = {"wget", kHttpScheme + *host + kMetadataPage, "-t1", "-T10", "--spider"},
                 .discard_errors = true});
    return probe.wait(job->stop) == 0 || job->stop.stop_requested() ? nullptr : menu_internet_connection;
}

Message remove_focused_drive(MenuJob& job, std::string_view kind) {
    const auto drive = drive_named_in(job.focus_link, kind);
    if (!drive) return nullptr;
    const Message failure = remove_drive(*drive, job.stop);
    if (!failure && !job.stop.stop_requested() && !any_drive_left(kind)) job.next_url = kDriveListPage;
    return failure;
}

Message menu_do_unmount(MenuJob* job) {
    return remove_focused_drive(*job, kUsbDrive);
}

Message menu_do_unmount_sata(MenuJob* job) {
    return remove_focused_drive(*job, kSataDisk);
}

}  // namespace

uint32_t situation_of(const PageRecord& page) {
    // A stranger's page can name any file of a drive as its item or its folder, and every row acts on files
    // or drives.
    if (!page.trusted) return 0;
    const Link* link = page.focused_link();
    const bool on_item = link && link->file.read && link->file.write;
    const auto bit_if = [](bool holds, uint32_t bit) { return holds ? bit : 0; };
    return bit_if(page.file_mode.read, kFolderReadable) |
           bit_if(page.file_mode.write && !deletion_is_locked(), kFolderWritable) |
           bit_if(file_exists(kSelectionFile), kSelectionExists) | bit_if(on_item, kOnItem) |
           bit_if(on_item && !link->file.selected, kItemUnselected) |
           bit_if(deletion_is_locked(), kDeletionLocked) |
           bit_if(page.url == kMaintenancePage, kOnMaintenancePage) |
           bit_if(link && leads_to_drive(*link, kUsbDrive), kOnUsbDrive) |
           bit_if(link && leads_to_drive(*link, kSataDisk), kOnSataDisk);
}

bool is_barred_by_deletion_lock(const MenuRow& row) {
    constexpr uint32_t kAtBestWithoutLock = ~kDeletionLocked;
    constexpr uint32_t kAtBestWithLock = ~kFolderWritable;
    if (!deletion_is_locked()) return false;
    return row.action == menu_do_delone ||
           (row.is_offered(kAtBestWithoutLock) != 0 && row.is_offered(kAtBestWithLock) == 0);
}

MenuJob job_for(const PageRecord& page) {
    const Link* link = page.focused_link();
    return {.page_url = page.url, .focus_link = link ? link->href : "", .item_url = get_focus_url(page)};
}

}  // namespace vexa

using namespace vexa;

const MenuRow menu[] = {
    {menu_show_addlist, "vexa://sel", nullptr, nullptr, menu_addlist, menu_do_addlist},
    {menu_show_dellist, "vexa://uns", nullptr, nullptr, menu_dellist, menu_do_dellist},
    {menu_show_paste, "vexa://cpy", nullptr, nullptr, menu_paste, menu_do_paste},
    {menu_show_paste, "vexa://mov", nullptr, nullptr, menu_move, menu_do_move},
    {menu_show_del, "vexa://del", menu_delmsg, nullptr, menu_del, menu_do_del},
    {menu_show_clear, "vexa://clr", nullptr, nullptr, menu_clear, menu_do_clear},
    {menu_show_create, "vexa://new", nullptr, menu_infold, menu_create, menu_do_create},
    {menu_show_rename, "vexa://ren", nullptr, menu_inname, menu_mv, menu_do_rename},
    {menu_show_never, "vexa://sca", nullptr, nullptr, nullptr, menu_do_scandisk},
    {menu_show_never, "vexa://de1", menu_delone, nullptr, nullptr, menu_do_delone},
    {menu_show_playlist, "vexa://ply", nullptr, nullptr, menu_playlist, menu_do_playlist},
    {menu_show_nocache, "vexa://cac", nullptr, nullptr, menu_nocache, menu_do_nocache},
    {menu_show_never, "vexa://agg", nullptr, nullptr, nullptr, menu_agg},
    {menu_show_unmount, "vexa://unm", menu_unmount_msg, nullptr, menu_unmount, menu_do_unmount},
    {menu_show_unmount_sata, "vexa://unms", menu_unmount_sata_msg, nullptr, menu_unmount_sata,
     menu_do_unmount_sata},
    {},
};
