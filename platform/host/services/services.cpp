#include "host/services/services.h"

#include <csignal>
#include <string>

#include "base/files.h"
#include "host/services/applications.h"
#include "host/services/screen.h"
#include "vexa/host.h"

namespace vexa::host {
namespace {

char program_name[] = "vexa-host";
std::string start_url;
char* arguments[] = {program_name, nullptr, nullptr};
char** argument_vector = arguments;
int argument_count = 1;

// The alarm tells the device's host that the first page is up. Here nothing depends on that. Unlike an
// ignored signal, a handled one is not passed on to children.
void accept_alarm() {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    action.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &action, nullptr);
}

}  // namespace

bool inside_box() {
    return file_exists("/etc/vexa-box");
}

Services::Services() {
    accept_alarm();
    qor_dfb_global_context.argc = &argument_count;
    qor_dfb_global_context.argv = &argument_vector;
    open_screen();
    open_applications();
}

Services::~Services() {
    close_applications();
    close_screen();
}

void set_start_url(const char* url) {
    start_url = url ? url : "";
    arguments[1] = url ? start_url.data() : nullptr;
    argument_count = url ? 2 : 1;
}

}  // namespace vexa::host

HostContext qor_dfb_global_context;
