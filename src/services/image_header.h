// The enciphered header of firmware images and application bundles, which says what is in the image and which
// boxes it is for. verify_fheader and printf_header, for the host's updater, are in vexa/vexa.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vexa/vexa.h"

namespace vexa {

struct DataEntry {
    std::string type;
    uint32_t size = 0;
};

// An ImageHeader with what it points to.
struct BundleHeader : ImageHeader {
    std::string entries;
    std::string conditions;
    std::string extra;  // what its 'x' condition carries

    BundleHeader() : ImageHeader{} {}
    BundleHeader(const BundleHeader&) = delete;
    BundleHeader& operator=(const BundleHeader&) = delete;

    DataEntry first_entry() const;  // empty if it has none
};

// `image` need only reach as far as the header does. The level says how much of the box must match, and the
// header may set it: 0 kernel and customer, 1 those and the hardware, 2 and 3 customer and hardware.
HeaderVerdict get_header(std::string_view image, BundleHeader& header, int& level);

// HEADER_UNREADABLE if the box does not say what it is.
HeaderVerdict check_fheader_target(const FlashHeader& wanted, int level);

}  // namespace vexa
