// Files and torrents fetched in the background.
#pragma once

#include <string>

#include "page/browser_context.h"

namespace vexa {

// False if the URL is queued already or cannot be.
bool vexa_download_manager(BrowserContext& context, const std::string& url);

bool torrent_client_installed();
void torrent_download(const std::string& url);

}  // namespace vexa
