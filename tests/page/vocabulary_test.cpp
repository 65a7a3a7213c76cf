/*
 * Checks the numbers that tag and attribute names are looked up to, and the mask table that those
 * tag numbers index. The tests walk lists of pairs and print the name or code that failed.
 */
#include "page/vocabulary.h"

#include <gtest/gtest.h>

#include "vexa/vexa.h"

namespace vexa {
namespace {

TEST(Vocabulary, NamesGiveTheirCodesOnlyWhenSpelledExactly) {
    // Code 0 means no such tag. Tag names match in upper case, so "H1" gives 24 but "h1" gives 0.
    const std::pair<const char*, int> tags[] = {
        {"A", 1},   {"STRONG", 3}, {"FORM", 21},   {"H1", 24}, {"H6", 29}, {"CITE", 33}, {"DL", 47},
        {"UL", 72}, {"TABLE", 61}, {"FRAME", 128}, {"H7", 0},  {"h1", 0},  {"BR/", 0},   {"", 0},
    };
    for (const auto& [name, code] : tags) EXPECT_EQ(static_cast<int>(tag2num(name).tag), code) << name;
    EXPECT_TRUE(tag2num("OL").context_rules);
    EXPECT_FALSE(tag2num("DL").context_rules);

    // Attribute names match in lower case instead. The codes are unsigned because 0x80000000
    // doesn't fit a signed 32-bit int.
    const std::pair<const char*, uint32_t> attributes[] = {
        {"abbr", 1},     {"id", 36},   {"onclick", 57},   {"quorin-background", 92},
        {"upnp_av", 97}, {"zcd", 103}, {"width", 0x2000}, {"char", 0x80000000},
        {"WIDTH", 0},    {"wcd", 0},
    };
    for (const auto& [name, code] : attributes) {
        EXPECT_EQ(static_cast<uint32_t>(attr2num(name)), code) << name;
    }
}

TEST(Vocabulary, TheHostSeesEachTagsMask) {
    const std::pair<int, uint32_t> masks[] = {
        {1, 0x08110000},  {3, 0x08000000}, {22, 0},          {35, 0x0AA0A000},
        {41, 0x01202000}, {53, 0},         {63, 0x2B202000}, {126, 0},
    };
    for (const auto& [code, mask] : masks) EXPECT_EQ(node2render[code], mask) << code;
    EXPECT_EQ(attribute_mask(Tag::Frame), 0U);
}

}  // namespace
}  // namespace vexa
