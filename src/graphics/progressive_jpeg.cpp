#include "graphics/progressive_jpeg.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "base/colour.h"
#include "base/limits.h"
#include "graphics/picture_header.h"
#include "graphics/shrinker.h"

namespace vexa {
namespace {

constexpr int kSide = 8;  // of a block
constexpr int kCoefficients = kSide * kSide;
constexpr int kLargestSampling = 4;
constexpr int kMostComponents = 4;
constexpr int kTables = 4;
constexpr int kLongestCode = 16;
constexpr int kQuickBits = 8;  // codes this short are found in one look
constexpr uint8_t kLead = 0xFF;

// Where each coefficient of the order in which they are sent lies in its block, row by row.
constexpr std::array<uint8_t, kCoefficients> kNatural = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

enum Marker : uint8_t {
    kProgressiveFrame = 0xC2,
    kHuffmanTables = 0xC4,
    kFirstRestart = 0xD0,
    kLastRestart = 0xD7,
    kEndOfImage = 0xD9,
    kStartOfScan = 0xDA,
    kQuantTables = 0xDB,
    kRestartInterval = 0xDD,
    kAdobe = 0xEE,
};

bool is_restart(int marker) {
    return marker >= kFirstRestart && marker <= kLastRestart;
}

struct HuffmanTable {
    bool defined = false;
    std::array<uint8_t, 1 << kQuickBits> quick_length{};  // 0 where the code is longer
    std::array<uint8_t, 1 << kQuickBits> quick_symbol{};
    std::array<int32_t, kLongestCode + 1> last_code{};    // of each length, or -1
    std::array<int32_t, kLongestCode + 1> first_index{};  // of its symbols, less its first code
    std::array<uint8_t, UINT8_MAX + 1> symbols{};
};

// Of each block, the coefficients that the size asked for needs, the `kept` x `kept` of the lowest
// frequencies, and for all 64 whether they are zero yet.
class Blocks {
public:
    static size_t memory_for(size_t blocks, int kept) {
        return blocks * (sizeof(uint64_t) + sizeof(int16_t) * kept * kept);
    }

    Blocks(size_t blocks, int kept) : kept_(kept), values_(blocks * kept * kept), nonzero_(blocks) {
        slot_.fill(-1);
        for (int index = 0; index < kCoefficients; ++index) {
            const int row = kNatural[index] / kSide;
            const int column = kNatural[index] % kSide;
            if (row < kept && column < kept) slot_[index] = row * kept + column;
        }
    }

    int kept() const { return kept_; }

    bool is_nonzero(size_t block, int index) const { return (nonzero_[block] >> index & 1) != 0; }
    uint64_t nonzero(size_t block) const { return nonzero_[block]; }

    int value(size_t block, int index) const {
        const int slot = slot_[index];
        return slot < 0 ? 0 : values_[block * kept_ * kept_ + slot];
    }

    void set(size_t block, int index, int value) {
        if (value != 0) nonzero_[block] |= uint64_t{1} << index;
        if (const int slot = slot_[index]; slot >= 0) {
            values_[block * kept_ * kept_ + slot] = static_cast<int16_t>(value);
        }
    }

    // The kept coefficients of a block, row by row.
    std::span<const int16_t> of(size_t block) const {
        return std::span(values_).subspan(block * kept_ * kept_, kept_ * kept_);
    }

private:
    int kept_;
    std::array<int, kCoefficients> slot_{};
    std::vector<int16_t> values_;
    std::vector<uint64_t> nonzero_;
};

struct Component {
    int id = 0;
    int across = 1;  // samples for each of the picture's, times the most any component has
    int down = 1;
    int quant_table = 0;
    std::array<uint16_t, kCoefficients> quant{};  // as it was at the component's first scan, row by row
    bool quant_taken = false;
    int blocks_across = 0;  // within whole units, as interleaved scans go
    int blocks_down = 0;
    int own_blocks_across = 0;  // as a scan of this component alone goes
    int own_blocks_down = 0;
    int kept = 0;  // coefficients across each block
    std::optional<Blocks> blocks;
    int dc_table = 0;
    int ac_table = 0;
    int prediction = 0;
};

// Between the rows of samples that a component's row of blocks is made into.
size_t strip_stride(const Component& component) {
    return size_t{static_cast<size_t>(component.blocks_across)} * component.kept;
}
// The samples of a component's row of units, which the picture is made from one unit at a time.
size_t strip_size(const Component& component) {
    return strip_stride(component) * component.down * component.kept;
}

// The entropy-coded bytes of a scan, a bit at a time. A marker ends them: what is read after it is zeros.
class Bits {
public:
    explicit Bits(PictureFile& file) : file_(file) {}

