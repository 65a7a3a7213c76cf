// The box: its walls, its stand-ins, its web server and its wget.
#include "support/box.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/process.h"
#include "base/text.h"
#include "host/remote.h"

namespace vexa {
namespace {

using testing::ElementsAre;

class Box : public testing::Test {
protected:
    void SetUp() override { start_web_server(); }

    // As the library asks for a document. Empty if that fails.
    static std::string fetch(const std::string& url) {
        // The page is written to a file and read back from there, but only if wget succeeded,
        // since a failed fetch could leave an older file behind.
        const int status =
            run_program({.arguments = {"wget", "-q", "-H", "--convert-links", "-U", "Vexa", "-P",
                                       "/tmp/.cache/", "--tries=3", "-x", "-O", "/tmp/0", url}});
        return status == 0 ? file_text("/tmp/0") : "";
    }
};

TEST_F(Box, ReachesNothingOfTheMachine) {
    for (const char* path : {"/usr/bin", "/lib", "/vexa/source", "/vexa/bin", "/proc/sys/kernel/core_pattern",
                             "/proc/sysrq-trigger"}) {
        // The check is for writing: the paths may be visible, but must not be changeable from
        // inside.
        EXPECT_NE(access(path, W_OK), 0) << path;
    }
    // Of the machine's /sys, only a folder of memory groups that boxes share, where the machine lets them be
    // made.
    EXPECT_THAT(program_output(shell_command("find /sys -maxdepth 3")),
                testing::AnyOf("", "/sys\n/sys/fs\n/sys/fs/cgroup\n/sys/fs/cgroup/memory\n"));
    EXPECT_EQ(program_output(shell_command("find /dev -type b")), "");
    // Hiding the machine's disks isn't enough if a program in the box could create a device node
    // of its own.
    EXPECT_NE(mknod("/tmp/disk", S_IFBLK | S_IRUSR, 1), 0);
    // "all" and "default" are the kernel's own entries, so loopback is the one network interface
    // here.
    EXPECT_EQ(program_output(shell_command("ls /proc/sys/net/ipv4/conf")), "all\ndefault\nlo\n");
}

TEST_F(Box, StandInsRecordTheirArguments) {
    // The shell's status is that of the last command, the bare hdparm. The quoted path has a space
    // to show that arguments are recorded whole and not split again.
    EXPECT_EQ(run_shell("reboot; hdparm -y '/dev/a b'; /etc/init_ezr stop; hdparm"), 0);
    EXPECT_THAT(calls_of("reboot"), ElementsAre(Arguments{}));
    EXPECT_THAT(calls_of("hdparm"), ElementsAre(Arguments{"-y", "/dev/a b"}, Arguments{}));
    EXPECT_THAT(calls_of("init_ezr"), ElementsAre(Arguments{"stop"}));
}

TEST_F(Box, DrivesAreServedButNeverRun) {
    // The listing prints the path and the query it was given, so the replies below show how the
    // server translated each address.
    put_script("/opt/zeruvavu/default/listing.cgi",
               R"(printf 'Content-Type: text/html\n\n%s' "$PATH_INFO|$QUERY_STRING")");
    // The drive holds a script with the same name as the listing. The server must send its text
    // and must not run it, or a call of reboot would be recorded.
    put_script("/opt/zeruvavu/localhost.drives/USB/a 5%/listing.cgi", "reboot");
    const std::string drives = "http://localhost.drives:8883";
    EXPECT_EQ(fetch(drives + "/"), "/|");
    EXPECT_EQ(fetch(drives + "/USB/a%205%25/?page=2"), "/USB/a 5%/|page=2");
    EXPECT_EQ(fetch(drives + "/USB/a%205%25/listing.cgi"), "#!/bin/sh\nreboot\n");
    // With a slash at the end the same path is taken for a folder and goes to the listing.
    EXPECT_EQ(fetch(drives + "/USB/a%205%25/listing.cgi/"), "/USB/a 5%/listing.cgi/|");
    EXPECT_THAT(calls_of("reboot"), testing::IsEmpty());
}

TEST_F(Box, WgetChangesLinksOnlyAfterARedirect) {
    // These must survive the redirect unchanged: fragments, "mute", a javascript: address, and
    // things that merely look like links in text or in a script.
    const std::string untouched = R"(<a href="#"><a href=#top><a href="mute"><a href='javascript:f("x")'>)"
                                  R"( src=text <script>s = '<a href=x>';</script>)";
    const std::string page =
        untouched + R"(<a title="a>b" HREF=next.html><img src='/i.png'><form action="?q">)";
    put_file("/opt/zeruvavu/default/new/page.html", page);
    put_script("/opt/zeruvavu/default/old.cgi", R"(printf 'Status: 302\nLocation: /new/page.html\n\n')");

    EXPECT_EQ(fetch(kServer + "new/page.html"), page);
    // Each '@' becomes the server's address. Links are resolved against the page redirected to, so
    // next.html lies in new/, /i.png at the root, and "?q" keeps page.html. The quotes, or their
    // absence, stay as written.
    EXPECT_EQ(fetch(kServer + "old.cgi"),
              untouched + replace_all(R"(<a title="a>b" HREF=@new/next.html><img src='@i.png'>)"
                                      R"(<form action="@new/page.html?q">)",
                                      "@", kServer));
}

TEST_F(Box, WgetReportsItsProgress) {
    // The script sends 800,000 of 1,572,864 bytes, about 50.9 percent, and then waits for /tmp/go.
    // The progress therefore stands still at 50 while the test looks at it.
    put_script("/opt/zeruvavu/default/halves.cgi", R"(printf 'Content-Length: 1572864\n\n'
        head -c 800000 /dev/zero
        until [ -e /tmp/go ]; do sleep 0.01; done
        head -c 772864 /dev/zero)");
    const auto download = [](const std::string& name) {
        return Command{
            .arguments = {"/bin/wget", "--progress=txt", "-o", "/tmp/log", kServer + name, "-O", "/tmp/got"}};
    };
    Child wget(download("halves.cgi"));
    EXPECT_TRUE(eventually([] { return file_text("/tmp/prog") == "50\n"; }));
    put_file("/tmp/go", "");
    EXPECT_EQ(wget.wait(), 0);
    EXPECT_EQ(file_text("/tmp/prog"), "100\n");

    EXPECT_NE(run_program(download("missing")), 0);
    // A failed download resets the 100 that the one before it left.
    EXPECT_EQ(file_text("/tmp/prog"), "0\n");
    EXPECT_THAT(file_text("/tmp/log"), testing::HasSubstr("404"));
}

TEST_F(Box, FetchesThatOverlapKeepEachOthersCookies) {
    // A request for slow=... leaves /tmp/asked as a sign that it has arrived, and gets its reply
    // once /tmp/answer exists. The test can thus fit other fetches in between.
    put_script("/opt/zeruvavu/default/cookie.cgi", R"(case $QUERY_STRING in slow=*)
            touch /tmp/asked
            until [ -e /tmp/answer ]; do sleep 0.01; done
        esac
        printf 'Content-Type: text/plain\nSet-Cookie: %s\n\n%s' "$QUERY_STRING" "$HTTP_COOKIE")");
    const auto set_cookie = [](const std::string& cookie) {
        return Command{.arguments = {"wget", "-q", "--keep-session-cookies", "--save-cookies", "/tmp/jar",
                                     "--load-cookies", "/tmp/jar", "-O", "/tmp/sent",
                                     kServer + "cookie.cgi?" + cookie}};
    };
    run_program(set_cookie("login=old"));
    run_program(set_cookie("spent=1"));
    Child slow(set_cookie("slow=1"));
    // Once the request has arrived, the slow wget has already read the jar, with login=old and
    // spent=1 in it.
    ASSERT_TRUE(eventually([] { return access("/tmp/asked", F_OK) == 0; }));
    run_program(set_cookie("login=new"));
    // Max-Age=0 deletes the cookie while the slow fetch still remembers it.
    run_program(set_cookie("spent=1;Max-Age=0"));
    put_file("/tmp/answer", "");
    EXPECT_EQ(slow.wait(), 0);

    run_program(set_cookie("last=1"));
    // The slow fetch saved last, yet it must add just its own cookie: the old login and the
    // deleted one don't come back.
    EXPECT_EQ(file_text("/tmp/sent"), "login=new; slow=1");
}

TEST(RunCommand, HelpNamesEveryKey) {
    const std::string help = program_output({.arguments = {source_file("run"), "--help"}}).value_or("");
    for (const host::RemoteButton& button : host::kRemoteButtons) {
        // The space in front and the blank or line end behind keep a name from matching as part of
        // a longer one.
        EXPECT_THAT(help, testing::ContainsRegex(format(" %s[ \n]", button.name)));
    }
}

TEST(RunCommand, NamesWhatIsWrongInOneLine) {
    for (const char* words :
         {"--fast", "--set colour", "--steps /none", "--drive /none", "/none.html", "--out"}) {
        // The "!" turns the expected failure into success, and 2>&1 brings the error text into the
        // output that is read.
        const std::string said =
            program_output(shell_command(format("! /vexa/source/run %s 2>&1", words))).value_or("");
        // The text ends in a line break, so one line splits into two pieces, the second empty. The
        // line has to name the last word given, such as "colour".
        EXPECT_THAT(split(said, '\n'),
                    ElementsAre(testing::HasSubstr(std::string(split(words, ' ').back())), ""));
    }
}

}  // namespace
}  // namespace vexa
