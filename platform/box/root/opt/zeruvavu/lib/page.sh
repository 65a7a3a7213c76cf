# shellcheck shell=bash
# The look of every page: a heading, a screenful of rows or a message, and a line of key hints.
#
#   begin_page ICON TITLE SUBTITLE [BODY ATTRIBUTES]
#   list COUNT FUNCTION [FOCUS]   and/or   message ICON HEADLINE TEXT
#   end_page [KEY HINT]...
#
# Texts are plain and are escaped here. URLs and attributes are taken as they are.
# shellcheck source-path=SCRIPTDIR source=request.sh
source /opt/zeruvavu/lib/request.sh
# shellcheck source=box.sh
source /opt/zeruvavu/lib/box.sh

# Sizes in pixels. Nothing scrolls, so the parts add up to the height that the browser leaves a page.
case ${HTTP_USER_AGENT:-} in
    *Res720x480*) theme=sd rows_per_page=9 ;;
    *Res720x576*) theme=sd rows_per_page=12 ;;
    *) theme=hd rows_per_page=10 ;;
esac
if [[ $theme == hd ]]; then
    width=1096 page_top=36 row_height=48 hints_height=40 gap=12 icon_size=40 detail_width=280
    title_font=32 row_font=24 small_font=20 key_font=14
else
    width=616 page_top=44 row_height=30 hints_height=28 gap=6 icon_size=26 detail_width=170
    title_font=22 row_font=18 small_font=14 key_font=12
fi
# The browser shows its notices (copy progress, the time, Capslock, zoom) in a band across the screen from
# this height down; the heading keeps its text above and below it.
readonly notices_top=70 notices_height=40
title_height=$((notices_top - page_top))

readonly icons=file:///opt/zeruvavu/default/icons big_icon_size=96
readonly line_colour='#2B6C9C' focus_colour='#1B78BE'
readonly table='table border="0" cellspacing="0" cellpadding="0"'
readonly small_icon="width=\"$icon_size\" height=\"$icon_size\""
readonly indent=$'\xE2\x80\x82' # an en space, since the browser drops a leading blank

free_height=$((rows_per_page * row_height + 2 * gap))
row_number=0
focused_row=0
list_url="$server${SCRIPT_NAME:-}?"
shortcuts=''
page_hints=()

content_type() {
    printf 'Content-Type: %s; charset=utf-8\r\n\r\n' "$1"
}

# text_box WIDTH HEIGHT CLASS TEXT: a marquee, because it cuts a long text off and, with the focus, is a bar
# in which the text rolls by.
text_box() {
    local html
    escape_html html "$4"
    printf '<marquee behavior="focus" scrollamount="2" width="%d" height="%d" class="%s"><nobr>%s</nobr></marquee>' \
        "$1" "$2" "$3" "$html"
}

space() {
    echo "<$table><tr><td height=\"$1\"></td></tr></table>"
}

rule() {
    echo "<$table><tr><td width=\"$width\" height=\"2\" bgcolor=\"$line_colour\"></td></tr></table>"
}

