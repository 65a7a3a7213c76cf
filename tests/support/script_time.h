// A short limit on the time of scripts, for as long as the object lives.
#pragma once

#include <chrono>

#include "engine/engine.h"

namespace vexa {

class ShortScriptTime {
public:
    explicit ShortScriptTime(std::chrono::milliseconds limit) { set_script_time_limit(limit); }
    ShortScriptTime(const ShortScriptTime&) = delete;
    ShortScriptTime& operator=(const ShortScriptTime&) = delete;
    ~ShortScriptTime() { set_script_time_limit(usual_); }

private:
    std::chrono::milliseconds usual_ = script_time_limit();
};

}  // namespace vexa