    bool ran_dry() const { return ran_dry_; }

    // Whether the scan's bytes are over: a sound scan needs at most a few bits beyond its last byte.
    bool exhausted() const { return zeros_after_end_ > kZerosAfterEnd; }

    int bit() { return get(1); }

    int get(int count) {
        if (count == 0) return 0;
        fill(count);
        held_ -= count;
        return static_cast<int>((buffer_ >> held_) & ((1U << count) - 1));
    }

    // A value of `count` bits, of which the first tells its sign.
    int signed_value(int count) {
        const int value = get(count);
        return value < (1 << (count - 1)) ? value - (1 << count) + 1 : value;
    }

    int decode(const HuffmanTable& table) {
        fill(kQuickBits);
        const auto look = static_cast<uint8_t>(buffer_ >> (held_ - kQuickBits));
        if (const int length = table.quick_length[look]; length != 0) {
            held_ -= length;
            return table.quick_symbol[look];
        }
        int32_t code = get(kQuickBits);
        for (int length = kQuickBits + 1; length <= kLongestCode; ++length) {
            code = code << 1 | bit();
            if (code <= table.last_code[length]) {
                return table.symbols[(table.first_index[length] + code) & UINT8_MAX];
            }
        }
        return 0;  // a damaged file: taken as the end of a block
    }

    void start_scan() {
        held_ = 0;
        zeros_after_end_ = 0;
    }

    // At a restart marker the bits left over belong to nothing.
    void restart() {
        start_scan();
        if (marker_ < 0) find_marker();
        if (is_restart(marker_)) marker_ = -1;
    }

    // The marker after the scan, past any bytes that a damaged scan left unread.
    int next_marker() {
        start_scan();
        if (marker_ < 0) find_marker();
        return std::exchange(marker_, -1);
    }

private:
    void fill(int needed) {
        while (held_ < needed) {
            buffer_ = buffer_ << CHAR_BIT | next_data_byte();
            held_ += CHAR_BIT;
        }
    }

    uint32_t next_data_byte() {
        if (marker_ >= 0) {
            ++zeros_after_end_;
            return 0;
        }
        const int byte = file_.next_byte();
        if (byte < 0) {
            ran_dry_ = true;
            marker_ = kEndOfImage;
            return 0;
        }
        if (byte != kLead) return byte;
        int code = file_.next_byte();
        while (code == kLead) code = file_.next_byte();
        if (code == 0) return kLead;
        if (code < 0) ran_dry_ = true;
        marker_ = code < 0 ? kEndOfImage : code;
        return 0;
    }

    void find_marker() {
        marker_ = next_jpeg_marker(file_);
        if (marker_ >= 0) return;
        ran_dry_ = true;
        marker_ = kEndOfImage;
    }

    static constexpr int kZerosAfterEnd = 8;  // bytes

    PictureFile& file_;
    uint32_t buffer_ = 0;
    int held_ = 0;
    int marker_ = -1;
    int zeros_after_end_ = 0;
    bool ran_dry_ = false;
};

struct Scan {
    std::array<Component*, kMostComponents> components{};
    int count = 0;
    int start = 0;  // of the coefficients it sends
    int end = 0;
    int high_bit = 0;  // that earlier scans sent, or 0 for a first scan of these coefficients
    int low_bit = 0;
};

class Decoder {
public:
    Decoder(PictureFile& file, Size own, Size size, const AskForMemory& ask)
        : file_(file), own_(own), size_(size), ask_(ask), bits_(file) {}

