// Places on the device that more than one folder knows.
#pragma once

#include <string_view>

namespace vexa::paths {

constexpr char kUrlFifo[] = "/tmp/vexa_bc";
constexpr char kCommandFifo[] = "/tmp/vexa_cgi";
constexpr char kDownloadList[] = "/tmp/dlist";
constexpr char kInternalDisk[] = "/share";
constexpr char kDownloadFolder[] = "/share/Download";
// Where wget keeps the percentage done of a fetch with --progress=txt.
constexpr char kFetchProgress[] = "/tmp/prog";
// The play list of one song that the players are given.
constexpr char kBrowserPlayList[] = "/tmp/browser_vaod";
constexpr char kUpnpPlayList[] = "/tmp/upnp_vaod";
constexpr char kFirmwareVersion[] = "/proc/quorin/fw_version";

// The pictures of the theme in use, for each kind of screen, as pages reach them: links to the theme's
// folders. A macro, so that the compiler can join it to the names of the pictures that pages show.
#define VEXA_THEMED_IMAGES "/opt/zeruvavu/localhost.images"
constexpr char kSdImages[] = VEXA_THEMED_IMAGES "/sd";
constexpr char kHdImages[] = VEXA_THEMED_IMAGES "/hd";

// The drives as files, and as the web server shows them.
constexpr char kDrives[] = "/opt/zeruvavu/localhost.drives";
constexpr char kDrivesUrl[] = "http://localhost.drives:8883";

// A macro, so that the compiler can join it to the paths of its pages.
#define VEXA_WEB_SERVER "http://127.0.0.1:8883"
constexpr char kWebServerUrl[] = VEXA_WEB_SERVER;
constexpr char kStartPageUrl[] = VEXA_WEB_SERVER "/start.cgi";

// The box's own web servers, under every name that they answer to.
constexpr std::string_view kOwnServers[] = {
    kWebServerUrl,
    "http://localhost:8883",
    kDrivesUrl,
    "http://localhost.images:8883",
};

constexpr char kCommandScheme[] = "vexa://";

}  // namespace vexa::paths
