#!/bin/bash
# The pages to which the browser comes back from a step of the disk set-up, by their number in windex.
# shellcheck source-path=SCRIPTDIR/../lib source=page.sh
source /opt/zeruvavu/lib/page.sh

readonly title='Disk set-up'
readonly format_script=/tmp/init_hd disk_plan=/tmp/hdpart

failure() {
    notice_page disk "$title" warning "$@"
}

still_running() {
    failure "$1 would not stop" 'The disk was not changed. Restart the box and try again.'
}

# The bundle's URL is the rest of the query, as it was written.
offer_bundle() {
    local location='' link plan='' warning='The installed applications will be replaced. Your own files stay.'
    if [[ $query == *\&location=* ]]; then location=${query#*&location=}; fi
    if [[ -r $disk_plan ]]; then read -r plan <"$disk_plan"; fi
    escape_html link "$location"

    if [[ ! $location || ! -f $format_script || ${plan:7:1} != [12] ]] || is_locked; then
        failure 'The applications cannot be installed now' 'No disk has been prepared for them, or the box is locked.'
        return
    fi
    if [[ ${plan:7:1} == 1 ]]; then warning='The hard disk will be formatted first. Every file on it will be lost.'; fi
    begin_page disk "$title" "$location"
    message warning 'Install these applications?' "$warning"
    row blank 'Not now' '' "$start_url"
    row download Install '' "$server/ezrwizard.cgi?windex=6&location=$link" ezr
    end_page ENTER Choose BACK Back
}

step=''
parameter step windex
case $step in
    7) notice_page disk "$title" tick 'The set-up is complete' 'The applications have been installed on the hard disk.' ;;
    11) offer_bundle ;;
    30) still_running 'The torrent program' ;;
    31) still_running 'The FTP server' ;;
    32) still_running 'File sharing' ;;
    33) still_running 'The media server' ;;
    34) still_running 'An application' ;;
    40) failure 'The applications were not installed' 'They could not be fetched, or do not suit this box or its disk.' ;;
    41) failure 'The disk could not be prepared' 'Make sure that it is connected properly, and try again.' ;;
    *) notice_page disk "$title" info 'No set-up is under way' 'It begins with a link to a bundle of applications.' ;;
esac
