/*
 * A single thread accepts connections, reads each request up to its blank line, and then holds the
 * connection in the way that the path names. The constructor binds the port before it starts that
 * thread, so url can be used as soon as the object exists. Only serve touches the connections,
 * which therefore need no lock. When the object goes, the jthread asks serve to stop and waits for
 * it, which takes about one poll timeout at most.
 */
#include "support/holding_server.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kLook{50};  // how often the server looks at the stop request
constexpr std::chrono::seconds kTrickleStep{1};
// At a byte a second, Trickle would need more than eleven days to complete it, so the browser
// never sees the end of the body.
constexpr size_t kAnnouncedBody = 1'000'000;
constexpr size_t kLongestRequest = 64 * 1024;  // a request that grows beyond it is held unread
constexpr std::string_view kRequestEnd = "\r\n\r\n";

struct Connection {
    Descriptor socket;
    std::string request;
    std::optional<Holding> holding;  // once the request has been read
    Clock::time_point next_byte;
};

Holding holding_asked_for(std::string_view request) {
    // "GET /trickle/a.png HTTP/1.1" loses "GET /" and then "trickle", and the slash that is left
    // confirms the match. Without the test for the slash, "trickles/a.png" would match too. A path
    // that names no way is held in silence.
    consume(request, "GET /");
    for (const HoldingWay& way : kHoldingWays) {
        if (consume(request, way.name) && request.starts_with('/')) return way.holding;
    }
    return Holding::Silent;
}

// MSG_NOSIGNAL makes a write to a closed connection an error instead of a SIGPIPE, which would end
// the test program. MSG_DONTWAIT keeps one full send buffer from stalling the thread that serves
// all the others.
void send_text(const Connection& connection, std::string_view text) {
    // The browser may have given up and closed its end.
    send(connection.socket.get(), text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void answer(Connection& connection) {
    const std::string_view request_line = before(connection.request, "\r\n");
    // Set for Silent as well, because serve takes a set value as the sign that the request has
    // been read.
    connection.holding = holding_asked_for(request_line);
    if (connection.holding == Holding::Silent) return;

    // "GET /headers/a.png HTTP/1.1" is cut to "GET /headers/a.png" before its ending is compared.
    const bool is_picture = before(request_line, " HTTP").ends_with(".png");
    send_text(connection, format("HTTP/1.1 200 OK\r\nContent-Type: %s\r\nContent-Length: %zu\r\n\r\n",
                                 is_picture ? "image/png" : "text/html", kAnnouncedBody));
    connection.next_byte = Clock::now() + kTrickleStep;
}

// False once the browser has closed its end.
bool read_request(Connection& connection) {
    char piece[4096];
    const ssize_t got = recv(connection.socket.get(), piece, sizeof piece, MSG_DONTWAIT);
    // Called only after POLLIN, so 0 means the end of the stream and a negative result an error.
    // Either one ends the connection.
    if (got <= 0) return false;
    connection.request.append(piece, static_cast<size_t>(got));
    // The whole request is searched, not just the new piece, as the blank line may be split
    // between two reads.
    if (contains(connection.request, kRequestEnd) || connection.request.size() > kLongestRequest) {
        answer(connection);
    }
    return true;
}

void trickle(Connection& connection) {
    if (connection.holding != Holding::Trickle || Clock::now() < connection.next_byte) return;
    send_text(connection, " ");
    // Counted from the time the byte was due, not from now, so that looks which come up to 50 ms
    // late do not add up to a slower rate.
    connection.next_byte += kTrickleStep;
}

void serve(const Descriptor& listener, const std::stop_token& stop) {
    std::vector<Connection> connections;
    while (!stop.stop_requested()) {
        std::vector<pollfd> watched{{.fd = listener.get(), .events = POLLIN, .revents = 0}};
        for (const Connection& connection : connections) {
            // One that has been answered is not read again: all that it could send is done with.
            const short events = connection.holding ? 0 : POLLIN;
            // poll reports POLLHUP and POLLERR even where no events are asked for, so an answered
            // connection that breaks is still dropped.
            watched.push_back({.fd = connection.socket.get(), .events = events, .revents = 0});
        }
        poll(watched.data(), watched.size(), static_cast<int>(kLook.count()));

        // Runs backwards, so that erasing a connection leaves the indexes still to come in step
        // with `watched`. Entry 0 there is the listener: connection 2 has entry 3. New connections
        // are accepted after this loop, as they have no entry yet.
        for (size_t index = connections.size(); index-- > 0;) {
            const short happened = watched[index + 1].revents;
            const bool closed = (happened & (POLLHUP | POLLERR)) != 0 ||
                                ((happened & POLLIN) != 0 && !read_request(connections[index]));
            if (closed) {
                connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(index));
            } else {
                trickle(connections[index]);
            }
        }
        if ((watched.front().revents & POLLIN) != 0) {
            Descriptor accepted(accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (accepted) connections.push_back({.socket = std::move(accepted)});
        }
    }
}

}  // namespace

HoldingServer::HoldingServer() {
    Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the kernel pick a free port, and getsockname writes its choice back into
    // `address`, where port_ is read from.
    const bool listens = listener && bind(listener.get(), generic, length) == 0 &&
                         listen(listener.get(), SOMAXCONN) == 0 &&
                         getsockname(listener.get(), generic, &length) == 0;
    EXPECT_TRUE(listens) << "the holding server cannot listen";
    port_ = ntohs(address.sin_port);
    // The listener moves into the thread's function, and so lives for as long as serve uses it.
    thread_ = std::jthread(
        [listener = std::move(listener)](const std::stop_token& stop) { serve(listener, stop); });
}

std::string HoldingServer::url(const HoldingWay& way, std::string_view name) const {
    return format("http://127.0.0.1:%u/%s/", unsigned{port_}, way.name) + std::string(name);
}

}  // namespace vexa
