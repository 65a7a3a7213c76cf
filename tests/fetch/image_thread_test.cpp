#include "fetch/image_thread.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "base/ram_disk.h"
#include "base/text.h"
#include "support/box.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

constexpr char kFolder[] = "/tmp/fetched/";
constexpr size_t kRoom = 2 * kMebibyte;
constexpr size_t kLongest = kMebibyte;
constexpr size_t kFirst = kRoom / 64;  // what a child may write before it is given more

class FetchRoom : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(kFolder);
        fs::create_directories(kFolder);
    }

    static std::string file(int number) { return kFolder + std::to_string(number); }

    // Writes so many bytes at once, and counts its runs; one that may not write them all is killed for it.
    static Command writer(int number, size_t bytes) {
        return limited(format("echo >>%s.runs; exec head -c %zu /dev/zero >%s", file(number).c_str(), bytes,
                              file(number).c_str()));
    }

    // Writes `chunks` pieces of `chunk` bytes, a quarter of a second apart.
    static Command slow_writer(int number, size_t chunk, int chunks) {
        return limited(
            format("echo >>%s.runs; for i in $(seq %d); do head -c %zu /dev/zero; sleep 0.25; done >%s",
                   file(number).c_str(), chunks, chunk, file(number).c_str()));
    }

    static Command limited(std::string script) {
        Command command = shell_command(std::move(script));
        command.longest_file = kLongest;
        return command;
    }

    static size_t runs_of(int number) { return split(file_text(file(number) + ".runs"), '\n').size() - 1; }

    static size_t bytes_in_folder() {
        size_t bytes = 0;
        std::error_code error;
        for (const auto& item : fs::directory_iterator(kFolder, error)) {
            const uintmax_t size = item.file_size(error);  // a file may go meanwhile
            if (!error && item.path().extension() != ".runs") bytes += size;
        }
        return bytes;
    }

    // The most that the folder held while it waited.
    static size_t wait_for(ImageThread& thread, size_t jobs) {
        size_t most = 0;
        EXPECT_TRUE(eventually([&] {
            most = std::max(most, bytes_in_folder());
            return thread.finished_count() >= jobs;
        }));
        return most;
    }

    ImageThread thread{kRoom};
};

TEST_F(FetchRoom, OneThatWritesSlowlyIsGivenMoreAsItGoes) {
    thread.start(slow_writer(0, kFirst / 2, 5), file(0));
    wait_for(thread, 1);
    EXPECT_EQ(fs::file_size(file(0)), kFirst / 2 * 5);
    EXPECT_EQ(runs_of(0), 1U);
}

TEST_F(FetchRoom, AllTogetherStayWithinTheRoomAndALaterRoundFetchesAgain) {
    constexpr size_t kPicture = kLongest * 3 / 4;
    constexpr int kJobs = 20;
    for (int number = 0; number < kJobs; ++number) thread.start(writer(number, kPicture), file(number));
    EXPECT_LE(wait_for(thread, kJobs), kRoom);

    // Each is whole or missing, and as many are whole as the room holds.
    int whole = 0;
    for (int number = 0; number < kJobs; ++number) {
        const size_t bytes = fs::exists(file(number)) ? fs::file_size(file(number)) : 0;
        EXPECT_THAT(bytes, testing::AnyOf(0U, kPicture)) << number;
        whole += bytes == kPicture ? 1 : 0;
    }
    EXPECT_EQ(whole, static_cast<int>(kRoom / kPicture));

    // Once the files are gone, there is room again.
    for (int number = 0; number < kJobs; ++number) fs::remove(file(number));
    thread.keep(0, thread.take_finished());
    thread.start(writer(kJobs, kPicture), file(kJobs));
    thread.start(writer(kJobs + 1, kPicture), file(kJobs + 1));
    EXPECT_LE(wait_for(thread, 2), kRoom);
    EXPECT_EQ(fs::file_size(file(kJobs)) + fs::file_size(file(kJobs + 1)), 2 * kPicture);
}

// On the RAM disk a picture of a few bytes takes a page and its entry, so the room holds far fewer of them
// than its bytes would say.
TEST_F(FetchRoom, TinyFilesTakeTheirPagesOfTheRoom) {
    constexpr size_t kTiny = 43;
    const size_t holds = kRoom / ram_disk_cost(kTiny);
    const int jobs = static_cast<int>(holds) * 2;
    for (int number = 0; number < jobs; ++number) thread.start(writer(number, kTiny), file(number));
    wait_for(thread, static_cast<size_t>(jobs));
    int whole = 0;
    for (int number = 0; number < jobs; ++number) {
        whole += fs::exists(file(number)) && fs::file_size(file(number)) == kTiny ? 1 : 0;
    }
    EXPECT_GE(whole, static_cast<int>(holds) / 2);
    EXPECT_LE(whole, static_cast<int>(holds));
}

TEST_F(FetchRoom, WhatTheCallerKeepsLeavesLessRoom) {
    thread.keep(kRoom - kFirst);
    thread.start(writer(0, kFirst / 2), file(0));
    thread.start(writer(1, kFirst * 2), file(1));
    EXPECT_LE(wait_for(thread, 2), kFirst);
    EXPECT_EQ(fs::file_size(file(0)), kFirst / 2);
    EXPECT_FALSE(fs::exists(file(1)));
}

}  // namespace
}  // namespace vexa
