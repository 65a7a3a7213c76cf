// A test's handles on its box. The test is root there, but file modes still count, and chown fails. It may
// change anything outside /usr and /vexa, and mount and unmount. /proc/quorin is served from /etc/quorin.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

using Arguments = std::vector<std::string>;

// The library's own names for these are not used, so that a change to one of them fails a test.
inline const std::string kServer = "http://127.0.0.1:8883/";
constexpr char kHistory[] = "/tmp/vhist";
constexpr char kSelection[] = "/tmp/cplist";

// Where a file of the checkout is, given its path from the top.
std::string source_file(std::string_view path);

// Makes the folders on the way, and takes the place of a link, such as /etc/mtab, instead of following it.
void put_file(const std::string& path, std::string_view content);
std::string file_text(const std::string& path);  // empty if it is missing

// A shell script at `path`; /bin comes first in PATH. A stand-in also records its calls before it runs the
// script.
void put_script(const std::string& path, std::string_view script);
void put_stand_in(const std::string& path, std::string_view script = "");

// The arguments of each call of the stand-in with this file name, such as "reboot" or "init_ezr".
std::vector<Arguments> calls_of(std::string_view program);
void forget_calls();

// Serves /opt/zeruvavu/default as kServer and runs the *.cgi in it. May be called again.
void start_web_server();

// For what another thread or process does. False if it has not come true after a generous time.
bool eventually(const std::function<bool()>& condition);

// An empty file system of its own, until the object goes or the code under test unmounts it.
class MountedDrive {
public:
    MountedDrive(std::string path, uint64_t bytes);
    MountedDrive(const MountedDrive&) = delete;
    MountedDrive& operator=(const MountedDrive&) = delete;
    ~MountedDrive();

    const std::string& path() const { return path_; }
    void make_read_only() const;

private:
    std::string path_;
};

}  // namespace vexa
