// What input from outside the box may cost: memory, bytes, time and depth. Every bound that a page, a fetch,
// a FIFO writer or a file can reach is named here once, so that the shares can be read, and changed, side
// by side. A bound that is reached ends the work with what exists, as a failed allocation does: the page is
// still shown, and keys still work.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "base/units.h"

namespace vexa {

// The whole box, as the device's kernel counts it: the host with the library (kBoxMemory), what the browser
// keeps on the RAM disk that /tmp is (kRamDiskShare), and the programs it runs while they run
// (kChildrenMemory), together.
constexpr size_t kBoxTotal = 96 * kMebibyte;

// Memory. The host and the library together stay under kBoxMemory at their peak, on any page. The shares
// below are what one page may make on top of what the box needs with no page at all; they add up to less
// than kBoxMemory, which leaves room for the host, DirectFB, the fonts and the screen's surfaces.
constexpr size_t kBoxMemory = 64 * kMebibyte;
// The bytes of the document, of a script and of a sheet as they are read, with the tree and the scripts made
// of them in the engine: all in one share, from which the bytes go once they are parsed.
constexpr size_t kScriptHeapMemory = 22 * kMebibyte;
constexpr size_t kLayoutMemory = 8 * kMebibyte;           // atoms, lines, texts and marquees of a layout
constexpr size_t kDecodedPictureMemory = 12 * kMebibyte;  // every decoded picture of every page
constexpr size_t kStyleRuleMemory = 2 * kMebibyte;        // the compiled rules of a layout's style sheets
// Of kLayoutMemory. The walk over the document leaves this to placement, which breaks texts into pieces, one
// more atom for each line: a page whose atoms fill the share is still shown as far as it is placed. Ten
// thousand paragraphs of two lines each take 6.2 MiB in atoms and 1.8 MiB in pieces.
constexpr size_t kPlacementMemory = 3 * kMebibyte / 2;

// Of kScriptHeapMemory. The parser stops making nodes once the tree and the text it has yet to read take
// kParsedTreeMemory, and ends the document with what exists, which leaves the rest to the page's scripts and
// handlers. It is more than the longest document, whose text is given back as the tree grows. One run of
// scripts may add kScriptMemory to what the tree holds, as far as the share goes.
constexpr size_t kParsedTreeMemory = 18 * kMebibyte;
constexpr size_t kScriptMemory = 12 * kMebibyte;
// Of kParsedTreeMemory. The rules of a page's style sheets stop at kParsedSheetMemory, some thousands of
// them, so that the document has room after them.
constexpr size_t kParsedSheetMemory = 4 * kMebibyte;

// Bytes that arrive. A link may lead to a film, and on the device /tmp is memory.
// Of a page, a script or a style sheet. A sheet is read as far as half of what is left of the document's
// share.
constexpr size_t kLongestDocument = 16 * kMebibyte;
constexpr size_t kLongestPicture = 2 * kMebibyte;  // of one picture that is fetched
// Of a picture file that is read, which is read a piece at a time: a photo from a camera may be this large.
constexpr size_t kLongestPictureFile = 64 * kMebibyte;
// Of a script file that a page names by its path. It is read whole and copied into the engine, so it is run
// only where the document's share has room for it twice over.
constexpr size_t kLongestScriptFile = 32 * kMebibyte;
constexpr size_t kLongestWrittenText = 4 * kMebibyte;  // of all that a page's scripts write into its document
constexpr size_t kLongestWaitingCode = 8 * kMebibyte;  // of the code that a page's timers hold, together
constexpr size_t kLongestFifoLine = 64 * kKibibyte;    // of a line to a command FIFO; a longer one is dropped
constexpr size_t kLongestServiceAnswer = 64 * kKibibyte;  // of the streaming-TV service's answer
constexpr size_t kLongestHostsFile = 64 * kKibibyte;      // of the hosts file, which says where a name leads
constexpr size_t kDownloadLogTail = 64 * kKibibyte;  // of wget's log, for the length the server announced

// The RAM disk. All that the browser writes to /tmp (the document being fetched, the pictures' files, the
// cookie jar, its lists and drafts) takes at most kRamDiskShare of it, in at most kRamDiskFiles files. A file
// costs what it takes there: its size rounded up to the page, and its entry.
constexpr size_t kRamDiskShare = 24 * kMebibyte;
constexpr size_t kRamDiskFiles = 2048;
// Of kRamDiskShare, beside the one document being fetched: the lists, the history, the cookie jar, wget's
// log and the folders, in bytes and in files; each of them has its bound below.
constexpr size_t kStoredFilesShare = 2 * kMebibyte;
constexpr size_t kStoredFiles = 64;
// The rest is the fetched pictures' in /tmp together, those that the cache keeps and those being written,
// each charged what it takes there: three times the longest picture. Each fetch may write only what has
// been set aside for it, as its file-size limit, and is given more as it writes while there is room; so the
// bound holds to the page.
constexpr size_t kFetchedPictures = kRamDiskShare - kLongestDocument - kStoredFilesShare;
static_assert(kFetchedPictures >= 3 * kLongestPicture);
// The programs that the browser runs at once, the wget children above all, in what they hold of their own.
constexpr size_t kChildrenMemory = kBoxTotal - kBoxMemory - kRamDiskShare;
// What one `wget` holds of its own while it fetches, as the kernel charges it: 580 KiB of its own pages over
// HTTP, measured on a PC, and room for its page tables and kernel stack. So the pictures have 8 at once.
constexpr size_t kMemoryOfAChild = 768 * kKibibyte;

// Work. A page can heap thousands of atoms on one spot, and scripts can list one sheet, rule or text any
// number of times; once a pass has done this much, the rest is left out.
constexpr long long kPixelsPerPainting = 100'000'000;  // about a hundred screens
constexpr long long kStyleBytesPerCompile = 8 * kMebibyte;
constexpr long long kTreeBytesPerWalk = 16 * kMebibyte;
// Of a progressive JPEG, each of which goes over every block of the picture. Encoders send about ten.
constexpr int kScansOfAPicture = 100;
// Of a picture at its own size, however small it is shown: every pixel is read, and every column has a place
// while the rows shrink. A JPEG's or a GIF's header can give no longer side.
constexpr long long kPicturePixels = 64'000'000;
constexpr int kLongestPictureSide = 65'535;

// Time.
constexpr std::chrono::milliseconds kScriptTime{5000};  // of one run of a page's scripts
// A page, with its frames, waits this long at most for its pictures before it is shown, however their servers
// answer or fail to; those that come later are laid out as they come.
constexpr std::chrono::seconds kPictureWait{10};
// A writer that keeps a command FIFO open, and sends nothing more after part of a line, has its piece taken
// as the whole line after this, so that the lines that follow are not run into it.
constexpr std::chrono::seconds kUnfinishedLineWait{2};
// The moves that pages make by themselves at once (refreshes of 0 seconds, scripts that send them on, links
// followed on focus) that lead round in a circle, or on through this many pages, wait this long before each
// further load, so that keys and the FIFOs find the page idle in between. A wait counts whole seconds, so the
// page is idle for at least one second less.
constexpr size_t kImmediateForwardsInARow = 8;
constexpr int32_t kCirclePauseSeconds = 3;
// A key keeps the time at which the host stamped it, by the time of day, for as long as it may have waited in
// the queue behind a slow pass; an older stamp, or one that lies ahead, has seen the clock set since, and the
// key counts as pressed when it is taken.
constexpr std::chrono::seconds kLongestKeyWait{30};
// The web server, or anyone else, may hold the download list's lock while it reads the list; a download that
// the viewer asks for waits this long for it, then is refused with a message.
constexpr std::chrono::seconds kDownloadListWait{10};

// Depth.
constexpr int kWriteDepth = 32;  // of scripts that write scripts that write again
// Breadth: how often written scripts may write in all, after one script of the page. Scripts that write
// themselves twice would double that at every level.
constexpr int kNestedWritesOfAScript = 500;
constexpr uintptr_t kScriptStack = 2 * kMebibyte;  // of one run of scripts, however deep it calls
constexpr size_t kFramesOfAPage = 64;
// Of the selector of one style rule, far beyond what real pages write: a rule with a longer one is left out.
constexpr size_t kLongestSelector = 1 * kKibibyte;  // as it is read
constexpr size_t kSimpleSelectorsOfARule = 32;      // tests of one element each, as it is compiled
// Of the declarations of one style rule: those that follow are left out.
constexpr size_t kLongestDeclarations = 64 * kKibibyte;
// Of the files of one item moved to another drive whose state as their copies began is kept, 8 bytes each, to
// tell which of them another program changed in the meantime. Those past it are copied and stay where they
// were.
constexpr size_t kFilesOfAMove = 256 * kKibibyte;
constexpr int kMarqueeDepth = 1000;  // of marquees within marquees

// Stored files: what the box keeps from one start to the next, and reads as it starts. Whatever has come to
// stand in one of them, a start reads no more than its bound; a line that the bound cuts is dropped with all
// that follows, and is not saved again.
constexpr size_t kLongestStoredUrl = 4095;  // of a line of the history; a longer one is no address of a page
constexpr size_t kLongestHistoryFile = 256 * kKibibyte;  // its 50 entries at their longest, and more
constexpr size_t kLongestCacheIndex = 256 * kKibibyte;   // all that the cache keeps, 280 bytes a record
constexpr size_t kLongestSettingsFile = 64 * kKibibyte;  // the host's settings, some hundred lines
constexpr size_t kLongestSelection = 512 * kKibibyte;    // thousands of items, a hundred at the longest path
// A jar that has grown past this is set aside at the start, and the fetches begin a new one.
constexpr size_t kLongestCookieJar = 768 * kKibibyte;
// Those of them that lie in /tmp, with room for the lists that stay small (the download list, the notes of a
// paste and of a fetch, the players' play lists), hold to the stored files' share of the RAM disk.
constexpr size_t kShortLists = 256 * kKibibyte;
constexpr size_t kLongestStoredFiles = kLongestHistoryFile + kLongestCacheIndex + kLongestSelection;
static_assert(kLongestStoredFiles + kLongestCookieJar + kShortLists <= kStoredFilesShare);
constexpr size_t kLongestVersionFile = 64;  // of a file that gives a firmware version

}  // namespace vexa
