/*
 * Builds the byte arrays that tests queue as host replies and plays the host's side of each
 * upcall. `Call` records the method and its arguments first, then picks the answer: framed reads
 * take the front of the queue, a few methods return a field the test has set, and the rest get a
 * value that suits their Java result type. `CallsOf` later filters the record by method, keeping
 * call order.
 */
#include "tests/bridge/ScriptedHost.h"

#include <utility>

HostValue Block(std::int32_t count, std::vector<std::uint8_t> data) {
    // Shifting the unsigned form gives the big-endian bytes of negative counts too: -5 becomes FF
    // FF FF FB.
    const auto bits = static_cast<std::uint32_t>(count);
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(bits >> 24),
                                    static_cast<std::uint8_t>(bits >> 16),
                                    static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

HostValue Block(std::vector<std::uint8_t> data) {
    // The size is read before the move, which may leave `data` empty.
    const auto count = static_cast<std::int32_t>(data.size());
    return Block(count, std::move(data));
}

HostValue RawArray(std::vector<std::uint8_t> bytes) { return bytes; }

HostValue NullArray() { return std::monostate{}; }

std::vector<std::uint8_t> Bytes(std::uint8_t first, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

HostValue ScriptedHost::Call(HostMethod method, std::span<const HostValue> arguments) {
    calls.push_back(Upcall{method, {arguments.begin(), arguments.end()}});
    switch (method) {
        case HostMethod::kReadResource:
        case HostMethod::kReadDefaultResource:
        case HostMethod::kFread: {
            if (replies.empty()) {
                // A count of 0 ends a framed read, so a test that queues too little gets a short
                // read and not an endless one.
                return Block(0, {});
            }
            // The reply is moved out first because `pop_front` destroys the element.
            HostValue reply = std::move(replies.front());
            replies.pop_front();
            return reply;
        }
        case HostMethod::kFopen:
            return fopenAnswer;
        case HostMethod::kGetDefaultResourceLoaderMaxBufferSize:
            return bufferSize;
        case HostMethod::kReadFile:
            return fileContents;
        default:
            break;
    }
    switch (HostMethodInfo(method).result) {
        case JavaType::kInt:
            return intAnswer;
        case JavaType::kBoolean:
            return true;
        default:
            return std::monostate{};
    }
}

std::vector<Upcall> ScriptedHost::CallsOf(HostMethod method) const {
    std::vector<Upcall> found;
    for (const Upcall& call : calls) {
        if (call.method == method) {
            found.push_back(call);
        }
    }
    return found;
}
