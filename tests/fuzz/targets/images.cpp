// The two kinds of image: firmware and pictures.
#include <endian.h>
#include <nettle/des.h>

#include <algorithm>

#include "fuzz/targets.h"
#include "graphics/image.h"
#include "services/image_header.h"
#include "support/host.h"
#include "vexa/host.h"

namespace vexa {
namespace {

// Two keys, as the host wants them, and the first again.
constexpr std::string_view kKeys = "firstkey2nd..keyfirstkey";

// Its length, then the header enciphered.
std::string image_of(std::string_view header) {
    std::string block(header);
    auto* bytes = reinterpret_cast<uint8_t*>(block.data());
    des3_ctx cipher;
    des3_set_key(&cipher, reinterpret_cast<const uint8_t*>(kKeys.data()));
    des3_encrypt(&cipher, block.size() - block.size() % DES3_BLOCK_SIZE, bytes, bytes);

    const uint32_t length = htole32(sizeof length + block.size());
    return std::string(reinterpret_cast<const char*>(&length), sizeof length) + block;
}

void read_header(std::string_view image) {
    BundleHeader header;
    int level = 0;
    if (get_header(image, header, level) == HEADER_UNREADABLE) return;
    header.first_entry();
    printf_header(&header, nullptr);
}

}  // namespace

// A header in the clear, since no fuzzer would get through the cipher. It also serves as a whole image, and
// as the header of the flash memory.
void fuzz_image_header(std::string_view input) {
    set_setting("image_header_key", kKeys.substr(0, HOST_DES3_KEY_SIZE));
    read_header(image_of(input));
    read_header(input);

    FlashHeader flash{};
    input.copy(reinterpret_cast<char*>(&flash), sizeof flash);
    verify_fheader(&flash, static_cast<int>(flash.fsize));
    printf_header(nullptr, &flash);
}

void fuzz_picture(std::string_view input) {
    constexpr char kFile[] = "/tmp/picture";
    constexpr Size kSmall = {7, 5};  // shrunk as it is decoded
    put_file(kFile, input);
    load_image(kFile);
    load_image(kFile, kSmall);
}

}  // namespace vexa