    Pixmap decode();

private:
    bool read_segment(int marker);
    bool read_frame(size_t length);
    bool take_blocks();
    bool read_huffman(size_t length);
    bool read_quant(size_t length);
    bool read_scan(size_t length);
    bool read_adobe(size_t length);
    int byte() { return file_.next_byte(); }
    int word() {
        const int high = byte();
        const int low = byte();
        return high < 0 || low < 0 ? -1 : high << CHAR_BIT | low;
    }

    void decode_block(const Scan& scan, Component& component, size_t block);
    void first_dc(Component& component, size_t block, int low_bit);
    void first_ac(const Scan& scan, Component& component, size_t block);
    void refine_ac(const Scan& scan, size_t block);
    bool decode_scan(const Scan& scan);
    Pixmap make_picture();
    Colour colour_at(const std::array<const uint8_t*, kMostComponents>& samples) const;

    PictureFile& file_;
    Size own_;
    Size size_;
    const AskForMemory& ask_;
    Bits bits_;

    std::array<HuffmanTable, kTables> dc_tables_{};
    std::array<HuffmanTable, kTables> ac_tables_{};
    std::array<std::array<uint16_t, kCoefficients>, kTables> quant_tables_{};
    std::array<bool, kTables> quant_defined_{};
    std::vector<Component> components_;
    int most_across_ = 1;
    int most_down_ = 1;
    int units_across_ = 0;
    int units_down_ = 0;
    int restart_interval_ = 0;
    int adobe_transform_ = -1;
    int end_of_band_run_ = 0;
    int scans_ = 0;
    int kept_ = 0;  // coefficients across each block of light; none until the frame is read
};

bool build(HuffmanTable& table, const std::array<uint8_t, kLongestCode + 1>& counts,
           const std::array<uint8_t, UINT8_MAX + 1>& symbols, int count) {
    table = HuffmanTable{.defined = true, .symbols = symbols};
    table.last_code.fill(-1);
    int32_t code = 0;
    int index = 0;
    for (int length = 1; length <= kLongestCode; ++length) {
        table.first_index[length] = index - code;
        for (int each = 0; each < counts[length]; ++each, ++index, ++code) {
            if (code >= (1 << length)) return false;
            if (length <= kQuickBits) {
                const int shift = kQuickBits - length;
                for (int look = code << shift; look < (code + 1) << shift; ++look) {
                    table.quick_length[look] = static_cast<uint8_t>(length);
                    table.quick_symbol[look] = table.symbols[index];
                }
            }
        }
        if (counts[length] != 0) table.last_code[length] = code - 1;
        code <<= 1;
    }
    return index == count;
}

bool Decoder::read_huffman(size_t length) {
    const size_t end = file_.offset() + length;
    while (file_.offset() < end) {
        const int kind = byte();
        if (kind < 0 || (kind >> 4) > 1 || (kind & 0xF) >= kTables) return false;
        std::array<uint8_t, kLongestCode + 1> counts{};
        int total = 0;
        for (int length_of = 1; length_of <= kLongestCode; ++length_of) {
            const int count = byte();
            if (count < 0) return false;
            counts[length_of] = static_cast<uint8_t>(count);
            total += count;
        }
        if (total > UINT8_MAX + 1) return false;
        HuffmanTable& table = ((kind >> 4) == 0 ? dc_tables_ : ac_tables_)[kind & 0xF];
        std::array<uint8_t, UINT8_MAX + 1> symbols{};
        for (int index = 0; index < total; ++index) {
            const int symbol = byte();
            if (symbol < 0) return false;
            symbols[index] = static_cast<uint8_t>(symbol);
        }
        if (!build(table, counts, symbols, total)) return false;
    }
    return file_.offset() == end;
}

bool Decoder::read_quant(size_t length) {
    const size_t end = file_.offset() + length;
    while (file_.offset() < end) {
        const int kind = byte();
        if (kind < 0 || (kind >> 4) > 1 || (kind & 0xF) >= kTables) return false;
        auto& table = quant_tables_[kind & 0xF];
        for (const uint8_t at : kNatural) {
            const int value = (kind >> 4) == 0 ? byte() : word();
            if (value < 0) return false;
            table[at] = static_cast<uint16_t>(value);
        }
        quant_defined_[kind & 0xF] = true;
    }
    return file_.offset() == end;
}

int blocks_for(int samples) {
    return (samples + kSide - 1) / kSide;
}

int ceiling(int64_t value, int64_t by) {
    return static_cast<int>((value + by - 1) / by);
}

// A block of `kept` of the lowest frequencies makes `kept` pixels across in place of 8: the picture is made
// at this size, and then shrunk to the size asked for.
Size made_size(Size own, int kept) {
    return {ceiling(int64_t{own.width} * kept, kSide), ceiling(int64_t{own.height} * kept, kSide)};
}

// The fewest coefficients across a block that still give the size asked for.
int kept_for(Size own, Size size) {
    int kept = 1;
    for (; kept < kSide; ++kept) {
        const Size made = made_size(own, kept);
        if (made.width >= size.width && made.height >= size.height) break;
    }
    return kept;
}

bool Decoder::read_frame(size_t length) {
    if (!components_.empty() || byte() != CHAR_BIT) return false;  // one frame, of 8-bit samples
    const int height = word();
    const int width = word();
    const int count = byte();
    if (height != own_.height || width != own_.width ||
        (count != 1 && count != 3 && count != kMostComponents) ||
        length != 6 + 3 * static_cast<size_t>(count)) {
        return false;
    }
    for (int index = 0; index < count; ++index) {
        Component component;
        component.id = byte();
        const int sampling = byte();
        component.quant_table = byte();
        component.across = sampling >> 4;
        component.down = sampling & 0xF;
        if (component.id < 0 || component.across < 1 || component.across > kLargestSampling ||
            component.down < 1 || component.down > kLargestSampling || component.quant_table < 0 ||
            component.quant_table >= kTables) {
            return false;
        }
        most_across_ = std::max(most_across_, component.across);
        most_down_ = std::max(most_down_, component.down);
        components_.push_back(component);
    }
    units_across_ = ceiling(width, int64_t{kSide} * most_across_);
    units_down_ = ceiling(height, int64_t{kSide} * most_down_);
    for (Component& component : components_) {
        if (most_across_ % component.across != 0 || most_down_ % component.down != 0) return false;
        component.blocks_across = units_across_ * component.across;
        component.blocks_down = units_down_ * component.down;
        component.own_blocks_across = blocks_for(ceiling(int64_t{width} * component.across, most_across_));
        component.own_blocks_down = blocks_for(ceiling(int64_t{height} * component.down, most_down_));
    }
    kept_ = kept_for(own_, size_);
    return take_blocks();
}

// The eye sees colour less sharply than light. Colour that the file keeps as finely as light is kept at
// half the size, as most files keep it anyway; where even that does not fit, colour is kept coarser still.
bool Decoder::take_blocks() {
    const bool has_colour_apart = components_.size() == 3 && adobe_transform_ != 0;
    const auto is_colour = [&](const Component& component) {
        return has_colour_apart && &component != &components_.front();
    };
    const Component& light = components_.front();
    const bool colour_as_fine = std::ranges::all_of(components_, [&](const Component& component) {
        return component.across == light.across && component.down == light.down;
    });
    for (int colour_kept = colour_as_fine ? (kept_ + 1) / 2 : kept_;;
         colour_kept = std::max(1, colour_kept / 2)) {
        size_t working = made_size(own_, kept_).width * sizeof(Colour);  // a row
        for (Component& component : components_) {
            component.kept = is_colour(component) ? colour_kept : kept_;
            const size_t blocks =
                size_t{static_cast<size_t>(component.blocks_across)} * component.blocks_down;
            working += Blocks::memory_for(blocks, component.kept) + strip_size(component);
        }
        if (ask_(working)) break;
        if (colour_kept == 1 || !has_colour_apart) return false;
    }
    for (Component& component : components_) {
        component.blocks.emplace(size_t{static_cast<size_t>(component.blocks_across)} * component.blocks_down,
                                 component.kept);
    }
    return true;
}

bool Decoder::read_adobe(size_t length) {
    constexpr std::string_view kName = "Adobe";
    constexpr size_t kTransformAt = 11;
    std::array<char, kTransformAt + 1> data{};
    if (length < data.size()) return file_.skip(length);
    if (file_.read(data) != data.size()) return false;
    if (std::string_view(data.data(), kName.size()) == kName) {
        adobe_transform_ = static_cast<unsigned char>(data[kTransformAt]);
    }
    return file_.skip(length - data.size());
}

bool Decoder::read_scan(size_t length) {
    Scan scan;
    scan.count = byte();
    if (kept_ == 0 || scan.count < 1 || scan.count > static_cast<int>(components_.size()) ||
        length != 4 + 2 * static_cast<size_t>(scan.count)) {
        return false;
    }
    ++scans_;
    for (int index = 0; index < scan.count; ++index) {
        const int id = byte();
        const int tables = byte();
        const auto found = std::ranges::find(components_, id, &Component::id);
        if (found == components_.end() || tables < 0 || (tables >> 4) >= kTables ||
            (tables & 0xF) >= kTables) {
            return false;
        }
        found->dc_table = tables >> 4;
        found->ac_table = tables & 0xF;
        scan.components[index] = &*found;
    }
    scan.start = byte();
    scan.end = byte();
    const int bits = byte();
    scan.high_bit = bits >> 4;
    scan.low_bit = bits & 0xF;
    const bool dc = scan.start == 0;
    if (bits < 0 || scan.end > kCoefficients - 1 || scan.start > scan.end || (dc && scan.end != 0) ||
        (!dc && scan.count != 1) || scan.low_bit > 13) {
        return false;
    }
    for (int index = 0; index < scan.count; ++index) {
        Component& component = *scan.components[index];
        const bool needs_dc = dc && scan.high_bit == 0;
        if ((needs_dc && !dc_tables_[component.dc_table].defined) ||
            (!dc && !ac_tables_[component.ac_table].defined)) {
            return false;
        }
        if (!component.quant_taken) {
            if (!quant_defined_[component.quant_table]) return false;
            component.quant = quant_tables_[component.quant_table];
            component.quant_taken = true;
        }
    }
    return decode_scan(scan);
}

void Decoder::first_dc(Component& component, size_t block, int low_bit) {
    const int size = bits_.decode(dc_tables_[component.dc_table]);
    // Kept to 16 bits, as the values are, so that a damaged file cannot make it overflow.
    if (size > 0 && size < kLongestCode) {
        component.prediction = static_cast<int16_t>(component.prediction + bits_.signed_value(size));
    }
    component.blocks->set(block, 0, component.prediction * (1 << low_bit));
}

void Decoder::first_ac(const Scan& scan, Component& component, size_t block) {
    if (end_of_band_run_ > 0) {
        --end_of_band_run_;
        return;
    }
    const HuffmanTable& table = ac_tables_[component.ac_table];
    for (int index = scan.start; index <= scan.end; ++index) {
        const int symbol = bits_.decode(table);
        const int zeros = symbol >> 4;
        const int size = symbol & 0xF;
        if (size != 0) {
            index += zeros;
            if (index > scan.end) return;
            component.blocks->set(block, index, bits_.signed_value(size) * (1 << scan.low_bit));
        } else if (zeros == 0xF) {
            index += zeros;
        } else {
            end_of_band_run_ = (1 << zeros) - 1 + bits_.get(zeros);
            return;
        }
    }
}

// A coefficient that is already nonzero gets a bit more of itself; the zeros that a run counts are those
// that are still zero, and the one after them becomes one or minus one at this bit.
void Decoder::refine_ac(const Scan& scan, size_t block) {
    Blocks& blocks = *scan.components[0]->blocks;
    const int one = 1 << scan.low_bit;
    const auto correct = [&](int index) {
        if (bits_.bit() == 0) return;
        const int value = blocks.value(block, index);
        if ((value & one) == 0) blocks.set(block, index, value >= 0 ? value + one : value - one);
    };
    int index = scan.start;
    if (end_of_band_run_ == 0) {
        const HuffmanTable& table = ac_tables_[scan.components[0]->ac_table];
        for (; index <= scan.end; ++index) {
            const int symbol = bits_.decode(table);
            int zeros = symbol >> 4;
            int value = 0;
            if ((symbol & 0xF) != 0) {
                value = bits_.bit() != 0 ? one : -one;
            } else if (zeros != 0xF) {
                end_of_band_run_ = (1 << zeros) + bits_.get(zeros);
                break;
            }
            for (; index <= scan.end; ++index) {
                if (blocks.is_nonzero(block, index)) {
                    correct(index);
                } else if (--zeros < 0) {
                    break;
                }
            }
            if (value != 0 && index <= scan.end) blocks.set(block, index, value);
        }
    }
    if (end_of_band_run_ > 0) {
        // Only the nonzero ones cost anything, so that a run over many blocks is cheap.
        const uint64_t band =
            index > scan.end ? 0 : (~uint64_t{0} << index) & (~uint64_t{0} >> (kCoefficients - 1 - scan.end));
        for (uint64_t left = blocks.nonzero(block) & band; left != 0; left &= left - 1) {
            correct(std::countr_zero(left));
        }
        --end_of_band_run_;
    }
}

void Decoder::decode_block(const Scan& scan, Component& component, size_t block) {
    if (scan.start == 0) {
        if (scan.high_bit == 0) {
            first_dc(component, block, scan.low_bit);
        } else if (bits_.bit() != 0) {
            component.blocks->set(block, 0, component.blocks->value(block, 0) | 1 << scan.low_bit);
        }
    } else if (scan.high_bit == 0) {
        first_ac(scan, component, block);
    } else {
        refine_ac(scan, block);
    }
}

bool Decoder::decode_scan(const Scan& scan) {
    const bool alone = scan.count == 1;
    Component& first = *scan.components[0];
    const int across = alone ? first.own_blocks_across : units_across_;
    const int down = alone ? first.own_blocks_down : units_down_;
    const auto block_at = [](const Component& component, int x, int y) {
        return size_t{static_cast<size_t>(y)} * component.blocks_across + x;
    };
    const auto reset = [&] {
        for (int index = 0; index < scan.count; ++index) scan.components[index]->prediction = 0;
        end_of_band_run_ = 0;
    };
    bits_.start_scan();
    reset();
    int units = 0;
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            if (restart_interval_ != 0 && units != 0 && units % restart_interval_ == 0) {
                bits_.restart();
                reset();
            }
            // The rest of a scan that was cut off stays as the scans before left it.
            if (bits_.exhausted()) return !bits_.ran_dry();
            ++units;
            if (alone) {
                decode_block(scan, first, block_at(first, x, y));
                continue;
            }
            for (int index = 0; index < scan.count; ++index) {
                Component& component = *scan.components[index];
                for (int row = 0; row < component.down; ++row) {
                    for (int column = 0; column < component.across; ++column) {
                        decode_block(
                            scan, component,
                            block_at(component, x * component.across + column, y * component.down + row));
                    }
                }
            }
        }
        if (bits_.ran_dry()) return false;
    }
    return true;
}

