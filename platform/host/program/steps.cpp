/*
 * Plays a script of steps against the running browser, pacing itself by the browser's own counters
 * instead of fixed delays. Each line is split into a verb and its argument and handed to the
 * matching method of the player, which waits for its turn, acts, and then sets how far the
 * counters must have moved before the next step. The first failure is reported with its line
 * number and ends the playing.
 */
#include "host/program/steps.h"

#include <algorithm>
#include <charconv>
#include <future>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "base/process.h"
#include "base/text.h"
#include "host/program/failure.h"
#include "host/program/session.h"
#include "host/remote.h"
#include "host/services/screen.h"

namespace vexa::host {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kBlanks = " \t\r";

std::optional<std::string> read_line(FILE& file) {
    std::string line;
    int c = 0;
    while ((c = std::getc(&file)) != EOF && c != '\n') line += static_cast<char>(c);
    // A last line without a newline still counts, and an empty line is not mistaken for the end.
    if (c == EOF && line.empty()) return std::nullopt;
    // For a line of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    return line.erase(line.find_last_not_of(kBlanks) + 1);
}

std::string_view take_word(std::string_view& text) {
    text = skip_leading(text, kBlanks);
    const std::string_view word = take_until(text, kBlanks);
    // Blanks after the word go too, so an empty rest reliably means that nothing follows.
    text = skip_leading(text, kBlanks);
    return word;
}

std::optional<uint32_t> whole_number(std::string_view text, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
    // The whole text must be digits that fit 32 bits: "250" passes, while "250ms", "-1",
    // "4294967296" and an empty text give nothing.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> key_named(std::string_view name) {
    // A single character is taken as itself, before the button names are considered.
    if (name.size() == 1) return static_cast<uint32_t>(key_for(name.front()));
    if (consume(name, "0x")) {
        const std::optional<uint32_t> code = whole_number(name, kHexadecimal);
        // An empty optional compares below any number, so a failed parse passes the test and is
        // returned as empty; 0x10000 is 65536, one above the limit, and is refused.
        return code <= UINT16_MAX ? code : std::nullopt;
    }
    for (const RemoteButton& button : kRemoteButtons) {
        if (equals_ignoring_case(name, button.name)) return static_cast<uint32_t>(button.key);
    }
    return std::nullopt;
}

// Holds two thresholds, keys_due_ and waits_due_, that the browser's counters must reach before
// the next step may act.
class Player {
public:
    explicit Player(const std::string& shot_folder) : shot_folder_(shot_folder) {}

    bool play(std::string_view line) {
        // Counted before blank lines and remarks are skipped, so messages give the script's own
        // line numbers.
        ++line_number_;
        std::string_view verb = take_word(line);
        if (verb.empty() || verb.starts_with('#')) return true;
        // Set afresh for each step, so "busy key up" posts without waiting and the step after it
        // waits again. "busy" alone stays the verb and is refused as unknown.
        at_once_ = verb == "busy" && !line.empty();
        if (at_once_) verb = take_word(line);

        constexpr std::pair<std::string_view, bool (Player::*)(std::string_view)> kSteps[] = {
            {"key", &Player::key},
            {"sleep", &Player::sleep},
            {"hold", &Player::hold},
            {"shot", &Player::shot},
            {"sh", &Player::shell}};
        for (const auto& [name, step] : kSteps) {
            if (name == verb) return line.empty() ? refuse("nothing follows", verb) : (this->*step)(line);
        }
        return refuse("unknown step", verb);
    }

    // The last step gets the time to take effect.
    bool finish() {
        at_once_ = false;
        // While a hold lasts the browser is parked, so the patience of the final wait should not
        // run during it.
        if (held_.valid()) held_.wait();
        return await_turn();
    }

private:
    bool key(std::string_view names) {
        // All names are looked up before the first key is posted, so a misspelt one leaves the
        // browser untouched.
        std::vector<std::pair<std::string_view, uint32_t>> keys;
        while (!names.empty()) {
            const std::string_view name = take_word(names);
            const std::optional<uint32_t> code = key_named(name);
            if (!code) return refuse("unknown key", name);
            keys.emplace_back(name, *code);
        }
        for (const auto& [name, code] : keys) {
            if (!await_turn()) return false;
            // Normally 4 keys taken make 5 due. After a "busy" key still in the queue, 5 were due
            // already and it becomes 6; if keys from the window raised the count to 7, it becomes
            // 8.
            keys_due_ = std::max(keys_due_, key_counts().taken) + 1;
            if (!post_key(code)) return refuse("the browser has stopped before the key", name);
        }
        return true;
    }

