// Files and torrents fetched in the background.
#pragma once

#include <cstdint>
#include <string>

#include "page/browser_context.h"

namespace vexa {

enum class Queuing : uint8_t {
    Queued,
    AlreadyQueued,  // it is fetched once
    Failed,         // the viewer is to be told
};

Queuing vexa_download_manager(BrowserContext& context, const std::string& url);

// A download that a power cut or a crash cut short is kept under a name that says that it is incomplete, as a
// failed one is. True if there was one.
bool keep_unfinished_downloads();

bool torrent_client_installed();
void torrent_download(const std::string& url);

}  // namespace vexa
