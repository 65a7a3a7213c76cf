// Copying and moving: whatever goes wrong, every file is still whole in one place or the other.
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <fstream>
#include <future>

#include "services/drives.h"
#include "services/surroundings.h"
#include "support/screen_fixture.h"

namespace vexa {
namespace {

using enum FileOperation;
using testing::ElementsAre;

// Copies and moves planted trees between drives through operate(), then compares whole trees, the
// returned message and the remaining selection. The fixture plants an album on kUsb and selects it
// before each test; further selections add to it, so tests that want other items alone clear it
// first. To interfere in mid-copy, a test holds the screen lock while the move runs on a second
// thread, or runs the move in a child that a file size limit kills. Other failures come from
// permissions, mounts, a small drive or a filtered system call.
const std::string kThirdDrive = paths::kDrives + std::string("/USB_DRIVE_C-1");
// One test deletes this note so that the next paste must manage without it; another makes it name
// a folder that has to survive.
constexpr char kUnfinishedNote[] = "/tmp/cpunfinished";

// Has one system call fail with EIO, on this thread alone. False where that cannot be arranged.
bool break_system_call(uint32_t call) {
    // The call's number is loaded and compared: a match falls through to the EIO answer, anything
    // else skips one rule and is allowed. A refused call is not carried out at all.
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter = {std::size(rules), rules};
    // Fails without the needed privilege. An installed filter cannot be taken off again, so call
    // this on a thread that is about to end.
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

class Pasting : public WithDrives<ScreenTest> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        plant(kUsb, album);
        select_items({kUsb + "/album/"});
    }

    // The film is copied first, and waits for the screen to show its 0% before it reads a byte. So
    // `meanwhile` runs with the move held up at that point, once the film has been opened.
    static Message move_album(const std::string& drive, const std::function<void()>& meanwhile,
                              const std::stop_token& stop = {}) {
        // Declared outside the block so that get() runs after the lock is released; waiting for
        // the move while holding the screen would block both threads for good.
        std::future<Message> outcome;
        {
            // Taken before the thread starts, or the copy could get past its 0% before `meanwhile`
            // has run.
            const OsdLock screen;
            outcome =
                std::async(std::launch::async, file_operator, FileRequest{MoveHere, url_of(drive), "", stop});
            // Waits for exactly one hidden folder with the film in it. If that does not appear,
            // the test fails but still goes on to `meanwhile` and the result.
            EXPECT_TRUE(eventually([&] {
                const auto unfinished = hidden_in(drive);
                return unfinished.size() == 1 && file_exists(drive + '/' + unfinished[0] + "/film");
            }));
            meanwhile();
        }
        return outcome.get();
    }

    // Hidden names count in tree_of(), so an abandoned partial copy fails this too. It expects
    // kUsb to hold the album and nothing else, so tests must first remove what they added there.
    void expect_nothing_moved_to(const std::string& drive) const {
        EXPECT_TRUE(tree_of(kUsb) == album);
        EXPECT_TRUE(tree_of(drive).empty());
        EXPECT_THAT(selection(), ElementsAre(kUsb + "/album/"));
    }

