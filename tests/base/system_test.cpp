// Characters of text, files at fixed names, FIFOs and child processes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/files.h"
#include "base/process.h"
#include "base/utf8.h"

namespace vexa {
namespace {

// Where each character of the text begins, as the steps forward find it; the steps back must find the same.
std::vector<int> starts_of(std::string_view text, Encoding encoding) {
    // The list ends with the length of the text, so it holds one entry more than there are
    // characters.
    std::vector<int> forward{0};
    int at = 0;
    while (const int step = shift_byte(at, text, Step::Forward, encoding)) forward.push_back(at += step);
    std::vector<int> back{at};
    while (const int step = shift_byte(at, text, Step::Back, encoding)) back.insert(back.begin(), at += step);
    EXPECT_EQ(back, forward) << text;
    return forward;
}

TEST(Characters, AreSteppedOverWholeInTheEncodingOfTheirText) {
    const struct {
        Encoding encoding;
        std::string_view text;
        std::vector<int> starts;
    } kCases[] = {
        {Encoding::Utf8, "a\xC3\xA9\xE2\x82\xAC\xA9\xE2", {0, 1, 3, 6, 7, 8}},  // stray bytes stand alone
        // Capital Zhe and yo, which UTF-8 would read as one character.
        {Encoding::Windows1251, "\xC6\xB8\xEB", {0, 1, 2, 3}},
        {Encoding::Gb2312, "a\xD6\xD0\xCE\xC4!", {0, 1, 3, 5, 6}},
        // A pair's second byte may look like the first of another, and a first byte may end the text.
        {Encoding::Gb2312, "\x81\x81\x81", {0, 2, 3}},
        {Encoding::Gb2312, "\xD6 ", {0, 1, 2}},
        {Encoding::Big5, "\xA4\x40\xA4@", {0, 2, 4}},
        // A second byte that is a backslash; then a half-width katakana of one byte.
        {Encoding::ShiftJis, "\x83\x5C\xB1\x93\xFA", {0, 2, 3, 5}},
        {default_encoding(Language::Japanese), "\x83\x5C\x5C", {0, 2, 3}},
    };
    for (const auto& [encoding, text, starts] : kCases) {
        EXPECT_EQ(starts_of(text, encoding), starts) << text;
        EXPECT_EQ(character_count(text, encoding), std::ssize(starts) - 1) << text;
    }
    // The limit is in bytes, and a character that would cross it is left out. The euro sign ends
    // at byte 6, past the limit of 5, so the text is cut after the 3 bytes of the first two
    // characters.
    EXPECT_EQ(whole_characters("a\xC3\xA9\xE2\x82\xAC", 5, Encoding::Utf8), "a\xC3\xA9");
    EXPECT_EQ(whole_characters("a\xD6\xD0\xCE\xC4", 4, Encoding::Gb2312), "a\xD6\xD0");
    EXPECT_EQ(whole_characters("\xC6\xB8\xEB", 1, Encoding::Windows1251), "\xC6");

    std::string encoded;
    for (const char32_t code : {U'a', U'é', U'€', U'𝄞'}) append_utf8(encoded, code);
    EXPECT_EQ(encoded, "aé€𝄞");
}

TEST(Files, NothingBlocksOrSignalsOnAFifo) {
    ASSERT_EQ(mkfifo("/tmp/pipe", kOwnerOnly), 0);
    // With no writer, a plain blocking open would wait here for ever.
    EXPECT_FALSE(read_file("/tmp/pipe"));
    EXPECT_FALSE(read_file("/dev/zero"));
    EXPECT_FALSE(write_to_fifo("/tmp/pipe", "nobody reads"));

    // The reader must come first: opening a FIFO for writing with O_NONBLOCK fails while nobody
    // reads it.
    Descriptor reader = open_file("/tmp/pipe", O_RDONLY | O_NONBLOCK);
    const Descriptor writer = open_file("/tmp/pipe", O_WRONLY | O_NONBLOCK);
    EXPECT_TRUE(write_to_fifo(writer, "hello"));
    EXPECT_EQ(read_all(reader), "hello");
    reader.close();
    // Writing to a pipe without a reader raises SIGPIPE, which by default would end the test
    // program.
    EXPECT_FALSE(write_to_fifo(writer, "the reader has left"));
}

// What anyone may have put at a fixed name in /tmp before the browser comes to it.
struct Planted {
    const char* what;
    void (*plant)(const char* name);
};

constexpr char kViewersFile[] = "/share/Video/film.mkv";
constexpr char kViewersFolder[] = "/share/Video";

// The link to a missing file matters because an open with O_CREAT that follows it would create
// new.mkv in the viewer's folder. The second name is a hard link, which a check for symbolic links
// does not notice.
constexpr Planted kPlanted[] = {
    {"nothing", [](const char*) {}},
    {"a link to a viewer's file", [](const char* name) { symlink(kViewersFile, name); }},
    {"a link to a file not yet there", [](const char* name) { symlink("/share/Video/new.mkv", name); }},
    {"a link to a viewer's folder", [](const char* name) { symlink(kViewersFolder, name); }},
    {"a second name of a file", [](const char* name) { link("/tmp/others", name); }},
    {"a FIFO", [](const char* name) { mkfifo(name, kAllWrite); }},
    {"a folder with a link in it",
     [](const char* name) {
         mkdir(name, kAllAccess);
         symlink(kViewersFile, (std::string(name) + "/coo").c_str());
     }},
};

class FixedNames : public testing::Test {
protected:
    // Writes both files anew before each test, so a change made to them in one does not reach the
    // next.
    void SetUp() override {
        std::filesystem::create_directories(kViewersFolder);
        put(kViewersFile, "film");
        put("/tmp/others", "others");
    }

