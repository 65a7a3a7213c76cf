#include "browser/commands.h"

#include "base/process.h"
#include "base/text.h"
#include "browser/focus.h"
#include "browser/theme.h"
#include "browser/video_mode.h"
#include "messages/catalogue.h"
#include "services/launch.h"
#include "vexa/host.h"
#include "widgets/dialog.h"
#include "widgets/osd.h"
#include "widgets/presentation.h"

namespace vexa {
namespace {

// The commands of one read.
struct Batch {
    BrowserRecord& browser;
    BrowserContext& context;
    std::optional<std::string> notice;  // only the last is shown
};

void set_video_mode(Batch& batch, std::string_view name) {
    unfocusatom(batch.browser, *batch.context.current_page);
    if (const auto mode = video_mode_named(name)) browser_set_video_mode(batch.browser, *mode);
    batch.context.top_page.state = PageState::Load;
}

void restart_network(Batch& /*batch*/, std::string_view rest) {
    if (!rest.empty()) return;
    run_in_background({.arguments = {"/etc/init.d/S07network", "restart"},
                       .directory = "/",
                       .discard_output = true,
                       .discard_errors = true});
}

void set_language(Batch& batch, std::string_view name) {
    batch.context.language = language_named(name);
}

void inject_key(Batch& batch, std::string_view name) {
    RemoteKey& injected = batch.context.injected_key;
    if (name == "power") injected = RemoteKey::Power;
    if (injected != RemoteKey::None) return;

    if (name == "playdisc") play_cd(batch.browser, std::nullopt, LinkKind::Disc);
    if (name == "prev") injected = RemoteKey::Previous;
    if (name == "next") injected = RemoteKey::Next;
}

void set_notice(Batch& batch, std::string_view name) {
    struct Notice {
        std::string_view name;
        Message message;
    };
    static const Notice kNotices[] = {
        {"open", osd_eject_open},  {"close", osd_eject_close}, {"usbok", osd_usb_ok},
        {"usbfail", osd_usb_fail}, {"usbkb", osd_usbkb},       {"usbkbo", osd_usbkb_out},
        {"usbsla", osd_slave_out},
    };

    if (equals_ignoring_case(name, "spin")) {
        show_busy_ring();
        return;
    }
    batch.notice = name;
    for (const Notice& known : kNotices) {
        if (equals_ignoring_case(name, known.name)) {
            batch.notice = translate(known.message, batch.context.language);
        }
    }
}

void follow_drive(Batch& batch, std::string_view drive) {
    change_theme_(batch.context, drive == "out" ? std::nullopt : std::optional(drive));
}

void set_lock(Batch& batch, std::string_view value) {
    PageRecord& page = batch.context.top_page;
    page.locked = page.deletion_locked = value == "on";
    page.request(PageState::Relayout);
}

void show_percent(Batch& /*batch*/, std::string_view text) {
    show_progress(text, check_sd_hd() == HOST_OUTPUT_HD ? kHdProgressPlace : kSdProgressPlace);
}

void report_usb_slave(Batch& batch, std::string_view value) {
    const Language language = batch.context.language;
    if (value == "on") show_notice(translate(osd_slave, language));
    if (value != "off_error") return;
    popup_alert(batch.browser, {.text = translate(slave_restart, language)});
    ShowPage(batch.browser);
}

void set_proxy(Batch& /*batch*/, std::string_view value) {
    constexpr std::string_view kPlainScheme = "http";

    if (value == "no") {
        set_environment("http_proxy", std::nullopt);
        set_environment("https_proxy", std::nullopt);
        return;
    }
    set_environment("http_proxy", std::string(value));
    set_environment("https_proxy",
                    "https" + std::string(value.substr(std::min(kPlainScheme.size(), value.size()))));
}

void stop(Batch& batch, std::string_view /*rest*/) {
    vexa_set_state(batch.browser, BROWSER_STOP);
}

struct FifoCommand {
    std::string_view word;
    void (*run)(Batch& batch, std::string_view rest_of_line);
};

constexpr FifoCommand kCommands[] = {
    {"tv=", set_video_mode},
    {"net_reset", restart_network},
    {"lang=", set_language},
    {"key=", inject_key},
    {"osd=", set_notice},
    {"usb=", follow_drive},
    {"lock=", set_lock},
    {"percent=", show_percent},
    {"usbslave=", report_usb_slave},
    {"http_proxy=", set_proxy},
    {"stop", stop},
};

}  // namespace

void run_commands(BrowserRecord& browser, std::span<const std::string> lines) {
    Batch batch{browser, *browser.context};
    for (const std::string_view line : lines) {
        for (const FifoCommand& command : kCommands) {
            if (line.starts_with(command.word)) command.run(batch, line.substr(command.word.size()));
        }
    }
    if (batch.notice) show_notice(*batch.notice);
}

}  // namespace vexa
