// The context menu and its commands, from the keys to the files.
#include "services/menu.h"

#include <future>

#include "page/upcalls.h"
#include "runtime/events.h"
#include "runtime/timers.h"
#include "services/applications.h"
#include "services/drive_removal.h"
#include "services/drives.h"
#include "services/surroundings.h"
#include "support/browser_fixture.h"
#include "support/host.h"
#include "vexa/host.h"

namespace vexa {
namespace {

using enum RemoteKey;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kPhoto = kUsb + "/it's 5%20é.jpg";

std::string link_to(const std::string& url, const std::string& access = "c") {
    return "<a file=\"" + access + "\" href=\"" + url + "\">item</a>";
}

// Does the viewer's part, on a thread of its own, once the browser has got that far.
[[nodiscard]] std::future<void> once(std::function<bool()> ready, std::function<void()> action) {
    return std::async(std::launch::async, [ready = std::move(ready), action = std::move(action)] {
        EXPECT_TRUE(eventually(ready));
        action();
    });
}

class Menu : public WithDrives<BrowserTest> {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        put_file(kPhoto, "photo");
    }

    // With the focus on the photo.
    static void show_folder(const std::string& folder) {
        put_script("/opt/zeruvavu/default/listing.cgi",
                   "printf 'Content-Type: text/html\\n\\n'; cat /tmp/listing");
        put_file("/tmp/listing", "<body file=c bgcolor=#0A446F>" + link_to(url_of(kPhoto) + "?play"));
        start_web_server();
        open(url_of(folder) + "/?page=1");
    }

    static std::string offered() {
        create_menu_frame(browser(), page());
        std::string rows;
        for (const Atom* atom = context().menu_frame.layout.atoms; atom; atom = atom->next) {
            if (atom->link) rows.append(rows.empty() ? "" : " ").append(*after(atom->link->href, "//"));
        }
        return rows;
    }

