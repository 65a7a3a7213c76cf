#!/bin/bash
# The start page: the drives, then the pages of the box itself.
# shellcheck source-path=SCRIPTDIR/../lib source=page.sh
source /opt/zeruvavu/lib/page.sh

drive_row() {
    local icon title path space='' free total blocks_free blocks block_size
    drive_icon icon "$1"
    drive_title title "$1"
    escape_url path "$1"
    # A share that does not answer would hold the page up.
    if [[ $icon != network ]] && read -r blocks_free blocks block_size < <(stat -f -c '%a %b %S' "$drives/$1"); then
        size_text free $((blocks_free * block_size))
        size_text total $((blocks * block_size))
        space="$free free of $total"
    fi
    # By "?home" the context menu knows a drive that it can remove.
    row "$icon" "$title" "$space" "$drives_url/$path/?home"
}

downloads_row() {
    local waiting=''
    read_downloads
    if ((${#downloads[@]})); then waiting="${#downloads[@]} in the queue"; fi
    row download Downloads "$waiting" "$server/download.cgi"
}

start_row() {
    case ${entries[$1]} in
        downloads) downloads_row ;;
        torrents) row network Torrents '' "$server/torrent/bt.cgi" ;;
        preferences) row settings Preferences 'Language, TV mode' "$preferences_url" ;;
        maintenance) row tools Maintenance 'Disks, cache' "$maintenance_url" ;;
        *) drive_row "${entries[$1]:${#drives}+1:-1}" ;;
    esac
}

entries=("$drives"/*/)
summary=''
count_text summary ${#entries[@]} drive
((${#entries[@]})) || summary='No drive yet. Plug one in to see your films, music and photos.'
entries+=(downloads)
if [[ -x $torrent_client ]]; then entries+=(torrents); fi
is_locked || entries+=(preferences maintenance)

list_url+='list&'
begin_page mark Vexa "$summary" file
list ${#entries[@]} start_row
removable=("$drives"/USB_DRIVE*/ "$drives"/SATA_DISK*/)
end_page ENTER Open ${removable:+OPTIONS 'Remove drive'} URL 'Web address'
