#include "support/box.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/clock.h"
#include "base/files.h"
#include "base/process.h"
#include "base/text.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr char kCalls[] = "/var/log/calls";

}  // namespace

std::string source_file(std::string_view path) {
    return std::string("/vexa/source/").append(path);
}

void put_file(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_TRUE(replace_file(path, content)) << path;
}

std::string file_text(const std::string& path) {
    return read_file(path).value_or("");
}

void put_script(const std::string& path, std::string_view script) {
    put_file(path, std::string("#!/bin/sh\n").append(script).append("\n"));
    EXPECT_EQ(chmod(path.c_str(), kAllAccess), 0) << path;
}

void put_stand_in(const std::string& path, std::string_view script) {
    put_script(path, std::string(". /bin/stand-in\n").append(script));
}

std::vector<Arguments> calls_of(std::string_view program) {
    const std::string log = file_text(kCalls);
    std::vector<Arguments> calls;
    for (const std::string_view line : split(log, '\n')) {
        const std::vector<std::string_view> words = split(line, '\t');
        // For "reboot", a line of "reboot", a tab and "-f" gives {"-f"}. A call without arguments
        // gives an empty list, which still counts as a call.
        if (!words.empty() && words.front() == program) calls.emplace_back(words.begin() + 1, words.end());
    }
    return calls;
}

// The log stays, as the box began with it.
void forget_calls() {
    EXPECT_TRUE(replace_file(kCalls, ""));
}

void start_web_server() {
    EXPECT_EQ(run_program({.arguments = {"/etc/init.d/S50web"}}), 0);
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = Clock::now() + 30s;
    // The condition is tried before the clock is read, so one that already holds returns without a
    // sleep. The deadline is looked at only between tries: a condition that blocks can outlast the
    // 30 seconds.
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

MountedDrive::MountedDrive(std::string path, uint64_t bytes) : path_(std::move(path)) {
    std::filesystem::create_directories(path_);
    EXPECT_EQ(mount("drive", path_.c_str(), "tmpfs", 0, format("size=%ju", uintmax_t{bytes}).c_str()), 0)
        << path_;
}

MountedDrive::~MountedDrive() {
    // MNT_DETACH takes the mount out of the tree even while a file on it is open, which leaves the
    // bare folder for rmdir. Neither result is checked, as the code under test may have unmounted
    // the drive already.
    umount2(path_.c_str(), MNT_DETACH);
    rmdir(path_.c_str());
}

void MountedDrive::make_read_only() const {
    // The kernel refuses this with EBUSY while a file on the drive is open for writing.
    EXPECT_EQ(mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << path_;
}

}  // namespace vexa