    static void put(const char* path, std::string_view content) {
        ASSERT_TRUE(write_all(open_file(path, O_WRONLY | O_CREAT | O_TRUNC), content));
    }

    static void expect_untouched() {
        EXPECT_EQ(read_file(kViewersFile), "film");
        EXPECT_EQ(read_file("/tmp/others"), "others");
        EXPECT_FALSE(std::filesystem::exists("/share/Video/new.mkv"));
        // film.mkv is the only entry that SetUp() puts there; a second one would mean that
        // something was created through a link.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kViewersFolder), {}), 1);
    }

    static mode_t mode_of(const Descriptor& file) {
        struct stat status {};
        EXPECT_EQ(fstat(file.get(), &status), 0);
        // A file with a second name has a link count of 2 and fails here. A folder's count can
        // vary with what is in it, so it is compared with itself and passes.
        EXPECT_EQ(status.st_nlink, S_ISDIR(status.st_mode) ? status.st_nlink : 1U);
        return status.st_mode;
    }
};

TEST_F(FixedNames, AreTheBrowsersOwnFilesWhateverWasPutThere) {
    const char* name = "/tmp/dlist";
    for (const auto& [what, plant] : kPlanted) {
        // Removes a link itself and not what it leads to, so the viewer's files outlast this
        // clean-up.
        std::filesystem::remove_all(name);
        plant(name);
        EXPECT_FALSE(read_fixed_file(name).value_or("").starts_with("film")) << what;
        // This umask takes the group's and others' bits from a mode that is merely passed to
        // open(), so the exact mode expected below shows that the result of open_fixed_file() does
        // not depend on it.
        const mode_t usual = umask(077);
        const Descriptor file = open_fixed_file(name, O_RDWR | O_CREAT | O_APPEND, kOthersRead);
        umask(usual);
        ASSERT_TRUE(file) << what;
        EXPECT_EQ(mode_of(file), S_IFREG | kOthersRead) << what;
        EXPECT_TRUE(write_all(file, "http://h/a\n")) << what;
        // Just the one line: anything kept from the planted file would stand before it, as
        // O_APPEND writes at the end.
        EXPECT_EQ(read_fixed_file(name), "http://h/a\n") << what;
        expect_untouched();
    }
    // Its own file stays, with what it holds, unless it is to be emptied.
    EXPECT_TRUE(write_all(open_fixed_file(name, O_WRONLY | O_APPEND, kOwnerOnly), "http://h/b\n"));
    EXPECT_EQ(read_fixed_file(name), "http://h/a\nhttp://h/b\n");
    EXPECT_TRUE(make_fixed_file(name, kOwnerOnly));
    EXPECT_EQ(read_fixed_file(name), "");

    // Without O_CREAT a stranger's file is only taken away.
    symlink(kViewersFile, "/tmp/coo");
    EXPECT_FALSE(open_fixed_file("/tmp/coo", O_RDONLY, kOwnerOnly));
    EXPECT_FALSE(std::filesystem::is_symlink("/tmp/coo"));
    expect_untouched();
}

TEST_F(FixedNames, AreTheBrowsersOwnFoldersAndFifos) {
    const char* name = "/tmp/.cache";
    for (const auto& [what, plant] : kPlanted) {
        std::filesystem::remove_all(name);
        plant(name);
        const mode_t usual = umask(022);
        // A closing slash makes the system follow a link to a folder, so this name would lead into
        // the viewer's folder if it were used as it stands.
        ASSERT_TRUE(make_fixed_folder(std::string(name) + '/', kSharedFolder)) << what;
        umask(usual);
        EXPECT_EQ(mode_of(open_file(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW)), S_IFDIR | kSharedFolder);
        expect_untouched();
    }
    // A link to a file and an ordinary file are both refused, since neither is a FIFO.
    symlink(kViewersFile, "/tmp/vexa_bc");
    EXPECT_FALSE(write_to_fifo("/tmp/vexa_bc", "http://h/\n"));
    put("/tmp/vexa_cgi", "");
    EXPECT_FALSE(write_to_fifo("/tmp/vexa_cgi", "http://h/\n"));
    EXPECT_EQ(read_file("/tmp/vexa_cgi"), "");
    expect_untouched();
}

TEST_F(FixedNames, ARenameTakesNoOtherFilesPlace) {
    put("/tmp/part", "part");
    // A plain rename() would silently replace the file that has the new name.
    EXPECT_FALSE(rename_without_replacing("/tmp/part", "/tmp/others"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_TRUE(rename_without_replacing("/tmp/part", "/tmp/whole"));
    EXPECT_EQ(read_file("/tmp/whole"), "part");
    EXPECT_FALSE(std::filesystem::exists("/tmp/part"));
    expect_untouched();
}

TEST(Child, ReportsHowItEnded) {
    EXPECT_EQ(run_shell("exit 3"), 3);
    // The shell sends itself signal 9, and the number is added to kKilledBySignal.
    EXPECT_EQ(run_shell("kill -9 $$"), kKilledBySignal + 9);
    EXPECT_EQ(run_program({.arguments = {"no-such-program"}}), kCannotStart);
    EXPECT_FALSE(run_in_background({.arguments = {"no-such-program"}}));
    EXPECT_TRUE(run_in_background({.arguments = {"true"}}));
}

TEST(Child, GetsOnlyWhatItIsGiven) {
    const Descriptor kept = open_file("/dev/null", O_RDONLY);
    // dup() gives a descriptor without close-on-exec, so it would reach the child unless it is
    // closed on purpose.
    const Descriptor leaked(dup(kept.get()));
    const auto has = [](const Descriptor& file) {
        return "test -e /proc/self/fd/" + std::to_string(file.get()) + " && echo open || echo closed;";
    };
    Command command = shell_command("pwd; umask;" + has(kept) + has(leaked));
    command.directory = "/tmp";
    command.file_mask = 027;
    command.inherited = kept.get();
    EXPECT_EQ(program_output(command), "/tmp\n0027\nopen\nclosed\n");
}

// Whatever the host's environment says, and whatever anyone has put in /tmp, which is HOME on the device.
TEST(Child, StartsWhereTheBrowserChose) {
    // Copied into strings because changing the environment can invalidate what getenv() returned.
    const std::string path = getenv("PATH");
    const std::string home = getenv("HOME");
    set_environment("HOME", "/tmp");
    set_environment("BASH_ENV", "/tmp/.bashrc");
    set_environment("PATH", "/tmp:/usr/bin");
    set_environment("kept", "yes");
    std::filesystem::remove_all("/tmp/.vexa-home");
    // A link to /tmp lies at this name before the child starts; HOME must still be a place of mode
    // 700 that belongs to the user.
    std::filesystem::create_directory_symlink("/tmp", "/tmp/.vexa-home");
    const auto output =
        program_output(shell_command("pwd; echo $PATH ${BASH_ENV:-none} $kept; test $(stat -c %a%U $HOME) = "
                                     "700$(id -un) && echo own home; "
                                     "test -f $WGETRC -a ! -s $WGETRC && echo empty wgetrc"));
    // The child starts in /, its PATH has lost /tmp and BASH_ENV is gone, while an ordinary
    // variable passes through.
    EXPECT_EQ(output, "/\n/bin:/sbin:/usr/bin:/usr/sbin none yes\nown home\nempty wgetrc\n");
    set_environment("PATH", path);
    set_environment("HOME", home);
    for (const char* name : {"BASH_ENV", "kept"}) set_environment(name, std::nullopt);
}

TEST(Child, GoesWithoutTheProxyOnlyWhenAsked) {
    set_environment("http_proxy", "http://p:3128");
    set_environment("https_proxy", "https://p:3128");
    Command command = shell_command("echo ${http_proxy:-none} ${https_proxy:-none}");
    EXPECT_EQ(program_output(command), "http://p:3128 https://p:3128\n");
    command.without_proxy = true;
    EXPECT_EQ(program_output(command), "none none\n");
    set_environment("http_proxy", std::nullopt);
    set_environment("https_proxy", std::nullopt);
}

TEST(Child, TakesItsOwnChildrenWithIt) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const Descriptor from(ends[0]);
    {
        // Closed at the end of this block; while the test held a writing end of its own, the last
        // read would not see the end of the pipe.
        const Descriptor into(ends[1]);
        Command command = shell_command("(echo started; sleep 5; echo survived) & wait");
        command.output = into.get();
        const Child child(command);
        // Waits for the 8 bytes of the first echo, so the background shell is surely running when
        // the child is destroyed.
        EXPECT_EQ(read_all(from, 8), "started\n");
    }
    // Every writing end must be closed before this read can reach the end. An empty result means
    // that the background shell died in its sleep; had it lived, its second echo would have
    // arrived.
    EXPECT_EQ(read_all(from), "");
}

}  // namespace
}  // namespace vexa
