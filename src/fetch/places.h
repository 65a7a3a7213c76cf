// Where fetched files are kept.
#pragma once

namespace vexa::paths {

constexpr char kFetchedDocument[] = "/tmp/0";

constexpr char kCacheFolder[] = "/tmp/.cache/";
constexpr char kCacheDocuments[] = "/tmp/.cache/doc/";
constexpr char kCacheIndex[] = "/tmp/.cache/.cf";

// Outside the cache's folder, which a reset empties.
constexpr char kCookieFolder[] = "/tmp/.cookies";
constexpr char kCookieJar[] = "/tmp/.cookies/coo";
constexpr char kSetAsideCookieJar[] = "/tmp/.cookies/coo.unread";  // a jar that could not be read at a start

}  // namespace vexa::paths
