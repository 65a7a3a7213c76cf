// The engine computes with doubles, and every result is cut down to a 32-bit integer here. Two kinds of
// number stay outside that range. Math.random() is a fraction until something is computed from it. A time in
// milliseconds keeps its size through sums, differences and quotients, so that dates can be reckoned with.
#include <cmath>
#include <limits>

#include "engine/values.h"

namespace vexa {
namespace {

constexpr double kTwoTo31 = 2147483648.0;
constexpr double kTwoTo32 = 4294967296.0;

struct Constant {
    const char* owner;
    const char* name;
    int32_t value;
};

constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();

constexpr Constant kConstants[] = {
    {"Math", "E", 2},
    {"Math", "LN10", 2},
    {"Math", "LN2", 0},
    {"Math", "LOG10E", 0},
    {"Math", "LOG2E", 1},
    {"Math", "PI", 3},
    {"Math", "SQRT1_2", 0},
    {"Math", "SQRT2", 1},
    {"Number", "EPSILON", 1},
    {"Number", "MIN_VALUE", 1},
    {"Number", "MAX_VALUE", kLargest},
    {"Number", "MIN_SAFE_INTEGER", -kLargest - 1},
    {"Number", "MAX_SAFE_INTEGER", kLargest},
};

bool is_time(double number) {
    return std::fabs(number) > kTwoTo31;
}

bool is_integer(double number) {
    return std::isfinite(number) && number == std::trunc(number);
}

uint32_t bits_of(double number) {
    return static_cast<uint32_t>(to_int32(number));
}

}  // namespace

int32_t to_int32(double number) {
    if (std::fabs(number) < kTwoTo31) return static_cast<int32_t>(number);
    if (!std::isfinite(number)) return 0;
    return static_cast<int32_t>(static_cast<int64_t>(std::fmod(number, kTwoTo32)));
}

void make_constants_whole(ScriptContext& context) {
    const Object global = seGlobalObject(context);
    for (const Constant& constant : kConstants) {
        sePutNumberEx(seGetObjectEx(global, constant.owner), constant.name, constant.value);
    }
}

double hooks::whole(double result, double operand) {
    if (std::fabs(result) < kTwoTo31) return static_cast<int32_t>(result);
    if (!std::isfinite(result)) return result;
    return is_time(operand) ? std::trunc(result) : to_int32(result);
}

double hooks::sum(double left, double right) {
    return whole(left + right, is_time(left) ? left : right);
}

double hooks::product(double left, double right) {
    const double result = left * right;
    if (std::fabs(result) < kTwoTo31 || !is_integer(left) || !is_integer(right)) return whole(result);
    // A double has too few digits for the product, and the low ones are those that count.
    return static_cast<int32_t>(bits_of(left) * bits_of(right));
}

double hooks::power(double base, double exponent) {
    if (exponent < 0 || !is_integer(base) || !is_integer(exponent)) return whole(std::pow(base, exponent));
    uint32_t result = 1;
    uint32_t factor = bits_of(base);
    for (uint32_t bits = bits_of(exponent); bits != 0; bits >>= 1) {
        if (bits & 1) result *= factor;
        factor *= factor;
    }
    return static_cast<int32_t>(result);
}

void hooks::make_top_whole(duk_hthread* thread) {
    duk_tval* top = DUK_GET_TVAL_NEGIDX(thread, -1);
    const double number = whole(DUK_TVAL_GET_NUMBER(top));
    DUK_TVAL_SET_NUMBER(top, number);
}

}  // namespace vexa
