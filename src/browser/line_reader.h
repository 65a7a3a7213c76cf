// The reading end of a FIFO through which other processes send lines of text.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"

namespace vexa {

class LineReader {
public:
    // Makes the FIFO if it is missing. One that cannot be opened gives no lines.
    explicit LineReader(const std::string& path);

    // The lines of one read, without the empty ones. Never blocks.
    std::vector<std::string> read_lines();

private:
    Descriptor fifo_;
    std::string unfinished_;
    bool skipping_ = false;  // the rest of a line that grew beyond all reason
};

}  // namespace vexa
