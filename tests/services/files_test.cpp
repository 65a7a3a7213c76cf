// Selecting, making, renaming and deleting, and playlists.
#include "base/files.h"

#include <sys/stat.h>

#include "base/limits.h"
#include "services/drives.h"
#include "services/surroundings.h"
#include "services/unfinished_copy.h"
#include "support/screen_fixture.h"

namespace vexa {
namespace {

using enum FileOperation;
using testing::ElementsAre;
using testing::IsEmpty;

using Files = WithDrives<ScreenTest>;

TEST_F(Files, TheSelectionKeepsOneLineForEachItem) {
    const std::string song = kUsb + "/song";
    const std::string longer = kUsb + "/x" + song;  // ends in the other's whole path
    plant(kUsb, {{"x" + song, ""}});

    select_items({longer, song, song});
    EXPECT_EQ(file_text(kSelectionFile), "1|" + longer + "\n1|" + song + '\n');
    EXPECT_EQ(std::filesystem::status(kSelectionFile).permissions(), std::filesystem::perms{kOwnerOnly});

    operate(Unselect, song);
    operate(Unselect, kUsb + "/unlisted");
    EXPECT_EQ(file_text(kSelectionFile), "1|" + longer + "\n0|" + song + '\n');
    select_items({song});
    operate(Unselect, longer);
    EXPECT_EQ(file_text(kSelectionFile), "0|" + longer + "\n1|" + song + '\n');

    operate(Unselect, song);
    EXPECT_FALSE(file_exists(kSelectionFile));
    EXPECT_THAT(operate(ClearSelection), Says(file_no_exist));
}

TEST_F(Files, ALineThatWasCutShortSelectsNothing) {
    plant(kUsb, {{"Photos/one.jpg", "1"}, {"Photos/two.jpg", "2"}});
    put_file(kSelectionFile, "1|" + kUsb + "/Photos");
    select_items({kUsb + "/a"});
    EXPECT_THAT(selection(), ElementsAre(kUsb + "/a"));

    put_file(kSelectionFile, "1|" + kUsb + "/Photos/one.jpg\n1|" + kUsb + "/Photos");
    EXPECT_THAT(operate(DeleteSelected), Succeeds());
    EXPECT_EQ(tree_of(kUsb), (Tree{{"Photos/", ""}, {"Photos/two.jpg", "2"}}));
}

// What lies past the bound is never read, and goes when the next item is marked. A full list takes no more.
TEST_F(Files, ASelectionIsReadAsFarAsItsBound) {
    const std::string unmarked = "0|" + kUsb + "/unmarked\n";
    const std::string full = repeated(unmarked, static_cast<int>(kLongestSelection / unmarked.size()));
    put_file(kSelectionFile, full + "1|" + kUsb + "/past\n");
    EXPECT_THAT(selection(), IsEmpty());
    EXPECT_THAT(operate(Select, kUsb + "/a"), Says(file_nospace));

    // A line that the bound cuts.
    const std::string cut = "1|" + kUsb + '/' + std::string(unmarked.size() * 4, 'c') + '\n';
    put_file(kSelectionFile, full.substr(unmarked.size() * 3) + cut);
    EXPECT_THAT(selection(), IsEmpty());
    select_items({kUsb + "/a"});
    EXPECT_THAT(selection(), ElementsAre(kUsb + "/a"));
    EXPECT_LE(std::filesystem::file_size(kSelectionFile), kLongestSelection);
}

TEST_F(Files, NothingOffTheDrivesIsTouched) {
    const std::string drives = paths::kDrives;
    const Tree outside = {{"secret", "s"}};
    plant("/mnt/outside", outside);
    plant(drives, {{"NETWORK_SHARE/nas/film", "f"}});
    plant(kUsb,
          {{"out", "-> /mnt/outside"}, {"shares", "-> ../NETWORK_SHARE"}, {"up", "-> .."}, {"keep", "k"}});
    const Tree before = tree_of(drives);

    const std::string urls[] = {
        url_of(kUsb) + "/../../../../mnt/outside/secret",
        url_of(kUsb) + "/%2E%2E/%2e%2e%2F..%2F../mnt/outside/secret",
        "file://" + kUsb + "/../../../../mnt/outside/secret",
        "file://" + drives + "2/USB_DRIVE/keep",
        "file:///mnt/outside/secret",
        url_of(kUsb) + "/out/secret",
        url_of(kUsb) + "/up/SATA_DISK_B-1",
        url_of(kUsb) + "/shares/nas",
        url_of(kUsb) + "/.",
        url_of(kUsb) + "/a%0A1%7C" + kUsb + "/keep",
        url_of(kUsb) + '/' + std::string(PATH_MAX, 'a'),
        url_of(kUsb) + "//",
        url_of(drives) + "/NETWORK_SHARE/nas/",
        url_of(drives) + '/',
        "",
    };
    for (const std::string& url : urls) {
        for (const FileOperation operation : {Select, DeleteOne, Rename}) {
            EXPECT_THAT(file_operator({operation, url, "new"}), Says(file_invalid_source)) << url;
        }
    }
    EXPECT_FALSE(file_exists(kSelectionFile));

    for (const std::string& folder : {drives + '/', kUsb + "/out/", kUsb + "/../", kUsb + "/shares/"}) {
        select_items({kUsb + "/keep"});
        for (const FileOperation operation : {MakeFolder, CopyHere, MoveHere, MakePlaylist}) {
            EXPECT_THAT(operate(operation, folder, "new"), Says(file_invalid_source)) << folder;
        }
    }

    // Other programs can write the selection file too.
    put_file(kSelectionFile, "1|/mnt/outside/secret\n");
    for (const FileOperation operation : {DeleteSelected, CopyHere, MoveHere}) {
        EXPECT_THAT(operate(operation, kSata), Says(file_invalid_source));
    }

    EXPECT_EQ(tree_of(drives), before);
    EXPECT_EQ(tree_of("/mnt/outside"), outside);
}

TEST_F(Files, AFolderIsMadeWhereThePageIs) {
    const std::string url = url_of(kUsb);
    EXPECT_THAT(file_operator({MakeFolder, url + "/?page=2", "one"}), Succeeds());
    EXPECT_THAT(file_operator({MakeFolder, url + "/*sorted?page=2", "two"}), Succeeds());
    EXPECT_THAT(file_operator({MakeFolder, url + "/one/#top", "a#b"}), Succeeds());
    EXPECT_THAT(file_operator({MakeFolder, "file://" + kUsb + "/one/a#b/", "three"}), Succeeds());
    EXPECT_THAT(operate(MakeFolder, kUsb, "one"), Says(file_already_exist));
    EXPECT_THAT(operate(MakeFolder, kUsb + "/missing/", "one"), Says(file_invalid_source));

    EXPECT_EQ(tree_of(kUsb), (Tree{{"one/", ""}, {"one/a#b/", ""}, {"one/a#b/three/", ""}, {"two/", ""}}));
    EXPECT_EQ(std::filesystem::status(kUsb + "/one").permissions(), std::filesystem::perms::all);
}

TEST_F(Files, BadNamesChangeNothing) {
    plant(kUsb, {{"keep", "k"}});
    for (const char* name :
         {"a:b", "a?", "a/b", "../b", "a\\b", "a*", "\"", "<", ">", "|", ".", "..", ".hid", "a\nb"}) {
        EXPECT_THAT(operate(MakeFolder, kUsb, name), Says(file_name_incorrect)) << name;
        EXPECT_THAT(operate(Rename, kUsb + "/keep", name), Says(file_name_incorrect)) << name;
    }
    EXPECT_EQ(tree_of(kUsb), (Tree{{"keep", "k"}}));
}

// Only names that arrive in URLs are escaped; one that the viewer typed is taken as it stands.
TEST_F(Files, ATypedNameIsNeverDecoded) {
    Tree expected = {{"keep", "k"}};
    plant(kUsb, expected);
    for (const std::string name : {"a%3F", "a..%2Fb", "%2E%2E", "a%0Ab", "%ab", "50%20off"}) {
        EXPECT_THAT(operate(MakeFolder, kUsb, name), Succeeds()) << name;
        EXPECT_THAT(operate(Rename, kUsb + '/' + name + '/', 'x' + name), Succeeds()) << name;
        expected['x' + name + '/'] = "";
    }
    EXPECT_EQ(tree_of(kUsb), expected);
}

TEST_F(Files, OddNamesMeanThemselves) {
    const Tree bystanders = {{"50 off", "1"}, {"a", "2"}, {"two", "3"}};
    plant(kUsb, bystanders);
    for (const std::string& name : kOddNames) {
        put_file(kUsb + '/' + name, name);
        EXPECT_THAT(operate(Rename, kUsb + '/' + name, "-é 'n' 5%"), Succeeds()) << name;
        EXPECT_EQ(file_text(kUsb + "/-é 'n' 5%"), name);
        EXPECT_THAT(operate(DeleteOne, kUsb + "/-é 'n' 5%"), Succeeds());

        plant(kUsb, {{name + "/" + name, name}});
        EXPECT_THAT(file_operator({DeleteOne, "file://" + kUsb + '/' + name + '/'}), Succeeds()) << name;
    }
    EXPECT_THAT(file_operator({DeleteOne, url_of(kUsb) + "/a#b"}), Says(file_no_exist));
    EXPECT_EQ(tree_of(kUsb), bystanders);
    EXPECT_THAT(calls_of("reboot"), IsEmpty());
}

TEST_F(Files, ARenameOverwritesNothingAndOwnsUpToFailure) {
    plant(kUsb, {{"a", "1"}, {"b", "2"}, {"dangling", "-> nowhere"}, {"old/c", "3"}});
    for (const char* taken : {"b", "dangling", "old"}) {
        EXPECT_THAT(operate(Rename, kUsb + "/a", taken), Says(file_already_exist)) << taken;
    }
    EXPECT_THAT(operate(Rename, kUsb + "/missing", "c"), Says(file_no_exist));
    EXPECT_THAT(operate(Rename, kUsb + "/a", "a"), Succeeds());
    EXPECT_THAT(operate(Rename, kUsb + "/old/", "new"), Succeeds());
    EXPECT_EQ(text_on_screen(), "1 / 1 items - 100%");

    const Replaced mv("/bin/mv", "exit 1");
    EXPECT_THAT(operate(Rename, kUsb + "/a", "c"), Says(file_invalid_source));
    EXPECT_EQ(tree_of(kUsb),
              (Tree{{"a", "1"}, {"b", "2"}, {"dangling", "-> nowhere"}, {"new/", ""}, {"new/c", "3"}}));
}

TEST_F(Files, DeletingFollowsNoLink) {
    const Tree films = {{"Films/", ""}, {"Films/film", "f"}};
    plant(kSata, films);
    plant(kUsb, {{"folder/", ""},
                 {"folder/deep/.hidden", "h"},
                 {"folder/link", "-> " + kSata + "/Films"},
                 {"link", "-> " + kSata + "/Films"}});
    select_items({kUsb + "/folder/", kUsb + "/link/"});

    EXPECT_THAT(operate(DeleteSelected), Succeeds());
    EXPECT_EQ(text_on_screen(), "2 / 2 items");
    EXPECT_THAT(tree_of(kUsb), IsEmpty());
    EXPECT_EQ(tree_of(kSata), films);
    EXPECT_FALSE(file_exists(kSelectionFile));
}

TEST_F(Files, DeletingStopsAtAFailureOrACancelAndKeepsTheRestSelected) {
    // What a copy that was cut short left is the box's own, and goes.
    plant(kUsb, {{"first", ""},
                 {"second/.hidden", "h"},
                 {"second/.vexa-unfinished-0a1b2c3d/part", "p"},
                 {"second/shown", ""},
                 {"third", "t"}});
    select_items({kUsb + "/first", kUsb + "/second/", kUsb + "/third"});

    std::stop_source cancel;
    cancel.request_stop();
    file_operator({.operation = DeleteSelected, .stop = cancel.get_token()});
    EXPECT_TRUE(file_exists(kUsb + "/first"));

    EXPECT_THAT(operate(DeleteSelected), Says(file_no_permit));
    EXPECT_EQ(tree_of(kUsb), (Tree{{"second/", ""}, {"second/.hidden", "h"}, {"third", "t"}}));
    EXPECT_THAT(selection(), ElementsAre(kUsb + "/second/", kUsb + "/third"));
}

TEST_F(Files, AReadOnlyDriveSaysSo) {
    const Tree tree = {{"folder/", ""}, {"folder/song.mp3", "s"}};
    plant(kUsb, tree);
    plant(kSata, {{"song.mp3", "s"}});
    usb.make_read_only();

    select_items({kSata + "/song.mp3"});
    for (const FileOperation operation : {MakeFolder, Rename, DeleteOne, CopyHere, MoveHere, MakePlaylist}) {
        EXPECT_THAT(operate(operation, kUsb + "/folder/", "new"), Says(file_readonly))
            << static_cast<int>(operation);
    }
    EXPECT_EQ(tree_of(kUsb), tree);
    EXPECT_EQ(file_text(kSata + "/song.mp3"), "s");
}

TEST_F(Files, APlaylistIsRelativeWithinItsDrive) {
    plant(kUsb, {{"Music/Rock/", ""}, {"Music2/", ""}});
    select_items({kUsb + "/Music/Rock/a.MP3", kUsb + "/Music/notes.txt", kUsb + "/Music2/b c.flac",
                  kUsb + "/Music/mp3", kSata + "/d.ogg"});
    EXPECT_THAT(operate(MakePlaylist, kUsb + "/Music/"), Succeeds());
    EXPECT_EQ(file_text(kUsb + "/Music/playlist.m3u"),
              "Rock\\a.MP3\n\\Music2\\b c.flac\nfile://" + kSata + "/d.ogg\n");
    EXPECT_FALSE(file_exists(kSelectionFile));
}

// The note that names the hidden playlist is written first, and is shorter than the playlist's lines.
TEST_F(Files, APlaylistCutShortIsHiddenUntilTheNextStartOrPasteThereRemovesIt) {
    plant(kUsb, {{"one.mp3", "1"}, {"two.mp3", "2"}, {"three.mp3", "3"}});
    select_items(
        {kUsb + "/one.mp3", kUsb + "/two.mp3", kUsb + "/three.mp3"});  // kept by a playlist cut short
    const auto cut_short = [] {
        const rlim_t note = unfinished_path(kSata).size();
        return killed_in_mid_write(note, [] { operate(MakePlaylist, kSata); }) &&
               hidden_in(kSata).size() == 1 && tree_of(kSata).size() == 1;
    };
    ASSERT_TRUE(cut_short());
    remove_last_unfinished();
    EXPECT_EQ(tree_of(kSata), Tree{});

    ASSERT_TRUE(cut_short());
    unlink("/tmp/cpunfinished");  // as when /tmp was lost
    EXPECT_THAT(operate(CopyHere, kSata), Succeeds());
    EXPECT_EQ(tree_of(kSata), (Tree{{"one.mp3", "1"}, {"three.mp3", "3"}, {"two.mp3", "2"}}));
}

TEST_F(Files, AnOldPlaylistOutlivesEveryFailure) {
    const MountedDrive full(paths::kDrives + std::string("/USB_DRIVE_C-1"), getpagesize());
    const Tree old = {{"playlist.m3u", "old\n"}};
    plant(full.path(), old);

    EXPECT_THAT(operate(MakePlaylist, full.path()), Says(file_no_audio));
    select_items({kUsb + "/notes.txt"});
    EXPECT_THAT(operate(MakePlaylist, full.path()), Says(file_no_audio));
    select_items({kUsb + "/song.mp3"});
    EXPECT_THAT(operate(MakePlaylist, full.path()), Says(file_nospace));
    EXPECT_THAT(operate(MakePlaylist, full.path() + "/missing/"), Says(file_no_exist));

    EXPECT_EQ(tree_of(full.path()), old);
    EXPECT_EQ(selection().size(), 2U);
}

}  // namespace
}  // namespace vexa
