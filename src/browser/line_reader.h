// The reading end of a FIFO through which other processes send lines of text.
#pragma once

#include <string>
#include <vector>

#include "base/clock.h"
#include "base/files.h"

namespace vexa {

class LineReader {
public:
    // Makes the FIFO, writable by every user, if it is missing. One that cannot be opened gives no lines.
    explicit LineReader(const std::string& path);

    // The lines that have been finished by now, without the empty ones and without a carriage return at the
    // end. A line ends at its line feed, or when its writer closes the FIFO, or when its writer has sent
    // nothing more for a while. Never blocks.
    std::vector<std::string> read_lines();

private:
    Descriptor fifo_;
    std::string unfinished_;
    Clock::time_point last_arrival_;
    bool skipping_ = false;  // the rest of a line that grew beyond all reason
};

}  // namespace vexa
