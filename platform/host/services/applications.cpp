#include "host/services/applications.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "host/services/screen.h"
#include "vexa/host.h"

namespace vexa::host {
namespace {

struct Application {
    HostApplication id;
    WindowNode node{};
    bool installed = true;
};

Application applications[] = {{HOST_MEDIA_PLAYER}, {HOST_PHOTO_VIEWER}, {HOST_FLASH_PLAYER}};

std::mutex launches_lock;
std::vector<Launch> launches;
decltype(IDirectFBEventBuffer::PostEvent) directfb_post_event;

Application* find_application(int id) {
    auto* found = std::ranges::find(applications, id, &Application::id);
    return found == std::end(applications) ? nullptr : found;
}

// The list is copied while the library is still posting, since the next launch frees it.
DFBResult note_wake_up(IDirectFBEventBuffer* events, const DFBEvent* event) {
    const std::lock_guard lock(launches_lock);
    for (const Application& application : applications) {
        const ArgumentBlock* block = application.node.arguments;
        if (application.node.events != events || !block) continue;
        launches.push_back({application.id, {block->values, block->values + block->count}});
    }
    events->Reset(events);
    return directfb_post_event(events, event);
}

void note_flash_start() {
    WindowNode& node = find_application(HOST_FLASH_PLAYER)->node;
    if (!std::atomic_ref(node.start).exchange(0)) return;
    char** values = node.arguments->values;
    launches.push_back(
        {HOST_FLASH_PLAYER, {values[0], std::to_string(reinterpret_cast<uintptr_t>(values[1]))}});
}

void free_arguments(const Application& application) {
    ArgumentBlock* block = application.node.arguments;
    if (!block) return;
    const int texts = application.id == HOST_FLASH_PLAYER ? 1 : block->count;
    std::for_each_n(block->values, texts, std::free);
    std::free(static_cast<void*>(block->values));
    std::free(block);
}

}  // namespace

void open_applications() {
    IDirectFB* dfb = qor_dfb_global_context.dfb;
    for (Application& application : applications) {
        require(dfb->CreateEventBuffer(dfb, &application.node.events), "create an event buffer");
        directfb_post_event = std::exchange(application.node.events->PostEvent, note_wake_up);
    }
}

void close_applications() {
    for (Application& application : applications) {
        free_arguments(application);
        application.node.events->Release(application.node.events);
        application = {application.id};
    }
    launches.clear();
}

std::vector<Launch> take_launches() {
    const std::lock_guard lock(launches_lock);
    note_flash_start();
    return std::exchange(launches, {});
}

void set_installed(HostApplication application, bool installed) {
    find_application(application)->installed = installed;
}

}  // namespace vexa::host

WindowNode* get_window_node(int application) {
    auto* found = vexa::host::find_application(application);
    return found && found->installed ? &found->node : nullptr;
}
