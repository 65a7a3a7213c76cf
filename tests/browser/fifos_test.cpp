// The lines of the two FIFOs. tests/scenarios has what the commands do to the screen and to other programs.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "base/limits.h"
#include "browser/shell_fixture.h"
#include "messages/catalogue.h"

namespace vexa {
namespace {

using Fifos = ShellTest;

// A line may read prefix::url. Two colons ask for the page itself, its query aside, so h/p::
// applies at h/p?q but not at h/p2. A third colon, or a slash right after the two, also accepts a
// URL that merely begins with the prefix. With nothing after the colons the shown URL is loaded
// again, query and escapes kept. Lines are judged in turn against the latest URL: once h/a is
// taken, h/p:: no longer fits and h/a:: does.
TEST_F(Fifos, AUrlLineAppliesOnlyWhileItsPrefixIsShown) {
    const struct {
        const char* shown;
        const char* lines;
        const char* url;  // empty: nothing is loaded
    } cases[] = {
        {"http://h/p", "  h/new\n", "http://h/new"},
        {"http://h/p", "h/first\n\n   \n/tmp/last", "file:///tmp/last"},
        {"http://h/p", "http://h/p:: h/new\n", "http://h/new"},
        {"http://h/p?q", "http://h/p::h/new\n", "http://h/new"},
        {"http://h/p2", "http://h/p::h/new\n", ""},
        {"http://h/p2", "http://h/p:::h/new\n", "http://h/new"},
        {"http://h/p2", "http://h/p::/tmp/new\n", "file:///tmp/new"},
        {"http://h/p?q", "http://h/p::\n", "http://h/p?q"},
        {"file:///100%25", "file:///100%25::\n", "file:///100%25"},
        {"http://h/p", "h/a\nhttp://h/p::h/b\nhttp://h/a::h/c\n", "http://h/c"},
        {"http://h/p", "#nowhere\n", ""},
        {"http://h/p", "x", ""},
    };
    for (const auto& [shown, lines, url] : cases) {
        page().url = shown;
        write_to_fifo(paths::kUrlFifo, lines);
        // Reading hands the URL back and leaves the load to the caller, so the state stays Idle
        // and the next case can simply set another url.
        EXPECT_EQ(read_from_fifo(browser(), UrlLines::Follow).value_or(""), url) << lines;
        EXPECT_EQ(page().state, PageState::Idle);
    }

    // The last case left h/p shown, so the prefix fits. A bar in place of a URL asks for a new
    // layout and yields no URL.
    write_to_fifo(paths::kUrlFifo, "http://h/p::|\n");
    EXPECT_FALSE(read_from_fifo(browser(), UrlLines::Follow));
    EXPECT_EQ(page().state, PageState::Relayout);
}

TEST_F(Fifos, ALineThatAFullReadCutsIsFinishedByTheNext) {
    // The command has 11 characters and no line end. After 4090 newlines, "lang=g" still fits into
    // the first 4096 bytes; after 4096 - 11 the command ends exactly there; after 4095 just the
    // "l" fits.
    for (const size_t padding : {4090, 4096 - 11, 4095}) {
        // Without this, the German of the previous padding would let the next one pass.
        context().language = Language::English;
        command(std::string(padding, '\n') + "lang=german");
        settle();
        EXPECT_EQ(context().language, Language::German) << padding;
    }

    // No piece of an endless line is taken for a command.
    const Descriptor writer = open_file(paths::kCommandFifo, O_WRONLY | O_NONBLOCK);
    // Each piece is 10 characters and 4086 blanks, 4096 bytes in all, so every block of that size
    // starts with what looks like a command.
    for (int read = 0; read < 20; ++read) send(writer, "lang=dutch" + std::string(4096 - 10, ' '));
    // "lang=greek" still belongs to the endless line and is dropped with it. Its newline ends that
    // line, so "lock=on" is the first command to be obeyed again.
    send(writer, "lang=greek\nlock=on\n");
    EXPECT_EQ(context().language, Language::German);
    EXPECT_TRUE(page().locked);
}

TEST_F(Fifos, APieceOfALineWaitsForTheRestWhileItsWriterMaySendIt) {
    {
        const Descriptor writer = open_file(paths::kCommandFifo, O_WRONLY | O_NONBLOCK);
        send(writer, "lang=ger");
        EXPECT_EQ(context().language, Language::English);
        // This completes "lang=ger" and leaves "lang=du" waiting in the same read.
        send(writer, "man\nlang=du");
        EXPECT_EQ(context().language, Language::German);

        // One that sends nothing more has its piece taken as it stands, and the next line stays whole.
        send(writer, "tch");
        // Once the wait is over, "lang=dutch" counts without its newline. The "lock=on" that
        // follows must not be glued to it.
        std::this_thread::sleep_for(kUnfinishedLineWait);
        settle();
        EXPECT_EQ(context().language, Language::Dutch);
        send(writer, "lock=on\n");
        EXPECT_TRUE(page().locked);

        // There is no newline here either; the end of the block closes the descriptor.
        send(writer, "lang=greek");
    }
    // A writer that closes the FIFO has said all.
    settle();
    // No sleep comes before this check: the close alone must finish the line.
    EXPECT_EQ(context().language, Language::Greek);
}

TEST_F(Fifos, AreOpenToEveryUserWithTheCacheFolderWhateverTheUmask) {
    const auto mode_of = [](const char* path) {
        struct stat status {};
        EXPECT_EQ(stat(path, &status), 0) << path;
        // Drops the file type and keeps the permission bits, so a FIFO and a folder can be
        // compared with plain modes.
        return status.st_mode & ~S_IFMT;
    };
    // The mask 022 would take the write bits from group and others, 077 all their bits. A failure
    // prints them in decimal, as 18 and 63.
    for (const mode_t mask : {022, 077}) {
        for (const char* path : {paths::kUrlFifo, paths::kCommandFifo, "/tmp/.cache"}) {
            // The paths must be gone, or restart() could find them with the modes they already
            // had.
            std::filesystem::remove_all(path);
        }
        const mode_t usual = umask(mask);
        restart();
        // The mask belongs to the whole process, so it is put back before anything else creates a
        // file.
        umask(usual);
        EXPECT_EQ(mode_of(paths::kUrlFifo), kAllWrite) << mask;
        EXPECT_EQ(mode_of(paths::kCommandFifo), kAllWrite) << mask;
        EXPECT_EQ(mode_of("/tmp/.cache"), kSharedFolder) << mask;
    }
}

TEST_F(Fifos, ALinkOrAFileInTheirPlaceGivesWayToAFifo) {
    put_file("/share/lines", "http://h/from-a-file\n");
    std::filesystem::remove(paths::kUrlFifo);
    // The URL FIFO is replaced by a link to a file and the command FIFO by a file with a valid
    // command. Neither text may be taken as input after the restart.
    std::filesystem::create_symlink("/share/lines", paths::kUrlFifo);
    std::filesystem::remove(paths::kCommandFifo);
    put_file(paths::kCommandFifo, "lang=german\n");
    restart();

    EXPECT_FALSE(read_from_fifo(browser(), UrlLines::Follow));
    EXPECT_NE(context().language, Language::German);
    EXPECT_EQ(file_text("/share/lines"), "http://h/from-a-file\n");
    page().url = "http://h/p";
    ASSERT_TRUE(write_to_fifo(paths::kUrlFifo, "h/sent\n"));
    EXPECT_EQ(read_from_fifo(browser(), UrlLines::Follow), "http://h/sent");
    // The line just sent went into a new FIFO and not through the link, so the old target keeps
    // its text.
    EXPECT_EQ(file_text("/share/lines"), "http://h/from-a-file\n");
}

TEST_F(Fifos, UrlsWaitForTheUrlEntryAndAreDroppedByALoad) {
    const std::string sent = save("sent.html", "sent");
    vexa_new_page(page(), save("posted.html", "posted"), {.post = true, .skip_image_wait = true});
    // This line arrives right after a load was requested and is dropped with it, so "posted"
    // stays.
    send(paths::kUrlFifo, sent + '\n');
    EXPECT_EQ(shown_text(), "posted");

    press({Url});
    send(paths::kUrlFifo, sent + '\n');
    EXPECT_EQ(shown_text(), "posted");
    // The second URL key closes the entry, and the line that waited meanwhile is followed. Its
    // load must not inherit the post and skip_image_wait flags of the page before.
    press({Url});
    EXPECT_EQ(shown_text(), "sent");
    EXPECT_EQ(page().load_flags.bits(), 0);
}

// There is room for one injected key. Previous keeps its place against next and playdisc, while
// power displaces next. Neither enter nor a line that begins with a blank yields a key.
TEST_F(Fifos, OnlyPowerTakesThePlaceOfAKeyThatWaits) {
    const std::pair<const char*, RemoteKey> cases[] = {
        {"key=prev\nkey=next\nkey=playdisc\n", Previous},
        {"key=next\nkey=power\n", Power},
        {"key=enter\n key=next\n", None},
    };
    for (const auto& [lines, key] : cases) {
        write_to_fifo(paths::kCommandFifo, lines);
        read_from_fifo(browser(), UrlLines::Follow);
        // The exchange empties the place, or the key of one case would still be waiting in the
        // next.
        EXPECT_EQ(std::exchange(context().injected_key, None), key) << lines;
    }
    // The playdisc line came while a key was waiting, so it must not have started the player.
    EXPECT_THAT(launches_of(HOST_MEDIA_PLAYER), IsEmpty());
}

// The words open and spin are no notices, so "Hello" stays. Language names may be in capitals,
// carry a suffix or end in a carriage return, and a percent sign is shown as it stands.
TEST_F(Fifos, TheLastNoticeShowsInTheLanguageOfTheMoment) {
    const std::pair<const char*, std::string> cases[] = {
        {"osd=open\nosd=Hello\nosd=spin\n", "Hello"},
        {"lang=GERMAN\nosd=USBKBO\n", translate(osd_usbkb_out, Language::German)},
        {"lang=greek_lang\r\nosd=usbkbo\r\n", translate(osd_usbkb_out, Language::Greek)},
        {"lang=th\nusbslave=on\n", translate(osd_slave, Language::English)},
        {"percent=40%\n", "40%"},
    };
    for (const auto& [lines, text] : cases) {
        command(lines);
        // The display holds OSD_TEXT_SIZE - 1 characters, so a longer translation is cut the same
        // way before the comparison.
        EXPECT_EQ(text_on_screen(), text.substr(0, OSD_TEXT_SIZE - 1)) << lines;
    }
}

TEST_F(Fifos, TheProxyGoesIntoTheEnvironmentForBothSchemes) {
    command("http_proxy=http://p:3128\n");
    EXPECT_STREQ(getenv("http_proxy"), "http://p:3128");
    EXPECT_STREQ(getenv("https_proxy"), "https://p:3128");
    // Both lines arrive together and are obeyed in order, so the later "no" wins and removes both
    // variables.
    command("http_proxy=p\nhttp_proxy=no\n");
    EXPECT_EQ(getenv("http_proxy"), nullptr);
    EXPECT_EQ(getenv("https_proxy"), nullptr);
}

TEST_F(Fifos, ADialogOverTheUrlEntryLeavesNothingBehind) {
    show("text");
    press({Url});
    const host::Picture before_dialog = back_buffer();
    // The dialog opens inside command() and waits there for a key, so its answer has to be queued
    // first.
    queue({Enter});
    command("usbslave=off_error\n");
    // The picture was taken with the entry open, so the dialog must bring back the entry as well
    // as the page under it.
    EXPECT_TRUE(back_buffer() == before_dialog);
}

}  // namespace
}  // namespace vexa
