#!/bin/bash
# The queue of downloads. When the last one ends, the browser leaves this page of its own accord.
# shellcheck source-path=SCRIPTDIR/../lib source=page.sh
source /opt/zeruvavu/lib/page.sh

readonly progress_file=/tmp/prog

download_row() {
    local name=${downloads[$1]%%[?#]*} state=Waiting percent=''
    unescape_url name "${name##*/}"
    if (($1 == 0)); then
        if [[ -r $progress_file ]]; then read -r percent <"$progress_file"; fi
        state=Starting
        if [[ $percent =~ ^[0-9]+$ ]]; then state="$percent% done"; fi
    fi
    row download "${name:-${downloads[$1]}}" "$state" '#'
}

read_downloads
if ((${#downloads[@]})); then
    refresh=5
    begin_page download Downloads "${#downloads[@]} in the queue"
    list ${#downloads[@]} download_row
    end_page BACK Back
else
    begin_page download Downloads ''
    message download 'Nothing is being downloaded' 'Finished downloads are in the Download folder of the hard disk.'
    row folder 'Open the Download folder' '' "$drives_url/HARD_DISK/Download/"
    end_page ENTER Open BACK Back
fi
