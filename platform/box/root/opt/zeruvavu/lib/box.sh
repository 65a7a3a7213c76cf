# shellcheck shell=bash disable=SC2034 # the pages use the constants
# The box as its pages know it: places, drives, settings, and the way to the browser.

readonly server=http://127.0.0.1:8883
readonly start_url="$server/start.cgi?list"
readonly preferences_url=file:///opt/zeruvavu/default/preferences.htm
readonly maintenance_url=file:///opt/zeruvavu/default/maintenance.html
readonly drives=/opt/zeruvavu/localhost.drives drives_url=http://localhost.drives:8883
readonly download_list=/tmp/dlist
readonly torrent_client=/ezr/apps/bin/transmission-remote
readonly settings_file=/var/lib/vexa/settings
readonly command_fifo=/tmp/vexa_cgi

# drive_title VARIABLE FOLDER
drive_title() {
    local words=${2//_/ }
    case $2 in
        HARD_DISK*) words="Hard disk${words#HARD DISK}" ;;
        USB_DRIVE*) words="USB drive${words#USB DRIVE}" ;;
        SATA_DISK*) words="SATA disk${words#SATA DISK}" ;;
        NETWORK_SHARE) words=Network ;;
        *) words=$2 ;;
    esac
    printf -v "$1" %s "$words"
}

# drive_icon VARIABLE FOLDER
drive_icon() {
    case $2 in
        USB_DRIVE*) printf -v "$1" usb ;;
        NETWORK_SHARE) printf -v "$1" network ;;
        *) printf -v "$1" disk ;;
    esac
}

# size_text VARIABLE BYTES
size_text() {
    local tenths=$(($2 * 10)) unit
    for unit in bytes KB MB GB TB; do
        if ((tenths < 10000)) || [[ $unit == TB ]]; then break; fi
        tenths=$(((tenths + 512) / 1024))
    done
    if [[ $unit == bytes ]] || ((tenths >= 1000)); then
        printf -v "$1" '%d %s' $((tenths / 10)) "$unit"
    else
        printf -v "$1" '%d.%d %s' $((tenths / 10)) $((tenths % 10)) "$unit"
    fi
}

# count_text VARIABLE NUMBER NOUN
count_text() {
    printf -v "$1" '%d %s%.*s' "$2" "$3" $(($2 != 1)) s
}

# Fills `downloads` with the URLs in the queue. The first is being fetched.
read_downloads() {
    downloads=()
    if [[ -s $download_list ]]; then { flock --shared --wait 2 0 && mapfile -t downloads; } <"$download_list"; fi
}

# setting VARIABLE NAME
setting() {
    local line
    printf -v "$1" ''
    [[ -r $settings_file ]] || return 0
    while IFS= read -r line; do
        if [[ $line == "$2="* ]]; then printf -v "$1" %s "${line#*=}"; fi
    done <"$settings_file"
}

# store_setting NAME VALUE. The host may read the file at any moment, and some settings are passwords.
store_setting() (
    umask 077
    draft=$settings_file.$$
    [[ -e $settings_file ]] || : >"$settings_file"
    if ! { sed "/^$1=/d" "$settings_file" && echo "$1=$2"; } >"$draft" || ! mv -f "$draft" "$settings_file"; then
        rm -f "$draft"
        return 1
    fi
)

is_locked() {
    local lock
    setting lock lock
    [[ $lock == on ]]
}

# Opened for reading too, so that it does not wait for a browser that has gone.
tell_browser() {
    if [[ -p $command_fifo ]]; then echo "$1" 1<>"$command_fifo"; fi
}
