/*
 * Reads a target's phrases from its words file and builds inputs from them by random choice. Both
 * public builders seed the generator first, so the same seed and words give the same result. They
 * share expand, which replaces names in a phrase by phrases of that name, recursively.
 */
#include "fuzz/words.h"

#include <algorithm>

#include "base/text.h"
#include "fuzz/targets.h"
#include "support/box.h"

namespace vexa {
namespace {

constexpr std::string_view kAnchorMark = "after ";

// Beyond either, only first phrases are taken, which ends the text.
constexpr int kDeepest = 16;
constexpr size_t kLongest = 3000;

std::string unescaped(std::string_view anchor) {
    return replace_all(anchor, "\\n", "\n");
}

}  // namespace

Words::Words(std::string_view target) {
    const std::string file = file_text(source_file("tests/fuzz/words/").append(target).append(".txt"));
    for (const std::string_view line : split(file, '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        std::string_view name = before(line, ": ");
        std::vector<std::string>& phrases = phrases_[std::string(name)];
        for (auto rest = after(line, ": "); rest; rest = after(*rest, " | ")) {
            phrases.emplace_back(before(*rest, " | "));
        }
        // The anchor is kept as written in the file, escapes included, because add_phrase puts the
        // mark before it again to find its phrases.
        if (consume(name, kAnchorMark)) anchors_.emplace_back(name);
    }
}

std::string Words::make_input(unsigned seed) {
    random_.seed(seed);
    std::string input;
    expand("input", 0, input);
    return input;
}

void Words::add_phrase(std::string& input, unsigned seed) {
    random_.seed(seed);
    const std::string& anchor = anchors_[pick(anchors_.size())];
    const std::string wanted = unescaped(anchor);
    // Searches from a random place, then from the start. In "<p>a<p>b", starts 1 to 4 find the
    // second "<p>", and 5 to 8 wrap round to the first.
    size_t place = input.find(wanted, pick(input.size() + 1));
    if (place == std::string::npos) place = input.find(wanted);
    if (place == std::string::npos) return;

    std::string phrase;
    // Starting halfway down leaves fewer levels of free choice than a whole input has.
    expand(std::string(kAnchorMark) + anchor, kDeepest / 2, phrase);
    input.insert(place + wanted.size(), phrase);
}

void Words::expand(std::string_view name, int depth, std::string& text) {
    const auto found = phrases_.find(name);
    insist(found != phrases_.end(), ("the words have phrases for " + std::string(name)).c_str());
    const std::vector<std::string>& phrases = found->second;
    std::string_view phrase = phrases[depth > kDeepest || text.size() > kLongest ? 0 : pick(phrases.size())];

    while (!phrase.empty()) {
        if (consume(phrase, "$")) {
            // The name ends at the first character that is no letter, so "$cell2" is a cell
            // followed by a 2.
            const std::string_view inner(phrase.begin(), std::ranges::find_if_not(phrase, is_letter));
            expand(inner, depth + 1, text);
            phrase.remove_prefix(inner.size());
        } else if (consume(phrase, "\\n")) {
            text += '\n';
        } else {
            consume(phrase, "\\");
            text += phrase.substr(0, 1);
            // After a backslash that ends the phrase nothing is left to remove.
            phrase.remove_prefix(std::min<size_t>(1, phrase.size()));
        }
    }
}

}  // namespace vexa
