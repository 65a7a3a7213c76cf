// Objects and their members as the browser sees them.
#include "engine/engine_fixture.h"

namespace vexa {
namespace {

using Members = EngineTest;

// Cycles are left to the collector, and this makes enough of them to bring it out several times.
constexpr char kMakeGarbage[] = "for (i = 0; i < 60000; i++) { g = {}; g.self = g }";

// Numbers, NaN and booleans can be read as text, but null and objects cannot. Nothing is converted
// the other way: the string '12' is no number, and neither is NaN. An undefined member still
// exists, whereas a hole in an array does not.
TEST_F(Members, ValuesAreReadByType) {
    const Object o =
        object("{s: '12', n: -7, t: true, nil: null, u: undefined, nan: NaN, 3: 'x', a: [5, , 6]}");
    EXPECT_EQ(seGetStringEx(o, "n"), "-7");
    EXPECT_EQ(seGetStringEx(o, "nan"), "NaN");
    EXPECT_EQ(seGetStringEx(o, "t"), "true");
    EXPECT_EQ(seGetStringEx(o, 3), "x");
    EXPECT_EQ(seGetStringEx(o, "nil"), std::nullopt);
    EXPECT_EQ(seGetStringEx(o, "a"), std::nullopt);
    EXPECT_EQ(seGetNumberEx(o, "s"), std::nullopt);
    EXPECT_EQ(seGetNumberEx(o, "nan"), std::nullopt);
    EXPECT_TRUE(seExists(o, "u"));
    EXPECT_FALSE(seIsPresent(o, "nil"));
    EXPECT_EQ(seGetType(o, "nil"), ValueType::Null);

    const Object array = seGetObjectEx(o, "a");
    EXPECT_EQ(seGetNumberEx(array, Name::length), 3);
    EXPECT_EQ(seGetNumberEx(array, "2"), 6);
    EXPECT_FALSE(seExists(array, 1));
    EXPECT_FALSE(seExists(array, -1));
}

TEST_F(Members, ScriptsSeeWhatIsWritten) {
    const Object o = object("{}");
    const Object array = seMakeArray(context);
    for (int i = 0; i < 200; ++i) sePutNumberEx(o, i, i);
    // The length is given because the value holds a zero byte, at which a plain literal would end.
    sePutStringEx(o, "\xff", std::string_view("a\0\x80", 3));
    sePutObjectEx(o, "none", {});
    sePutObjectEx(o, "array", array);
    sePutBoolEx(array, 2, true);
    // Copies member 199 of o, the number 199, into the array's first place. Place 1 is never set,
    // so join gives "199//true".
    seMustAssign(array, 0, o, 199);
    seDelete(o, 7);
    EXPECT_EQ(run("[made[150], made[7], escape(made['\xff']), made.none === null, made.array.join('/')]"),
              "150,,a%00%80,true,199//true");
}

// A constant can still be written and deleted from this side, while a script's assignment and
// delete have no effect: 3 remains, not 9. The hidden member is missing from the keys.
TEST_F(Members, AttributesBindScriptsOnly) {
    const Object o = object("{hidden: 1, fixed: 2}");
    seSetAttribs(o, "hidden", Attribs::DontEnum);
    seSetAttribs(o, "fixed", Attribs::Constant);
    sePutNumberEx(o, "fixed", 3);
    EXPECT_EQ(run("made.fixed = 9; delete made.fixed; [made.fixed, Object.keys(made)]"), "3,fixed");
    seDelete(o, "fixed");
    EXPECT_FALSE(seExists(o, "fixed"));
}

TEST_F(Members, NoScriptRunsAndNothingStandsInTheWay) {
    // Every ordinary object now inherits an accessor that would set ran and throw, so a read or
    // write that followed the prototype chain would show.
    run("ran = false; function trap() { ran = true; throw 1 }"
        "Object.defineProperty(Object.prototype, 'inherited', {get: trap, set: trap})");
    const Object trap = object("{valueOf: trap, toString: trap}");
    for (const char* expression : {"Object.freeze(Object.defineProperty({}, 'own', {get: trap, set: trap}))",
                                   "Object.freeze([1])", "new Array(2000000000)", "new String('')", "trap"}) {
        const Object o = object(expression);
        for (const Key key : {Key("own"), Key("inherited"), Key(1000000)}) {
            // Accessors count as absent, even the object's own. The write then puts a plain value
            // in their place, although the object is frozen.
            EXPECT_FALSE(seExists(o, key)) << expression;
            sePutNumberEx(o, key, 5);
            EXPECT_EQ(seGetNumberEx(o, key), 5) << expression;
        }
        // Turning this value into an array length in the usual way would call its valueOf, and so
        // run the trap.
        sePutObjectEx(o, Name::length, trap);
        sePutNumberEx(o, Name::length, 0);
        seDelete(o, Name::length);
    }
    EXPECT_EQ(run("ran"), "false");
}

TEST_F(Members, ACopyHasTheMembersAndTheLinkButNotTheSlots) {
    const Object base = object("{inherited: 1}");
    Object source = object("{text: 'a' + 1, child: {n: 2}, gone: 0}");
    seDelete(source, "gone");
    sePutObjectEx(source, Name::_prototype, base);
    seSetAttribs(source, Name::_prototype, Attribs::Builtin);
    // Slots belong to the one object: the copy must start with 0 here.
    source.slots().tag_code = 9;

    const Object copy = seCopyObject(source);
    // Changed and let go after copying, to show that the copy depends neither on the source's
    // members nor on its life.
    sePutStringEx(source, "text", "changed");
    source = {};
    sePutObjectEx(global, "made", copy);
    EXPECT_EQ(copy.slots().tag_code, 0u);
    // The script's assignment to _prototype has no effect, since the Builtin attribute was copied
    // with the link; made.inherited is still 1. The deleted member and the link do not appear
    // among the keys.
    EXPECT_EQ(run("made._prototype = {}; [made.text, made.child.n, made.inherited, Object.keys(made)]"),
              "a1,2,1,text,child");

    // From this side the link can be removed, and what came through it goes too.
    seDelete(copy, Name::_prototype);
    EXPECT_FALSE(seExists(copy, "inherited"));
    EXPECT_FALSE(seExists(copy, Name::_prototype));
}

// A copy holds only the room that it is given, and grows like any table past it.
TEST_F(Members, ACopyHasTheRoomItIsGivenAndGrowsBeyondIt) {
    const Object source = object("{a: 1, b: 'two'}");
    const auto cost_of_copy = [&](uint32_t room) {
        const size_t before = seMemoryInUse(context);
        const Object copy = seCopyObject(source, room);
        // The copy is returned with its cost so that it stays alive, and the next measurement
        // cannot reuse its memory.
        return std::pair{seMemoryInUse(context) - before, copy};
    };
    const auto [bare_cost, bare] = cost_of_copy(0);
    const auto [roomy_cost, roomy] = cost_of_copy(4);
    EXPECT_LT(bare_cost, roomy_cost);

    for (const Object& copy : {bare, roomy}) {
        seMakeRoom(copy, 2);
        // Six new members exceed both the room given at the copy and the two asked for above. With
        // a and b that makes 8.
        for (int i = 0; i < 6; ++i) sePutNumberEx(copy, "added" + std::to_string(i), i);
        sePutObjectEx(global, "made", copy);
        EXPECT_EQ(run("[made.a, made.b, made.added0, made.added5, Object.keys(made).length]"), "1,two,0,5,8");
    }
}

// The nodes point at each other both ways, so counting references alone would never free them, and
// the collector has to find them through the handle to the first.
TEST_F(Members, HandlesKeepWhatNoScriptReaches) {
    const Object first = seMakeObject(context);
    Object last = first;
    constexpr int kLength = 5000;  // deeper than the collector recurses
    for (int i = 0; i < kLength; ++i) {
        const Object next = seMakeObject(context);
        sePutObjectEx(last, Name::nextSibling, next);
        sePutObjectEx(next, Name::previousSibling, last);
        sePutStringEx(next, 5, "node " + std::to_string(i));
        last = next;
    }
    // Lets go of the tail, so that the handle to the first node alone holds the list.
    last = {};
    sePutStringEx(sePrivateObject(context), "kept", "private");

    ASSERT_TRUE(seEval(context, kMakeGarbage));
    last = first;
    // The first step leads to node 0, so 5000 steps end at node 4999. A node lost on the way would
    // break the chain.
    for (int i = 0; i < kLength; ++i) last = seGetObjectEx(last, Name::nextSibling);
    EXPECT_EQ(seGetStringEx(last, 5), "node 4999");
    EXPECT_EQ(seGetStringEx(sePrivateObject(context), "kept"), "private");
}

}  // namespace
}  // namespace vexa
