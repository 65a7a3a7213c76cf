// Places on the device that more than one folder knows.
#pragma once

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

constexpr char kSdImages[] = "/opt/zeruvavu/localhost.images/sd";
constexpr char kHdImages[] = "/opt/zeruvavu/localhost.images/hd";

// The drives as files, and as the web server shows them.
constexpr char kDrives[] = "/opt/zeruvavu/localhost.drives";
constexpr char kDrivesUrl[] = "http://localhost.drives:8883";

// A macro, so that the compiler can join it to the paths of its pages.
#define VEXA_WEB_SERVER "http://127.0.0.1:8883"
constexpr char kWebServerUrl[] = VEXA_WEB_SERVER;
constexpr char kStartPageUrl[] = VEXA_WEB_SERVER "/start.cgi";

constexpr char kCommandScheme[] = "vexa://";

}  // namespace vexa::paths