bool Decoder::read_segment(int marker) {
    const int length = word();
    if (length < 2 || file_.offset() + length - 2 > file_.size()) return false;
    const auto rest = static_cast<size_t>(length - 2);
    switch (marker) {
        case kProgressiveFrame: return read_frame(rest);
        case kHuffmanTables: return read_huffman(rest);
        case kQuantTables: return read_quant(rest);
        case kRestartInterval: restart_interval_ = rest == 2 ? word() : -1; return restart_interval_ >= 0;
        case kAdobe: return read_adobe(rest);
        default:
            return marker >= 0xC0 && marker <= 0xCF && marker != kHuffmanTables ? false : file_.skip(rest);
    }
}

Pixmap Decoder::decode() {
    constexpr int kStartOfImage = 0xD8;
    if (next_jpeg_marker(file_) != kStartOfImage) return {};
    int marker = next_jpeg_marker(file_);
    while (marker >= 0 && marker != kEndOfImage) {
        // Past the bound the picture is what the scans so far have made of it.
        if (marker == kStartOfScan && scans_ == kScansOfAPicture) break;
        if (marker == kStartOfScan) {
            const int length = word();
            if (length < 0 || !read_scan(static_cast<size_t>(length) - 2)) return {};
            marker = bits_.next_marker();
            if (bits_.ran_dry()) return {};
            continue;
        }
        if (!read_segment(marker)) return {};
        marker = next_jpeg_marker(file_);
    }
    return marker >= 0 && kept_ != 0 && scans_ > 0 ? make_picture() : Pixmap();
}

