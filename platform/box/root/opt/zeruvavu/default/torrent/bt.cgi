#!/bin/bash
# The torrents that the optional torrent program has in hand.
# shellcheck source-path=SCRIPTDIR/../../lib source=page.sh
source /opt/zeruvavu/lib/page.sh

# The client prints a table with a heading and a line of sums. The name is its last column.
read_torrents() {
    local line heading name_column=''
    torrents=()
    while IFS= read -r line; do
        if [[ ! $name_column ]]; then
            heading=${line%Name*}
            name_column=${#heading}
        elif [[ $line =~ ^\ *[0-9]+\*?\ +([^ ]+) ]]; then
            torrents+=("${BASH_REMATCH[1]} ${line:name_column}")
        fi
    done < <(timeout 5 "$torrent_client" -l)
    wait $!
}

torrent_row() {
    row download "${torrents[$1]#* }" "${torrents[$1]%% *} done" '#'
}

if [[ ! -x $torrent_client ]]; then
    notice_page network Torrents info 'The torrent program is not installed' 'It comes with the optional applications.'
elif ! read_torrents; then
    notice_page network Torrents warning 'The torrent program does not answer' 'It may still be starting. Try again later.'
elif ((${#torrents[@]} == 0)); then
    notice_page network Torrents download 'There are no torrents' 'Follow a link to a torrent file to add one.'
else
    refresh=5
    begin_page network Torrents "${#torrents[@]} in the list"
    list ${#torrents[@]} torrent_row
    end_page BACK Back
fi
