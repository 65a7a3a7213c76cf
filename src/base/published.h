// The work blocks of the passes are exported through pointers, which are null between passes.
#pragma once

namespace vexa {

// Points `exported` at the block for as long as it lives.
template <typename Block>
class Published {
public:
    Published(Block*& exported, Block& block) : exported_(exported) { exported_ = &block; }
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;
    ~Published() { exported_ = nullptr; }

private:
    Block*& exported_;
};

}  // namespace vexa
