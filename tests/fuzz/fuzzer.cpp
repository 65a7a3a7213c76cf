// The targets as libFuzzer calls them: vexa-fuzzer --target=NAME [LIBFUZZER OPTION]... [FOLDER OR CASE]...
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <optional>
#include <span>

#include "base/text.h"
#include "fuzz/targets.h"
#include "fuzz/words.h"
#include "host/services/services.h"

using namespace vexa;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

// Of so many changes to an input, one is a whole new input and some are phrases. The rest are libFuzzer's
// own.
constexpr unsigned kChanges = 10;
constexpr unsigned kPhraseChanges = 5;

const FuzzTarget* target;
std::optional<Words> words;

const FuzzTarget* target_named_in(std::span<char*> arguments) {
    for (std::string_view argument : arguments) {
        if (!consume(argument, "--target=")) continue;
        for (const FuzzTarget& known : kFuzzTargets) {
            if (argument == known.name) return &known;
        }
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    target = target_named_in({*arguments, static_cast<size_t>(*count)});
    if (!host::inside_box() || !target) {
        std::fputs("The fuzzer runs only in a box, and needs --target=NAME; see ./test --help\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    static const host::Services services;
    std::signal(SIGALRM,
                SIG_DFL);  // libFuzzer finds hangs by this signal, but only if nobody else handles it
    words.emplace(target->name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
    const unsigned change = seed % kChanges;
    if (words->empty() || change > kPhraseChanges) return LLVMFuzzerMutate(data, size, max_size);

    std::string input(data, data + size);
    if (change == 0) {
        input = words->make_input(seed);
    } else {
        words->add_phrase(input, seed);
    }
    return input.copy(reinterpret_cast<char*>(data), max_size);
}
