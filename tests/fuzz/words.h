// A target's dictionary. Changing bytes at random hardly ever makes a table or a script that runs, so the
// fuzzer also builds its inputs from these phrases.
//
// A line is `name: one | another | a third`, and a name may have several lines. In a phrase, $name stands for
// any phrase of that name, \n for a line break, and a backslash before anything else for that character. The
// first phrase of a name must not lead back to it. `input` is a whole input; a phrase of `after TEXT` may be
// put in wherever an input has that text.
#pragma once

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

class Words {
public:
    explicit Words(std::string_view target);

    bool empty() const { return phrases_.empty(); }  // as for a target whose input is not text

    std::string make_input(unsigned seed);
    void add_phrase(std::string& input, unsigned seed);

private:
    size_t pick(size_t count) { return random_() % count; }
    void expand(std::string_view name, int depth, std::string& text);

    std::map<std::string, std::vector<std::string>, std::less<>> phrases_;
    std::vector<std::string> anchors_;
    std::mt19937 random_;
};

}  // namespace vexa
