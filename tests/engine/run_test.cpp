// Scripts, handlers and native functions, and the limits they run under.
#include <new>
#include <thread>

#include "base/limits.h"
#include "engine/engine_fixture.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;
using Kind = ScriptLibEntry::Kind;

// Tests that mean to hit the limit set the short one. The fixture sets the ample one, so that a
// slow machine does not turn other tests into timeouts.
constexpr auto kShortLimit = 200ms;
constexpr auto kAmpleLimit = 2min;

// Turning an argument into text may run the script's own toString. One that throws adds nothing:
// join(1, {toString: function() { throw 1 }}) gives "1".
void join(Call& call) {
    std::string text;
    for (int i = 0; i < call.count(); ++i) text += call.text(i);
    call.return_text(text);
}

void twice(Call& call) {
    call.return_number(2 * call.number(0));
}

void self(Call& call) {
    call.return_object(call.self());
}

// Runs its argument as a script of its own inside the one that calls. A failure in there comes
// back as false, not as an exception, so the caller goes on.
void nested(Call& call) {
    call.return_boolean(seEval(call.context(), call.text(0)));
}

// Stays open for longer than a script may run, and runs a timer's code meanwhile.
void dialog(Call& call) {
    // Lives until the function returns, so the nested run also falls within the pause. That run
    // still has a limit of its own, or an endless loop in it would never come back.
    const ScriptClockPause pause(call.context());
    std::this_thread::sleep_for(kShortLimit + 10ms);
    nested(call);
}

// Puts a new node of some 4000 characters in front of the list. Each node holds the one before, so
// all of them stay reachable and no collection can free them; the text of the argument keeps the
// strings from being equal.
void grow(Call& call) {
    const Object node = seMakeObject(call.context());
    sePutStringEx(node, Name::data, std::string(4000, 'x') + call.text(0));
    seMustAssign(node, "next", call.self(), "list");
    sePutObjectEx(call.self(), "list", node);
}

// Stands for native code that runs out of memory. The C++ exception has to reach the script as one
// that it can catch.
void exhausted(Call&) {
    throw std::bad_alloc();
}

// The order of rows counts: those between an Open and its Close become members of that object or
// prototype, and the last row reads Base.prototype, so it must follow the rows that build it. The
// two numbers of a function are the fewest and the most arguments it takes.
constexpr ScriptLibEntry kLibrary[] = {
    {Kind::Function, "_prototype.join", join, 0, kAnyArgumentCount},
    {Kind::Function, "nested", nested, 1, 1},
    {Kind::Function, "dialog", dialog, 1, 1},
    {Kind::Function, "grow", grow, 1, 1},
    {Kind::Function, "exhausted", exhausted},
    {Kind::OpenObject, "Base"},
    {Kind::OpenPrototype},
    {.kind = Kind::Constant, .name = "SEVEN", .constant = 7},
    {Kind::Function, "twice", twice, 1, 2},
    {Kind::Function, "self", self},
    {Kind::ClosePrototype},
    {Kind::CloseObject},
    {.kind = Kind::Assign, .name = "Derived.prototype._prototype", .source = "Base.prototype"},
};

// Knows one name and reports any other as missing. The text starts with a UTF-8 byte order mark,
// which must be skipped for the script to parse.
std::optional<std::string> read_script(const std::string& path, size_t /*longest*/) {
    if (path != "marked.js") return std::nullopt;
    return "\xef\xbb\xbfloaded = 1";
}

class Running : public EngineTest {
protected:
    Running() : EngineTest({.get_source = read_script}) {
        set_script_time_limit(kAmpleLimit);
        EXPECT_TRUE(seAddLibTable(context, kLibrary));
    }

    // Runs the sources one after another in the same context, and after each a small script that
    // must still work. With the default error any message will do, as an empty string is found in
    // every string.
    void expect_each_to_fail(std::initializer_list<const char*> sources, std::string_view error = {}) {
        for (const char* source : sources) {
            EXPECT_FALSE(seEval(context, source)) << source;
            EXPECT_NE(last_error.find(error), std::string::npos) << source << " gave " << last_error;
            EXPECT_EQ(run("[6 * 7].join()"), "42") << "after " << source;
        }
    }
};

// The constant keeps its 7 after d.SEVEN = 1, and '4' is converted before it is doubled. The
// members do not show up in Object.keys, hence the empty text after the last comma.
TEST_F(Running, LibraryRowsBecomeMembers) {
    expect({
        {"d = {_prototype: Derived.prototype}; d.SEVEN = 1; [d.SEVEN, d.twice('4'), d.self() == d]",
         "7,8,true"},
        {"d.twice()", "TypeError: wrong number of arguments"},
        {"d.twice(1, 2, 3)", "TypeError: wrong number of arguments"},
        {"join(1, null, [2, 3], {toString: function() { throw 1 }}, '\xe9')", "1null2,3\xe9"},
        {"[this.hasOwnProperty('join'), 'join' in {}, Object.keys(Base.prototype)]", "false,false,"},
        {"try { exhausted() } catch (e) { join('caught') }", "caught"},
    });
}

TEST_F(Running, AFailureEndsOnlyItsOwnRun) {
    expect_each_to_fail({"(", "missing()", "throw {toString: function() { for (;;); }}"});
    // The failed run leaves the outer script going, and a variable declared by the second is
    // visible to it, as both share one global object.
    EXPECT_EQ(run("[nested('throw 1'), nested('var inner = 2'), inner]"), "false,true,2");
    EXPECT_FALSE(seEvalFile(context, "missing.js"));
    EXPECT_TRUE(seEvalFile(context, "marked.js"));
    EXPECT_EQ(run("loaded"), "1");
}

