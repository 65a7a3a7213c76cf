#!/bin/bash
# The preferences; with choose=NAME the values of one; with value and token besides, the change itself.
# shellcheck source-path=SCRIPTDIR/../lib source=page.sh
source /opt/zeruvavu/lib/page.sh

# Only the list of choices hands a token out, so a link or a picture on another page cannot change anything.
# It is good for one change, since URLs end up in the log and the history.
readonly token_file=/run/web-token
readonly page_url=$server/preferences.cgi

# NAME|ICON|TITLE
readonly preferences=('lang|globe|Language' 'video_output|screen|TV mode' 'screen_saver|moon|Screen saver')

# Fills `choices` with VALUE|COMMAND|TITLE. The command makes the running browser follow.
read_choices() {
    case $1 in
        lang)
            choices=(
                'english_lang|lang=english|English' 'czech_lang|lang=czech|Čeština' 'da_lang|lang=da|Dansk'
                'german_lang|lang=german|Deutsch' 'spanish_lang|lang=spanish|Español' 'french_lang|lang=french|Français'
                'italian_lang|lang=italian|Italiano' 'hu_lang|lang=hu|Magyar' 'dutch_lang|lang=dutch|Nederlands'
                'norwegian_lang|lang=norwegian|Norsk' 'polish_lang|lang=polish|Polski' 'pt_lang|lang=pt|Português'
                'sl_lang|lang=sl|Slovenščina' 'swedish_lang|lang=swedish|Svenska' 'vi_lang|lang=vi|Tiếng Việt'
                'tr_lang|lang=tr|Türkçe' 'greek_lang|lang=greek|Ελληνικά' 'bulg_lang|lang=bulg|Български'
                'russian_lang|lang=russian|Русский' 'he_lang|lang=he|עברית' 'japanese_lang|lang=japanese|日本語'
                'chinese_lang|lang=chinese|简体中文' 'chinese_lang_trad|lang=chinese_trad|繁體中文'
            )
            ;;
        video_output)
            choices=('0|tv=auto|Automatic' '1|tv=480i|NTSC 480i' '2|tv=576i|PAL 576i' '5|tv=720p|HD 720p'
                '7|tv=1080p|Full HD 1080p')
            ;;
        screen_saver)
            choices=('0||Never' '60||After 1 minute' '300||After 5 minutes' '900||After 15 minutes'
                '1800||After 30 minutes')
            ;;
        *) return 1 ;;
    esac
}

# find_choice VALUE: sets `found` to its place among the choices.
find_choice() {
    for found in "${!choices[@]}"; do
        if [[ ${choices[found]%%|*} == "$1" ]]; then return 0; fi
    done
    found=0
    return 1
}

preference_row() {
    local name icon title shown
    IFS='|' read -r name icon title <<<"${preferences[$1]}"
    read_choices "$name"
    setting shown "$name"
    if find_choice "$shown"; then shown=${choices[found]##*|}; fi
    row "$icon" "$title" "$shown" "$page_url?choose=$name"
}

choice_row() {
    local value=${choices[$1]%%|*} icon=blank url
    if [[ $value == "$current" ]]; then icon=tick; fi
    in_place url "$page_url?choose=$chosen&value=$value&token=$token"
    row $icon "${choices[$1]##*|}" '' "$url"
}

show_preferences() {
    begin_page settings Preferences 'Changes take effect at once'
    list ${#preferences[@]} preference_row
    end_page ENTER Change BACK Back
}

show_choices() {
    local preference name icon title
    for preference in "${preferences[@]}"; do
        IFS='|' read -r name icon title <<<"$preference"
        if [[ $name == "$chosen" ]]; then break; fi
    done
    token=$(</proc/sys/kernel/random/uuid)
    (umask 077 && echo "$token" >"$token_file")
    setting current "$chosen"
    find_choice "$current"
    list_url+="choose=$chosen&"
    begin_page "$icon" "$title" Preferences
    list ${#choices[@]} choice_row "$found"
    end_page ENTER Choose BACK Cancel
}

# Nothing of the request is stored or sent on: it only picks a line of the table.
change() {
    local offered value command
    parameter offered token
    if [[ -f $token_file ]]; then token=$(<"$token_file"); fi
    if [[ ! $token || $offered != "$token" ]] || ! find_choice "$wanted"; then
        notice_page settings Preferences warning 'Nothing was changed' 'Press SETUP to change your preferences.'
        return
    fi
    rm "$token_file"
    IFS='|' read -r value command _ <<<"${choices[found]}"
    if ! store_setting "$chosen" "$value"; then
        notice_page settings Preferences warning 'Nothing was changed' 'The new setting could not be saved.'
        return
    fi
    if [[ $command ]]; then tell_browser "$command"; fi
    content_type text/html
    echo "<html><head><script>location.replace('$page_url');</script></head></html>"
}

token='' chosen='' wanted='' current=''
parameter chosen choose
parameter wanted value

if is_locked; then
    notice_page settings Preferences info 'The box is locked' 'Preferences cannot be changed while the lock is on.'
elif ! read_choices "$chosen"; then
    show_preferences
elif [[ $wanted ]]; then
    change
else
    show_choices
fi
