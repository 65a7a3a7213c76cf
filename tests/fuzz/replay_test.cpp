// Every input that once broke something, without the fuzzer. A failure is a crash, a hang, a sanitizer's
// report or a broken promise; the last line printed before it names the case.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/targets.h"
#include "fuzz/words.h"
#include "support/box.h"

namespace vexa {
namespace {

constexpr unsigned kMadeInputs = 20;

class Replay : public testing::TestWithParam<FuzzTarget> {
protected:
    static void run(const std::string& name, std::string_view input) {
        std::fprintf(stderr, "case %s\n", name.c_str());
        GetParam().run(input);
    }
};

TEST_P(Replay, SurvivesItsCasesAndItsWords) {
    const std::filesystem::directory_iterator cases(source_file("tests/fuzz/cases/") + GetParam().name);
    ASSERT_NE(cases, end(cases));
    for (const auto& file : cases) run(file.path(), file_text(file.path()));

    Words words(GetParam().name);
    for (unsigned seed = 0; !words.empty() && seed < kMadeInputs; ++seed) {
        run("made from seed " + std::to_string(seed), words.make_input(seed));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn(kFuzzTargets),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace vexa
