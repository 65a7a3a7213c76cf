/*
 * Hands arguments to another application through the ArgumentBlock of its window node.
 * vexa_invoke_apps replaces the strings and posts a key event, while start_flash_player fills
 * fixed slots and sets the node's start flag. The block is allocated on first use and stays with
 * the node, so it outlives the call, as do the copied strings in it.
 */
#include "services/host_apps.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "vexa/host.h"

namespace vexa {
namespace {

constexpr int kArgumentRoom = 15;  // with the NULL that ends them

enum FlashValue { kFlashContent, kFlashLaunches, kFlashSpare, kFlashValueCount };

ArgumentBlock* block_of(WindowNode& node, int room) {
    if (node.arguments) return node.arguments;
    auto* block = static_cast<ArgumentBlock*>(std::calloc(1, sizeof(ArgumentBlock)));
    if (!block) return nullptr;
    block->values = static_cast<char**>(std::calloc(room, sizeof(char*)));
    if (!block->values) {
        std::free(block);
        return nullptr;
    }
    return node.arguments = block;
}

bool fill(ArgumentBlock& block, const Arguments& arguments) {
    while (block.count > 0) std::free(std::exchange(block.values[--block.count], nullptr));
    for (const std::string& argument : arguments) {
        // The last slot stays null as the end mark, so 14 arguments fit. A 15th, or a failed
        // strdup, gives false, and the application is not woken.
        char* copy = block.count < kArgumentRoom - 1 ? strdup(argument.c_str()) : nullptr;
        if (!copy) return false;
        block.values[block.count++] = copy;
    }
    return true;
}

// The launch is announced as a press of DIKS_CUSTOM0. WakeUp releases a thread that waits on the
// buffer.
void wake(IDirectFBEventBuffer& events) {
    DFBEvent event{};
    event.window.clazz = DFEC_WINDOW;
    event.window.type = DWET_KEYDOWN;
    event.window.key_symbol = DIKS_CUSTOM0;
    events.PostEvent(&events, &event);
    events.WakeUp(&events);
}

}  // namespace

void vexa_invoke_apps(HostApplication application, const Arguments& arguments) {
    WindowNode* node = get_window_node(application);
    std::printf("%s with type_id : %d is invoked with the following parameters:\n",
                node ? "INFO: Apps" : "WARNING: Invalid apps", application);
    for (const std::string& argument : arguments) std::puts(argument.c_str());

    ArgumentBlock* block = node ? block_of(*node, kArgumentRoom) : nullptr;
    if (block && fill(*block, arguments) && node->events) wake(*node->events);
}

void start_flash_player(const std::string& content) {
    WindowNode* node = get_window_node(HOST_FLASH_PLAYER);
    ArgumentBlock* block = node ? block_of(*node, kFlashValueCount) : nullptr;
    // Copied before anything is changed, so a lack of memory leaves the old content in place.
    char* copy = block ? strdup(content.c_str()) : nullptr;
    if (!copy) return;

    char** values = block->values;
    block->count = kFlashValueCount;
    std::free(std::exchange(values[kFlashContent], copy));
    // This slot holds a number in the place of a pointer; it goes up by one with each launch.
    values[kFlashLaunches] = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(values[kFlashLaunches]) + 1);
    values[kFlashSpare] = nullptr;
    // Stored last, so that a thread which loads the 1 atomically also sees the values written
    // above.
    std::atomic_ref(node->start).store(1);
}

}  // namespace vexa