// For the inverse transform of `kept` coefficients into `kept` samples: the cosine of each frequency at the
// middle of each sample, scaled as the forward transform of eight samples has it.
std::vector<float> cosines_for(int kept) {
    std::vector<float> cosines(size_t{static_cast<size_t>(kept)} * kept);
    for (int sample = 0; sample < kept; ++sample) {
        for (int frequency = 0; frequency < kept; ++frequency) {
            const double scale = frequency == 0 ? std::numbers::sqrt2 / 4 : 0.5;
            cosines[sample * kept + frequency] = static_cast<float>(
                scale * std::cos((2 * sample + 1) * frequency * std::numbers::pi / (2 * kept)));
        }
    }
    return cosines;
}

// Halves round up, as other decoders have it, so that a picture looks the same whichever reads it.
uint8_t to_sample(int64_t value) {
    return static_cast<uint8_t>(std::clamp<int64_t>(value + 128, 0, UINT8_MAX));
}

uint8_t to_sample(float value) {
    return to_sample(static_cast<int64_t>(std::floor(value + 0.5F)));
}

// One block into `kept` x `kept` samples, at `into` in rows `stride` apart.
void transform(std::span<const int16_t> values, const Component& component, const std::vector<float>& cosines,
               uint8_t* into, size_t stride) {
    const int kept = component.kept;
    // A block of one colour is common in photos, and is found exactly so.
    if (std::ranges::all_of(values.subspan(1), [](int16_t value) { return value == 0; })) {
        constexpr int kScale = 3;  // the transform of eight divides by eight
        const uint8_t sample =
            to_sample((int64_t{values[0]} * component.quant[0] + (1 << (kScale - 1))) >> kScale);
        for (int y = 0; y < kept; ++y) std::fill_n(into + y * stride, kept, sample);
        return;
    }
    std::array<float, kCoefficients> rows{};  // each row of frequencies made into samples across
    for (int v = 0; v < kept; ++v) {
        for (int x = 0; x < kept; ++x) {
            float sum = 0;
            for (int u = 0; u < kept; ++u) {
                sum += cosines[x * kept + u] * static_cast<float>(values[v * kept + u]) *
                       static_cast<float>(component.quant[v * kSide + u]);
            }
            rows[v * kept + x] = sum;
        }
    }
    for (int y = 0; y < kept; ++y) {
        for (int x = 0; x < kept; ++x) {
            float sum = 0;
            for (int v = 0; v < kept; ++v) sum += cosines[y * kept + v] * rows[v * kept + x];
            into[y * stride + x] = to_sample(sum);
        }
    }
}

