# shellcheck shell=bash
# What a page was asked, and the two ways of quoting text. A name is a string of bytes, whatever they are.
# Functions that give a text store it in the variable that their first argument names, which costs no process.
set -u
shopt -s nullglob
shopt -u patsub_replacement
export LC_ALL=C PATH=/bin:/usr/bin

readonly query=${QUERY_STRING:-}

# parameter VARIABLE NAME: its decoded value, or nothing.
parameter() {
    local pattern="(^|&)$2=([^&]*)" written=''
    if [[ $query =~ $pattern ]]; then written=${BASH_REMATCH[2]}; fi
    unescape_url "$1" "$written"
}

unescape_url() {
    local rest=$2 bytes='' byte pattern='^([^%]*)%([0-9A-Fa-f]{2})?(.*)$'
    while [[ $rest =~ $pattern ]]; do
        printf -v byte %b "\\x${BASH_REMATCH[2]:-25}"
        bytes+=${BASH_REMATCH[1]}$byte
        rest=${BASH_REMATCH[3]}
    done
    printf -v "$1" %s "$bytes$rest"
}

# Slashes stay. The result needs no more quoting in HTML or in a script.
escape_url() {
    local rest=$2 escaped='' plain byte
    while plain=${rest%%[!A-Za-z0-9/._-]*} && [[ $plain != "$rest" ]]; do
        printf -v byte %%%02X "'${rest:${#plain}:1}"
        escaped+=$plain$byte
        rest=${rest:${#plain}+1}
    done
    printf -v "$1" %s "$escaped$rest"
}

escape_html() {
    local escaped=${2//&/&amp;}
    escaped=${escaped//</&lt;}
    escaped=${escaped//>/&gt;}
    escaped=${escaped//\"/&quot;}
    printf -v "$1" %s "${escaped//[[:cntrl:]]/ }"
}
