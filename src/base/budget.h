// How much more of something a pass may do, where a page could otherwise ask for any amount.
#pragma once

namespace vexa {

class Budget {
public:
    explicit constexpr Budget(long long units) : left_(units) {}

    bool spend(long long units) { return (left_ -= units) >= 0; }
    void earn(long long units) { left_ += units; }
    bool exhausted() const { return left_ < 0; }

private:
    long long left_;
};

}  // namespace vexa