// In fixed point, 1.402, 0.34414, 0.71414 and 1.772 times 2^16, with halves rounded up.
Channels from_ycc(int luma, int blue, int red) {
    constexpr int kBits = 16;
    constexpr int kHalf = 1 << (kBits - 1);
    constexpr int kRedOfCr = 91881;
    constexpr int kGreenOfCb = 22554;
    constexpr int kGreenOfCr = 46802;
    constexpr int kBlueOfCb = 116130;
    const int cb = blue - 128;
    const int cr = red - 128;
    const auto clamp = [](int value) { return static_cast<uint8_t>(std::clamp<int>(value, 0, UINT8_MAX)); };
    return {.red = clamp(luma + ((kRedOfCr * cr + kHalf) >> kBits)),
            .green = clamp(luma + ((-kGreenOfCb * cb - kGreenOfCr * cr + kHalf) >> kBits)),
            .blue = clamp(luma + ((kBlueOfCb * cb + kHalf) >> kBits))};
}

Colour Decoder::colour_at(const std::array<const uint8_t*, kMostComponents>& samples) const {
    const auto sample = [&](int index) { return int{*samples[index]}; };
    switch (components_.size()) {
        case 1: return colour_of({.red = *samples[0], .green = *samples[0], .blue = *samples[0]});
        case 3:
            if (adobe_transform_ == 0) {
                return colour_of({.red = *samples[0], .green = *samples[1], .blue = *samples[2]});
            }
            return colour_of(from_ycc(sample(0), sample(1), sample(2)));
        default: {
            // Such files are written with their ink inverted.
            Channels ink = {.red = *samples[0], .green = *samples[1], .blue = *samples[2]};
            if (adobe_transform_ == 2) {
                const Channels made = from_ycc(sample(0), sample(1), sample(2));
                ink = {.red = static_cast<uint8_t>(UINT8_MAX - made.red),
                       .green = static_cast<uint8_t>(UINT8_MAX - made.green),
                       .blue = static_cast<uint8_t>(UINT8_MAX - made.blue)};
            }
            const auto times_black = [&](uint8_t channel) {
                return static_cast<uint8_t>(channel * sample(3) / UINT8_MAX);
            };
            return colour_of({.red = times_black(ink.red),
                              .green = times_black(ink.green),
                              .blue = times_black(ink.blue)});
        }
    }
}

