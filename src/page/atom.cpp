#include "page/atom.h"

namespace vexa {

const FocusHints* Atom::hints() const {
    if (is_control()) return &control().hints;
    return link ? &link->hints : nullptr;
}

bool Atom::can_take_focus() const {
    if (flags.hidden) return false;
    if (is_control()) return !control().disabled && control().type != ControlType::Hidden;
    return link && kind != AtomKind::SplitText && kind != AtomKind::LineBreak;
}

}  // namespace vexa