# Set `refresh` to a number of seconds to have the page load itself again.
begin_document() {
    local text_left=$((icon_size + gap + row_font / 2))
    local text_width=$((width - text_left))
    printf %s "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">
${refresh:+<meta http-equiv=\"refresh\" content=\"$refresh\">}
<style type=\"text/css\">
.title { font-size: ${title_font}px; font-weight: bold; color: user2; }
.subtitle { font-size: ${small_font}px; color: user5; }
.row { font-size: ${row_font}px; color: user2; }
.marked { font-size: ${row_font}px; color: user4; }
.detail { font-size: ${small_font}px; color: user5; }
.text { font-size: $((small_font + 2))px; color: user2; }
.hint { font-size: ${small_font}px; color: user1; }
.key { font-size: ${key_font}px; font-weight: bold; color: user2; }
.shortcut { visibility: hidden; }
</style></head>
<body ${4:-} bgcolor=\"#0A446F\" background=\"file:///opt/zeruvavu/localhost.images/$theme/bg.jpg\"
 focuscolor=\"$focus_colour\" onloadset=\"first\">
<$table><tr><td width=\"$text_left\" rowspan=\"2\" valign=\"top\">
<img src=\"$icons/$icon_size/$1.png\" $small_icon></td><td>"
    text_box $text_width $title_height title "$2"
    local subtitle_height=$((small_font * 4 / 3))
    echo "</td></tr><tr><td height=\"$notices_height\"></td></tr>
<tr><td></td><td height=\"$subtitle_height\">"
    if [[ $3 ]]; then text_box $text_width $subtitle_height subtitle "$3"; fi
    echo '</td></tr></table>'
    rule
}

begin_page() {
    content_type text/html
    begin_document "$@"
}

# shortcut KEY URL
shortcut() {
    shortcuts+="<a class=\"shortcut\" tvid=\"$1\" href=\"$2\"></a>"
}

# in_place VARIABLE URL: a link to it that takes this page's place in the history, so that BACK skips this page.
in_place() {
    printf -v "$1" "javascript:location.replace('%s')" "$2"
}

# row ICON TEXT DETAIL URL [LINK ATTRIBUTES]. The row with a tick stands out.
row() {
    local class=row detail name=''
    if [[ $1 == tick ]]; then class=marked; fi
    if ((row_number++ == focused_row)); then name='name="first"'; fi
    escape_html detail "$3"
    printf %s "<$table><tr><td width=\"$((icon_size + gap))\" height=\"$row_height\">" \
        "<img src=\"$icons/$icon_size/$1.png\" $small_icon></td><td><a href=\"$4\" $name ${5:-}>"
    text_box $((width - icon_size - gap - detail_width)) $((row_height - 4)) $class "$indent$2$indent"
    echo "</a></td><td width=\"$detail_width\" align=\"right\" class=\"detail\">$detail</td></tr></table>"
    free_height=$((free_height - row_height))
}

# page_edge KEY ROW ROW: the key leads to the first of the rows, and an arrow key that leaves the screen to the second.
page_edge() {
    local url
    in_place url "${list_url}at=$2"
    shortcut "$1" "$url"
    in_place url "${list_url}at=$3"
    # In line with the rows' left edge, so that only UP and DOWN can reach it.
    echo "<$table><tr><td width=\"$((icon_size + gap))\" height=\"$gap\"></td><td><a href=\"$url\" onfocusload>\
<img src=\"$icons/$icon_size/blank.png\" width=\"$icon_size\" height=\"1\"></a></td></tr></table>"
}

# Shows the screenful that holds row number `at` of the query, or else row FOCUS. FUNCTION is given a row's number
# and calls `row`, so a long list costs no more than a short one. The query is added to `list_url` for paging.
list() {
    local count=$1 at first end
    parameter at at
    [[ $at =~ ^(0|[1-9][0-9]{0,8})$ ]] || at=${3:-0}
    focused_row=$((at < count ? at : count - 1))
    first=$((focused_row / rows_per_page * rows_per_page))
    end=$((first + rows_per_page < count ? first + rows_per_page : count))

    if ((first > 0)); then page_edge PGUP $((first - rows_per_page)) $((first - 1)); else space $gap; fi
    for ((row_number = first; row_number < end; )); do "$2" $row_number; done
    if ((end < count)); then page_edge PGDN $end $end; else space $gap; fi
    free_height=$((free_height - 2 * gap))

    if ((count > rows_per_page)); then
        page_hints=('PG +/-' "Page $((first / rows_per_page + 1)) of $(((count - 1) / rows_per_page + 1))")
    fi
}

# It leaves room for two rows, which are the answers to it.
message() {
    local height=$(((rows_per_page - 2) * row_height)) headline text
    escape_html headline "$2"
    escape_html text "$3"
    printf %s "<$table><tr><td width=\"$((width / 8))\" height=\"$height\"></td>
<td width=\"$((big_icon_size + 3 * gap))\">
<img src=\"$icons/$big_icon_size/$1.png\" width=\"$big_icon_size\" height=\"$big_icon_size\"></td>
<td width=\"$((width * 5 / 8))\"><$table><tr><td class=\"marked\"><b>$headline</b></td></tr>
<tr><td height=\"$gap\"></td></tr><tr><td class=\"text\">$text</td></tr></table></td></tr></table>"
    free_height=$((free_height - height))
}

# The hints come in pairs: the key, and what it does.
end_page() {
    space $free_height
    rule
    set -- "$@" "${page_hints[@]}"
    printf %s "<$table><tr><td height=\"$hints_height\"></td>"
    while (($#)); do
        printf %s "<td><$table><tr><td height=\"$((key_font * 3 / 2))\" bgcolor=\"$line_colour\" class=\"key\">" \
            "<nobr>$indent$1$indent</nobr></td></tr></table></td>" \
            "<td class=\"hint\"><nobr>$indent$2</nobr></td><td width=\"$((3 * gap))\"></td>"
        shift 2
    done
    echo "<td>$shortcuts</td></tr></table></body></html>"
}

# notice_page ICON TITLE MESSAGE-ICON HEADLINE TEXT: a whole page that only has something to say.
notice_page() {
    begin_page "$1" "$2" ''
    message "${@:3}"
    row mark 'Go to the start page' '' "$start_url"
    end_page ENTER Choose BACK Back
}