// A unit of blocks at a time: each component's row of blocks is made into samples, and those are spread
// over the pixels that they cover.
Pixmap Decoder::make_picture() {
    const Size scaled = made_size(own_, kept_);
    if (scaled.width < size_.width || scaled.height < size_.height) return {};
    struct Strip {
        std::vector<float> cosines;
        size_t stride;  // between rows of samples
        std::vector<uint8_t> samples;
        std::vector<int> column_of;  // for each pixel across
    };
    std::vector<Strip> strips;
    for (const Component& component : components_) {
        Strip& strip = strips.emplace_back(Strip{.cosines = cosines_for(component.kept),
                                                 .stride = strip_stride(component),
                                                 .samples = std::vector<uint8_t>(strip_size(component))});
        strip.column_of.resize(scaled.width);
        for (int x = 0; x < scaled.width; ++x) {
            strip.column_of[x] = x * component.across * component.kept / (most_across_ * kept_);
        }
    }

    std::vector<Colour> row(scaled.width);
    std::array<const uint8_t*, kMostComponents> samples{};
    Shrinker shrinker(scaled, size_);
    const int unit_rows = most_down_ * kept_;
    for (int unit = 0; unit < units_down_; ++unit) {
        for (size_t index = 0; index < components_.size(); ++index) {
            const Component& component = components_[index];
            Strip& strip = strips[index];
            for (int y = 0; y < component.down; ++y) {
                for (int x = 0; x < component.blocks_across; ++x) {
                    const size_t block =
                        size_t{static_cast<size_t>(unit * component.down + y)} * component.blocks_across + x;
                    transform(component.blocks->of(block), component, strip.cosines,
                              &strip.samples[y * component.kept * strip.stride + x * component.kept],
                              strip.stride);
                }
            }
        }
        for (int y = 0; y < unit_rows && unit * unit_rows + y < scaled.height; ++y) {
            std::array<const uint8_t*, kMostComponents> rows{};
            for (size_t index = 0; index < components_.size(); ++index) {
                const Component& component = components_[index];
                const int sample_row = y * component.down * component.kept / unit_rows;
                rows[index] = &strips[index].samples[sample_row * strips[index].stride];
            }
            for (int x = 0; x < scaled.width; ++x) {
                for (size_t index = 0; index < components_.size(); ++index) {
                    samples[index] = rows[index] + strips[index].column_of[x];
                }
                row[x] = colour_at(samples);
            }
            shrinker.add_row(row);
        }
    }
    return shrinker.take();
}

}  // namespace

Pixmap decode_progressive_jpeg(PictureFile& file, Size own, Size size, const AskForMemory& ask) {
    Decoder decoder(file, own, size, ask);
    return decoder.decode();
}

}  // namespace vexa
