#!/bin/bash
# The disks that can be checked; with the query of one, the question; with pgIndeX=3, the end of a check.
# shellcheck source-path=SCRIPTDIR/../lib source=page.sh
source /opt/zeruvavu/lib/page.sh

readonly title='Disk utilities'

# Each is the query from which the browser takes what to check, within the lengths that it reads.
read_disks() {
    local line pattern="^/dev/([a-z0-9]{1,4}) $drives/([A-Za-z0-9_-]{1,18}) (ext[234]) "
    disks=()
    while IFS= read -r line; do
        if [[ $line =~ $pattern && -e /dev/${BASH_REMATCH[1]} ]]; then
            disks+=("mntdev=${BASH_REMATCH[1]}&mntfs=${BASH_REMATCH[3]}&mntpt=${BASH_REMATCH[2]}")
        fi
    done </etc/mtab
}

# describe_disk QUERY: sets `icon`, `name` and `device`.
describe_disk() {
    drive_icon icon "${1##*=}"
    drive_title name "${1##*=}"
    device=${1%%&*}
    device=${device#*=}
}

disk_row() {
    describe_disk "${disks[$1]}"
    row "$icon" "$name" "$device" "$server/disk_utils.cgi?${disks[$1]}"
}

# The command acts on this page's own query, so it is offered only if that is a mounted disk's, to the letter.
is_query_of_a_disk() {
    local disk
    for disk in "${disks[@]}"; do
        if [[ $disk == "$query" ]]; then return 0; fi
    done
    return 1
}

ask_to_check() {
    describe_disk "$query"
    begin_page tools "$title" "$name"
    message disk 'Check this disk?' \
        'Faults are repaired as they are found. This can take hours, and the box may restart afterwards. ESC cancels.'
    row blank 'Not now' '' 'javascript:history.back()'
    row tools 'Start the check' '' vexa://sca
    end_page ENTER Choose BACK Back
}

icon='' name='' device=''
read_disks
if [[ $query == pgIndeX=3 ]]; then
    # The browser has shown the outcome, and comes here whatever it was.
    notice_page tools "$title" disk 'The disk check has ended' 'If a fault was reported, check the disk once more.'
elif is_locked; then
    notice_page tools "$title" info 'The box is locked' 'Disks cannot be checked while the lock is on.'
elif is_query_of_a_disk; then
    ask_to_check
elif ((${#disks[@]})); then
    begin_page tools "$title" 'Choose a disk to check'
    list ${#disks[@]} disk_row
    end_page ENTER Choose BACK Back
else
    notice_page tools "$title" disk 'There is no disk to check' 'The box can check disks formatted as ext2, ext3 or ext4.'
fi
