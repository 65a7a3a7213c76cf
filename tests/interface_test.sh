#!/bin/bash
# What `cmake --install` gives: headers that a C program can use, and a library that keeps to them.
set -euo pipefail

cd /vexa/installed
library=$(find . -name libvexa.so)
read -ra directfb <<<"$(pkg-config --cflags-only-I directfb)"
compile=(gcc -x c -std=c11 -Wall -Wextra -Wpedantic -Wstrict-prototypes -Werror -Iinclude "${directfb[@]/#-I/-isystem}")
status=0

# The name in each declaration that begins with VEXA_API stands before the first bracket or semicolon.
declared_in() {
    "${compile[@]}" -E -P "$@" | tr '\n' ' ' | grep -oP 'visibility\("default"\)\)\)[^([;]*?\K\w+(?=\s*[([;])' | sort -u
}

# expect_none WHAT NAMES
expect_none() {
    [[ ! $2 ]] || { echo "$1: ${2//$'\n'/ }" && status=1; }
}

diff -r include /vexa/source/include
offering=()
for header in include/vexa/*.h; do
    "${compile[@]}" -fsyntax-only "$header"
    [[ $header == */host.h ]] || offering+=("$header")
done

offered=$(declared_in "${offering[@]}")
promised=$(declared_in include/vexa/host.h)
exported=$(nm --dynamic --defined-only --just-symbols "$library" | sort -u)
needed=$(ldd -r "$library" | grep -oP 'undefined symbol: \K\w+' | sort -u)

expect_none "declared but not exported" "$(comm -23 <(echo "$offered") <(echo "$exported"))"
expect_none "exported but not declared" "$(comm -13 <(echo "$offered") <(echo "$exported"))"
expect_none "needed but not in host.h" "$(comm -13 <(echo "$promised") <(echo "$needed"))"
exit $status
