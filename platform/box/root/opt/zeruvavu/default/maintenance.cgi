#!/bin/bash
# The content of maintenance.html, as a script that writes it.
# shellcheck source-path=SCRIPTDIR/../lib source=page.sh
source /opt/zeruvavu/lib/page.sh

maintenance_row() {
    case $1 in
        0) row disk 'Disk utilities' 'Check and repair' "$server/disk_utils.cgi" ;;
        1) row globe 'Clear cache' 'Pictures from the web' vexa://cac ;;
    esac
}

maintenance_page() {
    begin_document tools Maintenance "Firmware $(</etc/quorin/fw_version)" file
    list 2 maintenance_row
    end_page ENTER Choose BACK Back
}

page=$(maintenance_page)
page=${page//\\/\\\\}
page=${page//\'/\\\'}
content_type text/javascript
echo "document.write('${page//$'\n'/\\n}');"
