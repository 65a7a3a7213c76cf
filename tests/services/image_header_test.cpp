#include "services/image_header.h"

#include <gmock/gmock.h>

#include "services/images.h"
#include "services/surroundings.h"
#include "support/host.h"

namespace vexa {
namespace {

using namespace std::string_literals;

constexpr char kVersionFile[] = "/etc/quorin/fw_version";

class Header : public testing::Test {
protected:
    void SetUp() override {
        set_setting("image_header_key", kImageKey);
        put_file(kVersionFile, "02-00-261201-07-CUS-123-000\n");
    }

    static HeaderVerdict verdict_on(const std::string& image) {
        BundleHeader header;
        int level = 0;
        return get_header(image, header, level);
    }
};

TEST_F(Header, TheLevelSaysWhatMustMatch) {
    const std::pair<std::string, HeaderVerdict> cases[] = {
        {"", HEADER_ACCEPTED},
        {"k07\0dCUSc999"s, HEADER_ACCEPTED},
        {"k08\0dCUS"s, HEADER_WRONG_KERNEL},
        {"k07\0dXXX"s, HEADER_WRONG_CUSTOMER},
        {"t001k07\0dCUSc123"s, HEADER_ACCEPTED},
        {"t001k08\0dCUSc123"s, HEADER_WRONG_KERNEL},
        {"t001k07\0dCUSc999"s, HEADER_WRONG_HARDWARE},
        {"t0x2?zzzk08\0dCUSc123"s, HEADER_ACCEPTED},
        {"t003dCUSc12", HEADER_WRONG_HARDWARE},
        {"t004k07\0dCUSc123"s, HEADER_WRONG_KERNEL},
        {"t-1 k07\0dCUSc123"s, HEADER_WRONG_KERNEL},
    };
    for (const auto& [conditions, expected] : cases) {
        EXPECT_EQ(verdict_on(image_of("data", conditions)), expected) << conditions;
    }
}

TEST_F(Header, ADamagedOneIsRefused) {
    const std::string good = image_of("", "");
    const std::string rest = good.substr(4);
    const std::string damaged[] = {
        "",
        good.substr(0, 3),
        good.substr(0, good.size() - 1),
        words({3}) + rest,
        words({4}) + rest,
        words({0x80000024}) + rest,
        enciphered(words({28, 0, 0x10000, 0x10000, 0, 0})),     // the product is 0 in 32 bits
        enciphered(words({36, 0, 1, 8, 0xFFFFFFF8, 0, 0, 0})),  // and so is this sum
        enciphered(words({36, 0, 1, 8, 1, 0, 0, 0})),
    };
    for (const std::string& image : damaged) {
        EXPECT_EQ(verdict_on(image), HEADER_UNREADABLE) << &image - damaged;
    }

    for (const auto key : {std::optional<std::string_view>(), {"short"}, {"another 16 bytes"}}) {
        set_setting("image_header_key", key);
        EXPECT_EQ(verdict_on(good), HEADER_UNREADABLE) << key.value_or("no key");
    }
}

TEST_F(Header, WithoutAVersionFileTheFlashIsAsked) {
    unlink(kVersionFile);
    const Replaced genxenv("/bin/genxenv", "echo '\"ABC456\"'");
    EXPECT_EQ(verdict_on(image_of("", "k08\0dXXX"s)), HEADER_ACCEPTED);
    EXPECT_EQ(verdict_on(image_of("", "t002dABCc456")), HEADER_ACCEPTED);
    EXPECT_EQ(verdict_on(image_of("", "t002dABCc123")), HEADER_WRONG_HARDWARE);
    EXPECT_EQ(calls_of("genxenv").at(0), (Arguments{"g", "/dev/mtdblock0", "y.custid"}));
}

TEST_F(Header, TheHostsUpdaterChecksAndPrintsIt) {
    const std::string unaligned = ' ' + words({9}) + "07\0\0CUS\0"s + "999\0"s + words({0xAB, 0, 0, 0});
    EXPECT_EQ(verify_fheader(&unaligned[1], 0), HEADER_ACCEPTED);
    EXPECT_EQ(verify_fheader(&unaligned[1], 1), HEADER_WRONG_HARDWARE);
    EXPECT_EQ(verify_fheader(nullptr, 0), HEADER_MISSING);

    BundleHeader header;
    int level = 2;
    EXPECT_EQ(get_header(image_of("data", "xabc"), header, level), HEADER_WRONG_CUSTOMER);
    EXPECT_EQ(header.extra, "abc");
    const FlashHeader flash = {9, "07", "CUS", "999", 0xAB};
    testing::internal::CaptureStdout();
    printf_header(&header, &flash);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n\nfsize: 9 \nkernel version: 07 \ncustomer id: CUS \ncustomer code: 999 \nfw crctt: ab "
              "\n\nheader_size: 44 \n\nmax_ksize: 256 \ndata_num: 1 \ndata_size: 8 \nconds_size: 4 "
              "\ntype=ezr size=4\ncondition: =x,=a,=b,=c,\nheader.crctt: c0de ");
}

}  // namespace
}  // namespace vexa