    static void command(std::string_view row, std::initializer_list<RemoteKey> keys = {}) {
        queue(keys);
        menu_process(page(), row);
    }
};

TEST_F(Menu, OffersWhatThePageAndTheFocusAllow) {
    const std::string item = link_to(url_of(kPhoto));
    const struct {
        std::string html;
        const char* alone;
        const char* with_selection;
        const char* locked;
    } cases[] = {
        {"<body>", "", "del clr", "clr"},
        {"<body file=c>" + item, "sel new ren", "sel cpy mov del clr new ren ply", "sel clr"},
        {"<body file=r>" + link_to("x", "cs"), "uns", "uns del clr", "uns clr"},
        {"<body file=w>" + link_to("x", "r"), "new", "cpy mov del clr new ply", "clr"},
        {link_to(url_of(kUsb) + "/?home", ""), "unm", "del clr unm", "clr unm"},
        {link_to(url_of(kSata) + "/?home", ""), "unms", "del clr unms", "clr unms"},
    };
    for (const auto& each : cases) {
        clear_selection();
        page().deletion_locked = false;
        show(each.html);
        EXPECT_EQ(offered(), each.alone) << each.html;
        select_items({kPhoto});
        EXPECT_EQ(offered(), each.with_selection) << each.html;
        page().deletion_locked = true;
        EXPECT_EQ(offered(), each.locked) << each.html;
    }

    put_file("/opt/zeruvavu/default/maintenance.html", "<body>");
    open("file:///opt/zeruvavu/default/maintenance.html");
    EXPECT_EQ(offered(), "clr cac");
}

TEST_F(Menu, AStrangersPageGetsNoRowNeitherOfferedNorByName) {
    show_folder(kUsb);
    select_items({kPhoto});
    page().trusted = false;
    EXPECT_EQ(offered(), "");
    command("clr");
    command("de1", {Enter});
    EXPECT_THAT(selection(), ElementsAre(kPhoto));
    EXPECT_TRUE(file_exists(kPhoto));
}

TEST_F(Menu, TheViewerMovesAFileWithTheRemote) {
    show_folder(kUsb);
    press({FileOptions, Enter});
    EXPECT_THAT(selection(), ElementsAre(kPhoto));

    show_folder(kSata);
    press({FileOptions, Down, Down});
    save_png(host::screenshot(), "context_menu");
    show_download_icon();
    press({Enter});
    EXPECT_EQ(tree_of(kSata), (Tree{{"it's 5%20é.jpg", "photo"}}));
    EXPECT_THAT(tree_of(kUsb), IsEmpty());
    EXPECT_EQ(context().current_page, &page());
    EXPECT_FALSE(is_shown(Overlay::Text) || is_shown(Overlay::Busy));
    EXPECT_TRUE(is_shown(Overlay::Download));
}

TEST_F(Menu, NothingHappensUntilTheViewerAgrees) {
    show_folder(kUsb);
    select_items({kPhoto});
    const Tree before = tree_of(kUsb);
    command("de1", {Enter});  // the focus starts on No
    command("del", {Quit});
    command("new", {Down, Down, Right, Enter});
    command("ren", {Enter});
    command("de");
    EXPECT_EQ(tree_of(kUsb), before);
    EXPECT_FALSE(page().load_flags.no_cache);

    command("new", {Enter});
    command("de1", {Left, Enter});
    EXPECT_EQ(tree_of(kUsb), (Tree{{"New Folder/", ""}}));
    EXPECT_TRUE(page().load_flags.no_cache);
}

TEST_F(Menu, ARenameStartsFromTheNameOfWhatTheLinkShows) {
    plant(kUsb, {{"my films/", ""}, {"b c.jpg", "b"}});
    for (const std::string& link :
         {link_to(url_of(kUsb + "/my films/") + "?page=1"),
          "<a file=c href=mute pod=\"3,1,file://" + kUsb + "/b%20c.jpg\">item</a>"}) {
        show("<body file=c>" + link);
        command("ren", {key_for('x'), Enter});
    }
    EXPECT_EQ(tree_of(kUsb), (Tree{{"it's 5%20é.jpg", "photo"}, {"xb c.jpg", "b"}, {"xmy films/", ""}}));
}

TEST_F(Menu, ANameIsTakenAsTheViewerTypedIt) {
    show_folder(kUsb);
    command("ren", {key_for('x'), Enter});

    queue({Down});  // to the end of "New Folder", which is then rubbed out
    for (size_t letter = 0; letter < std::size("New Folder") - 1; ++letter) queue({Clear});
    command("new", {key_for('%'), key_for('a'), key_for('b'), Enter});
    EXPECT_EQ(tree_of(kUsb), (Tree{{"%ab/", ""}, {"xit's 5%20é.jpg", "photo"}}));
}

TEST_F(Menu, AMoveThatLeftNothingSelectedTakesTheListAway) {
    select_items({kPhoto});
    usb.make_read_only();
    show_folder(kSata);
    const uint32_t waits = vexa_key_waits;
    const auto answer =
        once([=] { return std::atomic_ref(vexa_key_waits) != waits; }, [] { post_key(Enter); });
    command("mov");
    EXPECT_EQ(tree_of(kSata), (Tree{{"it's 5%20é.jpg", "photo"}}));
    EXPECT_FALSE(file_exists(kSelectionFile));
    EXPECT_EQ(offered(), "sel new ren");
}

TEST_F(Menu, AFailureIsShownUntilTheViewerAnswers) {
    show_folder(kUsb);
    const uint32_t waits = vexa_key_waits;
    const auto answer =
        once([=] { return std::atomic_ref(vexa_key_waits) != waits; }, [] { post_key(Enter); });
    command("clr");
    EXPECT_EQ(key_of(browser().event), Enter);
}

TEST_F(Menu, TheDeletionLockHoldsForCommandsAndInFrames) {
    show_folder(kSata);
    select_items({kPhoto});
    page().deletion_locked = true;
    PageRecord frame;
    frame.url = page().url;
    frame.trusted = true;

    // A question would be noticed: it would take the first of these keys, and be answered with OK.
    queue({Left, Enter, Left, Enter, Left, Enter});
    for (const char* row : {"de1", "del", "ren", "new", "cpy", "mov", "ply"}) {
        menu_process(page(), row);
        menu_process(frame, row);
        ASSERT_EQ(browser().event.type, GR_EVENT_TIMEOUT) << row;
    }
    EXPECT_TRUE(file_exists(kPhoto));
    EXPECT_THAT(tree_of(kSata), IsEmpty());

    command("clr");
    EXPECT_THAT(selection(), IsEmpty());
}

TEST_F(Menu, ATimerCannotSlipInASecondCommand) {
    show_folder(kUsb);
    bool fired = false;
    const auto select = [&](auto&&...) {
        menu_process(page(), "sel");
        fired = true;
        queue({Enter});
    };
    vexa_add_timer(vexa_init_timer(&page(), select), -1, vexa::Repeat::Once);
    command("de1");
    EXPECT_TRUE(fired);
    EXPECT_THAT(selection(), IsEmpty());
}

TEST_F(Menu, EscapeBackOrTheHostStopsAWorker) {
    const Replaced wget("/bin/wget", "exec sleep 1000");
    set_setting("metadata_host", "films.test");
    const std::function<void()> ways[] = {
        [] { post_key(Escape); }, [] { post_key(Back); },
        [] { std::atomic_ref(qor_global_state).store(HOST_STOP_REQUESTED); }};
    for (const auto& stop : ways) {
        const auto viewer = once([] { return is_running("sleep") && is_shown(Overlay::Busy); }, stop);
        command("agg");
        EXPECT_FALSE(is_running("sleep") || is_shown(Overlay::Busy));
    }
    EXPECT_EQ(calls_of("wget").at(0),
              (Arguments{"http://films.test/imdb_1.8/main.php", "-t1", "-T10", "--spider"}));
}

TEST_F(Menu, AScanTakesItsDriveFromThePageAndLeadsToTheResult) {
    const FastClock fast(100);
    const Replaced checker("/bin/e2fsck");
    page().url = "http://localhost:8883/disk_utils.cgi?mntdev=sdb1&mntpt=SATA_DISK_B-1&mntfs=none";
    command("sca");
    EXPECT_EQ(calls_of("e2fsck").at(0).back(), "/dev/sdb1");
    EXPECT_EQ(page().url, paths::kWebServerUrl + std::string("/disk_utils.cgi?pgIndeX=3"));
}

class Removal : public Menu {
protected:
    void SetUp() override {
        Menu::SetUp();
        put_file(kDeleteSwitch, "");
    }

