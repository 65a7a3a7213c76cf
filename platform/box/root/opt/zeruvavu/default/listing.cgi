#!/bin/bash
# A folder of a drive.
# shellcheck source-path=SCRIPTDIR/../lib source=page.sh
source /opt/zeruvavu/lib/page.sh

readonly selection_file=/tmp/cplist
# Not from PATH_INFO, in which the web server has replaced any control characters.
path=''
unescape_url path "${REQUEST_URI%%\?*}"
readonly folder=$drives$path

is_on_a_drive() {
    local real
    [[ $path == /*/ && $path != */../* && $path != */./* && $path != *//* && -d $folder && -r $folder ]] &&
        real=$(realpath -e -- "$folder") && [[ $real == "$drives"/* ]]
}

# Each entry is "0:SIZE:NAME" for a folder or "1:SIZE:NAME" for a file, so that folders come first. They are split
# at slashes, which no name holds, because the shell would read a pipe of them byte by byte.
read_entries() {
    local all IFS=/ -
    all=$(
        find "$folder" -mindepth 1 -maxdepth 1 ! -name '.*' \( -xtype d -printf 0 -o -printf 1 \) -printf ':%s:%f\0' |
            sort -z -t: -k1,1 -k3fV | tr '\0' /
    )
    set -o noglob
    # shellcheck disable=SC2206 # meant to be split
    entries=($all)
}

read_selection() {
    local line
    [[ -f $selection_file ]] || return 0
    while IFS= read -r line; do
        if [[ $line == '1|'* ]]; then selected[${line#1|}]=1; fi
    done <"$selection_file"
}

# Sets `icon` and `attributes`, and for a photo `url`: its link is to the music that goes with it.
describe_file() {
    case ${1,,} in
        *.avi | *.mkv | *.mp4 | *.m4v | *.mov | *.mpg | *.mpeg | *.ts | *.m2ts | *.mts | *.vob | *.wmv | *.asf | *.divx | *.flv)
            icon=film attributes=vod ;;
        *.iso) icon=film attributes='zcd="2"' ;;
        *.mp[123a] | *.mpga | *.wma | *.ogg | *.mka | *.wav | *.m4a | *.pcm | *.aac | *.ac3 | *.flac | *.dts | *.tta | *.ape)
            icon=song attributes=aod ;;
        *.m3u | *.pls | *.cue) icon=playlist attributes='aod="playlist"' ;;
        *.jpg | *.jpeg | *.png | *.gif | *.bmp) icon=photo attributes="pod=\"3,1,$url\"" url=mute ;;
        *.htm | *.html) icon=globe ;;
        *.txt | *.swf | *.torrent) icon='file' ;;
        *) icon='file' attributes='type="qt"' ;; # leads nowhere, but the context menu can act on it
    esac
}

entry_row() {
    local entry=${entries[$1]} name item size='' url icon=folder attributes='' access=c title
    name=${entry#*:*:}
    item=$name
    [[ $entry == 1* ]] || item+=/
    escape_url url "$path$item"
    url=$drives_url$url
    if [[ $entry == 1* ]]; then
        entry=${entry#*:}
        size_text size "${entry%%:*}"
        describe_file "$name"
    fi
    if [[ ${selected[$folder$item]:-} ]]; then icon=tick access=cs; fi
    escape_html title "$name"
    row "$icon" "$name" "$size" "$url" "file=\"$access\" alt=\"$title\" $attributes"
}

# The viewer who comes up from a folder finds the focus on it.
find_focus() {
    local from i
    parameter from from
    focus=0
    [[ $from ]] || return 0
    for i in "${!entries[@]}"; do
        [[ ${entries[i]} == 0* ]] || break
        if [[ ${entries[i]#*:*:}/ == "$from" ]]; then focus=$i; fi
    done
}

begin_listing() {
    local drive=${path#/} name=${path%/} parent icon title trail summary access=r
    drive=${drive%%/*}
    parent=${name%/*}
    name=${name##*/}
    drive_title title "$drive"
    count_text summary ${#entries[@]} item
    if ((${#selected[@]})); then summary+=" · ${#selected[@]} listed"; fi
    if [[ -w $folder ]]; then access=c; else summary+=' · read-only'; fi

    if [[ $parent ]]; then
        trail=${parent#/"$drive"}
        begin_page folder "$name" "$summary · $title${trail//\// › }" "file=\"$access\""
        escape_url parent "$parent"
        escape_url name "$name"
        shortcut LEFT "$drives_url$parent/?from=$name/" # the slash keeps "a.torrent" from being taken for one
    else
        drive_icon icon "$drive"
        begin_page "$icon" "$title" "$summary" "file=\"$access\""
        shortcut LEFT "$start_url"
    fi
}

if [[ $path == / ]]; then SCRIPT_NAME=/start.cgi exec /opt/zeruvavu/default/start.cgi; fi
if ! is_on_a_drive; then
    notice_page folder Folder warning 'This folder cannot be opened' \
        'It may have been renamed or deleted, or its drive may have been removed.'
    exit
fi

declare -A selected=()
read_entries
read_selection
find_focus
escape_url list_url "$path"
list_url="$drives_url$list_url?"
detail_width=$((detail_width / 2)) # sizes are short, and names are long

begin_listing
if ((${#entries[@]})); then
    list ${#entries[@]} entry_row "$focus"
    end_page ENTER Open LEFT Up OPTIONS Manage
else
    message folder 'This folder is empty' 'Press OPTIONS to create a folder, or to copy items here.'
    end_page LEFT Up OPTIONS Manage
fi
