// UTF-8, FIFOs and child processes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"
#include "base/process.h"
#include "base/utf8.h"

namespace vexa {
namespace {

TEST(Utf8, StepsOverWholeCharactersAndSingleStrayBytes) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xA9\xE2";
    std::vector<int> forward;
    std::vector<int> back;
    int at = 0;
    while (const int step = shift_byte(at, text, Step::Forward)) forward.push_back(at += step);
    while (const int step = shift_byte(at, text, Step::Back)) back.push_back(at += step);
    EXPECT_EQ(forward, (std::vector{1, 3, 6, 7, 8}));
    EXPECT_EQ(back, (std::vector{7, 6, 3, 1, 0}));
    EXPECT_EQ(whole_characters(text, 5), "a\xC3\xA9");

    std::string encoded;
    for (const char32_t code : {U'a', U'é', U'€', U'𝄞'}) append_utf8(encoded, code);
    EXPECT_EQ(encoded, "aé€𝄞");
}

TEST(Files, NothingBlocksOrSignalsOnAFifo) {
    ASSERT_EQ(mkfifo("/tmp/pipe", kOwnerOnly), 0);
    EXPECT_FALSE(read_file("/tmp/pipe"));
    EXPECT_FALSE(read_file("/dev/zero"));
    EXPECT_FALSE(write_to_fifo("/tmp/pipe", "nobody reads"));

    Descriptor reader = open_file("/tmp/pipe", O_RDONLY | O_NONBLOCK);
    const Descriptor writer = open_file("/tmp/pipe", O_WRONLY | O_NONBLOCK);
    EXPECT_TRUE(write_to_fifo(writer, "hello"));
    EXPECT_EQ(read_all(reader), "hello");
    reader.close();
    EXPECT_FALSE(write_to_fifo(writer, "the reader has left"));
}

TEST(Child, ReportsHowItEnded) {
    EXPECT_EQ(run_shell("exit 3"), 3);
    EXPECT_EQ(run_shell("kill -9 $$"), kKilledBySignal + 9);
    EXPECT_EQ(run_program({.arguments = {"no-such-program"}}), kCannotStart);
    EXPECT_FALSE(run_in_background({.arguments = {"no-such-program"}}));
    EXPECT_TRUE(run_in_background({.arguments = {"true"}}));
}

TEST(Child, GetsOnlyWhatItIsGiven) {
    const Descriptor kept = open_file("/dev/null", O_RDONLY);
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

TEST(Child, TakesItsOwnChildrenWithIt) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const Descriptor from(ends[0]);
    {
        const Descriptor into(ends[1]);
        Command command = shell_command("(echo started; sleep 5; echo survived) & wait");
        command.output = into.get();
        const Child child(command);
        EXPECT_EQ(read_all(from, 8), "started\n");
    }
    EXPECT_EQ(read_all(from), "");
}

}  // namespace
}  // namespace vexa