    static constexpr char kDeleteSwitch[] = "/sys/block/sdb/device/delete";
    const std::string other_disk = "/dev/sda1 " + kUsb + "0 vfat rw 0 0\n";
    const std::string second_partition = "/dev/sdb2 /mnt/hidden ext3 rw 0 0\n";
    const std::string all = other_disk + "/dev/sdb1 " + kUsb + " vfat rw 0 0\n" + second_partition;
    const MountTable table{all};
    Listener service{"/tmp/devicepipe"};
};

TEST_F(Removal, ThePageGoesWithTheLastDriveOfItsKind) {
    const FastClock fast(4);
    const Replaced mounts("/bin/mount", "cat /etc/mtab");
    const std::pair<std::string, bool> cases[] = {{other_disk, false}, {"/dev/root / ext3 rw 0 0\n", true}};
    for (const auto& [left, is_last] : cases) {
        put_file(MountTable::kPath, all);
        put_file(kDeleteSwitch, "");
        show(link_to(url_of(kUsb) + "/?home"));
        const std::string shown = page().url;
        const std::string expected = service.heard() + "remove@sdb\n";

        const auto unmount = once([&] { return service.heard() == expected; },
                                  [mounted = left] { put_file(MountTable::kPath, mounted); });
        command("unm", {Left, Enter});
        EXPECT_EQ(file_text(kDeleteSwitch), "1\n");
        EXPECT_EQ(page().url, is_last ? "http://127.0.0.1:8883/start.cgi?list" : shown);
    }
}

TEST_F(Removal, ADiskThatIsNotKnownToBeUnmountedStaysInTheSystem) {
    const FastClock fast(1000);
    EXPECT_THAT(remove_drive("USB_DRIVE_A", {}), Says(file_no_exist));
    EXPECT_EQ(service.heard(), "");

    EXPECT_THAT(remove_drive("USB_DRIVE_A-1", {}), Says(file_in_use));
    std::stop_source cancel;
    cancel.request_stop();
    EXPECT_THAT(remove_drive("USB_DRIVE_A-1", cancel.get_token()), Succeeds());

    unlink("/tmp/devicepipe");
    EXPECT_THAT(remove_drive("USB_DRIVE_A-1", {}), Says(try_again_err));
    EXPECT_EQ(file_text(kDeleteSwitch), "");
}

}  // namespace
}  // namespace vexa