    bool sleep(std::string_view time) {
        const std::optional<uint32_t> milliseconds = whole_number(time, kDecimal);
        if (!milliseconds) return refuse("not a number of milliseconds:", time);
        if (!await_turn()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(*milliseconds));
        // Read after the sleep, so waits begun during it do not count: at 7 waits, the next step
        // needs the 8th.
        waits_due_ = key_counts().waits + 1;
        return true;
    }

    // Parks the browser between two of its steps, as the screen saver does, while the steps go on: the keys
    // meanwhile wait in the queue as they do behind a slow pass.
    bool hold(std::string_view time) {
        const std::optional<uint32_t> milliseconds = whole_number(time, kDecimal);
        if (!milliseconds) return refuse("not a number of milliseconds:", time);
        if (!await_turn()) return false;
        // Returns at once while the hold runs on its own thread; the lambda copies the number,
        // which is gone by then. A second hold blocks at this assignment until the first has
        // ended.
        held_ = std::async(std::launch::async, with_browser_parked,
                           [=] { std::this_thread::sleep_for(std::chrono::milliseconds(*milliseconds)); });
        return true;
    }

    bool shot(std::string_view name) {
        if (contains(name, "/")) return refuse("not a plain file name:", name);
        if (!await_turn()) return false;
        // await_turn also succeeds when the browser has ended, and then there is no live screen to
        // picture.
        if (browser_has_ended()) return refuse("the browser has stopped before the shot", name);
        const std::string file = std::string(name) + ".png";
        return write_png(screenshot(), shot_folder_ + "/" + file) || refuse("cannot write", file);
    }

    bool shell(std::string_view command) {
        if (!await_turn()) return false;
        // Puts the host's buffered lines out before the command writes its own.
        std::fflush(stdout);
        const int status = run_shell(std::string(command));
        // It may have written to a FIFO just after the browser looked, so the next wait does not count.
        waits_due_ = key_counts().waits + 2;
        return status == 0 || refuse(format("status %d from", status), command);
    }

    bool browser_is_ready() const {
        const KeyCounts counts = key_counts();
        // The browser must have taken every posted key and begun a wait since the last one: if
        // that key came at 5 waits, the 6th is needed. Before any key, this holds back the first
        // step until the browser's first wait.
        return counts.taken >= keys_due_ && counts.waits > counts.waits_at_last_key &&
               counts.waits >= waits_due_;
    }

    // A browser that has stopped has finished too: a step may have told it to.
    bool await_turn() const {
        const auto deadline = Clock::now() + kPatience;
        while (!at_once_ && !browser_is_ready() && !browser_has_ended()) {
            if (Clock::now() > deadline) {
                return fail(format("line %d of the steps: the browser is still busy", line_number_));
            }
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    bool refuse(const std::string& why, std::string_view what) const {
        return fail(
            format("line %d of the steps: %s '%s'", line_number_, why.c_str(), std::string(what).c_str()));
    }

    // A reference, so the caller's string must outlive the player; in play_steps it does.
    const std::string& shot_folder_;
    int line_number_ = 0;
    bool at_once_ = false;
    uint32_t keys_due_ = 0;
    uint32_t waits_due_ = 0;
    std::future<void> held_;
};

}  // namespace

bool play_steps(FILE& steps, const std::string& shot_folder) {
    Player player(shot_folder);
    while (const std::optional<std::string> line = read_line(steps)) {
        if (!player.play(*line)) return false;
    }
    return player.finish();
}

}  // namespace vexa::host
