// How the language of the pages differs from the standard one.
#include <cstdlib>

#include "engine/engine_fixture.h"

namespace vexa {
namespace {

using Language = EngineTest;

// Results wrap to 32 bits: 2147483647 squared is 2^62 - 2^32 + 1, whose low 32 bits are 1.
// Division cuts towards zero, while Infinity and NaN remain as they are. Strings are cut before
// the operation, so '2.9' * '2.9' is 2 * 2 and not 8.
TEST_F(Language, OperatorsGiveIntegersWhetherFoldedOrNot) {
    constexpr struct {
        const char *left, *operation, *right, *expected;
    } kCases[] = {
        {"7", "/", "2", "3"},
        {"-7", "/", "2", "-3"},
        {"1", "/", "0", "Infinity"},
        {"0", "/", "0", "NaN"},
        {"-2147483648", "/", "-1", "-2147483648"},
        {"2147483647", "+", "1", "-2147483648"},
        {"2147483647", "+", "true", "-2147483648"},
        {"0", "-", "-2147483648", "-2147483648"},
        {"-2147483648", "-", "1", "2147483647"},
        {"2147483647", "*", "2147483647", "1"},
        {"123456789", "*", "987654321", "-67153019"},
        {"'2.9'", "*", "'2.9'", "4"},
        {"-7", "%", "2", "-1"},
        {"-1", ">>>", "0", "-1"},
        {"3", "**", "41", "2069870691"},
        {"2", "**", "-1", "0"},
    };
    for (const auto& [left, operation, right, expected] : kCases) {
        const std::string a = left, b = right;
        // The brackets keep "0", "-" and "-2147483648" from running together into "0--". Constants
        // on both sides can be folded, whereas the variable in the next line leaves the work to
        // run time and tries the assigning operator too.
        EXPECT_EQ(run("(" + a + ")" + operation + "(" + b + ")"), expected) << a << operation << b;
        EXPECT_EQ(run("x = " + a + "; x " + operation + "= " + b), expected) << a << operation << b;
    }
}

// Literals wrap as well: 4294967297 is 2^32 + 1 and gives 1. There is no negative zero, so 1 / -x
// with x = 0 is Infinity, not -Infinity. Math.random() must keep its fraction until it is
// multiplied; cut to 0 beforehand, it would fill seen[0] alone.
TEST_F(Language, NumbersAreIntegersWhereverTheyComeFrom) {
    expect({
        {"[1.9, -1.9, 1e3, 0xffffffff, 4294967297]", "1,-1,1000,-1,1"},
        {"x = 2147483647; o = {n: x}; ++x; o.n++; [x, o.n, -x]", "-2147483648,-2147483648,-2147483648"},
        {"(function(n) { return --n })(-2147483648)", "2147483647"},
        {"Function('a', 'return a / 2')(9)", "4"},
        {"[parseFloat('3.9x'), Number('-2.5'), +'1e2', parseInt('4294967298'), Number('x')]",
         "3,-2,100,2,NaN"},
        {"JSON.parse('[2.5, -0.5]')", "2,0"},
        {"x = 0; [1 / -x, 1 / (-4 % 2), 1 / (-1 * x)]", "Infinity,Infinity,Infinity"},
        {"[Math.sqrt(10), Math.PI, Math.sin(1), Math.atan2(1, 0), Math.hypot(1, 1), Math.pow(2, 31)]",
         "3,3,0,1,1,-2147483648"},
        {"seen = []; for (i = 0; i < 999; i++) seen[Math.floor(Math.random() * 5)] = 1; seen", "1,1,1,1,1"},
    });
}

// Milliseconds since 1970 do not fit into 32 bits, and neither do the 366 days between a and c,
// 31622400000 ms. Differences and quotients must come out right all the same.
TEST_F(Language, TimesCanBeReckonedWith) {
    run("a = new Date(Date.UTC(2024, 0, 1)); b = new Date(Date.UTC(2024, 0, 1, 0, 1)); c = new "
        "Date('2025-01-01')");
    expect({
        {"[b - a, b.getTime() - a.getTime(), a - b]", "60000,60000,-60000"},
        {"Math.abs(a - c) / 86400000", "366"},
        {"Math.floor(a.getTime() / 1000)", "1704067200"},
        {"new Date(a.getTime() + 1000).toISOString()", "2024-01-01T00:00:01.000Z"},
    });
}

TEST_F(Language, EveryHighBytePassesThroughUnchanged) {
    std::string bytes;
    for (int i = 0; i < 128; ++i) {
        // Runs from 0xA0 to 0xFF and then from 0x80 to 0x9F. With the no-break space in front,
        // trim() would shorten the string if it took that byte for white space.
        bytes += static_cast<char>(0x80 + (0x20 + i) % 128);  // no-break space first
    }
    // The bytes stand in a comment too, as the scanner has to get past them there as well.
    ASSERT_TRUE(seEval(context, "s = '" + bytes + "' /* " + bytes + " */"));
    for (const char* source : {"s", "s.toUpperCase()", "s.toLowerCase()", "s.trim()", "unescape(escape(s))",
                               "s.split('').join('')", "decodeURIComponent(encodeURIComponent(s))",
                               "JSON.parse(JSON.stringify(s))", "s.replace(/\\s/g, '')", "s.match(/\\S+/)[0]",
                               "s.match(new RegExp(s, 'i'))[0]", "o = {}; o[s] = 1; Object.keys(o)[0]"}) {
        EXPECT_EQ(run(source), bytes) << source;
    }
}

TEST_F(Language, StringsCountBytes) {
    expect({
        {"s = 'a\xc3\xa9z'; [s.length, s.indexOf('z'), s.charCodeAt(1), s.substr(2, 1)]", "4,3,195,\xa9"},
        {"encodeURIComponent('\xc3\xa9 ')", "%C3%A9%20"},
        {"/\xe9/i.test('\xc9')", "false"},
        {"'\\xe9' + String.fromCharCode(233)", "\xe9\xe9"},
        {"'\\u00e9' + JSON.parse('\"\\\\u00e9\"')", "\xc3\xa9\xc3\xa9"},
        {"String.fromCharCode(8364) + unescape('%u20ac')", "\xe2\x82\xac\xe2\x82\xac"},
        {"var gr\xc3\xb6\xc3\x9f = 1; gr\xc3\xb6\xc3\x9f", "1"},
        {"d = new Date(5); d['\x82Value'] = 7; [d.getTime(), typeof '\xff']", "5,string"},
    });
}

// Undefined and null members leave gaps when an array is turned into text, hence results such as
// "1,true,". Deleting the link falls back to the ordinary prototype, which still gives [object
// Object]. Two objects linked to each other must not make a lookup endless. A local variable of
// that name is only a variable.
TEST_F(Language, PrototypeIsALiveLink) {
    expect({
        {"base = {}; o = {}; o._prototype = base; base.x = 1; [o.x, o._prototype == base, Object.keys(o)]",
         "1,true,"},
        {"delete o._prototype; [o.x, o._prototype, '' + o]", ",,[object Object]"},
        {"({_prototype: base}).x", "1"},
        {"o._prototype = base; o._prototype = null; o.x", "undefined"},
        {"a = {}; b = {_prototype: a}; a._prototype = b; [a.x, b.x]", ","},
        {"function F() {} F.prototype._prototype = base; f = new F; [f.x, f._prototype == F.prototype]",
         "1,true"},
        {"(function() { var _prototype = base; return typeof toString })()", "function"},
        {"(function() { eval('var _prototype = 1; delete _prototype'); return base.x })()", "1"},
    });
}

// The text comes from _value in concatenation, comparison and toString(), yet typeof still says
// object.
TEST_F(Language, AnObjectReadsAsItsValue) {
    expect({{"l = {_value: 'u'}; [l + '#', l == 'u', l.toString(), typeof l]", "u#,true,u,object"}});
}

TEST_F(Language, OnlyTheStandardGlobalsExist) {
    seDelete(global, "result");
    EXPECT_EQ(
        run("Object.getOwnPropertyNames(this).sort().join(' ')"),
        "Array Boolean Date Error EvalError Function Infinity JSON Math NaN Number Object RangeError "
        "ReferenceError RegExp String SyntaxError TypeError URIError decodeURI decodeURIComponent encodeURI "
        "encodeURIComponent escape eval isFinite isNaN parseFloat parseInt result source undefined unescape");
}

class Dates : public EngineTest {
protected:
    // Seconds counted from 1900: 1719792000 from 1970 to 1 July 2024, plus 2208988800 for the
    // seventy years before.
    static constexpr uint32_t kJuly2024 = 3928780800;
    static constexpr uint32_t kDay = 86400;

