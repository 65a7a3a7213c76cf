// A bare script context, without the browser's libraries.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "engine/engine.h"

namespace vexa {

struct ScriptCase {
    const char* source;
    std::string_view expected;
};

class EngineTest : public testing::Test {
protected:
    explicit EngineTest(ContextHooks hooks = {}) : owner_(make_context(hooks)) {}

    // The value of the source's last statement as text, or the error that ended it.
    std::string run(std::string_view source) {
        // The source travels as a global string, so it needs no quoting. This leaves "source" and
        // "result" among the globals that a script can see.
        sePutStringEx(global, "source", source);
        if (!seEval(context, "var result = String(eval(source))")) return last_error;
        return seGetStringEx(global, "result").value_or("no result");
    }

    void expect(std::initializer_list<ScriptCase> cases) {
        for (const ScriptCase& one : cases) EXPECT_EQ(run(one.source), one.expected) << one.source;
    }

    // Each call overwrites the global "made", through which later scripts reach the object.
    Object object(std::string_view expression) {
        EXPECT_TRUE(seEval(context, "var made = " + std::string(expression))) << last_error;
        return seGetObjectEx(global, "made");
    }

    // Static because the hook that fills it captures nothing. It keeps the latest error until
    // another replaces it.
    static inline std::string last_error;

private:
    static ContextOwner make_context(ContextHooks hooks) {
        hooks.print_error = [](std::string_view message) { last_error = message; };
        return seCreateContext(hooks);
    }

    // Declared ahead of context and global, which are initialised from it, and so destroyed after
    // them.
    ContextOwner owner_;

protected:
    ScriptContext& context = *owner_;
    Object global = seGlobalObject(context);
};

}  // namespace vexa
