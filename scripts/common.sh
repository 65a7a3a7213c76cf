# shellcheck shell=bash
# What the commands at the top of the checkout share. All that is printed here goes to standard error.

root=$(realpath "${BASH_SOURCE[0]%/*}/..")
command_line=("$@")

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# packages_of GROUP...: the packages in these groups of packages.txt, on one line.
packages_of() {
    local groups names group found=()
    while read -r groups names; do
        for group; do
            if [[ ,$groups, == *,"$group",* ]]; then found+=("$names") && break; fi
        done
    done <"$root/scripts/packages.txt"
    echo "${found[*]}"
}

# need_packages GROUP...: installs what is missing of these groups.
need_packages() {
    local package installed wanted missing=()
    read -ra wanted <<<"$(packages_of "$@")"
    installed=$(dpkg-query --show --showformat ' ${Package}=${db:Status-Status} ' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        [[ $installed == *" $package=installed "* ]] || missing+=("$package")
    done
    if ((${#missing[@]})); then install_packages "${missing[@]}" >&2; fi
}

install_packages() {
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600)
    ((EUID == 0)) || command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install $*"
    echo "Installing $*"
    # One source that cannot be reached need not matter.
    as_root "${apt[@]}" update </dev/null || true
    as_root "${apt[@]}" install --no-install-recommends "$@" </dev/null || fail "cannot install $*"
    # The web server is for the box. Debian would also have it serve this machine's port 80.
    if [[ " $* " == *" lighttpd "* && -d /run/systemd/system ]]; then
        as_root systemctl disable --now lighttpd || true
    fi
}

# Under sudo, starts the command again as the user whose checkout this is. Root was needed only to install: in a box
# it has no rights over that user's files, and what it built would not be theirs.
leave_sudo() {
    if ((EUID == 0 && ${SUDO_UID:-0} != 0)) && [[ $(stat --format %u "$root") == "$SUDO_UID" ]]; then
        HOME=$(getent passwd "$SUDO_UID" | cut -d: -f6) \
            exec setpriv --reuid "$SUDO_UID" --regid "$SUDO_GID" --init-groups "$(realpath "$0")" "${command_line[@]}"
    fi
}

# build PRESET TESTS TARGET...: brings the targets in build/PRESET up to date. TESTS is ON if they need the tests;
# OFF leaves a folder that has them as it is. Commands that run side by side take turns.
build() (
    local preset=$1 tests=$2 folder=$root/build/$1
    shift 2
    mkdir -p "$folder" || fail "cannot write to $root/build"
    exec >&2 </dev/null 9<"$folder"
    flock 9

    if [[ ! -f $folder/build.ninja ]] || { [[ $tests == ON ]] && ! grep -qx VEXA_TESTS:BOOL=ON "$folder/CMakeCache.txt"; }; then
        cmake -S "$root" --preset "$preset" --log-level WARNING -DVEXA_TESTS="$tests" 9<&- || fail "cannot configure the build"
    fi
    # Progress is shown only if there is work.
    ninja -C "$folder" "$@" 9<&- | sed -uE '/^ninja: (Entering directory|no work to do)|Re-checking globbed/d' ||
        fail "the build failed"
)