    // The subtraction is unsigned, so a time before July wraps to a huge number and one comparison
    // checks both ends of the day.
    Dates()
        : EngineTest({.daylight_saving_offset = [](uint32_t t) { return t - kJuly2024 < kDay ? 3600 : 0; }}) {
        // By these rules all of July is summer time, so a library that followed them would
        // disagree with the hook.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
    }
    // The environment belongs to the whole process, and later tests must not inherit the zone.
    ~Dates() override { unsetenv("TZ"); }
};

// 10:00 UTC is 11:00 in the zone, and the hook adds an hour on 1 July alone: 12 on that day, 11 on
// the next.
TEST_F(Dates, OnlyTheHookDecidesOnDaylightSaving) {
    expect({
        {"new Date('2024-07-01T10:00Z').getHours()", "12"},
        {"new Date('2024-07-02T10:00Z').getHours()", "11"},
        {"new Date(2024, 6, 1, 12).getUTCHours()", "10"},
    });
}

// Each written form is parsed back and must give the same time, a difference of 0. The date of
// 1950 lies before 1970 and so has a negative time.
TEST_F(Dates, AreWrittenAndReadInTheCustomaryForms) {
    expect({
        {"d = new Date('July 1, 2024 3:04:05 PM'); d", "Mon Jul 01 2024 15:04:05 GMT+0200"},
        {"d.toUTCString()", "Mon, 01 Jul 2024 13:04:05 GMT"},
        {"[Date.parse(d) - d, Date.parse(d.toUTCString()) - d, Date.parse('soon')]", "0,0,NaN"},
        {"new Date('2024/12/25').toDateString() + ', ' + new Date('12/25/1950 8:30').toLocaleTimeString()",
         "Wed Dec 25 2024, 08:30:00"},
    });
}

}  // namespace
}  // namespace vexa