// What the browser holds for a context, such as the rest of its document, leaves its scripts that much less.
TEST_F(Running, SourcesHeldForAContextCountInItsMemory) {
    constexpr char kLargeString[] = "s = new Array(1000000).join('x'); 1";
    const size_t before = seMemoryInUse(context);
    {
        // Holds all that the scripts have not used yet, so nothing is left and a string of about a
        // megabyte cannot be made. The block ends the hold, and then the same script works.
        const SourceHold held(context, kScriptHeapMemory - before);
        EXPECT_EQ(seMemoryLeft(context), 0U);
        EXPECT_FALSE(seEval(context, kLargeString));
    }
    EXPECT_GT(seMemoryLeft(context), kMebibyte);
    EXPECT_TRUE(seEval(context, kLargeString));
}

TEST_F(Running, HandlersSeeTheirScopeAndTheirElement) {
    const Object window = object("{_prototype: this, own: 2}");
    const Object element = object("{n: 3}");
    const auto fire = [&](const char* body) {
        // Names in the body are looked up in window and on through its prototype, while `this` is
        // the element.
        return seCallFunction(seCompileFunction(window, body), element);
    };
    run("count = 1");
    // Adds 2 * 3 to 1, which gives 7. The comment at the end of the body must not swallow what is
    // put after it to close the function.
    EXPECT_EQ(fire("count += own * this.n // to the end of the line"), Outcome::Returned);
    EXPECT_EQ(run("count"), "7");
    EXPECT_EQ(fire("return false"), Outcome::ReturnedFalse);
    // Only false itself counts as ReturnedFalse, not a value that merely converts to it.
    EXPECT_EQ(fire("return 0"), Outcome::Returned);
    EXPECT_EQ(fire("missing()"), Outcome::Failed);
    EXPECT_FALSE(seCompileFunction(window, "if ("));
    // With a brace put on either side, such a body could parse as two pieces of code, so it has to
    // be refused as a body by itself.
    EXPECT_FALSE(seCompileFunction(window, "return false} x ) ( {"));
    EXPECT_EQ(run("try { Function('return 1}, function(){') } catch (e) { e.name }"), "SyntaxError");
    EXPECT_EQ(seCallFunction(element, element), Outcome::Failed);
}

TEST_F(Running, NothingOutlastsTheTimeLimit) {
    set_script_time_limit(kShortLimit);
    // Some catch the error and go on, so the end must not be catchable. Others spend their time
    // inside one native call, such as a regular expression that backtracks over 49 letters or an
    // array method with two billion steps, where no script code runs to notice the time.
    expect_each_to_fail({
        "for (;;);",
        "for (;;) try { for (;;); } catch (e) {} finally { continue }",
        "function f() { try { f() } catch (e) { f() } } f()",
        "try { /(a+)+b/.test(Array(50).join('a')) } catch (e) {}",
        "Array(2000000000).indexOf(1)",
        "Array(2000000000).reverse()",
        "Array(2000000000).sort()",
        "Array.prototype.shift.call({length: 2000000000})",
        "for (s = 'a'; s.length < 2000000;) s += s; (s + s).indexOf(s + 'b')",
        "for (;;) nested('for (;;);')",
        "for (;;) join({toString: function() { for (;;); }})",
    });
}

TEST_F(Running, TimeInADialogIsNotCounted) {
    set_script_time_limit(kShortLimit);
    // Each dialog alone sleeps for 210 ms of a 200 ms limit, and the loop after them still
    // finishes.
    EXPECT_EQ(run("a = dialog('for (i = 0; i < 999; i++);'); b = dialog('for (;;);');"
                  "for (i = 0; i < 999; i++); [a, b]"),
              "true,false");
    expect_each_to_fail({"dialog(''); for (;;);"});
}

TEST_F(Running, EndlessRecursionIsAnError) {
    run("function many(text) { return Array(200000).join(text) }");
    // Each source goes deep in another way: calls, callbacks from native code, conversions, and
    // the parsers for scripts, expressions and JSON. many gives 199999 copies of its text.
    expect_each_to_fail(
        {
            "function f() { f(); f() } f()",
            "function g() { [1].map(g) } g()",
            "o = {toString: function() { return '' + o }}; '' + o",
            "eval(many('('))",
            "eval(many('function f() {'))",
            "RegExp(many('('))",
            "/(a|b)*c/.test(many('ab'))",
            "JSON.parse(many('['))",
            "for (a = [], i = 0; i < 9999; i++) a = [a]; JSON.stringify(a)",
        },
        "RangeError");
    // Each level is a run within a run. The innermost fails, its caller gets false, and all the
    // levels above return normally.
    EXPECT_EQ(run("depth = 0; function h() { depth++; nested('h()') } h(); depth > 20"), "true");
}

TEST_F(Running, RunawayAllocationEndsTheScriptAndThePageLivesOn) {
    // The first source catches its own failure and tries again, so an error that it can catch
    // would not end it.
    expect_each_to_fail({
        "(function() { for (var s = 'x';;) try { s += s } catch (e) {} })()",
        "for (i = 0;; i++) grow(i)",
        "list = null; for (;;) list = {next: list}",
    });
    sePutStringEx(global, "large", std::string(8'000'000, 'x'));
    EXPECT_EQ(run("large.length"), "8000000");
}

TEST_F(Running, GarbageAndTheDocumentDoNotCountAgainstScripts) {
    sePutStringEx(global, "document", std::string(8'000'000, 'x'));
    // Makes about 200 MB in all, though only the last round is reachable. Each object refers to
    // itself, so counting references alone would not free it.
    EXPECT_EQ(run("s = document.substr(0, 1000000);"
                  "for (i = 0; i < 200; i++) { o = {text: s + i}; o.self = o }"
                  "document.substr(0, 3000000).length"),
              "3000000");
}

}  // namespace
}  // namespace vexa
