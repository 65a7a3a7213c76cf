// Where fetched files are kept.
#pragma once

namespace vexa::paths {

constexpr char kFetchedDocument[] = "/tmp/0";

constexpr char kCacheFolder[] = "/tmp/.cache/";
constexpr char kCacheDocuments[] = "/tmp/.cache/doc/";
constexpr char kCacheIndex[] = "/tmp/.cache/.cf";
constexpr char kCookieJar[] = "/tmp/.cache/coo";

}  // namespace vexa::paths
