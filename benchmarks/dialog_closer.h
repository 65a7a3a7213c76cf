// Stands in for the viewer while it lives. The benchmarks themselves never wait for a key, so whatever does
// is a page's dialog, and is closed.
#pragma once

#include <thread>

namespace vexa {

class DialogCloser {
public:
    DialogCloser();

    // The page is done with a load or a key, and may open dialogs afresh. Those of a page that is never done
    // are ended with a request to stop, which this takes back.
    static void start_afresh();

    // Since the last time it was asked.
    static bool has_closed_any();

private:
    std::jthread thread_;
};

}  // namespace vexa
