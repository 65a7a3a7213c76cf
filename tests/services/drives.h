// Two real file systems in the places of a USB drive and a SATA disk, and ways to see what is on them.
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/paths.h"
#include "base/text.h"
#include "base/units.h"
#include "services/file_engine.h"
#include "services/selection.h"
#include "support/box.h"

namespace vexa {

inline const std::string kUsb = paths::kDrives + std::string("/USB_DRIVE_A-1");
inline const std::string kSata = paths::kDrives + std::string("/SATA_DISK_B-1");

// Names that a shell, an option parser or a second decoding would get wrong.
inline const std::string kOddNames[] = {
    "two  blanks ", "it's \"quoted\"", "100%", "50%20off", "-rf", "$(reboot);`x`", "a#b&c", "é中\xFF\xFE",
};

// From relative path to content. A folder's path ends in a slash, and a link's content is "-> target".
using Tree = std::map<std::string, std::string>;

inline Tree tree_of(const std::string& folder) {
    Tree tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().string().substr(folder.size() + 1);
        if (entry.is_symlink()) {
            tree[name] = "-> " + std::filesystem::read_symlink(entry).string();
        } else {
            tree[entry.is_directory() ? name + '/' : name] = file_text(entry.path());
        }
    }
    return tree;
}

// What a listing does not show: the names that begin with a dot, in order.
inline std::vector<std::string> hidden_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.starts_with('.')) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

inline void plant(const std::string& folder, const Tree& tree) {
    for (const auto& [name, content] : tree) {
        const std::string path = folder + '/' + name;
        if (name.ends_with('/')) {
            std::filesystem::create_directories(path);
        } else if (content.starts_with("-> ")) {
            std::filesystem::create_symlink(*after(content, "-> "), path);
        } else {
            put_file(path, content);
        }
    }
}

// No two blocks of it are alike.
inline std::string film_of(size_t bytes) {
    std::string film;
    while (film.size() < bytes) film.append(std::to_string(film.size())).append(1000, '.');
    film.resize(bytes);
    return film;
}

// As the web server's listings write it.
inline std::string url_of(std::string_view path) {
    consume(path, paths::kDrives);
    std::string url = paths::kDrivesUrl;
    for (const char c : path) {
        const bool plain = is_letter(c) || is_digit(c) || contains("/._-", {&c, 1});
        url += plain ? std::string(1, c) : format("%%%02X", static_cast<unsigned char>(c));
    }
    return url;
}

inline std::string english(Message message) {
    return message ? message[0] : "";
}

// Compares messages so that a failure shows their texts.
MATCHER_P(Says, message, "says \"" + english(message) + '"') {
    *result_listener << "which says \"" << english(arg) << '"';
    return arg == static_cast<Message>(message);
}

inline auto Succeeds() {
    return Says(Message{});
}

inline Message operate(FileOperation operation, const std::string& path = "", const std::string& name = "") {
    return file_operator({operation, url_of(path), name});
}

inline void select_items(std::initializer_list<std::string> items) {
    for (const std::string& item : items) {
        EXPECT_THAT(operate(FileOperation::Select, item), Succeeds()) << item;
    }
}

inline Arguments selection() {
    Arguments items;
    for (const ListedItem& item : selected_items()) items.push_back(item.path);
    return items;
}

// A mount table of the test's own, for drives that cannot be had in a box.
class MountTable {
public:
    explicit MountTable(std::string_view lines) { put_file(kPath, lines); }
    ~MountTable() {
        unlink(kPath);
        std::filesystem::create_symlink("/proc/self/mounts", kPath);
    }

    static constexpr char kPath[] = "/etc/mtab";
};

template <typename Base>
class WithDrives : public Base {
protected:
    WithDrives() { unlink(kSelectionFile); }

    // Only what is written takes memory.
    const MountedDrive usb{kUsb, 128 * kMebibyte};
    const MountedDrive sata{kSata, 128 * kMebibyte};
};

}  // namespace vexa
