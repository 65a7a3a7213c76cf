/*
 * Runs the browser as a child process and judges it by its exit status, its output and its
 * screenshots. try_to_play hands the steps over in one file and collects the output in another,
 * from which a Playthrough picks its lines. Screenshots go to a folder named after the running
 * test, which SetUp empties and shot reads.
 */
#include "support/scenario.h"

#include <filesystem>

#include "base/process.h"
#include "base/text.h"

namespace vexa {
namespace {

constexpr char kWebRoot[] = "/opt/zeruvavu/default/";
constexpr char kStepsFile[] = "/run/steps";
constexpr char kOutputFile[] = "/run/output";

std::string shot_folder() {
    // There is a current test only while one runs, so this cannot be used from static set-up.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return format("/vexa/out/%s.%s", test.test_suite_name(), test.name());
}

}  // namespace

std::vector<std::string> Playthrough::lines_after(std::string_view prefix) const {
    std::vector<std::string> rests;
    for (std::string_view line : split(output, '\n')) {
        if (consume(line, prefix)) rests.emplace_back(line);
    }
    return rests;
}

std::vector<std::string> Playthrough::loads() const {
    std::vector<std::string> urls = lines_after("urlfile=");
    for (std::string& url : urls) url.resize(before(url, " flag=").size());
    return urls;
}

void ScenarioTest::SetUp() {
    for (const std::string& path : Arguments{kHistory, "/tmp/.cache", "/tmp/.cookies", shot_folder()}) {
        // A path that does not exist is no error here.
        std::filesystem::remove_all(path);
    }
    std::filesystem::create_directories(shot_folder());
    start_web_server();
}

std::string ScenarioTest::serve(const std::string& name, std::string_view content) {
    put_file(kWebRoot + name, content);
    return kServer + name;
}

std::string ScenarioTest::serve_cgi(const std::string& name, std::string_view script) {
    put_script(kWebRoot + name, script);
    return kServer + name;
}

Playthrough ScenarioTest::try_to_play(const std::string& url, std::string_view steps) {
    put_file(kStepsFile, steps);
    // $$ is the shell's own process. It joins the group before exec turns it into vexa-host, so
    // the browser and its children are in the group from their start.
    const std::string joining =
        memory_group.empty() ? "" : format("echo $$ >%s/cgroup.procs && ", memory_group.c_str());
    // The first argument added below becomes $0, the program, and the rest become "$@", so a URL
    // or folder needs no quoting. With exec, the status is that of vexa-host itself.
    Command host = shell_command(joining + format(R"(exec "$0" "$@" >%s 2>&1)", kOutputFile));
    host.arguments.insert(host.arguments.end(),
                          {"/vexa/bin/vexa-host", "--steps", kStepsFile, "--out", shot_folder()});
    if (!url.empty()) host.arguments.push_back(url);
    const int status = run_program(host);
    return {status, file_text(kOutputFile)};
}

Playthrough ScenarioTest::play(const std::string& url, std::string_view steps) {
    Playthrough played = try_to_play(url, steps);
    EXPECT_TRUE(played.status == 0 && contains(played.output, "[~vexa~] Quit!"))
        << "status " << played.status << " after:\n"
        << played.output;
    return played;
}

host::Picture ScenarioTest::shot(const std::string& name) {
    std::optional<host::Picture> picture = host::read_png(shot_folder() + "/" + name + ".png");
    EXPECT_TRUE(picture) << "there is no shot " << name;
    // The test goes on after a failed EXPECT, so a missing shot becomes an empty picture.
    return std::move(picture).value_or(host::Picture{});
}

}  // namespace vexa