    // Must stay above `album`, whose initializer reads it. The five odd bytes keep the size from
    // being a whole number of mebibytes.
    const std::string film = film_of(3 * kMebibyte + 5);
    // A name ending in a slash is a folder, and content starting with "-> " makes a symbolic link
    // to what follows.
    const Tree album = {{"album/", ""}, {"album/cover", "c"}, {"album/empty", ""}, {"album/film", film}};
};

TEST_F(Pasting, EverythingArrivesAsItWas) {
    plant(kUsb + "/album", {{".hidden", "h"},
                            {"deep/", ""},
                            {"deep/empty/", ""},
                            {"deep/out", "-> /etc"},
                            {"dangling", "-> nowhere"},
                            {"whole blocks", film_of(2 * kMebibyte)}});
    for (const std::string& name : kOddNames) {
        put_file(kUsb + '/' + name, name);
        put_file(kUsb + "/album/" + name + '/' + name, name);
    }
    // This name is put inside the folder only and is not selected as an item of its own.
    put_file(kUsb + "/album/line\nbreak", "l");
    const Tree all = tree_of(kUsb);
    const auto paste_all = [](FileOperation operation, const std::string& from, const std::string& to) {
        std::filesystem::create_directory(to);
        select_items({from + "/album/"});
        for (const std::string& name : kOddNames) select_items({from + '/' + name});
        EXPECT_THAT(operate(operation, to), Succeeds()) << to;
        EXPECT_FALSE(file_exists(kSelectionFile));
    };

    paste_all(CopyHere, kUsb, kSata + "/copied");
    EXPECT_TRUE(tree_of(kUsb) == all);
    // This move stays on one drive and the next crosses to another, so both ways of moving must
    // give the same tree. The copy has to come first, as the last move empties kUsb.
    paste_all(MoveHere, kSata + "/copied", kSata + "/renamed");
    paste_all(MoveHere, kUsb, kSata + "/moved");
    EXPECT_TRUE(tree_of(kSata + "/renamed") == all);
    EXPECT_TRUE(tree_of(kSata + "/moved") == all);
    EXPECT_TRUE(tree_of(kSata + "/copied").empty());
    EXPECT_TRUE(tree_of(kUsb).empty());
}

TEST_F(Pasting, ANameThatIsTakenIsNeverOverwritten) {
    operate(ClearSelection);
    plant(kUsb, {{"a", "new"}, {"other/a", "old"}});
    plant(kSata, {{"a", "old"}, {"copy_1_of_a", "-> nowhere"}});
    select_items({kUsb + "/a"});
    // The name is taken on another drive, in another folder of the same drive, and by the source
    // itself. Each refusal leaves the item selected for the next round.
    for (const std::string& folder : {kSata, kUsb + "/other", kUsb}) {
        EXPECT_THAT(operate(MoveHere, folder), Says(file_already_exist)) << folder;
    }
    EXPECT_EQ(file_text(kUsb + "/other/a"), "old");

    // The dangling link counts as a taken name although following it finds nothing, so the copy
    // skips number 1 and becomes copy_2_of_a.
    EXPECT_THAT(operate(CopyHere, kSata), Succeeds());
    EXPECT_EQ(tree_of(kSata), (Tree{{"a", "old"}, {"copy_1_of_a", "-> nowhere"}, {"copy_2_of_a", "new"}}));
}

TEST_F(Pasting, AFolderDoesNotGoIntoItself) {
    plant(kUsb, {{"album/inner/", ""}});
    // Through this link the target lies inside the album while its path starts on another drive,
    // so comparing the paths as text would miss it.
    plant(kSata, {{"link", "-> " + kUsb + "/album/inner"}});
    const Tree before = tree_of(kUsb);
    for (const std::string& folder : {kUsb + "/album/", kUsb + "/album/inner/", kSata + "/link/"}) {
        for (const FileOperation operation : {CopyHere, MoveHere}) {
            EXPECT_THAT(operate(operation, folder), Says(file_invalid_source)) << folder;
        }
    }
    EXPECT_TRUE(tree_of(kUsb) == before);
}

TEST_F(Pasting, OnlyAMoveWithinOneFileSystemIsLeftToMv) {
    // With an mv that does nothing but fail, a move that succeeds cannot have relied on it. The
    // link "there" lies on kUsb but leads to kSata, so its place in the path must not decide.
    const Replaced mv("/bin/mv", "exit 1");
    plant(kUsb, {{"here/", ""}, {"there", "-> " + kSata}});
    EXPECT_THAT(operate(MoveHere, kUsb + "/here/"), Says(file_invalid_source));
    EXPECT_THAT(operate(MoveHere, kUsb + "/there/"), Succeeds());
    EXPECT_THAT(calls_of("mv"), ElementsAre(Arguments{kUsb + "/album", kUsb + "/here/album"}));
    EXPECT_TRUE(tree_of(kSata) == album);
}

TEST_F(Pasting, ASecondPasteGoesOnWhereTheFirstFailed) {
    plant(kUsb, {{"second", "2"}, {"third", "3"}});
    // These join the album, which is still selected and goes first. The failure at "second" then
    // leaves "third" waiting, while the finished album is no longer selected.
    select_items({kUsb + "/second", kUsb + "/third"});
    chmod((kUsb + "/second").c_str(), 0);
    EXPECT_THAT(operate(MoveHere, kSata), Says(file_no_permit));
    EXPECT_THAT(selection(), ElementsAre(kUsb + "/second", kUsb + "/third"));
    EXPECT_TRUE(tree_of(kSata) == album);

    chmod((kUsb + "/second").c_str(), kOthersRead);
    EXPECT_THAT(operate(MoveHere, kSata), Succeeds());
    EXPECT_EQ(file_text(kSata + "/second") + file_text(kSata + "/third"), "23");
}

TEST_F(Pasting, AnEntryThatCannotBeCopiedFailsItsWholeFolder) {
    const std::string entry = kUsb + "/album/bad";
    // The bad entry has to go before the trees are compared, and a mount point cannot be removed,
    // hence the umount. For the entries that are not mounted it merely fails. std::remove takes
    // files and empty folders alike.
    const auto expect_failure = [&](Message message, const char* what) {
        EXPECT_THAT(operate(MoveHere, kSata), Says(message)) << what;
        umount(entry.c_str());
        EXPECT_EQ(std::remove(entry.c_str()), 0) << what;
        expect_nothing_moved_to(kSata);
    };

    mkdir(entry.c_str(), 0);
    expect_failure(file_no_permit, "a folder that cannot be listed");

    put_file(entry, "");
    chmod(entry.c_str(), 0);
    expect_failure(file_no_permit, "a file that cannot be opened");

    // Opening a pipe for reading in the ordinary way would wait for a writer, and none ever comes
    // here.
    mkfifo(entry.c_str(), kAllWrite);
    expect_failure(file_invalid_source, "a pipe");

    put_file(entry, "");
    // Reading this file at offset zero asks for memory that is normally not mapped, and fails.
    // Without the mount the entry would be an ordinary empty file, so the test stops here if
    // mounting fails.
    ASSERT_EQ(mount("/proc/self/mem", entry.c_str(), nullptr, MS_BIND, nullptr), 0);
    expect_failure(file_invalid_source, "a file that opens and cannot be read");
}

TEST_F(Pasting, ANameTooLongForTheTargetSaysSo) {
    operate(ClearSelection);
    // Both names are taken there, so that their copies would be named "copy_1_of_" and the name: one byte
    // too long.
    const std::string file(NAME_MAX - std::size("copy_1_of_") + 2, 'f');
    // std::size counts the closing null, so the names have 255 - 11 + 2 = 246 letters, and the ten
    // of the prefix make 256.
    const std::string folder(file.size(), 'd');
    plant(kUsb, {{file, "new"}, {folder + "/inner", "i"}});
    const Tree target = {{file, "old"}, {folder + '/', ""}};
    plant(kSata, target);
    for (const std::string& item : {kUsb + '/' + file, kUsb + '/' + folder + '/'}) {
        select_items({item});
        EXPECT_THAT(operate(CopyHere, kSata), Says(file_long_name)) << item;
        EXPECT_THAT(selection(), ElementsAre(item));
        operate(ClearSelection);
    }
    EXPECT_EQ(tree_of(kSata), target);
}

TEST_F(Pasting, AnEntryWhoseNewPathIsTooLongFailsTheMove) {
    constexpr size_t kRoomLeft = std::size("/album/film");  // and none for the other names
    std::string folder = kSata;
    // Grows the path by pieces of at most 255 letters to 4096 - 12 = 4084 bytes. "/album/film"
    // brings it to 4095, which fits with its null; "/album/cover" is one byte longer and does not.
    while (folder.size() < PATH_MAX - kRoomLeft) {
        folder +=
            '/' + std::string(std::min<size_t>(NAME_MAX, PATH_MAX - kRoomLeft - folder.size() - 1), 'd');
    }
    std::filesystem::create_directories(folder);

    EXPECT_THAT(operate(MoveHere, folder), Says(file_long_name));
    expect_nothing_moved_to(folder);
}

TEST_F(Pasting, TheSourceStaysUnlessTheCopyIsKnownToBeOnTheDisk) {
    for (const uint32_t call : {SYS_fsync, SYS_close, SYS_syncfs}) {
        // Each call gets a thread of its own, so its filter ends with that thread and neither the
        // later rounds nor the checks below are affected.
        const auto outcome = std::async(std::launch::async, [call]() -> std::optional<Message> {
                                 if (!break_system_call(call)) return std::nullopt;
                                 return operate(MoveHere, kSata);
                             }).get();
        if (!outcome) GTEST_SKIP() << "system calls cannot be filtered here";
        EXPECT_THAT(*outcome, Says(file_invalid_source)) << "call " << call;
        expect_nothing_moved_to(kSata);
    }
}

TEST_F(Pasting, AFullDriveIsNoticedBeforeOrDuringTheCopy) {
    // The film of just over 3 MiB fits on the empty drive, but not beside the 2 MiB filler.
    const MountedDrive small(kThirdDrive, 4 * kMebibyte);
    const std::string filler = small.path() + "/filler";
    const auto fill = [&] { put_file(filler, film_of(2 * kMebibyte)); };

    // The filler arrives once the film's copy has been opened, so the space runs out during the
    // copying.
    EXPECT_THAT(move_album(small.path(), fill), Says(file_nospace));
    hide_text();
    // The filler is still there, so this time the shortage is known before anything is shown.
    EXPECT_THAT(operate(MoveHere, small.path()), Says(file_nospace));
    EXPECT_EQ(text_on_screen(), "") << "the second move is not even begun";
    unlink(filler.c_str());
    expect_nothing_moved_to(small.path());

    // A move within the drive needs no room.
    EXPECT_THAT(operate(MoveHere, small.path()), Succeeds());
    plant(small.path(), {{"inner/", ""}});
    select_items({small.path() + "/album/"});
    // With the film on it the drive has less than 1 MiB free, so a second copy could not fit even
    // for a moment.
    EXPECT_THAT(operate(MoveHere, small.path() + "/inner/"), Succeeds());
}

TEST_F(Pasting, ACancelLeavesNoHalfCopy) {
    std::stop_source cancel;
    // A cancel is reported as success, yet the album stays where it was and stays selected.
    EXPECT_THAT(move_album(
                    kSata, [&] { cancel.request_stop(); }, cancel.get_token()),
                Succeeds());
    expect_nothing_moved_to(kSata);
}

// The selection must hold a file larger than the limit, or the child finishes its move and the
// expectation fails.
void move_until_killed(const std::string& drive, rlim_t largest_file) {
    EXPECT_TRUE(killed_in_mid_write(largest_file, [&] { operate(MoveHere, drive); }));
}

TEST_F(Pasting, AProcessKilledInMidMoveLeavesOnlyAHiddenPart) {
    move_until_killed(kSata, 2 * kMebibyte);
    const auto unfinished = hidden_in(kSata);
    ASSERT_EQ(unfinished.size(), 1);
    // Linux cuts a write that crosses the limit short and sends the signal at the next one, so the
    // part holds exactly the first 2097152 bytes.
    EXPECT_EQ(tree_of(kSata),
              (Tree{{unfinished[0] + '/', ""}, {unfinished[0] + "/film", film.substr(0, 2 * kMebibyte)}}));
    EXPECT_TRUE(tree_of(kUsb) == album);
    EXPECT_THAT(selection(), ElementsAre(kUsb + "/album/"));
}

// As a move killed between taking a source and unmarking its item leaves it, on the same drive or another.
TEST_F(Pasting, AnItemWhoseSourceIsGoneIsPassedOverAndToldAsMissing) {
    const struct { std::string from, to; } kMoves[] = {{kUsb + "/a", kUsb + "/b"}, {kUsb + "/c", kSata}};
    for (const auto& move : kMoves) {
        SCOPED_TRACE(move.to);
        // "first" is put at the target alone, so its selected source is missing from the start.
        // "second" must still arrive, and the missing item must not stay selected.
        put_file(move.to + "/first", "1");
        put_file(move.from + "/second", "2");
        select_items({move.from + "/first", move.from + "/second"});
        EXPECT_THAT(operate(MoveHere, move.to), Says(file_no_exist));
        EXPECT_EQ(file_text(move.to + "/second"), "2");
        EXPECT_FALSE(file_exists(kSelectionFile));
    }
}

TEST_F(Pasting, WhatAKilledMoveLeftGoesWithTheNextPasteThere) {
    // The second time, the note of what was being written has been lost, as /tmp is at a power cut.
    for (const bool noted : {true, false}) {
        SCOPED_TRACE(noted);
        move_until_killed(kSata, kMebibyte);
        if (!noted) unlink(kUnfinishedNote);
        EXPECT_THAT(operate(MoveHere, kSata), Succeeds());
        EXPECT_TRUE(tree_of(kSata) == album);
        EXPECT_TRUE(tree_of(kUsb).empty());

        select_items({kSata + "/album/"});
        // Brings the album back and leaves kSata empty, so that the second round starts like the
        // first.
        EXPECT_THAT(operate(MoveHere, kUsb), Succeeds());
        select_items({kUsb + "/album/"});
    }
}

TEST_F(Pasting, NothingButWhatACopyLeftIsTakenForIt) {
    // Each name misses the pattern in one way: capitals, seven letters, nine letters, a dot among
    // them, no leading dot, or something after the end. The one planted next fits it, and has to
    // go.
    const Tree lookalikes = {{".vexa-unfinished-ABCDEFGH", "a"},  {".vexa-unfinished-abcdefg", "b"},
                             {".vexa-unfinished-abcdefghi/", ""}, {".vexa-unfinished-abcd.fgh", "c"},
                             {"vexa-unfinished-abcdefgh", "d"},   {".vexa-unfinished-abcdefgh~", "e"}};
    plant(kSata, lookalikes);
    plant(kSata, {{".vexa-unfinished-0a1b2c3d/part", "p"}});
    // The note names the nine-letter folder, so being noted must not be enough to have something
    // deleted.
    put_file(kUnfinishedNote, kSata + "/.vexa-unfinished-abcdefghi");
    EXPECT_THAT(operate(CopyHere, kSata), Succeeds());

    Tree expected = lookalikes;
    for (const auto& [name, content] : album) expected[name] = content;
    EXPECT_EQ(tree_of(kSata), expected);
}

TEST_F(Pasting, ASourceThatShrinksFailsTheMove) {
    EXPECT_THAT(move_album(kSata, [] { std::filesystem::resize_file(kUsb + "/album/film", kMebibyte); }),
                Says(file_invalid_source));
    EXPECT_TRUE(tree_of(kSata).empty());
    // The film is now shorter than in `album`, so only the number of entries can be compared.
    EXPECT_EQ(tree_of(kUsb).size(), album.size());
}

// The film's copy has begun when the others write to it: what they wrote stays, beside a copy that may or may
// not have read it yet.
TEST_F(Pasting, WhatArrivesOrChangesDuringAMoveStaysSelectedAsIfItsCopyHadFailed) {
    put_file(kUsb + "/album/z", "");  // is across before the film
    std::string written = film;
    written.replace(0, 3, "new");
    // Adds a file, changes the size of one already copied, and overwrites the film's first three
    // bytes without changing its size, as opening for both reading and writing does not truncate.
    const auto write_more = [&] {
        put_file(kUsb + "/album/new", "n");
        std::ofstream(kUsb + "/album/z") << "grown";
        std::fstream(kUsb + "/album/film", std::ios::in | std::ios::out) << "new";
    };
    EXPECT_THAT(move_album(kSata, write_more), Says(file_invalid_source));
    // The untouched cover and empty file have left the source; whatever was added or changed is
    // kept.
    EXPECT_TRUE(tree_of(kUsb) ==
                (Tree{{"album/", ""}, {"album/film", written}, {"album/new", "n"}, {"album/z", "grown"}}));
    Tree copied = tree_of(kSata);
    EXPECT_TRUE(copied["album/film"] == film || copied["album/film"] == written);
    copied.erase("album/film");
    EXPECT_TRUE(copied == (Tree{{"album/", ""}, {"album/cover", "c"}, {"album/empty", ""}, {"album/z", ""}}));
    EXPECT_THAT(selection(), ElementsAre(kUsb + "/album/"));
}

TEST_F(Pasting, AMoveOffAReadOnlyDriveSaysThatItOnlyCopied) {
    usb.make_read_only();
    EXPECT_THAT(operate(MoveHere, kSata), Says(file_readonly));
    EXPECT_TRUE(tree_of(kSata) == album);
    // Everything has arrived, so the item is unmarked although its source remains; pasting again
    // would only make a second copy.
    EXPECT_FALSE(file_exists(kSelectionFile));
}

TEST_F(Pasting, AFatDriveRefusesFourGibibytes) {
    constexpr uintmax_t kLimit = uintmax_t{1} << 32;
    const MountedDrive fat(kThirdDrive, 2 * kLimit);
    // The table lists the drive as vfat. Its 8 GiB would hold the film, so lack of room cannot be
    // the reason for the refusal.
    const MountTable table("/dev/sdc1 " + fat.path() + " vfat rw 0 0\n");
    const std::string huge = kUsb + "/album/film";

    // Growing a file this way leaves a hole, so no 4 GiB of data have to be written.
    std::filesystem::resize_file(huge, kLimit);
    EXPECT_THAT(operate(MoveHere, fat.path()), Says(file_fat_over_4g));
    EXPECT_TRUE(std::filesystem::is_empty(fat.path()));

    // One byte less gets as far as the copying.
    std::filesystem::resize_file(huge, kLimit - 1);
    // Cancelled as soon as the copy has begun, which proves the size was accepted without copying
    // it all.
    std::stop_source cancel;
    EXPECT_THAT(move_album(
                    fat.path(), [&] { cancel.request_stop(); }, cancel.get_token()),
                Succeeds());
}

TEST_F(Pasting, ProgressIsReportedAfterEachFileAndEverySixteenMebibytesOfALargeItem) {
    plant(kUsb, {{"empty", ""}, {"large/a", ""}, {"large/b", ""}, {"small", ""}});
    for (const char* file : {"/small", "/large/a", "/large/b"}) {
        std::filesystem::resize_file(kUsb + file, 20 * kMebibyte);
    }
    operate(ClearSelection);
    select_items({kUsb + "/empty", kUsb + "/small", kUsb + "/large/"});

    testing::internal::CaptureStderr();
    operate(CopyHere, kSata);
    const std::string output = testing::internal::GetCapturedStderr();
    std::vector<std::string_view> lines = split(output, '\n');
    std::erase_if(lines, [](std::string_view line) { return !contains(line, "items"); });
    // The empty file gets no line, and the single 20 MiB file just its end. The folder's 40 MiB
    // are reported at 16 (40%), at 20 where its first file ends (50%), at 32 (80%) and at 40.
    EXPECT_THAT(lines, ElementsAre("2 / 3 items - 100%", "3 / 3 items - 40%", "3 / 3 items - 50%",
                                   "3 / 3 items - 80%", "3 / 3 items - 100%"));
}

}  // namespace
}  // namespace vexa
