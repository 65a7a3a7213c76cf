// Making the enciphered header of an image, as the tool that packs them does.
#pragma once

#include <nettle/des.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace vexa {

constexpr char kImageKey[] = "a key for tests!";

inline std::string words(std::initializer_list<size_t> values) {
    std::string bytes;
    for (const size_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

// With its length word in front.
inline std::string enciphered(std::string block) {
    block.resize((block.size() + DES3_BLOCK_SIZE - 1) / DES3_BLOCK_SIZE * DES3_BLOCK_SIZE);
    const std::string three_keys = std::string(kImageKey).append(kImageKey, DES_KEY_SIZE);
    des3_ctx cipher;
    des3_set_key(&cipher, reinterpret_cast<const uint8_t*>(three_keys.data()));
    auto* bytes = reinterpret_cast<uint8_t*>(block.data());
    des3_encrypt(&cipher, block.size(), bytes, bytes);
    return words({4 + block.size()}) + block;
}

// The type has three letters.
inline std::string image_of(const std::string& payload, const std::string& conditions,
                            const char* type = "ezr") {
    const auto header = [&](size_t header_size) {
        return enciphered(words({header_size, 0x100, 1, 8, conditions.size(), 0xC0DE}) +
                          std::string(type, 4) + words({payload.size()}) + conditions);
    };
    return header(header(0).size()) + payload;
}

}  // namespace vexa
