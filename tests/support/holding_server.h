// A web server on the box's loopback that takes each request and then holds it, as a server that has hung, or
// one that means harm, does. The first part of the path says how, as in http://127.0.0.1:PORT/trickle/a.png.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

namespace vexa {

enum class Holding : uint8_t {
    Silent,       // never answers
    HeadersOnly,  // answers with the headers of a long body, and sends none of it
    Trickle,      // sends those headers, and then a space a second
};

struct HoldingWay {
    Holding holding;
    const char* name;  // the first part of the path
};

constexpr HoldingWay kHoldingWays[] = {
    {Holding::Silent, "silent"},
    {Holding::HeadersOnly, "headers"},
    {Holding::Trickle, "trickle"},
};

// Listens from its making until it goes, on a port of its own, and holds every connection open until then.
class HoldingServer {
public:
    HoldingServer();

    // A name that ends in ".png" is sent as a picture, any other as a page.
    std::string url(const HoldingWay& way, std::string_view name) const;

private:
    uint16_t port_ = 0;
    std::jthread thread_;
};

}  // namespace vexa
